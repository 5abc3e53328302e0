// GoogleTest entry point for tests that need widgets: one QApplication for the
// whole run (offscreen when QT_QPA_PLATFORM says so).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

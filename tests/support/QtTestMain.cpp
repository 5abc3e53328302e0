// GoogleTest entry point for tests that need widgets: one QApplication for the
// whole run, offscreen unless QT_QPA_PLATFORM names another platform (CTest
// lists the cases without the tests' environment, and CI has no display).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

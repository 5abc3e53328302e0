// One QApplication for the whole test program, made on first use and never
// destroyed: at exit it would outlive Qt's own static objects.
#pragma once

#include <QApplication>

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "Turnwise";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

#include <gtest/gtest.h>

// A fixture base that makes the application before any widget member.
class QtFixture : public ::testing::Test {
protected:
    QtFixture() { TestApp(); }
};

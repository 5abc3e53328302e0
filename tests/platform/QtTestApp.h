// One QApplication for the whole test program, made on first use.
#pragma once

#include <QApplication>

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "Turnwise";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

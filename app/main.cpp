#include "app/TurnwiseApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(CTurnwiseApp::ApplicationName());
    CTurnwiseApp app;
    app.InitInstance();
    return 0;
}

#include "app/TurnwiseApp.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(CTurnwiseApp::ApplicationName());
    // The window templates name the font they were laid out in; here it is the
    // desktop's own interface font, at the templates' size, rather than
    // whatever fontconfig would pick for that name.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    CTurnwiseApp app;
    app.InitInstance();
    return app.ExitCode();
}

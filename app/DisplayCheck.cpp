#include "app/DisplayCheck.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

QtMessageHandler gPreviousHandler = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayLine, stderr);
        std::fflush(stderr);
        _exit(1);
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, text);
    }
}

} // namespace

bool DisplayNamed(const CommandLine& command) {
    return !command.platform.empty() || IsSet("QT_QPA_PLATFORM") || command.displayGiven ||
           IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

ExitOnPlatformFailure::ExitOnPlatformFailure() {
    gPreviousHandler = qInstallMessageHandler(OnQtMessage);
}

ExitOnPlatformFailure::~ExitOnPlatformFailure() {
    qInstallMessageHandler(gPreviousHandler);
    gPreviousHandler = nullptr;
}

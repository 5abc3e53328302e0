// Whether the window can be shown at all, decided before Qt is set up: with
// no display QApplication would abort the program with a long message about
// platform plugins.
#pragma once

#include "app/CommandLine.h"

// The one line said when there is no display.
inline constexpr const char* kNoDisplayLine =
    "Turnwise: no display; set DISPLAY or WAYLAND_DISPLAY, or use turnwise-calc\n";

// True when a display or a Qt platform is named: QT_QPA_PLATFORM or
// -platform (then Qt decides), DISPLAY, WAYLAND_DISPLAY or -display.
bool DisplayNamed(const CommandLine& command);

// While one of these lives, a fatal error from Qt (the platform plugin could
// not be started: a display that is named but cannot be reached, a platform
// that does not exist) prints kNoDisplayLine and ends the program with
// status 1 instead of aborting. Qt's warnings before it, which say what went
// wrong, still reach stderr.
class ExitOnPlatformFailure {
public:
    ExitOnPlatformFailure();
    ~ExitOnPlatformFailure();

    ExitOnPlatformFailure(const ExitOnPlatformFailure&) = delete;
    ExitOnPlatformFailure& operator=(const ExitOnPlatformFailure&) = delete;
};

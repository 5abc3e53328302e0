// The tooltip texts of the main window's controls, by control id.
#pragma once

#include "platform/ControlTips.h"

#include <span>

// Every control of the main window that shows a tip; a control not listed
// shows none. Always on top reads its second text while the window is kept
// on top.
std::span<const tw::ControlTip> MainWindowTooltips();

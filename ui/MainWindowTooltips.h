// The tooltip texts of the main window's controls, by control id.
#pragma once

#include <span>

struct ControlTooltip {
    int id;
    const char* text;
    // When set, the control's text depends on whether the window is kept on
    // top: `text` while it is not, this one while it is.
    const char* textWhileOnTop = nullptr;

    // The text shown while the window is kept on top (`onTop` nonzero) or not.
    const char* TextFor(int onTop) const {
        return textWhileOnTop != nullptr && onTop != 0 ? textWhileOnTop : text;
    }
};

// Every control of the main window that shows a tip; a control not listed
// shows none.
std::span<const ControlTooltip> MainWindowTooltips();

// The row of control `id`, or null.
const ControlTooltip* FindMainWindowTooltip(int id);

// One row of an operation page's button table: the control, the code it asks for
// and its tooltip texts. Each page has one such table; clicks, tooltips and
// accessible descriptions are all driven from it.
#pragma once

#include "engine/CalcOp.h"
#include "platform/ControlTips.h"

#include <optional>

struct PageButton {
    int id = 0;
    // The code a click asks the main window to run; empty for a control that
    // asks for nothing (the Invert check box).
    std::optional<CalcOp> code;
    // The tooltip; null for a control that shows none.
    const char* text = nullptr;
    // Set on Sin, Cos and Tan: the tooltip while Invert is ticked. Such a
    // button also sends the Invert state with its code.
    const char* textWhenToggled = nullptr;

    tw::ControlTip Tip() const { return {id, text, textWhenToggled}; }
};

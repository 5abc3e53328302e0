// One row of an operation page's button table: the control, the code it posts
// and its tooltip texts. Each page has one such table; clicks and tooltips are
// both driven from it.
#pragma once

#include "engine/CalcOp.h"

#include <optional>

struct PageButton {
    int id = 0;
    // The code a click posts to the main window; empty for a control that
    // posts nothing (the Invert check box).
    std::optional<CalcOp> code;
    // The tooltip; null for a control that shows none.
    const char* tooltip = nullptr;
    // Set on Sin, Cos and Tan: the tooltip while Invert is ticked. Such a
    // button also posts the Invert state as wParam.
    const char* inverseTooltip = nullptr;
};

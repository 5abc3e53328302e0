// A line edit drops its selection when the focus leaves it for another
// control of the window. The boxes beside buttons that act on their selection
// (the copy button, the paste buttons) must keep it, so what the user selected
// is still shown and is what the button works on.
#pragma once

#include <functional>

class QLineEdit;

// Runs `focusOut` (the line edit's own focus-out handling) and then selects
// again what was selected before, with the caret at the same end.
void KeepSelectionThrough(QLineEdit& edit, const std::function<void()>& focusOut);

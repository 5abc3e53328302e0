#include "ui/MainWindowTooltips.h"

#include "res/templates/MainWindowTemplate.h"

namespace {

using namespace res::mainwindow;

constexpr tw::ControlTip kTooltips[] = {
    {kInputA, "Type the value for A here."},
    {kInputB, "Type the value for B here."},
    {kResult, "The result of the last calculation."},
    {kPasteA, "Paste the contents of the clipboard into A."},
    {kPasteB, "Paste the contents of the clipboard into B."},
    {kCopyResult, "Copy the result onto the clipboard."},
    {kMoveToA, "Copy the result into A."},
    {kMoveToB, "Copy the result into B."},
    {kSwap, "Swap the contents of A and B."},
    {kAbout, "About Turnwise."},
    {kPrecision, "The maximum number of figures to display after the decimal point."},
    {kPrecisionSpin, "Changes the precision value."},
    {kTabs, "Select which set of operations to show."},
    {kRadians, "Use angles in radians."},
    {kDegrees, "Use angles in degrees."},
    {kOnTop, "Keep window above others.", "Stop window from staying on top."},
    {kHelp, "Get help on using Turnwise."},
    {kExit, "Exit Turnwise."},
};

} // namespace

std::span<const tw::ControlTip> MainWindowTooltips() {
    return kTooltips;
}

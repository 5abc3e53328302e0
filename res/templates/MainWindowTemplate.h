// Template 102: the main calculator window.
#pragma once

#include "platform/DialogTemplate.h"
#include "res/templates/Icons.h"

namespace res::mainwindow {

inline constexpr int kTemplateId = 102;

inline constexpr int kInputA = 1000;
inline constexpr int kInputB = 1001;
inline constexpr int kResult = 1002;
inline constexpr int kPasteA = 1003;
inline constexpr int kPasteB = 1004;
inline constexpr int kCopyResult = 1005;
inline constexpr int kMoveToA = 1006;
inline constexpr int kMoveToB = 1007;
inline constexpr int kSwap = 1008;
inline constexpr int kAbout = 1009;
inline constexpr int kPrecision = 1010;
inline constexpr int kPrecisionSpin = 1011;
inline constexpr int kTabs = 1012;
inline constexpr int kRadians = 1039;
inline constexpr int kDegrees = 1040;
inline constexpr int kOnTop = 1045;
inline constexpr int kHelp = tw::kIdHelp;
inline constexpr int kExit = tw::kIdOk;

using enum tw::ControlKind;
using namespace tw;

inline constexpr std::uint32_t kOperandEdit = kBorder | kTabStop | kAutoHScroll;
inline constexpr std::uint32_t kLabel = kAlignRight | kCenterVertically;

inline constexpr ControlRow kRows[] = {
    {kInputA, Edit, "", 41, 7, 163, 14, kOperandEdit, nullptr, "Input A"},
    {kInputB, Edit, "", 41, 37, 163, 14, kOperandEdit, nullptr, "Input B"},
    {kPasteA, PushButton, "A", 203, 7, 16, 14, kTabStop, kIconPaste, "Paste into A"},
    {kPasteB, PushButton, "B", 203, 37, 16, 14, kTabStop, kIconPaste, "Paste into B"},
    {kPrecision, Edit, "", 41, 66, 19, 14, kBorder | kTabStop | kAutoHScroll | kDigitsOnly, nullptr,
     "Precision"},
    {kPrecisionSpin, UpDown, "", 55, 66, 9, 14,
     kUpDownAlignRight | kUpDownSetBuddyInt | kUpDownArrowKeys, nullptr, "Change precision"},
    {kMoveToA, PushButton, "Move to A", 113, 65, 16, 14, kTabStop, kIconMoveToA},
    {kMoveToB, PushButton, "Move to B", 136, 65, 16, 14, kTabStop, kIconMoveToB},
    {kSwap, PushButton, "Swap", 159, 65, 16, 14, kTabStop, kIconSwap},
    {kRadians, RadioButton, "Radians", 181, 63, 38, 10, kGroupStart | kTabStop},
    {kDegrees, RadioButton, "Degrees", 181, 73, 38, 10, kTabStop},
    {kResult, Edit, "", 41, 97, 163, 14, kBorder | kTabStop | kAutoHScroll | kReadOnly, nullptr,
     "Result"},
    {kCopyResult, PushButton, "", 203, 97, 16, 14, kTabStop, kIconCopy, "Copy result"},
    {kHelp, PushButton, "&Help", 41, 130, 50, 14, kTabStop},
    {kAbout, PushButton, "&About", 104, 130, 50, 14, kTabStop},
    {kExit, PushButton, "Exit", 167, 130, 50, 14, kTabStop},
    {kOnTop, PushLikeCheckBox, "Always\non top", 71, 64, 36, 16, kTabStop | kMultiline},
    {kTabs, TabControl, "", 225, 7, 196, 137},
    {kIdNone, StaticText, "Input A", 11, 7, 26, 14, kLabel},
    {kIdNone, StaticText, "Input B", 11, 37, 26, 14, kLabel},
    {kIdNone, StaticText, "Precision", 7, 66, 30, 14, kLabel},
    {kIdNone, StaticText, "Result", 14, 97, 23, 14, kLabel},
    {kIdNone, Icon, "", 13, 124, 20, 20, kStyleNone, kIconApplication},
};

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::MainWindow,
                                          .caption = "Turnwise",
                                          .width = 428,
                                          .height = 151,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::mainwindow

// Template 130: the Scalars page.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::scalarpage {

inline constexpr int kTemplateId = 130;

inline constexpr int kSubtract = 1023;
inline constexpr int kMultiply = 1024;
inline constexpr int kDivide = 1025;
inline constexpr int kSin = 1026;
inline constexpr int kCos = 1027;
inline constexpr int kTan = 1028;
inline constexpr int kInvert = 1029;
inline constexpr int kAdd = 1037;
inline constexpr int kPi = 1043;
inline constexpr int kConvert = 1044;

using enum tw::ControlKind;
using namespace tw;

inline constexpr ControlRow kRows[] = {
    {kAdd, PushButton, "Add", 7, 7, 50, 14, kTabStop},
    {kSubtract, PushButton, "Subtract", 61, 7, 50, 14, kTabStop},
    {kMultiply, PushButton, "Multiply", 7, 30, 50, 14, kTabStop},
    {kDivide, PushButton, "Divide", 61, 30, 50, 14, kTabStop},
    {kPi, PushButton, "Pi", 7, 53, 50, 14, kTabStop},
    {kConvert, PushButton, "Convert", 61, 53, 50, 14, kTabStop},
    {kSin, PushButton, "Sin", 7, 76, 50, 14, kTabStop},
    {kCos, PushButton, "Cos", 61, 76, 50, 14, kTabStop},
    {kTan, PushButton, "Tan", 7, 100, 50, 14, kTabStop},
    {kInvert, AutoCheckBox, "Invert", 69, 100, 42, 14, kTabStop},
};

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Child,
                                          .caption = "",
                                          .width = 118,
                                          .height = 121,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::scalarpage

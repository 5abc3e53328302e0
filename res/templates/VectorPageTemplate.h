// Template 129: the Vectors page.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::vectorpage {

inline constexpr int kTemplateId = 129;

inline constexpr int kAdd = 1013;
inline constexpr int kMultiply = 1014;
inline constexpr int kDot = 1015;
inline constexpr int kAngle = 1016;
inline constexpr int kReflect = 1017;
inline constexpr int kSubtract = 1018;
inline constexpr int kDivide = 1019;
inline constexpr int kCross = 1020;
inline constexpr int kNormalise = 1021;
inline constexpr int kLength = 1022;

using enum tw::ControlKind;
using namespace tw;

inline constexpr ControlRow kRows[] = {
    {kAdd, PushButton, "Add", 7, 7, 50, 14, kTabStop},
    {kSubtract, PushButton, "Subtract", 61, 7, 50, 14, kTabStop},
    {kMultiply, PushButton, "Multiply", 7, 30, 50, 14, kTabStop},
    {kDivide, PushButton, "Divide", 61, 30, 50, 14, kTabStop},
    {kDot, PushButton, "Dot", 7, 53, 50, 14, kTabStop},
    {kCross, PushButton, "Cross", 61, 53, 50, 14, kTabStop},
    {kAngle, PushButton, "Angle", 7, 76, 50, 14, kTabStop},
    {kNormalise, PushButton, "Normalise", 61, 76, 50, 14, kTabStop},
    {kReflect, PushButton, "Reflect", 7, 100, 50, 14, kTabStop},
    {kLength, PushButton, "Length", 61, 100, 50, 14, kTabStop},
};

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Child,
                                          .caption = "",
                                          .width = 118,
                                          .height = 121,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::vectorpage

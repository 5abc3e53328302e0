// Template 136: the Forms page.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::formspage {

inline constexpr int kTemplateId = 136;

inline constexpr int kQuaternion = 1046;
inline constexpr int kFromQuaternion = 1047;
inline constexpr int kMatrix = 1048;
inline constexpr int kFromMatrix = 1049;
inline constexpr int kEuler = 1050;
inline constexpr int kFromEuler = 1051;
inline constexpr int kEulerOrder = 1052;
inline constexpr int kScalarLast = 1053;
// The list's label: looked up to name the list for screen readers.
inline constexpr int kEulerOrderLabel = 1054;
inline constexpr int kAxisAngle = 1055;
inline constexpr int kFromAxisAngle = 1056;

using enum tw::ControlKind;
using namespace tw;

// clang-format off
inline constexpr ControlRow kRows[] = {
    {kQuaternion, PushButton, "Quaternion", 7, 7, 58, 14, kTabStop},
    {kFromQuaternion, PushButton, "From quaternion", 71, 7, 64, 14, kTabStop},
    {kMatrix, PushButton, "Matrix", 7, 26, 58, 14, kTabStop},
    {kFromMatrix, PushButton, "From matrix", 71, 26, 64, 14, kTabStop},
    {kEuler, PushButton, "Euler", 7, 45, 58, 14, kTabStop},
    {kFromEuler, PushButton, "From Euler", 71, 45, 64, 14, kTabStop},
    {kEulerOrderLabel, StaticText, "Euler order:", 7, 66, 128, 8, kAlignLeft | kCenterVertically},
    {kEulerOrder, DropDownList, "", 7, 76, 128, 14, kTabStop, nullptr, "Euler order"},
    {kScalarLast, AutoCheckBox, "Scalar last", 7, 97, 56, 12, kTabStop},
    {kAxisAngle, PushButton, "Axis-angle", 71, 96, 44, 14, kTabStop},
    {kFromAxisAngle, PushButton, "From axis-angle", 119, 96, 64, 14, kTabStop},
};
// clang-format on

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Child,
                                          .caption = "",
                                          .width = 190,
                                          .height = 121,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::formspage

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
inline constexpr int kConvention = 1073;
// The list's label: looked up to name the list for screen readers.
inline constexpr int kConventionLabel = 1074;
inline constexpr int kConvert = 1075;
inline constexpr int kIdentify = 1076;

using enum tw::ControlKind;
using namespace tw;

inline constexpr std::uint32_t kLabel = kAlignLeft | kCenterVertically;

// In reading order, which is the Tab order: the convention first, since it
// decides how the buttons below write and read quaternions and Euler angles.
// clang-format off
inline constexpr ControlRow kRows[] = {
    {kConventionLabel, StaticText, "Convention:", 7, 6, 42, 12, kLabel},
    {kConvention, DropDownList, "", 50, 5, 133, 14, kTabStop, nullptr, "Convention"},
    {kQuaternion, PushButton, "Quaternion", 7, 23, 58, 14, kTabStop},
    {kFromQuaternion, PushButton, "From quaternion", 71, 23, 64, 14, kTabStop},
    {kConvert, PushButton, "Convert...", 141, 23, 42, 14, kTabStop},
    {kMatrix, PushButton, "Matrix", 7, 39, 58, 14, kTabStop},
    {kFromMatrix, PushButton, "From matrix", 71, 39, 64, 14, kTabStop},
    {kIdentify, PushButton, "Identify...", 141, 39, 42, 14, kTabStop},
    {kEuler, PushButton, "Euler", 7, 55, 58, 14, kTabStop},
    {kFromEuler, PushButton, "From Euler", 71, 55, 64, 14, kTabStop},
    {kAxisAngle, PushButton, "Axis-angle", 7, 71, 58, 14, kTabStop},
    {kFromAxisAngle, PushButton, "From axis-angle", 71, 71, 64, 14, kTabStop},
    {kEulerOrderLabel, StaticText, "Euler order:", 7, 90, 42, 12, kLabel},
    {kEulerOrder, DropDownList, "", 50, 89, 133, 14, kTabStop, nullptr, "Euler order"},
    {kScalarLast, AutoCheckBox, "Scalar last", 7, 106, 56, 12, kTabStop},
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

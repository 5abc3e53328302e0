// Template 133: the dialog that asks in which axes to reflect.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::reflect {

inline constexpr int kTemplateId = 133;

inline constexpr int kOk = tw::kIdOk;
inline constexpr int kReflectX = 1030;
inline constexpr int kReflectY = 1031;
inline constexpr int kReflectZ = 1032;

using enum tw::ControlKind;
using namespace tw;

inline constexpr ControlRow kRows[] = {
    {kOk, DefaultPushButton, "OK", 24, 67, 52, 14, kTabStop},
    {kReflectX, AutoCheckBox, "X", 39, 7, 21, 10, kTabStop},
    {kReflectY, AutoCheckBox, "Y", 39, 27, 21, 10, kTabStop},
    {kReflectZ, AutoCheckBox, "Z", 39, 47, 21, 10, kTabStop},
};

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Modal,
                                          .caption = "Select axes to reflect",
                                          .width = 100,
                                          .height = 87,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::reflect

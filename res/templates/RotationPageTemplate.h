// Template 134: the Rotations page.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::rotationpage {

inline constexpr int kTemplateId = 134;

inline constexpr int kNormalise = 1033;
inline constexpr int kSubtract = 1034;
inline constexpr int kAdd = 1035;
inline constexpr int kRotateVector = 1036;
inline constexpr int kInvert = 1042;

using enum tw::ControlKind;
using namespace tw;

inline constexpr ControlRow kRows[] = {
    {kAdd, PushButton, "Add", 7, 7, 104, 14, kTabStop},
    {kSubtract, PushButton, "Subtract", 7, 30, 104, 14, kTabStop},
    {kNormalise, PushButton, "Normalise", 7, 53, 104, 14, kTabStop},
    {kInvert, PushButton, "Invert", 7, 76, 104, 14, kTabStop},
    {kRotateVector, PushButton, "Rotate Vector", 7, 100, 104, 14, kTabStop},
};

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Child,
                                          .caption = "",
                                          .width = 118,
                                          .height = 121,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::rotationpage

// Template 100: the About box.
#pragma once

#include "platform/DialogTemplate.h"
#include "res/templates/Icons.h"

namespace res::about {

inline constexpr int kTemplateId = 100;

inline constexpr int kOk = tw::kIdOk;
inline constexpr int kLogo = 1017;

using enum tw::ControlKind;
using namespace tw;

inline constexpr ControlRow kRows[] = {
    {kOk, DefaultPushButton, "OK", 53, 82, 50, 14, kTabStop},
    {kIdNone, Icon, "", 19, 47, 21, 20, kStyleNone, kIconApplication},
    {kIdNone, StaticText, "Turnwise v1.0", 45, 42, 54, 8, kAlignLeft},
    {kIdNone, StaticText, "Graphics Calculator", 45, 51, 62, 8, kAlignLeft},
    {kLogo, OwnerDrawButton, "Logo", 7, 7, 56, 14, kTabStop},
};

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Modal,
                                          .caption = "About Turnwise",
                                          .width = 157,
                                          .height = 103,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::about

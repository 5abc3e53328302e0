// Template 135: the Credits box.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::credits {

inline constexpr int kTemplateId = 135;

inline constexpr int kOk = tw::kIdOk;

using enum tw::ControlKind;
using namespace tw;

inline constexpr ControlRow kRows[] = {
    {kOk, DefaultPushButton, "OK", 53, 53, 50, 14, kTabStop},
    {kIdNone, StaticText, "Turnwise v1.0 Credits...", 7, 7, 141, 8, kAlignCenter},
    {kIdNone, StaticText, "Programming: Ada Finch", 7, 23, 141, 8, kAlignCenter},
    {kIdNone, StaticText, "Additional Programming: Tomas Reyes", 7, 35, 141, 8, kAlignCenter},
};

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Modal,
                                          .caption = "Credits",
                                          .width = 155,
                                          .height = 74,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::credits

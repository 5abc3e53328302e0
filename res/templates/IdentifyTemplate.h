// Template 139: the dialog that lists the readings under which A and B are
// the same rotation.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::identify {

inline constexpr int kTemplateId = 139;

// The list's label: looked up to name the list for screen readers.
inline constexpr int kMatchesLabel = 1094;
inline constexpr int kMatches = 1095;
inline constexpr int kCopy = 1096;
inline constexpr int kClose = tw::kIdCancel;

using enum tw::ControlKind;
using namespace tw;

inline constexpr std::uint32_t kLabel = kAlignLeft | kCenterVertically;

// Rows in reading order, which is the tab order.
// clang-format off
inline constexpr ControlRow kRows[] = {
    {kMatchesLabel, StaticText, "&Readings that match:", 7, 7, 200, 10, kLabel},
    {kMatches, ListBox, "", 7, 19, 406, 112, kTabStop, nullptr, "Readings that match"},
    {kCopy, PushButton, "&Copy", 307, 137, 50, 14, kTabStop},
    {kClose, DefaultPushButton, "Close", 363, 137, 50, 14, kTabStop},
};
// clang-format on

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Modal,
                                          .caption = "Identify readings",
                                          .width = 420,
                                          .height = 158,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::identify

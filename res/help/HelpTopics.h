// The help topics shipped with the program: context number to page. The
// operations' topics are read from the engine's operation table.
#pragma once

#include "platform/Help.h"

#include <cstdint>
#include <span>

namespace res {

// The 3D view window's topic.
inline constexpr std::uint32_t kViewHelpContext = tw::HelpContextForDialog(140);
// The Convert dialog's topic: the conventions it converts between.
inline constexpr std::uint32_t kConvertHelpContext = tw::HelpContextForDialog(138);
// The Identify dialog's topic: the readings it tries.
inline constexpr std::uint32_t kIdentifyHelpContext = tw::HelpContextForDialog(139);

// The main window's topic comes first; it is the contents page. Then the 3D
// view's, the Convert dialog's, the Identify dialog's, and, for each
// operation that can fail, its error's help id and its help page.
std::span<const tw::HelpTopic> HelpTopicTable();

} // namespace res

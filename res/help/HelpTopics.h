// The help topics shipped with the program: context number to page. The
// operations' topics are read from the engine's operation table.
#pragma once

#include "platform/Help.h"

#include <span>

namespace res {

// The main window's topic comes first; it is the contents page. Then, for
// each operation that can fail, its error's help id and its help page.
std::span<const tw::HelpTopic> HelpTopicTable();

} // namespace res

// The help topics shipped with the program: context number to page.
#pragma once

#include "platform/Help.h"

#include <span>

namespace res {

// The main window's topic comes first; it is the contents page.
std::span<const tw::HelpTopic> HelpTopicTable();

} // namespace res

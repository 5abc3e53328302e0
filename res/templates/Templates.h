// Every dialog template of the program, found by its number.
#pragma once

#include "platform/DialogTemplate.h"

#include <span>

namespace res {

// All templates: 100, 102, 129, 130, 133, 134, 135, 136, 137, 138 and 139.
std::span<const tw::DialogTemplate* const> AllTemplates();
// The template numbered `id`, or null.
const tw::DialogTemplate* FindTemplate(int id);

} // namespace res

// The known name closest to a mistyped one, for "did you mean" hints.
#pragma once

#include <span>
#include <string_view>

// Counts insertions, deletions, substitutions and swaps of two neighbouring
// characters needed to turn `a` into `b`.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The first of `names` at the least edit distance from `typed`, when that
// distance is small enough to be a slip (at most 2, or a third of the name's
// length); empty otherwise.
std::string_view NearestName(std::string_view typed, std::span<const std::string_view> names);

#include "cli/NearestName.h"

#include <algorithm>
#include <vector>

std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Rows of the classic table for the optimal string alignment distance;
    // a typed name is short, so three rows of b's length are cheap. Beyond a
    // few hundred characters only the start counts: no hint needs more.
    a = a.substr(0, 256);
    b = b.substr(0, 256);
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + substitution});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                current[j] = std::min(current[j], before[j - 2] + 1);
            }
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::string_view NearestName(std::string_view typed, std::span<const std::string_view> names) {
    std::string_view nearest;
    std::size_t best = 0;
    for (const std::string_view name : names) {
        const std::size_t distance = EditDistance(typed, name);
        if (nearest.empty() || distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return best <= std::max<std::size_t>(2, nearest.size() / 3) ? nearest : std::string_view();
}

#include "platform/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace tw {
namespace {

// How many pixels of [start, start + length) lie in [from, from + span).
std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t from,
                     std::int64_t span) {
    const std::int64_t first = std::max(start, from);
    const std::int64_t last = std::min(start + length, from + span);
    return std::max<std::int64_t>(0, last - first);
}

} // namespace

std::optional<KeptPlace> PlaceOnScreens(const KeptPlace& kept, const QList<QRect>& areas) {
    if (kept.width <= 0 || kept.height <= 0) {
        return std::nullopt;
    }
    std::optional<KeptPlace> best;
    std::int64_t bestShown = 0;
    for (const QRect& area : areas) {
        if (area.isEmpty()) {
            continue;
        }
        const int width = std::min(kept.width, area.width());
        const int height = std::min(kept.height, area.height());
        const std::int64_t across = Overlap(kept.left, width, area.left(), area.width());
        const std::int64_t down = Overlap(kept.top, height, area.top(), area.height());
        const bool topOnArea = kept.top >= area.top() &&
                               std::int64_t{kept.top} < std::int64_t{area.top()} + area.height();
        if (!topOnArea || across < std::min(kLeastOnScreen, width) ||
            down < std::min(kLeastOnScreen, height)) {
            continue;
        }
        if (across * down > bestShown) {
            bestShown = across * down;
            best = KeptPlace{kept.left, kept.top, width, height};
        }
    }
    return best;
}

QList<QRect> AvailableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

QPoint WithinArea(QPoint wanted, QSize frame, const QRect& area) {
    const auto within = [](std::int64_t at, std::int64_t length, std::int64_t from,
                           std::int64_t span) {
        return static_cast<int>(std::max(from, std::min(at, from + span - length)));
    };
    return {within(wanted.x(), frame.width(), area.left(), area.width()),
            within(wanted.y(), frame.height(), area.top(), area.height())};
}

KeptPlace PlaceOf(const QWidget& window) {
    const QPoint place = window.pos();
    return {place.x(), place.y(), window.width(), window.height()};
}

bool TakeKeptPlace(QWidget& window, const KeptPlace& kept) {
    const std::optional<KeptPlace> place = PlaceOnScreens(kept, AvailableAreas());
    if (!place) {
        return false;
    }
    window.resize(QSize(place->width, place->height).expandedTo(window.minimumSizeHint()));
    window.move(place->left, place->top);
    return true;
}

} // namespace tw

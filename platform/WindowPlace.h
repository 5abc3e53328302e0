// Where a window that keeps its place between runs opens. A kept place is
// four numbers from the settings file, any of which a person may have set to
// anything: they are compared with the screens in 64 bits, the size is made
// no larger than the screen's available area, and the place is taken only
// when a real part of the window, its top edge with the title bar included,
// lies on a screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace tw {

// The frame's top left and the inner size, as move() and resize() take them.
struct KeptPlace {
    int left = 0;
    int top = 0;
    int width = 0; // 0 or less: no place kept
    int height = 0;

    bool operator==(const KeptPlace&) const = default;
};

// The least part of a window, in pixels each way, that must lie on a screen
// for its kept place to be taken: enough of the title bar to grab it. A
// window narrower or lower than this must lie on the screen that way whole.
constexpr int kLeastOnScreen = 48;

// The place to open at, or none when the default place is to be taken. Of
// the screens' available `areas`, the one that shows the most of the window
// is used; on it the size is cut to the area's, the top edge must lie within
// the area and at least kLeastOnScreen pixels each way must be on it.
std::optional<KeptPlace> PlaceOnScreens(const KeptPlace& kept, const QList<QRect>& areas);

// The available areas of the screens there are now.
QList<QRect> AvailableAreas();

// The top left nearest `wanted` at which a frame of `frame` lies within
// `area`; a frame larger than the area keeps its top left corner in it.
QPoint WithinArea(QPoint wanted, QSize frame, const QRect& area);

// The window's place as kept: its frame's top left and its inner size.
KeptPlace PlaceOf(const QWidget& window);

// Moves and sizes `window` to `kept` when PlaceOnScreens takes it over the
// screens now, never below the window's least size; returns whether it did.
bool TakeKeptPlace(QWidget& window, const KeptPlace& kept);

} // namespace tw

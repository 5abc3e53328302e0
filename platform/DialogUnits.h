// Conversion from dialog units to pixels. One horizontal unit is a quarter of
// the font's average character width, one vertical unit an eighth of its
// height, so a window keeps its proportions at any font size and DPI.
#pragma once

#include <QRect>

class QFont;

namespace tw {

struct DialogUnits {
    int baseWidth = 0;  // average character width in pixels
    int baseHeight = 0; // character height in pixels

    // The base units of `font`: the average width of "A".."Z" and "a".."z",
    // rounded, and the font's line height.
    static DialogUnits ForFont(const QFont& font);

    // du * base / 4 (or / 8), rounded half away from zero.
    int ToPixelsX(int du) const;
    int ToPixelsY(int du) const;
    QRect ToPixels(int x, int y, int width, int height) const;
};

} // namespace tw

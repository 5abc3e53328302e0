/*
 * Derives base units from a font's metrics, then turns dialog units into pixels through one
 * rounding helper that all the conversions share.
 */
#include "platform/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

namespace tw {
namespace {

// a * b / c rounded half away from zero, in 64 bits so nothing overflows.
int ScaleRounded(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    // Integer division drops the fraction, so the half takes the product's sign: -3 units at base
    // 6 give (-18 - 2) / 4 = -5.
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

DialogUnits DialogUnits::ForFont(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits{ScaleRounded(alphabetWidth, 1, 52), metrics.height()};
}

int DialogUnits::ToPixelsX(int du) const {
    return ScaleRounded(du, baseWidth, 4);
}

int DialogUnits::ToPixelsY(int du) const {
    return ScaleRounded(du, baseHeight, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}

} // namespace tw

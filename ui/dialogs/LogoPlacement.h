// Where the About box puts its logo: centred across the client area, in
// pixels. `clientRight` is the right edge as an exclusive bound (left + width).
#pragma once

// clientLeft + (clientRight - width - clientLeft) / 2, the division truncating
// towards zero, so a logo wider than the area moves left by half the excess.
constexpr int CentredLeft(int clientLeft, int clientRight, int width) {
    return clientLeft + (clientRight - width - clientLeft) / 2;
}

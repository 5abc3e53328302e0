// A kept window place from the settings file is taken only with a real part
// of the window on a screen, its size cut to the screen; whatever the four
// numbers are, nothing overflows.
#include "platform/WindowPlace.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace tw {
void PrintTo(const KeptPlace& place, std::ostream* out) {
    *out << place.left << ", " << place.top << ", " << place.width << " x " << place.height;
}
} // namespace tw

namespace {

using tw::KeptPlace;
using tw::kLeastOnScreen;

// A 1280 x 1024 screen with a 24-pixel panel at the bottom, and a second
// screen to its left.
const QRect kMain(0, 0, 1280, 1000);
const QRect kLeft(-1024, 0, 1024, 768);

TEST(WindowPlaceTest, AKeptPlaceIsTakenOnlyWithARealPartOnAScreen) {
    constexpr int kMax = INT_MAX;
    constexpr int kMin = INT_MIN;
    constexpr int kLeast = kLeastOnScreen;
    struct Case {
        const char* what;
        KeptPlace kept;
        std::optional<KeptPlace> taken;
    };
    // clang-format off
    const Case cases[] = {
        {"none kept",             {0, 0, 0, 0},               std::nullopt},
        {"no width",              {100, 100, 0, 400},         std::nullopt},
        {"negative size",         {100, 100, -500, -400},     std::nullopt},
        {"least size",            {100, 100, kMin, kMin},     std::nullopt},
        {"on the screen",         {100, 100, 500, 400},       KeptPlace{100, 100, 500, 400}},
        {"huge size",             {100, 100, kMax, kMax},     KeptPlace{100, 100, 1280, 1000}},
        {"huge width",            {0, 0, 100000, 400},        KeptPlace{0, 0, 1280, 400}},
        {"huge place",            {kMax, kMax, 500, 400},     std::nullopt},
        {"huge place and size",   {kMax, kMax, kMax, kMax},   std::nullopt},
        {"least place",           {kMin, kMin, 500, 400},     std::nullopt},
        {"least place, huge size", {kMin, kMin, kMax, kMax},  std::nullopt},
        {"left of all, huge",     {kMin, 0, kMax, 400},       std::nullopt},
        {"just left of the main", {-10, 0, kMax, 400},       KeptPlace{-10, 0, 1280, 400}},
        // At the right edge: 1 pixel is not enough, kLeastOnScreen is.
        {"1 pixel at the right",  {1279, 100, 500, 400},      std::nullopt},
        {"least at the right",    {1280 - kLeast, 100, 500, 400}, KeptPlace{1280 - kLeast, 100, 500, 400}},
        {"1 short at the right",  {1281 - kLeast, 100, 500, 400}, std::nullopt},
        // At the bottom, above the panel.
        {"1 pixel at the bottom", {100, 999, 500, 400},       std::nullopt},
        {"least at the bottom",   {100, 1000 - kLeast, 500, 400}, KeptPlace{100, 1000 - kLeast, 500, 400}},
        {"below the screen",      {100, 1000, 500, 400},      std::nullopt},
        // The top edge, where the title bar is, must be on the screen.
        {"1 pixel above",         {100, -1, 500, 400},        std::nullopt},
        {"at the top",            {100, 0, 500, 400},         KeptPlace{100, 0, 500, 400}},
        // A window smaller than kLeastOnScreen must be on the screen whole.
        {"small, whole",          {1250, 980, 30, 20},        KeptPlace{1250, 980, 30, 20}},
        {"small, 1 pixel off",    {1251, 980, 30, 20},        std::nullopt},
        // On the screen at the left, sized to it, even where more of the
        // window's width is over the main screen.
        {"on the left screen",    {-600, 100, 500, 400},      KeptPlace{-600, 100, 500, 400}},
        {"huge on the left",      {-1000, 0, 5000, 5000},     KeptPlace{-1000, 0, 1024, 768}},
        {"below the left screen", {-600, 768, 500, 400},      std::nullopt},
        {"1 pixel on the main, below the left", {-499, 800, 500, 400}, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tw::PlaceOnScreens(c.kept, {kMain, kLeft}), c.taken);
    }
    EXPECT_EQ(tw::PlaceOnScreens({100, 100, 500, 400}, {}), std::nullopt); // no screen
}

TEST(WindowPlaceTest, AFrameIsMovedWithinTheArea) {
    struct Case {
        QPoint wanted;
        QSize frame;
        QPoint at;
    };
    // clang-format off
    const Case cases[] = {
        {{100, 100},  {500, 400},   {100, 100}},
        {{980, 40},   {662, 500},   {618, 40}},   // past the right edge
        {{100, 900},  {500, 400},   {100, 600}},  // past the bottom
        {{-50, -50},  {500, 400},   {0, 0}},
        {{400, 100},  {2000, 1200}, {0, 0}},      // larger than the area
        {{INT_MAX, INT_MAX}, {500, 400}, {780, 600}},
        {{INT_MIN, INT_MIN}, {500, 400}, {0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wanted.x()) + ", " + std::to_string(c.wanted.y()));
        EXPECT_EQ(tw::WithinArea(c.wanted, c.frame, kMain), c.at);
    }
}

} // namespace

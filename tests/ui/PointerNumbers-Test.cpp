// The short numbers of the drawing panel's tooltips and read-out, and the
// pans that follow a line drawn past the panel's border.
#include "base/NumberText.h"
#include "ui/EdgePan.h"
#include "ui/PointerNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ShortenedNumber, CutsTwoCharactersAfterTheCulturesDecimalSeparator)
{
    const vn::NumberFormat english = vn::CultureNumberFormat("en-US");
    const vn::NumberFormat german = vn::CultureNumberFormat("de-DE");
    const struct {
        const char* text;
        const vn::NumberFormat& format;
        const char* expected;
    } cases[] = {
        {"123.456789", english, "123.45"},
        {"-0.999", english, "-0.99"},
        {"12.5", english, "12.5"},
        {"12.", english, "12."},
        {"1500", english, "1500"},
        {"1.23456e+20", english, "1.23456e+20"},
        {"-4.5E-07", english, "-4.5E-07"},
        // A decimal comma is cut the same way.
        {"123,456789", german, "123,45"},
        {"-0,999", german, "-0,99"},
        {"1.234", german, "1.234"},
        {"2,5e+12", german, "2,5e+12"},
        {"", english, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vn::ui::ShortenedNumber(c.text, c.format), c.expected);
    }
}

TEST(PanPixels, TruncatesClampsAndRefusesWhatIsNotFinite)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int expected;
    } cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {0.0, 0},
        {1e12, vn::ui::kMaxPanPixels},
        {-1e12, -vn::ui::kMaxPanPixels},
        {inf, 0},
        {-inf, 0},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(vn::ui::PanPixels(c.value), c.expected);
    }
}

TEST(EdgePanSteps, FollowTheLineBeyondEachBorder)
{
    using vn::ui::PanStep;
    constexpr int width = 400;
    constexpr int height = 300;
    const struct {
        const char* name;
        IPOINT start;
        IPOINT end;
        std::vector<PanStep> expected;
    } cases[] = {
        {"inside", {100, 100}, {200, 150}, {}},
        {"on the border", {100, 100}, {400, 300}, {}},
        {"right, slope 1/2", {200, 100}, {410, 205}, {{10, 5}}},
        {"left, slope -1", {100, 100}, {-20, 220}, {{-20, 20}}},
        {"below, slope 2", {100, 100}, {210, 320}, {{10, 20}}},
        {"above, slope -3", {100, 90}, {133, -9}, {{3, -9}}},
        // Straight along an axis: no slope enters the other coordinate.
        {"vertical, below", {100, 100}, {100, 350}, {{0, 50}}},
        {"vertical, above", {100, 100}, {100, -40}, {{0, -40}}},
        {"horizontal, right", {100, 100}, {450, 100}, {{50, 0}}},
        {"horizontal, left", {100, 100}, {-7, 100}, {{-7, 0}}},
        // A vertical line whose start already lies beyond the side.
        {"vertical beyond the side", {420, 100}, {420, 320}, {{20, 0}, {0, 20}}},
        // A corner: right and below.
        {"corner", {100, 100}, {500, 400}, {{100, 75}, {133, 100}}},
        // Nearly flat past the bottom: the x pan is clamped, not overflowed.
        {"nearly flat",
         {0, 299},
         {2000000000, 301},
         {{vn::ui::kMaxPanPixels, 0}, {vn::ui::kMaxPanPixels, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vn::ui::EdgePanSteps(c.start, c.end, width, height), c.expected);
    }
}

} // namespace

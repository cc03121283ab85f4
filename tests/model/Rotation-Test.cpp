// Turning a point by three angles: about z first, then y, then x.
#include "model/geometry/CReservoirGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kQuarter = std::numbers::pi / 2.0;

TEST(RotationTest, ThePointTurnsAboutZThenYThenX)
{
    const struct {
        const char* name;
        DPOINT point;
        DPOINT angles;
        DPOINT turned;
    } cases[] = {
        {"a quarter about z", {1, 0, 0, 7}, {0, 0, kQuarter, 0}, {0, 1, 0, 7}},
        {"a quarter about y", {1, 0, 0, 7}, {0, kQuarter, 0, 0}, {0, 0, 1, 7}},
        {"a quarter about x", {0, 1, 0, 7}, {kQuarter, 0, 0, 0}, {0, 0, -1, 7}},
        // z first: (1, 0, 0) goes to (0, 1, 0), which y leaves alone; y
        // first would have taken it to (0, 0, 1) and z would leave that.
        {"z before y", {1, 0, 0, 3}, {0, kQuarter, kQuarter, 0}, {0, 1, 0, 3}},
        // z takes (1, 0, 0) to (0, 1, 0), then x to (0, 0, -1).
        {"z before x", {1, 0, 0, 3}, {kQuarter, 0, kQuarter, 0}, {0, 0, -1, 3}},
        // North turned by minus 30 degrees about z: 30 degrees clockwise.
        {"clockwise from north",
         {0, 1, 0, 0},
         {0, 0, -std::numbers::pi / 6.0, 0},
         {0.5, std::sqrt(3.0) / 2.0, 0, 0}},
        {"no angles", {2, -3, 5, 1}, {0, 0, 0, 0}, {2, -3, 5, 1}},
    };
    for (const auto& c : cases) {
        const DPOINT turned = CReservoirGeometry::RotPoint(c.point, c.angles);
        EXPECT_NEAR(turned.x, c.turned.x, 1e-15) << c.name;
        EXPECT_NEAR(turned.y, c.turned.y, 1e-15) << c.name;
        EXPECT_NEAR(turned.z, c.turned.z, 1e-15) << c.name;
        EXPECT_EQ(turned.id, c.turned.id) << c.name;
    }
}
} // namespace

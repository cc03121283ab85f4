/*
 * Checks that degree and radian conversion is a single multiplication by one rounded factor, that
 * it gives the same exact results in constant evaluation and at run time, and that RadToDeg undoes
 * DegToRad to within 1e-12.
 */
#include "base/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
} // namespace

TEST(Angles, DegreesToRadians)
{
    // The static_assert needs DegToRad to be usable at compile time, and it needs 180 degrees to
    // land exactly on the double nearest pi.
    static_assert(vn::DegToRad(180.0) == kPi);
    const std::pair<double, double> cases[] = {
        {0.0, 0.0},
        {90.0, kPi / 2.0},
        {180.0, kPi},
        {360.0, 2.0 * kPi},
        {-45.0, -kPi / 4.0},
        {30.0, kPi / 6.0},
        {60.0, kPi / 3.0},
        {270.0, 1.5 * kPi},
        {1.0, 0.017453292519943295},
        {3.0, 0.05235987755982989},
        {-718.0, -12.531464029319286},
    };
    for (const auto& [degrees, radians] : cases)
        EXPECT_EQ(vn::DegToRad(degrees), radians) << degrees;
}

TEST(Angles, OneMultiplicationByTheRoundedFactor)
{
    // 3 degrees as 3 * pi / 180 rounds twice to another double: every place
    // converts the same way, so a value does not depend on where it was
    // converted.
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    for (const double degrees : {3.0, 6.0, 12.0, 19.0, 23.0, 1.5, 9.5, -41.0, 359.9})
        EXPECT_EQ(vn::DegToRad(degrees), degrees * kRadiansPerDegree) << degrees;
    // 3.0 * kPi / 180.0 rounds once after the multiplication and again after the division, so it
    // lands on a different double. This check tells a divide-based conversion apart from the
    // single multiplication.
    EXPECT_NE(vn::DegToRad(3.0), 3.0 * kPi / 180.0);
}

TEST(Angles, RadiansToDegrees)
{
    static_assert(vn::RadToDeg(kPi) == 180.0);
    const std::pair<double, double> cases[] = {
        {0.0, 0.0},         {kPi / 2.0, 90.0},        {-kPi / 4.0, -45.0},
        {2.0 * kPi, 360.0}, {1.0, 57.29577951308232}, {kPi / 3.0, 59.99999999999999},
    };
    for (const auto& [radians, degrees] : cases)
        EXPECT_EQ(vn::RadToDeg(radians), degrees) << radians;
    // A round trip need not give the degrees back exactly, just as pi/3 gives 59.99999999999999
    // above, so these checks allow a tolerance.
    for (const double degrees : {0.5, 45.0, 89.0, 179.5, -120.0})
        EXPECT_NEAR(vn::RadToDeg(vn::DegToRad(degrees)), degrees, 1e-12) << degrees;
}

/*
 * Checks the geometry helpers against worked numbers: default and copied points, lines built from
 * a point with an azimuth and an inclination, the change from a well azimuth to a line angle, the
 * axis line derived from a well record, and pixel-polygon containment. Each test walks a table of
 * inputs and expected results, and labels every failure with its case. Only the well-axis tests
 * run under ModelFixture. The other tests call the free functions directly.
 */
#include "ModelFixture.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "model/geometry/C3DLine.h"
#include "model/geometry/PixelPolygon.h"
#include "model/geometry/WellAxis.h"
#include "model/records/Well.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// This is an absolute bound, so the same limit applies to unit direction cosines and to
// coordinates in the thousands.
constexpr double kTolerance = 1e-12;

// Each coordinate is compared on its own. The label is streamed into every failure, so a
// table-driven loop shows which case broke.
void ExpectPoint(const CRealPoint& p, double x, double y, double z, const char* what = "")
{
    EXPECT_NEAR(p.x, x, kTolerance) << what;
    EXPECT_NEAR(p.y, y, kTolerance) << what;
    EXPECT_NEAR(p.z, z, kTolerance) << what;
}

TEST(CRealPointTest, ConstructionAndCopy)
{
    const CRealPoint origin;
    ExpectPoint(origin, 0, 0, 0);
    const CRealPoint p(1.5, -2.0, 3.25);
    CRealPoint q = p;
    ExpectPoint(q, 1.5, -2.0, 3.25);
    q = origin;
    ExpectPoint(q, 0, 0, 0);
}

// The table implies alpha = |cos i|·cos a, beta = |cos i|·sin a and gamma = -sin i, with the
// azimuth in degrees measured from x towards y and a positive inclination pointing down. For 60/30
// this gives alpha = (√3/2)(1/2) = √3/4, beta = (√3/2)(√3/2) = 0.75 and gamma = -0.5. For 0/120,
// |cos 120°| = 0.5 keeps alpha positive and gamma = -√3/2. An inclination of -90 points straight
// up (gamma = +1).
TEST(C3DLineTest, LineThroughAPointWithADirection)
{
    const double sqrt3 = std::sqrt(3.0);
    const struct {
        double azimuth, inclinationDegrees;
        double alpha, beta, gamma;
    } cases[] = {
        {0, 0, 1, 0, 0},
        {90, 0, 0, 1, 0},
        {180, 0, -1, 0, 0},
        {-90, 0, 0, -1, 0},
        {0, 90, 0, 0, -1},
        {0, -90, 0, 0, 1},
        {60, 30, sqrt3 / 4, 0.75, -0.5},
        {0, 120, 0.5, 0, -sqrt3 / 2}, // |cos| keeps the heading
    };
    const CRealPoint point(10, 20, -30);
    for (const auto& c : cases) {
        // Only the inclination is converted to radians here. The azimuth goes in as degrees, which
        // is why 90 yields (0, 1, 0).
        const C3DLine line(point, c.azimuth, c.inclinationDegrees * std::numbers::pi / 180.0);
        EXPECT_EQ(line.Form, 1);
        // This constructor is expected to give a unit-length line of form 1, so End and point_at_t
        // scale by 1.
        EXPECT_EQ(line.Length, 1.0);
        EXPECT_NEAR(line.Alpha, c.alpha, kTolerance) << c.azimuth << "/" << c.inclinationDegrees;
        EXPECT_NEAR(line.Beta, c.beta, kTolerance) << c.azimuth << "/" << c.inclinationDegrees;
        EXPECT_NEAR(line.Gamma, c.gamma, kTolerance) << c.azimuth << "/" << c.inclinationDegrees;
        ExpectPoint(line.Origin, 10, 20, -30);
        ExpectPoint(line.End, 10 + c.alpha, 20 + c.beta, -30 + c.gamma);
        // A negative t runs backwards from the origin. Here -4 units gives 10 - 4·alpha, and so
        // on.
        ExpectPoint(line.point_at_t(-4.0), 10 - 4 * c.alpha, 20 - 4 * c.beta, -30 - 4 * c.gamma);
    }
}

// point_at_t scales t by Length. With Length = 2.5 and t = 2, the point moves 5 along the
// azimuth-0, inclination-0 direction (1, 0, 0), so x = 1 + 5 = 6.
TEST(C3DLineTest, PointsAlongALineOfAnotherScale)
{
    C3DLine line(CRealPoint(1, 2, 3), 0.0, 0.0);
    line.Length = 2.5;
    ExpectPoint(line.point_at_t(2.0), 6, 2, 3);
}

// Each expected line angle differs from 90 minus the well azimuth only by whole turns. For
// example, 300 gives 90 - 300 = -210, which becomes 150 after adding 360, and 89.5 gives 0.5.
TEST(WellAxisTest, AzimuthFromNorthToTheLinesAngle)
{
    const struct {
        double well, line;
    } cases[] = {
        {0, 90},   {90, 0},     {45, 45},   {180, -90},  {270, 180},
        {360, 90}, {-90, -180}, {300, 150}, {89.5, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vn::WellAzimuthToLineAzimuth(c.well), c.line) << c.well;
}

// This fixture runs the well-axis tests under ModelFixture's setup.
class WellAxisModelTest : public ModelFixture {};

// For a vertical well (orientation 0) the direction tilts from straight down by the deviation,
// towards the azimuth. At 30° towards east this gives (sin 30, 0, -cos 30) = (0.5, 0, -√3/2), and
// the dip is ignored. For a horizontal well (orientation 1) the direction is (cos dip·sin az, cos
// dip·cos az, -sin dip), and the deviation is ignored.
TEST_F(WellAxisModelTest, AxisOfVerticalAndHorizontalWells)
{
    const double sqrt3 = std::sqrt(3.0);
    const double cos10 = std::cos(10.0 * std::numbers::pi / 180.0);
    const double sin10 = std::sin(10.0 * std::numbers::pi / 180.0);
    const struct {
        int orientation;
        double deviation, dip, azimuth;
        double alpha, beta, gamma;
        const char* what;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, -1, "vertical: straight down"},
        {0, 0, 25, 70, 0, 0, -1, "vertical ignores the dip"},
        {0, 30, 0, 90, 0.5, 0, -sqrt3 / 2, "deviated 30 degrees towards east"},
        {0, 30, 0, 180, 0, -0.5, -sqrt3 / 2, "deviated towards south"},
        {1, 0, 0, 90, 1, 0, 0, "horizontal towards east"},
        {1, 0, 0, 0, 0, 1, 0, "horizontal towards north"},
        {1, 0, 0, 270, -1, 0, 0, "horizontal towards west"},
        {1, 80, 10, 45, cos10 / std::numbers::sqrt2, cos10 / std::numbers::sqrt2, -sin10,
         "horizontal dipping 10 degrees towards north-east; ignores the deviation"},
    };
    for (const auto& c : cases) {
        WELL_CONFIG well;
        well.iOrientation = c.orientation;
        well.dXPosition = 100;
        well.dYPosition = -200;
        well.dZPosition = 5000;
        well.dDeviation = c.deviation;
        well.dDip = c.dip;
        well.dAzimuth = c.azimuth;
        const C3DLine axis = vn::WellAxisLine(well);
        EXPECT_NEAR(axis.Alpha, c.alpha, kTolerance) << c.what;
        EXPECT_NEAR(axis.Beta, c.beta, kTolerance) << c.what;
        EXPECT_NEAR(axis.Gamma, c.gamma, kTolerance) << c.what;
        // dZPosition is a depth, so the axis starts at elevation -5000 for a depth of 5000.
        ExpectPoint(axis.Origin, 100, -200, -5000, c.what);
    }
}

// A default WELL_CONFIG gives a vertical axis with no deviation. A distance t of 100 from depth
// 3000 therefore lands at elevation -3100 directly below the well.
TEST_F(WellAxisModelTest, ADistanceAlongAVerticalWellLiesStraightBelow)
{
    WELL_CONFIG well;
    well.dXPosition = 100;
    well.dYPosition = 50;
    well.dZPosition = 3000;
    const CRealPoint p = vn::WellAxisLine(well).point_at_t(100.0);
    ExpectPoint(p, 100, 50, -3100);
}

TEST_F(WellAxisModelTest, TheSimulatorsAngleUnitDoesNotTurnTheAxis)
{
    // The simulator's angle title in radians: the model keeps degrees.
    TITLE_DATA& simulatorAngle = CUnitConversion::bGetTitleData(vn::kTitleSimAngle);
    // The title data is changed through a returned reference, so every later lookup of this title
    // in the test sees radians.
    simulatorAngle.dMultiply = std::numbers::pi / 180.0;
    simulatorAngle.szUnitName = "radians";
    WELL_CONFIG well;
    well.iOrientation = 1;
    well.dAzimuth = 90;
    well.dDip = 0;
    const C3DLine axis = vn::WellAxisLine(well);
    // An azimuth of 90 still gives due east. WellAxisLine therefore reads dAzimuth as degrees and
    // does not apply the simulator title's multiplier.
    EXPECT_NEAR(axis.Alpha, 1.0, kTolerance);
    EXPECT_NEAR(axis.Beta, 0.0, kTolerance);
    EXPECT_NEAR(axis.Gamma, 0.0, kTolerance);
}

// A pixel counts as inside when the winding number is non-zero or when it lies on the outline.
// Listing the square in either direction gives the same answers.
TEST(PixelPolygonTest, NonZeroWindingWithItsOutlineIncluded)
{
    const std::vector<IPOINT> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<IPOINT> reversed{{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    const std::vector<IPOINT> star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    const struct {
        const std::vector<IPOINT>* polygon;
        IPOINT pixel;
        bool inside;
        const char* what;
    } cases[] = {
        {&square, {5, 5}, true, "inside"},
        {&reversed, {5, 5}, true, "inside, other direction"},
        {&square, {0, 5}, true, "on an edge"},
        {&square, {10, 10}, true, "on a corner"},
        {&square, {11, 5}, false, "just right"},
        {&square, {5, -1}, false, "just above"},
        {&square, {-1, 10}, false, "beside a corner, on its row"},
        {&star, {50, 50}, true, "centre of the star (even-odd would say outside)"},
        {&star, {50, 10}, true, "in a point of the star"},
        {&star, {5, 80}, false, "outside the star"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn::PixelPolygonContains(*c.polygon, c.pixel), c.inside) << c.what;
}

// None of these has a region with area: an empty list, two points, a repeated single point, and
// three points in a line. Each one must reject a pixel off its points.
TEST(PixelPolygonTest, DegeneratePolygonsContainNothingBeyondTheirPoints)
{
    EXPECT_FALSE(vn::PixelPolygonContains({}, {0, 0}));
    EXPECT_FALSE(vn::PixelPolygonContains({{0, 0}, {10, 10}}, {5, 5}));
    EXPECT_FALSE(vn::PixelPolygonContains({{3, 3}, {3, 3}, {3, 3}}, {4, 3}));
    EXPECT_FALSE(vn::PixelPolygonContains({{0, 0}, {5, 0}, {10, 0}}, {5, 1}));
}

// The corners sit at ±INT32_MAX, so differences between coordinates reach about 4.29e9, beyond
// int32_t. These cases only pass if the containment arithmetic does not wrap.
TEST(PixelPolygonTest, PixelsAtTheEndsOfTheRangeDoNotOverflow)
{
    const int32_t big = 2147483647;
    const std::vector<IPOINT> huge{{-big, -big}, {big, -big}, {big, big}, {-big, big}};
    EXPECT_TRUE(vn::PixelPolygonContains(huge, {0, 0}));
    EXPECT_TRUE(vn::PixelPolygonContains(huge, {12345, -54321}));
}
} // namespace

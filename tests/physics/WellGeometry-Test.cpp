/*
 * Checks the engine's well geometry routines against a fixture reservoir whose layer tops and
 * bases are planes. The tests cover the exit point and penetrated length of a deviated vertical
 * well, the layer a horizontal well lies in and whether it stays there, and which region owns a
 * well. They also cover damage-zone and radial-composite clearance from region boundaries, the
 * on-screen radial zone rectangle, and the limits of open intervals. Each test builds the model
 * with MakeModel, places the well with VerticalWell or HorizontalWell, and sets intervals with
 * Intervals before calling the routine, which reads the well and layer state those helpers leave
 * in the shared engine.
 */
#include "WellFixture.h"

#include <cmath>
#include <numbers>

namespace {
// Multiplier from degrees to radians for std::tan, std::cos and std::sin.
constexpr double kDegree = std::numbers::pi / 180.0;

class WellGeometryTest : public WellFixture {};
} // namespace

// MakeModel({100}) gives one layer with its top at depth 1000 and base at 1100, so a 30 degree
// deviation drifts the exit 100 tan 30 along the azimuth and lengthens the path to 100 / cos 30,
// about 115.47.
TEST_F(WellGeometryTest, DeviatedWellLeavesAFlatBaseAlongItsAzimuth)
{
    MakeModel({100});
    const double offset = 100.0 * std::tan(30.0 * kDegree); // about 57.7
    // The expected offsets fix the azimuth convention: 0 moves the exit towards +y, 90 towards +x,
    // 180 towards -y and 270 towards -x.
    const struct {
        double azimuth;
        double dx;
        double dy;
    } cases[] = {{0, 0, offset}, {90, offset, 0}, {180, 0, -offset}, {270, -offset, 0}};
    for (const auto& c : cases) {
        VerticalWell(200, 500, 30.0, c.azimuth);
        double exitX = 0.0, exitY = 0.0;
        // The exit is returned through the two out-parameters and also stored in the well record,
        // together with the base depth (z = -1100) and the penetrated length.
        EXPECT_TRUE(engine.objWell.bCheckVertWellSlant(exitX, exitY)) << "azimuth " << c.azimuth;
        EXPECT_NEAR(exitX, 200.0 + c.dx, 1e-9) << "azimuth " << c.azimuth;
        EXPECT_NEAR(exitY, 500.0 + c.dy, 1e-9) << "azimuth " << c.azimuth;
        EXPECT_DOUBLE_EQ(well.dXPositionExit, exitX);
        EXPECT_DOUBLE_EQ(well.dYPositionExit, exitY);
        EXPECT_NEAR(well.dZPositionExit, -1100.0, 1e-9);
        EXPECT_NEAR(well.dPenetrationLength, 100.0 / std::cos(30.0 * kDegree), 1e-9);
    }
    // These checks run after the loop, so they see the last case, azimuth 270, whose exit lies
    // about 57.74 west of the entry at x = 200.
    EXPECT_NEAR(well.dPenetrationLength, 115.47, 0.01);
    EXPECT_NEAR(200.0 - well.dXPositionExit, 57.74, 0.01);
}

TEST_F(WellGeometryTest, DeviatedWellExitLiesOnADippingBase)
{
    // The base deepens eastwards: depth 1100 + 0.1 x (thickness 100 at x = 0,
    // 200 at x = 1000).
    MakeModel({100});
    // Raising the thickness at these two outline nodes tilts the base as described above;
    // FitPlanes is called afterwards so the layer planes reflect the edit.
    geometry.Area[2].thickness[0] = 200.0;
    geometry.Area[3].thickness[0] = 200.0;
    FitPlanes();
    const double spread = std::tan(30.0 * kDegree);
    // Depth s below the top at the exit: s = 100 + 0.1 (200 +- s tan 30).
    const struct {
        double azimuth;
        double depthBelowTop;
        double direction;
    } cases[] = {{90, 120.0 / (1.0 - 0.1 * spread), 1.0},
                 {270, 120.0 / (1.0 + 0.1 * spread), -1.0}};
    for (const auto& c : cases) {
        VerticalWell(200, 500, 30.0, c.azimuth);
        double exitX = 0.0, exitY = 0.0;
        EXPECT_TRUE(engine.objWell.bCheckVertWellSlant(exitX, exitY)) << "azimuth " << c.azimuth;
        EXPECT_NEAR(exitX, 200.0 + c.direction * c.depthBelowTop * spread, 1e-9);
        EXPECT_NEAR(exitY, 500.0, 1e-9);
        EXPECT_NEAR(well.dZPositionExit, -1000.0 - c.depthBelowTop, 1e-9);
        // On the base plane, below the top.
        EXPECT_NEAR(well.dZPositionExit, engine.objLayers.PlaneZ(1, exitX, exitY), 1e-9);
        // The exit lies strictly below the top plane as well as on the base plane.
        EXPECT_LT(well.dZPositionExit, engine.objLayers.PlaneZ(0, exitX, exitY));
        // The penetrated length is the vertical depth below the top divided by cos 30.
        EXPECT_NEAR(well.dPenetrationLength, c.depthBelowTop / std::cos(30.0 * kDegree), 1e-9);
    }
}

TEST_F(WellGeometryTest, SlantFailsWhenTheWellLeavesItsRegionOrHasNoExit)
{
    MakeModel({100});
    double exitX = 0.0, exitY = 0.0;
    VerticalWell(450, 500, 30.0, 90.0); // exits east of the internal line
    EXPECT_FALSE(engine.objWell.bCheckVertWellSlant(exitX, exitY));
    // A failed check still writes the computed exit, here 450 + 57.7 = 507.7.
    EXPECT_NEAR(exitX, 450.0 + 100.0 * std::tan(30.0 * kDegree), 1e-9);

    VerticalWell(980, 500, 30.0, 90.0); // exits beyond the outline
    EXPECT_FALSE(engine.objWell.bCheckVertWellSlant(exitX, exitY));

    // The entry at x = -20 lies outside the outline, and the check fails even though the exit at
    // about 37.7 lies inside.
    VerticalWell(-20, 500, 30.0, 90.0); // enters outside, exits inside
    EXPECT_FALSE(engine.objWell.bCheckVertWellSlant(exitX, exitY));

    // An undeviated well exits straight below its entry.
    VerticalWell(300, 500, 0.0, 0.0);
    EXPECT_TRUE(engine.objWell.bCheckVertWellSlant(exitX, exitY));
    EXPECT_DOUBLE_EQ(exitX, 300.0);
    EXPECT_DOUBLE_EQ(exitY, 500.0);

    // A base parallel to the well: nothing is computed.
    model.IFPlanes[1] = PLANE{1.0, 0.0, 0.0, 700.0};
    // Seeding the length shows that a failed exit computation leaves the stored length unchanged.
    well.dPenetrationLength = 42.0;
    // VertWellExitPoint gives an empty optional when no exit exists, and bCheckVertWellSlant then
    // fails as well.
    EXPECT_FALSE(engine.objWell.VertWellExitPoint().has_value());
    EXPECT_FALSE(engine.objWell.bCheckVertWellSlant(exitX, exitY));
    EXPECT_DOUBLE_EQ(well.dPenetrationLength, 42.0);

    // A base above the top at the well gives no exit through the base.
    model.IFPlanes[1] = PLANE{0.0, 0.0, 1.0, -900.0};
    // The exit check fails for a base above the entry at depth 1000.
    EXPECT_FALSE(engine.objWell.bCheckVertWellSlant(exitX, exitY));
}

TEST_F(WellGeometryTest, HorizontalWellLayerAtAndNearPlaneDepths)
{
    MakeModel({50, 50}); // planes at depths 1000, 1050 and 1100
    // Depths strictly between planes give that sub-layer (0 for 1000 to 1050, 1 for 1050 to 1100).
    // Depths above the top, on the top or on the inner plane give -1 with sub-layer 0. Depths on
    // or below the base give 3, as listed.
    const struct {
        double depth;
        int axisLayer;
        int subLayer;
    } cases[] = {
        {990.0, -1, 0}, {1000.0, -1, 0}, {1000.5, 0, 0}, {1049.5, 0, 0}, {1050.0, -1, 0},
        {1050.5, 1, 1}, {1099.5, 1, 1},  {1100.0, 3, 0}, {1150.0, 3, 0},
    };
    for (const auto& c : cases) {
        // Without dip and azimuth arguments the well is placed flat.
        HorizontalWell(300, 500, c.depth);
        EXPECT_EQ(engine.objWell.GetHorizontalWellAxisLayer(), c.axisLayer) << "depth " << c.depth;
        EXPECT_EQ(engine.objWell.GetWellSubLayer(), c.subLayer) << "depth " << c.depth;
    }
}

TEST_F(WellGeometryTest, HorizontalWellStaysInItsLayerAlongTheOpenPart)
{
    MakeModel({50, 50});
    // From a heel 25 below the top (depth 1025), a dip of 5 degrees reaches
    // the base of the first sub-layer (or, upward, its top) after 25 / sin 5
    // along the well.
    const double reach = 25.0 / std::sin(5.0 * kDegree); // about 286.8
    // From a heel 10 above the base (40 below the top) a dip of 5 degrees
    // downward reaches the base after 10 / sin 5 (about 115), upward the top
    // after 40 / sin 5 (about 459).
    const struct {
        // Each case places the heel, sets one open interval from 0 to end along the well, and
        // gives the expected result of the within-layer check for sub-layer 0.
        const char* name;
        // A positive dip goes deeper along the well. From 1025 a 5 degree dip meets 1050 after
        // 286.8. From x = 800 eastwards, or y = 800 northwards, that crossing lies near 800 +
        // 286.8 cos 5 = 1086, past the outline edge at 1000, and the check still passes.
        double x, y, depth, dip, azimuth, end;
        bool within;
    } cases[] = {
        {"flat", 100, 500, 1025, 0.0, 90, 800, true},
        {"dips, interval ends before the base", 100, 500, 1025, 5.0, 90, reach - 5, true},
        {"dips through the base", 100, 500, 1025, 5.0, 90, reach + 5, false},
        {"rises through the top", 100, 500, 1025, -5.0, 90, reach + 5, false},
        {"dips from near the base through it", 100, 500, 1040, 5.0, 90, 200, false},
        {"rises from near the base, top far away", 100, 500, 1040, -5.0, 90, 200, true},
        // Behind the heel the axis would cross the top inside the reservoir.
        {"crossing beyond the outline", 800, 500, 1025, 5.0, 90, reach + 5, true},
        {"dips through the base northwards", 100, 100, 1025, 5.0, 0, reach + 5, false},
        {"northwards, crossing beyond the outline", 100, 800, 1025, 5.0, 0, reach + 5, true},
    };
    for (const auto& c : cases) {
        HorizontalWell(c.x, c.y, c.depth, c.dip, c.azimuth);
        // The single interval starts at the heel, so only the first end along-hole distance is
        // tested against the layer.
        Intervals({{0.0, c.end}});
        EXPECT_EQ(engine.objWell.bCheckHorizontalWellWithinLayer(0), c.within) << c.name;
    }
    // Without open intervals nothing of the well is completed.
    HorizontalWell(100, 500, 1025.0, 5.0, 90);
    Intervals({});
    // This passes even though the axis dips through the base, because no interval is open.
    EXPECT_TRUE(engine.objWell.bCheckHorizontalWellWithinLayer(0));
    // Sub-layers that do not exist.
    EXPECT_FALSE(engine.objWell.bCheckHorizontalWellWithinLayer(-1));
    // Index 2 is one past the two sub-layers of this model.
    EXPECT_FALSE(engine.objWell.bCheckHorizontalWellWithinLayer(2));
}

TEST_F(WellGeometryTest, WellRegionHasOneOwner)
{
    MakeModel({100});
    // iWellRegion is reset to 7 before each case so an unchanged value shows. With one radial
    // region, wells at x = 200 and 700 get regions 0 and 1 either side of the internal line, while
    // one outside the outline keeps 7. With two radial regions every position tried gets 0.
    const struct {
        double x, y;
        int radialRegions;
        int expected;
    } cases[] = {
        {200, 500, 1, 0}, {700, 500, 1, 1}, {700, 500, 2, 0}, {-50, 500, 1, 7}, {-50, 500, 2, 0},
    };
    for (const auto& c : cases) {
        rt.iWellRegion = 7;
        geometry.iNumRadialRegions = c.radialRegions;
        VerticalWell(c.x, c.y);
        engine.objWell.UpdateWellRegion();
        EXPECT_EQ(rt.iWellRegion, c.expected) << c.x << "," << c.y << " zones " << c.radialRegions;
    }
    // SetWellPosition stores the coordinates directly in the well record.
    engine.objWell.SetWellPosition(800.0, 300.0);
    EXPECT_DOUBLE_EQ(well.dXPosition, 800.0);
    EXPECT_DOUBLE_EQ(well.dYPosition, 300.0);
}

TEST_F(WellGeometryTest, LargestDamageRadiusAndItsSubLayer)
{
    MakeModel({10, 10, 10, 10});
    // The largest radius is taken over the four sub-layers in use. Ties give the first such
    // sub-layer (3 at index 1, not 2). Only positive radii count, so all-zero or negative radii
    // give 0 and layer -1.
    const struct {
        std::array<double, 5> radii; // the fifth lies beyond the sub-layers in use
        double largest;
        int layer;
    } cases[] = {
        {{0, 0, 0, 0, 9}, 0.0, -1},
        {{0, 3, 3, 2, 9}, 3.0, 1},
        {{1, 0.5, 4, 4.5, 0}, 4.5, 3},
        {{-2, 0, 0, 0, 0}, 0.0, -1},
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 5; ++k)
            model.MaterialProperties.Well[k].dDamageRadius = c.radii[k];
        // The layer starts at 99 so the test shows it is always overwritten.
        int layer = 99;
        EXPECT_DOUBLE_EQ(engine.VNData->GetMaxDamageRadius(layer), c.largest);
        EXPECT_EQ(layer, c.layer);
    }
}

TEST_F(WellGeometryTest, ClearanceFromTheRegionBoundary)
{
    MakeModel({10, 10});
    // A bare wellbore needs a clearance of 3.0. The name cases show the requirement doubling at a
    // 60 degree deviation, 1 / cos 60 = 2, so 5.9 fails and 6.1 passes. A damage radius of 2 puts
    // the limit between 2.3 and 2.5, or between 4.7 and 4.9 when deviated.
    const struct {
        const char* name;
        double distance; // from the outline edge x = 0
        double deviation;
        double damageRadius; // in sub-layer 1
        int layer;
        bool passes;
    } cases[] = {
        {"wellbore only, 2.9 away", 2.9, 0, 0, -1, false},
        {"wellbore only, 3.0 away", 3.0, 0, 0, -1, true},
        {"deviated 60: twice the wellbore, 5.9 away", 5.9, 60, 0, -1, false},
        {"deviated 60: twice the wellbore, 6.1 away", 6.1, 60, 0, -1, true},
        {"damage zone 2, 2.3 away", 2.3, 0, 2, 1, false},
        {"damage zone 2, 2.5 away", 2.5, 0, 2, 1, true},
        {"damage zone 2 deviated 60, 4.7 away", 4.7, 60, 2, 1, false},
        {"damage zone 2 deviated 60, 4.9 away", 4.9, 60, 2, 1, true},
        {"no damage sub-layer given", 2.9, 0, 2, -1, false},
        {"damage radius 0 falls back to the wellbore", 2.9, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        VerticalWell(c.distance, 500, c.deviation, 90);
        model.MaterialProperties.Well[1].dDamageRadius = c.damageRadius;
        EXPECT_EQ(engine.objWell.bCheckDamageRadius(c.distance, 500, c.layer), c.passes) << c.name;
    }
    // The internal line is a boundary as well.
    VerticalWell(497.0, 500);
    EXPECT_TRUE(engine.objWell.bCheckDamageRadius(497.0, 500, -1));
    EXPECT_FALSE(engine.objWell.bCheckDamageRadius(497.1, 500, -1));
    // Outside the reservoir there is no clearance.
    EXPECT_FALSE(engine.objWell.bCheckDamageRadius(-10.0, 500, -1));
}

TEST_F(WellGeometryTest, RadialCompositeZoneFitsInItsRegion)
{
    MakeModel({10, 10});
    geometry.dRegionWidths[0] = 10.0;
    geometry.dRegionWidths[1] = 30.0;
    // The region width of the chosen sub-layer is the clearance needed (10 for layer 0, 30 for
    // layer 1), doubled at 60 degrees to 20.
    const struct {
        double distance;
        double deviation;
        int layer;
        bool fits;
    } cases[] = {
        {9.9, 0, 0, false},  {10.1, 0, 0, true},  {19.9, 60, 0, false},
        {20.1, 60, 0, true}, {29.9, 0, 1, false}, {30.1, 0, 1, true},
    };
    for (const auto& c : cases) {
        VerticalWell(c.distance, 500, c.deviation, 90);
        EXPECT_EQ(engine.objWell.bCheckRadialComposite(c.distance, 500, c.layer), c.fits)
            << c.distance << " deviation " << c.deviation << " layer " << c.layer;
    }
}

TEST_F(WellGeometryTest, RadialCompositeRectangleOnTheScreen)
{
    MakeModel({10});
    // World (500, 500) maps to pixel ((500 - 0) / 2.5, (1000 - 500) / 2.5) = (200, 200), and a
    // width of 100 spans 40 pixels, giving 160 to 240 on both axes.
    VerticalWell(500, 500);
    // 2.5 world units per pixel; world (0, 1000) at the panel's top left.
    engine.objView.WOriginX = 0.0;
    engine.objView.WOriginY = 1000.0;
    engine.objView.CurrentScaleX = 2.5;
    engine.objView.CurrentScaleY = 2.5;
    engine.objView.rScreen = IRECT{400, 0, 0, 400};
    geometry.iNumRadialRegions = 2;

    geometry.dRegionWidths[0] = 100.0;
    const std::optional<IRECT> zone = engine.objView.GetRadialCompositeRect();
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->left, 160);
    EXPECT_EQ(zone->right, 240);
    EXPECT_EQ(zone->top, 160);
    EXPECT_EQ(zone->bottom, 240);
    // (230, 170) lies within 160..240 on both axes. (250, 170) is past the right edge.
    rt.ptStart = IPOINT{230, 170};
    EXPECT_TRUE(engine.objHitTests.bCheckIfInRadial());
    rt.ptStart = IPOINT{250, 170};
    EXPECT_FALSE(engine.objHitTests.bCheckIfInRadial());

    // A width of 500 is 200 pixels, so the zone spans 0 to 400, exactly the panel.
    geometry.dRegionWidths[0] = 500.0; // touches every side of the panel
    EXPECT_TRUE(engine.objView.GetRadialCompositeRect().has_value());
    geometry.dRegionWidths[0] = 510.0; // beyond it
    EXPECT_FALSE(engine.objView.GetRadialCompositeRect().has_value());
    // No rectangle is given for a zero width or for a single radial region.
    geometry.dRegionWidths[0] = 0.0;
    EXPECT_FALSE(engine.objView.GetRadialCompositeRect().has_value());
    geometry.dRegionWidths[0] = 100.0;
    geometry.iNumRadialRegions = 1;
    EXPECT_FALSE(engine.objView.GetRadialCompositeRect().has_value());
}

TEST_F(WellGeometryTest, OpenIntervalLimits)
{
    MakeModel({100});
    // Horizontal: 150 along the azimuth from a heel at (100, 100).
    const struct {
        double azimuth;
        bool inside;
    } azimuths[] = {{0, true}, {90, true}, {180, false}, {270, false}};
    for (const auto& c : azimuths) {
        HorizontalWell(100, 100, 1050.0, 0.0, c.azimuth);
        // Interval 0 starts at 150 and interval 1 ends at 150, so both follow the azimuth.
        // Interval 1 starts at 50, which stays inside in every direction.
        Intervals({{150.0, 50.0}, {50.0, 150.0}});
        EXPECT_EQ(engine.objWell.bCheckHorizontalPerforationStart(0), c.inside) << c.azimuth;
        EXPECT_EQ(engine.objWell.bCheckHorizontalPerforationEnd(1), c.inside) << c.azimuth;
        EXPECT_TRUE(engine.objWell.bCheckHorizontalPerforationStart(1)) << c.azimuth;
    }
    // Vertical: within the penetrated length (100 for an undeviated well).
    VerticalWell(300, 500);
    double exitX = 0.0, exitY = 0.0;
    ASSERT_TRUE(engine.objWell.bCheckVertWellSlant(exitX, exitY));
    // The start at 100 equals the penetrated length and passes, and the end at 100.5 goes past it
    // and fails.
    Intervals({{100.0, 100.5}});
    EXPECT_TRUE(engine.objWell.bCheckVerticalPerforationStart(0));
    EXPECT_FALSE(engine.objWell.bCheckVerticalPerforationEnd(0));
    // Intervals beyond the table are never valid.
    EXPECT_FALSE(engine.objWell.bCheckVerticalPerforationStart(6));
    EXPECT_FALSE(engine.objWell.bCheckHorizontalPerforationEnd(-1));
}

#include "GeometryFixture.h"

namespace {
// Two square regions side by side on screen, sharing the edge x = 200.
class RegionHitTest : public GeometryFixture {
  protected:
    RegionHitTest()
    {
        const int a = AddNode(0, 0, {100, 100});
        const int b = AddNode(0, 0, {200, 100});
        const int c = AddNode(0, 0, {300, 100});
        const int d = AddNode(0, 0, {300, 200});
        const int e = AddNode(0, 0, {200, 200});
        const int f = AddNode(0, 0, {100, 200});
        AddRegion({a, b, e, f});
        AddRegion({b, c, d, e});
        geometry.bDrawn = true;
    }
};

TEST_F(RegionHitTest, RegionsAreTriedInIndexOrder)
{
    const struct {
        IPOINT pointer;
        int region; // -1: none
        const char* what;
    } cases[] = {
        {{150, 150}, 0, "inside the first"},
        {{250, 150}, 1, "inside the second"},
        {{200, 150}, 0, "on the shared edge: the lower index"},
        {{200, 100}, 0, "exactly on a shared node"},
        {{300, 150}, 1, "on the second's outer edge"},
        {{301, 150}, -1, "just outside"},
        {{150, 99}, -1, "just above"},
        {{100, 200}, 0, "on a corner"},
    };
    for (const auto& c : cases) {
        rt.iCurrentRegion = 55;
        rt.ptStart = c.pointer;
        EXPECT_EQ(engine.objHitTests.bCheckIfInRegion(), c.region >= 0) << c.what;
        EXPECT_EQ(rt.iCurrentRegion, c.region >= 0 ? c.region : 55) << c.what;
    }
}

TEST_F(RegionHitTest, ControlPointVerticesTakeTheirPixelOnTheLine)
{
    // Line from b (200, 100) to e (200, 200) with a control point half way;
    // both regions carry it as a vertex (entry iNumNodes + 0).
    const int line = AddLine(1, 4);
    AREAL_LINE& l = geometry.ArealConfig.Lines[line];
    l.iNumControlPoints = 1;
    l.ControlPoints[0] = DPOINT{0.0, 0.0, 0.5, 0};
    const int cp = geometry.iNumNodes;
    RESERVOIR_REGION& first = model.ReservoirAreal.Regions[0];
    first.Nodes = {};
    first.iNumNodes = 5;
    for (int k = 0; const int entry : {0, 1, cp, 4, 5})
        first.Nodes[k++] = entry;
    rt.ptStart = {199, 150};
    ASSERT_TRUE(engine.objHitTests.bCheckIfInRegion());
    EXPECT_EQ(rt.iCurrentRegion, 0);

    // An entry beyond every control point cannot be drawn: no region.
    first.Nodes[2] = cp + 1;
    rt.iCurrentRegion = 3;
    EXPECT_FALSE(engine.objHitTests.bCheckIfInRegion());
    EXPECT_EQ(rt.iCurrentRegion, 3);
}

TEST_F(RegionHitTest, WithoutTheRadialZonesRectangleTheArealRegionIsReported)
{
    // The zone's screen rectangle comes from the well checks; while it is not
    // available the radial zone cannot be picked.
    geometry.iNumRadialRegions = 2;
    rt.ptStart = {250, 150};
    ASSERT_TRUE(engine.objHitTests.bCheckIfInRegion());
    EXPECT_EQ(rt.iCurrentRegion, 1);
    EXPECT_FALSE(engine.objHitTests.bCheckIfInRadial());
}

TEST_F(RegionHitTest, NoRadialZoneWithoutARadialRegion)
{
    geometry.iNumRadialRegions = 1;
    rt.ptStart = {250, 150};
    EXPECT_FALSE(engine.objHitTests.bCheckIfInRadial());
}

TEST_F(RegionHitTest, DegenerateRegionsContainNothing)
{
    // A region of two vertices and one whose vertices coincide.
    const int g = AddNode(0, 0, {500, 500});
    AddRegion({g, g, g});
    model.ReservoirAreal.Regions[0].iNumNodes = 2;
    rt.ptStart = {150, 150};
    EXPECT_FALSE(engine.objHitTests.bCheckIfInRegion()) << "a two-vertex region has no inside";
    rt.ptStart = {501, 500};
    EXPECT_FALSE(engine.objHitTests.bCheckIfInRegion());
}
} // namespace

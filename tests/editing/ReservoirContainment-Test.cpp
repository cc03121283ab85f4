#include "GeometryFixture.h"

#include <cmath>

namespace {
class ContainmentTest : public GeometryFixture {
  protected:
    int RegionAt(double x, double y)
    {
        int region = -1;
        return engine.objHitTests.bCheckIfInReservoir(x, y, 2, region) ? region : -1;
    }
};

TEST(CutsEdgeTest, SegmentIntersection)
{
    // AB runs from (0, 0) to (10, 0).
    const struct {
        double xC, yC, xD, yD;
        bool cuts;
        double dr; // expected dr; NAN where it must stay unchanged
        const char* what;
    } cases[] = {
        {5, -5, 5, 5, true, 0.5, "crossing in the middle"},
        {2.5, 5, 2.5, -5, true, 0.25, "crossing the other way"},
        {10, -5, 10, 5, true, 1.0, "through B"},
        {5, 0, 5, 5, true, 0.5, "C on AB"},
        {5, 1, 5, 5, false, 0.5, "CD stops short: dr still set"},
        {12, -5, 12, 5, false, 1.2, "beyond B: dr still set"},
        {0, -5, 0, 5, false, NAN, "through A"},
        {0, 1, 10, 1, false, NAN, "parallel"},
        {2, 0, 8, 0, false, NAN, "collinear"},
        {5, 5, 5, 5, false, NAN, "CD of no length"},
    };
    for (const auto& c : cases) {
        double dr = -99.0;
        EXPECT_EQ(CHitTests::bCheckCutsEdge(0, 0, 10, 0, c.xC, c.yC, c.xD, c.yD, dr), c.cuts)
            << c.what;
        if (std::isnan(c.dr))
            EXPECT_EQ(dr, -99.0) << c.what;
        else
            EXPECT_DOUBLE_EQ(dr, c.dr) << c.what;
    }
}

TEST_F(ContainmentTest, PointsInASquare)
{
    Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const struct {
        double x, y;
        int region;
        const char* what;
    } cases[] = {
        {50, 50, 0, "inside"},
        {0.001, 50, 0, "just inside the left edge"},
        {150, 50, -1, "to the right"},
        {-5, 50, -1, "left of the side on the y axis"},
        {50, 150, -1, "above"},
        {50, 0, -1, "at the height of the bottom edge"},
        {50, 100, -1, "at the height of the top edge"},
        {500, 100, -1, "at the top edge's height, far away"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegionAt(c.x, c.y), c.region) << c.what;
}

TEST_F(ContainmentTest, ARayThroughAVertexNeedsTwoCrossings)
{
    // A diamond: the ray from a point on its horizontal diagonal passes
    // through the left corner.
    Outline({{0, -100}, {100, 0}, {0, 100}, {-100, 0}});
    EXPECT_EQ(RegionAt(10, 0), 0);
    EXPECT_EQ(RegionAt(-99, 0), 0);
    EXPECT_EQ(RegionAt(99, 0), 0);
    EXPECT_EQ(RegionAt(101, 0), -1) << "right of the right corner: four crossings";
    EXPECT_EQ(RegionAt(-101, 0), -1);
}

TEST_F(ContainmentTest, APointBesideATopCornerIsOutside)
{
    // A triangle with its apex at (0, 100): the ray from (50, 100) only
    // touches the apex.
    Outline({{-100, 0}, {100, 0}, {0, 100}});
    EXPECT_EQ(RegionAt(50, 100), -1);
    EXPECT_EQ(RegionAt(0, 100), -1) << "on the apex";
    EXPECT_EQ(RegionAt(-50, 100), -1);
    EXPECT_EQ(RegionAt(0, 99), 0);
    // The same below a bottom corner.
    Outline({{0, -200}, {100, -100}, {-100, -100}});
    EXPECT_EQ(RegionAt(50, -200), -1);
    EXPECT_EQ(RegionAt(0, -150), 1);
}

TEST_F(ContainmentTest, AHorizontalEdgeAtThePointsHeightRejectsTheRegion)
{
    // Region 0 is a square whose top edge lies at y = 100; region 1, a
    // diamond around (50, 100), is tried next.
    Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const int p = AddNode(50, 50);
    const int q = AddNode(150, 100);
    const int r = AddNode(50, 150);
    const int s = AddNode(-50, 100);
    AddRegion({p, q, r, s});
    EXPECT_EQ(RegionAt(50, 100), 1);
    EXPECT_EQ(RegionAt(50, 90), 0);
}

TEST_F(ContainmentTest, TheOutputIsLeftWhenNoRegionHoldsThePoint)
{
    Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    int region = 7;
    EXPECT_FALSE(engine.objHitTests.bCheckIfInReservoir(500, 500, 2, region));
    EXPECT_EQ(region, 7);
}

TEST_F(ContainmentTest, ControlPointVerticesAreResolved)
{
    // The square's left side carries a control point of an internal line.
    Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const int line = AddLine(3, 0);
    geometry.ArealConfig.Lines[line].iNumControlPoints = 1;
    geometry.ArealConfig.Lines[line].ControlPoints[0] = DPOINT{0, 50, 0.5, 0};
    RESERVOIR_REGION& region = model.ReservoirAreal.Regions[0];
    region.iNumNodes = 5;
    region.Nodes[4] = 4; // after node 3: the control point
    EXPECT_EQ(RegionAt(50, 50), 0);
    EXPECT_DOUBLE_EQ(engine.objHitTests.dGetMinDistance(10, 60), 10.0);
}

TEST_F(ContainmentTest, MinimumDistanceToTheBoundary)
{
    Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const struct {
        double x, y, distance;
        const char* what;
    } cases[] = {
        {30, 60, 30.0, "nearest the left edge"},
        {50, 90, 10.0, "nearest the top"},
        {50, 50, 50.0, "centre"},
        {150, 50, 0.0, "outside every region"},
        {50, 100, 0.0, "on the top edge's height: in no region"},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(engine.objHitTests.dGetMinDistance(c.x, c.y), c.distance) << c.what;
}

TEST_F(ContainmentTest, DistanceIsTheDistanceToTheEdgesLine)
{
    // A triangle: the nearest boundary line is the slanted side.
    Outline({{0, 0}, {100, 0}, {0, 100}});
    EXPECT_NEAR(engine.objHitTests.dGetMinDistance(40, 40), 20.0 / std::sqrt(2.0), 1e-12);
}

TEST_F(ContainmentTest, DegenerateGeometryGivesFiniteAnswers)
{
    // A square with a doubled corner (a zero-length edge).
    Outline({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}});
    EXPECT_EQ(RegionAt(90, 50), 0);
    const double d = engine.objHitTests.dGetMinDistance(90, 50);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_DOUBLE_EQ(d, 10.0);

    // A point exactly on a corner that the ray passes through.
    model.ReservoirAreal.iNumRegions = 0;
    geometry.iNumNodes = 0;
    Outline({{0, -100}, {100, 0}, {0, 100}, {-100, 0}});
    ASSERT_EQ(RegionAt(-100, 0), 0);
    EXPECT_EQ(engine.objHitTests.dGetMinDistance(-100, 0), 0.0);
}

TEST_F(ContainmentTest, NoDistanceWithFewerThanTwoNodes)
{
    AddNode(0, 0);
    EXPECT_EQ(engine.objHitTests.dGetMinDistance(0, 0), 0.0);
}
} // namespace

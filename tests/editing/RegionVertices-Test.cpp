/*
 * Checks how MakeAReservoirRegion turns a region's vertex list into world and screen points:
 * entries below the node count pick nodes by position, higher entries pick the lines' control
 * points in line order, and an entry or region index that names nothing makes it fail.
 */
#include "GeometryFixture.h"

namespace {
class RegionVerticesTest : public GeometryFixture {};

TEST_F(RegionVerticesTest, VerticesAreFilledByPosition)
{
    // Node i sits at world (10i, -3i) and pixel (i, 2i), so node 7 gives y = -21 and pixel (7,
    // 14).
    for (int i = 0; i < 8; ++i)
        AddNode(10.0 * i, -3.0 * i, {i, 2 * i});
    // Vertices come out in list order, not node order: entries 5, 2, 7 give x = 50, 20, 70.
    AddRegion({5, 2, 7});
    REGION_VERTICES vertices;
    ASSERT_TRUE(engine.objHitTests.MakeAReservoirRegion(vertices, 0));
    ASSERT_EQ(vertices.iNumNodes, 3);
    EXPECT_EQ(vertices.Area[0].x, 50.0);
    EXPECT_EQ(vertices.Area[1].x, 20.0);
    EXPECT_EQ(vertices.Area[2].y, -21.0);
    EXPECT_EQ(vertices.Area[2].ptScreen, (IPOINT{7, 14}));
    EXPECT_EQ(vertices.Area[2].id, 8);
}

TEST_F(RegionVerticesTest, AWholeVertexListFits)
{
    // 1010 entries, more than the node table holds.
    for (int i = 0; i < 10; ++i)
        AddNode(i, 0);
    std::vector<int> list;
    // The list cycles through the ten nodes, so entry 1009 is node 9 and entry 1003 is node 3.
    for (int k = 0; k < vn::kMaxRegionNodes; ++k)
        list.push_back(k % 10);
    AddRegion(list);
    REGION_VERTICES vertices;
    ASSERT_TRUE(engine.objHitTests.MakeAReservoirRegion(vertices, 0));
    ASSERT_EQ(vertices.iNumNodes, 1010);
    EXPECT_EQ(vertices.Area[1009].x, 9.0);
    EXPECT_EQ(vertices.Area[1003].x, 3.0);
}

TEST_F(RegionVerticesTest, ControlPointVerticesFollowTheNodeNumbers)
{
    const int a = AddNode(0, 0, {100, 100});
    const int b = AddNode(100, 0, {300, 100});
    const int c = AddNode(100, 100, {300, 300});
    const int d = AddNode(0, 100, {100, 300});
    // Line 0 from a to c with two control points, line 1 from b to d with one.
    AREAL_LINE& l0 = geometry.ArealConfig.Lines[AddLine(a, c)];
    l0.iNumControlPoints = 2;
    l0.ControlPoints[0] = DPOINT{25, 25, 0.25, 0};
    l0.ControlPoints[1] = DPOINT{75, 75, 0.75, 0};
    AREAL_LINE& l1 = geometry.ArealConfig.Lines[AddLine(b, d)];
    l1.iNumControlPoints = 1;
    l1.ControlPoints[0] = DPOINT{50, 50, 0.5, 0};
    // Entries 4 and 5 are line 0's points, 6 is line 1's.
    AddRegion({a, 4, 5, c, d});
    AddRegion({b, 6, d});

    REGION_VERTICES vertices;
    ASSERT_TRUE(engine.objHitTests.MakeAReservoirRegion(vertices, 0));
    ASSERT_EQ(vertices.iNumNodes, 5);
    EXPECT_EQ(vertices.Area[1].x, 25.0);
    EXPECT_EQ(vertices.Area[1].y, 25.0);
    // Control point pixels lie between the end nodes' pixels: a quarter and three quarters of the
    // way from (100, 100) to (300, 300) give (150, 150) and (250, 250), and half way from (300,
    // 100) to (100, 300) gives (200, 200).
    EXPECT_EQ(vertices.Area[1].ptScreen, (IPOINT{150, 150}));
    EXPECT_EQ(vertices.Area[2].x, 75.0);
    EXPECT_EQ(vertices.Area[2].ptScreen, (IPOINT{250, 250}));
    EXPECT_EQ(vertices.Area[3].x, 100.0);

    ASSERT_TRUE(engine.objHitTests.MakeAReservoirRegion(vertices, 1));
    ASSERT_EQ(vertices.iNumNodes, 3);
    EXPECT_EQ(vertices.Area[1].x, 50.0);
    EXPECT_EQ(vertices.Area[1].ptScreen, (IPOINT{200, 200}));
}

TEST_F(RegionVerticesTest, EntriesThatNameNothingFail)
{
    AddNode(0, 0);
    AddNode(1, 0);
    AddNode(1, 1);
    AddRegion({0, 1, 3}); // no control points exist
    AddRegion({0, -1, 2});
    REGION_VERTICES vertices;
    // Entry 3 with three nodes and no control points, a negative entry, region 2 of two, and
    // region -1 all fail; a failure leaves the vertex count at 0.
    EXPECT_FALSE(engine.objHitTests.MakeAReservoirRegion(vertices, 0));
    EXPECT_EQ(vertices.iNumNodes, 0);
    EXPECT_FALSE(engine.objHitTests.MakeAReservoirRegion(vertices, 1));
    EXPECT_FALSE(engine.objHitTests.MakeAReservoirRegion(vertices, 2)) << "no such region";
    EXPECT_FALSE(engine.objHitTests.MakeAReservoirRegion(vertices, -1));
}
} // namespace

/*
 * Tests smaller geometry checks on engine.objHitTests over nodes and lines that GeometryFixture
 * lays out directly. They cover finding the internal line that joins two nodes in either order,
 * and deciding whether three nodes are collinear within a tolerance. They also cover counting the
 * selected nodes among those in use, and moving rt.ptStart to the last node's pixel.
 */
#include "GeometryFixture.h"

namespace {
class GeometryChecksTest : public GeometryFixture {};

TEST_F(GeometryChecksTest, LineBetweenTwoNodes)
{
    for (int i = 0; i < 4; ++i)
        AddNode(i, 0, {}, 1);
    AddLine(2, 3);
    AddLine(0, 1);
    AddLine(1, 0);
    const struct {
        int a, b;
        int line; // -1: none
    } cases[] = {{0, 1, 1}, {1, 0, 1}, {3, 2, 0}, {2, 3, 0}, {0, 2, -1}, {1, 1, -1}};
    for (const auto& c : cases) {
        // The -7 sentinel shows that a miss leaves the output argument untouched.
        int line = -7;
        EXPECT_EQ(engine.objHitTests.AreNodesPointsOfLine(c.a, c.b, line), c.line >= 0)
            << c.a << "-" << c.b;
        EXPECT_EQ(line, c.line >= 0 ? c.line : -7) << c.a << "-" << c.b;
    }
    // Rows beyond the line count are not lines.
    geometry.ArealConfig.Lines[3].pt1 = 0;
    geometry.ArealConfig.Lines[3].pt2 = 2;
    int line = -7;
    EXPECT_FALSE(engine.objHitTests.AreNodesPointsOfLine(0, 2, line));
}

TEST_F(GeometryChecksTest, StraightLine)
{
    // The test is on the whole line, not the segment, so a point behind node 0 counts. The cross
    // product of (10,10) with (x3,y3) is 10·y3 − 10·x3. For example, (20, 20.001) gives 0.01, and
    // the cut-off lies between 0.9e-6 and 1.1e-6.
    const struct {
        double x3, y3;
        bool straight;
        const char* what;
    } cases[] = {
        {20, 20, true, "on the line"},
        {-5, -5, true, "behind the first node"},
        {20, 20.001, false, "cross product 0.01"},
        {20, 20 + 0.9e-7, true, "cross product 0.9e-06"},
        {20, 20 + 1.1e-7, false, "cross product 1.1e-06"},
    };
    for (const auto& c : cases) {
        geometry.iNumNodes = 0;
        AddNode(0, 0);
        AddNode(10, 10);
        AddNode(c.x3, c.y3);
        EXPECT_EQ(engine.objHitTests.bCheckForStraightLine(0, 1, 2), c.straight) << c.what;
    }
}

TEST_F(GeometryChecksTest, StraightLineWithCoincidentOrMissingNodes)
{
    AddNode(5, 5);
    AddNode(5, 5);
    AddNode(30, -2);
    EXPECT_TRUE(engine.objHitTests.bCheckForStraightLine(0, 1, 2))
        << "two coincident nodes lie on any line";
    // Only nodes 0 to 2 exist, so index 3 and index -1 are both refused.
    EXPECT_FALSE(engine.objHitTests.bCheckForStraightLine(0, 1, 3)) << "node 3 does not exist";
    EXPECT_FALSE(engine.objHitTests.bCheckForStraightLine(-1, 1, 2));
}

TEST_F(GeometryChecksTest, SelectedNodesAreCountedAmongTheNodesInUse)
{
    // A fresh model marks the first three rows as the default plane nodes;
    // without nodes none of them is selected yet.
    EXPECT_EQ(engine.objHitTests.GetNumberOfSelectedNodes(), 0);
    for (int i = 0; i < 5; ++i)
        AddNode(i, 0);
    // Five nodes are in use, and rows 0 to 2 come preselected, so three are counted.
    EXPECT_EQ(engine.objHitTests.GetNumberOfSelectedNodes(), 3);
    geometry.Area[0].selected = false;
    EXPECT_EQ(engine.objHitTests.GetNumberOfSelectedNodes(), 2);
}

TEST_F(GeometryChecksTest, AFourthSelectedNodeClearsTheSelection)
{
    for (int i = 0; i < 5; ++i)
        AddNode(i, 0);
    // Marking row 4 makes four selected. Row 700 lies beyond the nodes in use, yet the loop below
    // expects every row up to kMaxNodes to be cleared.
    geometry.Area[4].selected = true;
    geometry.Area[700].selected = true;
    EXPECT_EQ(engine.objHitTests.GetNumberOfSelectedNodes(), 0);
    for (int i = 0; i < vn::kMaxNodes; ++i)
        EXPECT_FALSE(geometry.Area[i].selected) << "row " << i;
}

TEST_F(GeometryChecksTest, ContinuityStartsTheNextSegmentAtTheLastNode)
{
    // Without nodes the check still succeeds and leaves ptStart as it was.
    rt.ptStart = {9, 9};
    EXPECT_TRUE(engine.objHitTests.bCheckForContinuity());
    EXPECT_EQ(rt.ptStart, (IPOINT{9, 9})) << "no node: unchanged";
    AddNode(0, 0, {10, 20});
    AddNode(0, 0, {30, 40});
    // Row 2 lies beyond iNumNodes, so ptStart must take node 1's pixel, not row 2's.
    geometry.Area[2].ptScreen = {50, 60}; // a vacated row
    EXPECT_TRUE(engine.objHitTests.bCheckForContinuity());
    EXPECT_EQ(rt.ptStart, (IPOINT{30, 40}));
}
} // namespace

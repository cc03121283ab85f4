#include "GeometryFixture.h"

namespace {
class EdgeHitTest : public GeometryFixture {
  protected:
    // Runs the edge test on a pointer; -1 for no edge.
    int EdgeAt(IPOINT pointer)
    {
        int edge = -1;
        return engine.objHitTests.bTestForLineHit(pointer, edge) ? edge : -1;
    }
    int LineAt(IPOINT pointer)
    {
        int line = -1;
        return engine.objHitTests.bCheckIfRegionLine(pointer, line) ? line : -1;
    }
};

struct PointerCase {
    IPOINT pointer;
    int expected; // edge or line index, -1 for none
    const char* what;
};

TEST_F(EdgeHitTest, LongEdgesAtAndBeyondTheirTolerances)
{
    // A 300-pixel square on screen: edge 0 runs right along the top, edge 1
    // down the right side, edge 2 left along the bottom, edge 3 up the left.
    PixelOutline({{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    const PointerCase cases[] = {
        {{130, 103}, -1, "3 px off at 30 px from the first node: measure 30"},
        {{250, 103}, 0, "3 px off at 150 px from the first node: measure 6"},
        {{390, 106}, 0, "horizontal edge: 6 px below, measure 6.2"},
        {{390, 107}, -1, "horizontal edge: 7 px below"},
        {{390, 94}, 0, "horizontal edge: 6 px above, measure 6.2"},
        {{390, 93}, -1, "horizontal edge: 7 px above"},
        {{406, 390}, 1, "vertical edge has no X window: 6 px right, measure 6.2"},
        {{407, 390}, -1, "vertical edge: measure 7.2"},
        {{104, 104}, -1, "in the first node's square: a node click"},
        {{395, 100}, -1, "in the second node's square"},
        {{250, 250}, -1, "inside, far from every edge"},
        {{110, 394}, 2, "bottom edge, right to left, 6 px above near its end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EdgeAt(c.pointer), c.expected) << c.what;
    }
}

TEST_F(EdgeHitTest, BoxMarginsOfShortEdges)
{
    // Two short horizontal edges, 4 pixels long, so that the distance measure
    // accepts everything near them and the box margins decide: edge 0 runs
    // left to right, edge 3 right to left.
    PixelOutline({{100, 100}, {104, 100}, {104, 300}, {400, 600}, {396, 600}, {396, 800}}, false);
    const PointerCase cases[] = {
        {{97, 106}, 0, "3 px before the first node"},
        {{96, 106}, -1, "4 px before the first node"},
        {{107, 106}, 0, "3 px beyond the second node"},
        {{108, 106}, -1, "4 px beyond the second node"},
        {{405, 606}, 3, "right to left: 5 px beyond the first node"},
        {{406, 606}, -1, "right to left: 6 px beyond the first node"},
        {{393, 606}, 3, "right to left: 3 px beyond the second node"},
        {{392, 606}, -1, "right to left: 4 px beyond the second node"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EdgeAt(c.pointer), c.expected) << c.what;
    }
}

TEST_F(EdgeHitTest, TheClosingEdgeExistsOnlyOnceClosed)
{
    PixelOutline({{100, 100}, {400, 100}, {400, 400}}, false);
    const IPOINT onClosingEdge{250, 250};
    EXPECT_EQ(EdgeAt(onClosingEdge), -1);
    geometry.bDrawn = true;
    EXPECT_EQ(EdgeAt(onClosingEdge), 2);
}

TEST_F(EdgeHitTest, VacatedRowsMakeNoPhantomEdge)
{
    // A closed triangle, and a row beyond the count that still says outline
    // (as after closing on the first node or deleting a node).
    PixelOutline({{100, 100}, {400, 100}, {400, 400}});
    geometry.Area[3].iType = 2;
    geometry.Area[3].ptScreen = {100, 400};
    EXPECT_EQ(EdgeAt({250, 400}), -1) << "no edge towards the vacated row";
    EXPECT_EQ(EdgeAt({250, 250}), 2) << "the triangle closes from node 2 to node 0";
}

TEST_F(EdgeHitTest, FewerThanTwoNodesHaveNoEdge)
{
    AddNode(0, 0, {100, 100});
    geometry.bDrawn = true;
    EXPECT_EQ(EdgeAt({100, 100}), -1);
    EXPECT_EQ(EdgeAt({110, 100}), -1);
}

TEST_F(EdgeHitTest, CoincidentNodesGiveAnAnswer)
{
    PixelOutline({{100, 100}, {100, 100}, {400, 100}});
    EXPECT_EQ(EdgeAt({106, 100}), 0) << "zero-length edge: measure is the distance, 6";
    EXPECT_EQ(EdgeAt({100, 100}), -1) << "on the node";
    EXPECT_EQ(EdgeAt({250, 103}), 1);
}

TEST_F(EdgeHitTest, CheckIfEdgeStoresTheEdgesFirstNode)
{
    PixelOutline({{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    rt.iCurrentNode = 9;
    rt.ptStart = {406, 390};
    ASSERT_TRUE(engine.objHitTests.bCheckIfEdge());
    EXPECT_EQ(rt.iCurrentNode, 1);
    rt.ptStart = {250, 250};
    EXPECT_FALSE(engine.objHitTests.bCheckIfEdge());
    EXPECT_EQ(rt.iCurrentNode, 1) << "a miss leaves it";
}

TEST_F(EdgeHitTest, InternalLinesAtAndBeyondTheirTolerances)
{
    const int a = AddNode(0, 0, {100, 100}, 1);
    const int b = AddNode(0, 0, {400, 100}, 1);
    const int c = AddNode(0, 0, {100, 400}, 1);
    const int d = AddNode(0, 0, {600, 600}, 1);
    const int e = AddNode(0, 0, {604, 604}, 1);
    AddLine(a, b); // horizontal
    AddLine(a, c); // vertical
    AddLine(d, e); // short diagonal: the box decides
    const PointerCase cases[] = {
        {{250, 103}, 0, "3 px off at 150 px: measure 6"},
        {{130, 103}, -1, "3 px off at 30 px: measure 30"},
        {{390, 106}, 0, "horizontal line has no Y window: measure 6.2"},
        {{106, 390}, 1, "vertical line has no X window: measure 6.2"},
        {{105, 105}, -1, "on the common end node"},
        {{607, 597}, 2, "3 px beyond the box in x and y"},
        {{608, 597}, -1, "4 px beyond in x"},
        {{607, 596}, -1, "4 px beyond in y"},
        {{300, 300}, -1, "far from every line"},
    };
    for (const auto& cs : cases) {
        EXPECT_EQ(LineAt(cs.pointer), cs.expected) << cs.what;
    }
}

TEST_F(EdgeHitTest, OverlappingLinesGoToTheLowerIndexAndAMissLeavesTheOutput)
{
    const int a = AddNode(0, 0, {100, 100}, 1);
    const int b = AddNode(0, 0, {400, 100}, 1);
    AddLine(b, a);
    AddLine(a, b);
    EXPECT_EQ(LineAt({250, 101}), 0);
    int line = 42;
    EXPECT_FALSE(engine.objHitTests.bCheckIfRegionLine({250, 300}, line));
    EXPECT_EQ(line, 42);
}

TEST_F(EdgeHitTest, LinesBeyondTheLineCountOrWithoutNodesAreIgnored)
{
    const int a = AddNode(0, 0, {100, 100}, 1);
    const int b = AddNode(0, 0, {400, 100}, 1);
    AddLine(a, 5); // names a node that does not exist
    geometry.ArealConfig.Lines[1].pt1 = a;
    geometry.ArealConfig.Lines[1].pt2 = b; // beyond iNoLines
    EXPECT_EQ(LineAt({250, 100}), -1);
}
} // namespace

/*
 * Tests the engine's pointer hit tests on a bare geometry fixture: the node square, closing the
 * outline, the axis bands and the drawn well. Each test places nodes or well ends directly in
 * screen pixels, sets the runtime start or end pixel, and checks the boolean result together with
 * the runtime fields the call writes as a side effect. The tables put cases at and one pixel past
 * each tolerance, so any change in a limit fails a single named row.
 */
#include "GeometryFixture.h"

namespace {
class PointerHitTest : public GeometryFixture {};

TEST_F(PointerHitTest, NodeSquareAtAndBeyondItsTolerance)
{
    AddNode(0, 0, {100, 100});
    // The rows probe node 0 at (100, 100): offsets of 5 on x, y or both still hit, and an offset
    // of 6 on any axis misses.
    const struct {
        IPOINT pointer;
        bool hit;
    } cases[] = {
        {{100, 100}, true},  {{105, 105}, true},  {{95, 95}, true},
        {{105, 95}, true},   {{106, 100}, false}, {{94, 100}, false},
        {{100, 106}, false}, {{100, 94}, false},  {{106, 106}, false},
    };
    for (const auto& c : cases) {
        // 77 is not a node index, so it shows whether the call wrote the field: a hit must replace
        // it with 0, and a miss must leave 77.
        rt.iCurrentNode = 77;
        rt.ptStart = c.pointer;
        EXPECT_EQ(engine.objHitTests.bCheckIfNode(), c.hit) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(rt.iCurrentNode, c.hit ? 0 : 77) << "a miss leaves the current node";
    }
}

TEST_F(PointerHitTest, CloseNodesGoToTheLowerIndex)
{
    AddNode(0, 0, {100, 100});
    AddNode(0, 0, {200, 200});
    AddNode(0, 0, {204, 203});
    // (202, 202) lies within five pixels of both node 1 (200, 200) and node 2 (204, 203), and node
    // 1 wins. (208, 203) is eight pixels from node 1, so only node 2 is in reach.
    rt.ptStart = {202, 202};
    ASSERT_TRUE(engine.objHitTests.bCheckIfNode());
    EXPECT_EQ(rt.iCurrentNode, 1);
    rt.ptStart = {208, 203};
    ASSERT_TRUE(engine.objHitTests.bCheckIfNode());
    EXPECT_EQ(rt.iCurrentNode, 2);
}

TEST_F(PointerHitTest, RowsBeyondTheNodeCountAreNeverHit)
{
    AddNode(0, 0, {100, 100});
    // A vacated row that still holds a position.
    geometry.Area[1].ptScreen = {300, 300};
    geometry.Area[1].iType = 2;
    rt.ptStart = {300, 300};
    EXPECT_FALSE(engine.objHitTests.bCheckIfNode());
}

TEST_F(PointerHitTest, ClosureNeedsThreeNodesAndTheFirstNodeSquare)
{
    AddNode(0, 0, {100, 100});
    AddNode(0, 0, {300, 100});
    // The end pixel sits exactly on node 0, so only the node count can make this fail.
    rt.ptEnd = {100, 100};
    EXPECT_FALSE(engine.objHitTests.bCheckForClosure()) << "two nodes cannot close";

    AddNode(0, 0, {300, 300});
    const struct {
        IPOINT end;
        bool closes;
    } cases[] = {
        {{100, 100}, true},  {{105, 95}, true},   {{106, 100}, false},
        {{100, 106}, false}, {{300, 300}, false},
    };
    for (const auto& c : cases) {
        rt.ptEnd = c.end;
        // The start pixel is always on node 0, so a closure test that read the start would pass
        // every row; only the end pixel varies.
        rt.ptStart = {100, 100}; // only the end pixel counts
        EXPECT_EQ(engine.objHitTests.bCheckForClosure(), c.closes) << c.end.x << "," << c.end.y;
    }
}

TEST_F(PointerHitTest, AxisBand)
{
    // The Y axis is drawn at pixel column 200 and the X axis at row 150. Within five columns sets
    // the Y flag, within five rows sets the X flag, (203, 148) is in both bands, and 144 or 156
    // rows misses.
    rt.iXAxisShift = 200;
    rt.iYAxisShift = 150;
    const struct {
        IPOINT pt;
        bool movingY, movingX;
    } cases[] = {
        {{205, 0}, true, false},  {{195, 0}, true, false},  {{206, 0}, false, false},
        {{194, 0}, false, false}, {{0, 155}, false, true},  {{0, 144}, false, false},
        {{0, 156}, false, false}, {{203, 148}, true, true},
    };
    for (const auto& c : cases) {
        // Both flags are cleared before each row because the call only ever sets them, as the next
        // test shows.
        engine.RTData->bMovingXAxis = false;
        engine.RTData->bMovingYAxis = false;
        EXPECT_EQ(engine.objHitTests.bCheckIfXYAxis(c.pt), c.movingX || c.movingY)
            << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(engine.RTData->bMovingYAxis, c.movingY);
        EXPECT_EQ(engine.RTData->bMovingXAxis, c.movingX);
    }
}

TEST_F(PointerHitTest, AxisFlagsAreOnlyEverSet)
{
    rt.iXAxisShift = 200;
    rt.iYAxisShift = 150;
    // (0, 0) is far from both axes, yet the result is true because the X flag was already set; the
    // Y flag stays false.
    engine.RTData->bMovingXAxis = true;
    EXPECT_TRUE(engine.objHitTests.bCheckIfXYAxis({0, 0}));
    EXPECT_TRUE(engine.RTData->bMovingXAxis);
    EXPECT_FALSE(engine.RTData->bMovingYAxis);
}

// A well drawn from (100, 100) to (100, 300) on screen.
class WellHitTest : public PointerHitTest {
  protected:
    // A vertical well on screen column 100 from row 100 down to row 300, marked as drawn.
    WellHitTest()
    {
        geometry.bDrawn = true;
        model.WellConfig.iXPosition = 100;
        model.WellConfig.iYPosition = 100;
        model.WellConfig.iXPositionEnd = 100;
        model.WellConfig.iYPositionEnd = 300;
    }
};

TEST_F(WellHitTest, EndsBoxAndLineDistance)
{
    // A hit comes from a five-pixel square at either end, or from lying inside a six-pixel box
    // around the segment with a small enough measure. (106, 200) is inside the box, but its
    // measure of 12 misses, while (103, 250) measures 4 and hits.
    const struct {
        IPOINT pointer;
        bool hit;
        const char* what;
    } cases[] = {
        {{105, 105}, true, "top square"},
        {{94, 296}, true, "box edge across, near the end: measure 6.1"},
        {{93, 296}, false, "beyond the box across"},
        {{95, 295}, true, "end square"},
        {{100, 306}, true, "box edge beyond the end, on the axis"},
        {{100, 307}, false, "beyond the box"},
        {{106, 290}, true, "box edge across: measure 6.3"},
        {{107, 290}, false, "beyond the box across"},
        {{103, 250}, true, "measure 4.0"},
        {{106, 200}, false, "measure 12 near the middle"},
        {{100, 200}, true, "on the axis"},
    };
    for (const auto& c : cases) {
        rt.ptStart = c.pointer;
        EXPECT_EQ(engine.objHitTests.bCheckIfWell(), c.hit) << c.what;
    }
}

TEST_F(WellHitTest, NoWellBeforeTheOutlineIsClosed)
{
    // With bDrawn cleared, even the well's own top pixel misses.
    geometry.bDrawn = false;
    rt.ptStart = {100, 100};
    EXPECT_FALSE(engine.objHitTests.bCheckIfWell());
}

TEST_F(WellHitTest, AWellOfNoLengthIsHitOnlyAroundItsPoint)
{
    // With the end on the start, the box shrinks to six pixels around the point, so (106, 100)
    // hits and (100, 107) misses.
    model.WellConfig.iYPositionEnd = 100;
    rt.ptStart = {100, 100};
    EXPECT_TRUE(engine.objHitTests.bCheckIfWell());
    rt.ptStart = {106, 100};
    EXPECT_TRUE(engine.objHitTests.bCheckIfWell()) << "box edge; measure 6 (distance to the point)";
    rt.ptStart = {100, 107};
    EXPECT_FALSE(engine.objHitTests.bCheckIfWell());
}
} // namespace

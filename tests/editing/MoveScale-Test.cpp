// Dragging nodes, edges, lines, the well and the whole model: the
// displacement rule, the axis lock, snapping, the panel test of node drags,
// what each drag carries with it, and the start and end of a drag.
#include "MoveScaleFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
class MoveScaleTest : public MoveScaleFixture {
  protected:
    // The press pixel of the object's reference point.
    IPOINT ReferencePixel(MovedObject what, int index) const
    {
        double x = model.WellConfig.dXPosition;
        double y = model.WellConfig.dYPosition;
        if (what == MovedObject::Node || what == MovedObject::Reservoir) {
            x = model.ResGeometry.Area[index].x;
            y = model.ResGeometry.Area[index].y;
        } else if (what == MovedObject::Edge) {
            moving.GetEdgeMidPoint(index, x, y);
        } else if (what == MovedObject::Line) {
            moving.GetLineMidPoint(index, x, y);
        }
        IPOINT pixel;
        engine.objView.Trans2Screen(x, y, pixel.x, pixel.y);
        return pixel;
    }
};

struct Displacement {
    int node;
    double dx;
    double dy;
};

struct DragCase {
    const char* name;
    CMoveScale::MovedObject what;
    int index;
    bool snap;
    bool lock;
    // The pointer's positions as world displacements from the press.
    std::vector<VECTOR2D> pointer;
    // Where the nodes and the well end, as displacements; nodes not named
    // stay where they were.
    std::vector<Displacement> nodes;
    VECTOR2D well;
};
} // namespace

TEST_F(MoveScaleTest, EveryDragPlacesItsObjectByTheDisplacementRule)
{
    using M = CMoveScale::MovedObject;
    const std::vector<Displacement> everyNode = {{0, 10, -5}, {1, 10, -5}, {2, 10, -5},
                                                 {3, 10, -5}, {4, 10, -5}, {5, 10, -5}};
    const DragCase cases[] = {
        // 3 + 12 = 15 snaps to 20 (halves to the even multiple), 4 to 0.
        {"snapping halves to even", M::Node, 0, true, false, {{12, 0}}, {{0, 17, -4}}, {}},
        {"axis lock keeps x", M::Node, 3, false, true, {{30, 10}}, {{3, 30, 0}}, {}},
        {"axis lock keeps y", M::Node, 3, false, true, {{10, -30}}, {{3, 0, -30}}, {}},
        {"axis lock on a tie keeps y", M::Node, 3, false, true, {{10, 10}}, {{3, 0, 10}}, {}},
        // Locked, only the moving axis snaps: y stays at 4.
        {"lock snaps the moving axis only", M::Node, 0, true, true, {{12, 3}}, {{0, 17, 0}}, {}},
        {"steps count from the drag start",
         M::Node,
         3,
         false,
         false,
         {{5, 5}, {40, -20}, {7, 9}},
         {{3, 7, 9}},
         {}},
        {"a step off the panel is ignored",
         M::Node,
         3,
         false,
         false,
         {{20, -20}, {0, 150}},
         {{3, 20, -20}},
         {}},
        {"after a step off the panel the drag resumes",
         M::Node,
         3,
         false,
         false,
         {{0, 150}, {20, -20}},
         {{3, 20, -20}},
         {}},
        {"a node drag leaves the well", M::Node, 2, false, false, {{10, 10}}, {{2, 10, 10}}, {}},
        {"an edge drag moves both its nodes",
         M::Edge,
         2,
         false,
         false,
         {{15, 0}},
         {{2, 15, 0}, {3, 15, 0}},
         {}},
        // The last outline edge closes back to node 0.
        {"the closing edge moves the last node and node 0",
         M::Edge,
         5,
         false,
         false,
         {{10, 20}},
         {{5, 10, 20}, {0, 10, 20}},
         {}},
        {"a line drag moves both its ends",
         M::Line,
         0,
         false,
         false,
         {{-20, 0}},
         {{1, -20, 0}, {4, -20, 0}},
         {}},
        {"a well drag moves only the well", M::Well, 0, false, false, {{7, -3}}, {}, {7, -3}},
        // The well at (50, 100) goes to (62, 107), snapped to (60, 110).
        {"a well drag snaps", M::Well, 0, true, false, {{12, 7}}, {}, {10, 10}},
        {"a whole-model drag carries the well",
         M::Reservoir,
         0,
         false,
         false,
         {{10, -5}},
         everyNode,
         {10, -5}},
    };
    const VNResData start = model;
    for (const DragCase& c : cases) {
        model = start;
        model.ResGeometry.iStandardShape = 2;
        engine.objView.bSnapToGrid = c.snap;
        const IPOINT press = ReferencePixel(c.what, c.index);
        ASSERT_TRUE(moving.StartMovement(c.what, c.index, press)) << c.name;
        rt.bLockXorYMovement = c.lock;
        for (const VECTOR2D& step : c.pointer)
            moving.MoveObject(Moved(press, step.x, step.y));

        VNResData expected = start;
        expected.ResGeometry.iStandardShape = c.what == M::Node ? 0 : 2;
        for (const Displacement& d : c.nodes) {
            expected.ResGeometry.Area[d.node].x += d.dx;
            expected.ResGeometry.Area[d.node].y += d.dy;
        }
        expected.WellConfig.dXPosition += c.well.x;
        expected.WellConfig.dYPosition += c.well.y;
        // The control points follow their line; they are checked on their own.
        expected.ResGeometry.ArealConfig.Lines = model.ResGeometry.ArealConfig.Lines;
        for (int i = 0; i < model.ResGeometry.iNumNodes; ++i) {
            EXPECT_DOUBLE_EQ(model.ResGeometry.Area[i].x, expected.ResGeometry.Area[i].x)
                << c.name << " node " << i;
            EXPECT_DOUBLE_EQ(model.ResGeometry.Area[i].y, expected.ResGeometry.Area[i].y)
                << c.name << " node " << i;
            expected.ResGeometry.Area[i] = model.ResGeometry.Area[i];
        }
        EXPECT_DOUBLE_EQ(model.WellConfig.dXPosition, expected.WellConfig.dXPosition) << c.name;
        EXPECT_DOUBLE_EQ(model.WellConfig.dYPosition, expected.WellConfig.dYPosition) << c.name;
        expected.WellConfig = model.WellConfig;
        EXPECT_TRUE(model == expected) << c.name << ": something else changed";
        EXPECT_EQ(ControlPointsOffTheirFractions(), "") << c.name;
        // The engine ends the drag and keeps the change as an undo step.
        EXPECT_TRUE(engine.EndMovement()) << c.name;
        EXPECT_FALSE(rt.bMovingSomething) << c.name;
    }
}

TEST_F(MoveScaleTest, TheDisplacementAndTheArrowFollowThePointer)
{
    engine.objView.bSnapToGrid = true;
    const IPOINT press = ReferencePixel(MovedObject::Node, 0);
    ASSERT_TRUE(moving.StartMovement(MovedObject::Node, 0, press));
    EXPECT_EQ(rt.ptMovementStart, press);
    EXPECT_EQ(rt.ptMovementArrowStart, press);
    EXPECT_EQ(rt.ptMovementArrowEnd, press);
    EXPECT_EQ(rt.dXPreMovement, 3.0);
    EXPECT_EQ(rt.dYPreMovement, 4.0);

    moving.MoveNode(Moved(press, 12, 0));
    // The snapped position less the start: (20, 0) - (3, 4).
    EXPECT_EQ(rt.dXFull, 17.0);
    EXPECT_EQ(rt.dYFull, -4.0);
    EXPECT_EQ(rt.ptMovementArrowStart, press);
    EXPECT_EQ(rt.ptMovementArrowEnd, Pixel(20, 0));
    // The next step is tested from the node's new pixel.
    EXPECT_EQ(rt.ptStart, Pixel(20, 0));
}

TEST_F(MoveScaleTest, ADragIsExactWhateverPathThePointerTook)
{
    const VNResData start = model;
    // The model after a drag along the path, on a window whose scale is no
    // round number, so that every step rounds.
    auto drag = [&](MovedObject what, int index, const std::vector<IPOINT>& path) {
        model = start;
        ShowWindow(-123.4, 987.6, -77.7, 432.1);
        EXPECT_TRUE(moving.StartMovement(what, index, ReferencePixel(what, index)));
        for (const IPOINT& point : path)
            moving.MoveObject(point);
        moving.EndMovement();
        return model;
    };
    std::mt19937 random(17);
    std::uniform_int_distribution<int> column(0, panel.width);
    std::uniform_int_distribution<int> row(0, panel.height);
    for (const bool snap : {false, true}) {
        engine.objView.bSnapToGrid = snap;
        for (const auto& [what, index] :
             {std::pair{MovedObject::Node, 3}, std::pair{MovedObject::Edge, 5},
              std::pair{MovedObject::Line, 0}, std::pair{MovedObject::Well, 0},
              std::pair{MovedObject::Reservoir, 2}}) {
            std::vector<IPOINT> path;
            for (int step = 0; step < 100; ++step)
                path.push_back(IPOINT{column(random), row(random)});
            const VNResData dragged = drag(what, index, path);
            EXPECT_FALSE(dragged == start);
            EXPECT_TRUE(dragged == drag(what, index, {path.back()}))
                << "snap " << snap << " object " << static_cast<int>(what);
        }
    }
}

TEST_F(MoveScaleTest, TheEndOfADragClearsItAndZoomsToAMovedModel)
{
    const IPOINT press = ReferencePixel(MovedObject::Reservoir, 2);
    ASSERT_TRUE(moving.StartMovement(MovedObject::Reservoir, 2, press));
    EXPECT_TRUE(rt.bMovingRes);
    EXPECT_TRUE(rt.bMovingSomething);
    EXPECT_TRUE(rt.bHighlightAllEdges);
    rt.bLockXorYMovement = true;
    moving.MoveReservoir(Moved(press, 500, 0));
    const int refreshes = panel.refreshes;

    EXPECT_TRUE(moving.EndMovement());
    EXPECT_FALSE(rt.bMovingRes);
    EXPECT_FALSE(rt.bMovingSomething);
    EXPECT_FALSE(rt.bHighlightAllEdges);
    EXPECT_FALSE(rt.bLockXorYMovement);
    EXPECT_EQ(panel.refreshes, refreshes + 1);
    // The extents are those of the moved nodes and well.
    EXPECT_DOUBLE_EQ(rt.dXMin, 500.0);
    EXPECT_DOUBLE_EQ(rt.dXMax, 700.0);

    // A node drag repaints without zooming: node 5, now at (500, 200), moves
    // left of the extents.
    const IPOINT node5 = ReferencePixel(MovedObject::Node, 5);
    ASSERT_TRUE(moving.StartMovement(MovedObject::Node, 5, node5));
    moving.MoveNode(Moved(node5, -5, 0));
    EXPECT_LT(model.ResGeometry.Area[5].x, 500.0);
    EXPECT_TRUE(moving.EndMovement());
    EXPECT_FALSE(rt.bMovingNode);
    EXPECT_FALSE(rt.bHighlightNode);
    EXPECT_EQ(panel.refreshes, refreshes + 2);
    EXPECT_DOUBLE_EQ(rt.dXMin, 500.0);
}

TEST_F(MoveScaleTest, AReleaseThatMovedNothingReportsNoChange)
{
    const VNResData before = model;
    // Nothing is being dragged.
    const int refreshes = panel.refreshes;
    EXPECT_FALSE(engine.EndMovement());
    EXPECT_EQ(panel.refreshes, refreshes);

    // A press and release in place, and a drag back to where it began.
    const IPOINT press = ReferencePixel(MovedObject::Line, 0);
    ASSERT_TRUE(moving.StartMovement(MovedObject::Line, 0, press));
    EXPECT_FALSE(moving.EndMovement());
    ASSERT_TRUE(moving.StartMovement(MovedObject::Line, 0, press));
    moving.MoveLine(Moved(press, 30, 30));
    moving.MoveLine(press);
    EXPECT_FALSE(moving.EndMovement());
    EXPECT_TRUE(model == before);
    EXPECT_FALSE(rt.bMovingLine);
}

TEST_F(MoveScaleTest, ADragStartsOnlyOnAClosedOutlineAndAnObjectThatExists)
{
    const struct {
        const char* name;
        CMoveScale::MovedObject what;
        int index;
    } cases[] = {{"node beyond the count", MovedObject::Node, 6},
                 {"negative node", MovedObject::Reservoir, -1},
                 {"edge beyond the outline", MovedObject::Edge, 6},
                 {"line beyond the count", MovedObject::Line, 1}};
    const IPOINT movementStart = rt.ptMovementStart;
    for (const auto& c : cases) {
        EXPECT_FALSE(moving.StartMovement(c.what, c.index, IPOINT{10, 10})) << c.name;
        EXPECT_FALSE(rt.bMovingSomething) << c.name;
        EXPECT_EQ(rt.ptMovementStart, movementStart) << c.name;
    }
    model.ResGeometry.bDrawn = false;
    EXPECT_FALSE(moving.StartMovement(MovedObject::Well, 0, IPOINT{10, 10}));
    EXPECT_FALSE(rt.bMovingWell);
}

TEST_F(MoveScaleTest, AnEdgeOrLineTakesItsMidPointWithoutTurningOrStretching)
{
    // The closing edge runs from node 5 (0, 200) to node 0 (3, 4).
    double x = 0.0;
    double y = 0.0;
    moving.GetEdgeMidPoint(5, x, y);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 102.0);
    moving.SetEdgePositionUsingMidPoint(5, 51.5, 52.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[5].x, 50.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[5].y, 150.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[0].x, 53.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[0].y, -46.0);

    const AREAL_LINE& line = model.ResGeometry.ArealConfig.Lines[0];
    const NODE a = model.ResGeometry.Area[line.pt1];
    const NODE b = model.ResGeometry.Area[line.pt2];
    moving.SetLinePositionUsingMidPoint(0, 0.0, 0.0);
    moving.GetLineMidPoint(0, x, y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    const NODE& a2 = model.ResGeometry.Area[line.pt1];
    const NODE& b2 = model.ResGeometry.Area[line.pt2];
    EXPECT_NEAR(b2.x - a2.x, b.x - a.x, 1e-12);
    EXPECT_NEAR(b2.y - a2.y, b.y - a.y, 1e-12);
    EXPECT_EQ(ControlPointsOffTheirFractions(), "");

    // Edges and lines that do not exist have no midpoint and do not move.
    const VNResData before = model;
    moving.GetEdgeMidPoint(6, x, y);
    EXPECT_EQ(x, 0.0);
    moving.GetLineMidPoint(-1, x, y);
    EXPECT_EQ(y, 0.0);
    moving.SetEdgePositionUsingMidPoint(6, 10.0, 10.0);
    moving.SetLinePositionUsingMidPoint(1, 10.0, 10.0);
    EXPECT_TRUE(model == before);
}

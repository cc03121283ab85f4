/*
 * Tests for building preset reservoir outlines. C2DCalculation::StandardShapeVertices turns a
 * shape code from 1 to 5 and a radius into truncated integer vertex offsets around the origin.
 * engine.CreateStandardShape places those vertices around the window centre as outline nodes,
 * rounded to pixels and optionally snapped, and then fills a standard thickness. Each test first
 * calls ShowWindow, because the radius, the pixel scale and the centre all come from the world
 * window. The tests then read the fixture's shared engine, model, rt and panel objects to check
 * nodes, the region list and the panel calls.
 */
#include "ViewFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using StandardShapesTest = ViewFixture;

// Expected offsets are kept as doubles so that they compare exactly with VECTOR2D coordinates.
struct Offset {
    double dx, dy;
};

// Twice the signed area: positive for counter-clockwise vertices.
double SignedArea2(const std::vector<VECTOR2D>& v)
{
    // Shoelace sum. The modulo wraps the last vertex back to the first. For the square, each edge
    // adds 636 * 636 * 2 = 808992, so the total is 3235968. An empty vector skips the loop and
    // gives 0.
    double sum = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const VECTOR2D& a = v[i];
        const VECTOR2D& b = v[(i + 1) % v.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}
} // namespace

// Checks each shape's exact truncated offsets, its vertex count and its counter-clockwise order,
// then the codes just outside 1 to 5, then truncation at a small radius.
TEST_F(StandardShapesTest, VertexOffsetsOfTheFiveShapes)
{
    // R = 900: sin 60 = 0.866 -> 779; cos 60 = 0.5 -> 450; sin 45 -> 636;
    // sin 72 = cos 18 -> 855; cos 72 = sin 18 -> 278; cos 54 = sin 36 -> 529;
    // sin 54 = cos 36 -> 728; cos 30 -> 779; sin 30 -> 450; sin 22.5 -> 344;
    // cos 22.5 -> 831.
    const struct {
        int shape;
        std::vector<Offset> offsets;
    } cases[] = {
        {1, {{779, -450}, {0, 900}, {-779, -450}}},
        {2, {{636, -636}, {636, 636}, {-636, 636}, {-636, -636}}},
        {3, {{0, -900}, {855, -278}, {529, 728}, {-529, 728}, {-855, -278}}},
        {4, {{0, -900}, {779, -450}, {779, 450}, {0, 900}, {-779, 450}, {-779, -450}}},
        {5,
         {{344, -831},
          {831, -344},
          {831, 344},
          {344, 831},
          {-344, 831},
          {-831, 344},
          {-831, -344},
          {-344, -831}}},
    };
    for (const auto& c : cases) {
        const std::vector<VECTOR2D> v = C2DCalculation::StandardShapeVertices(c.shape, 900.0);
        // ASSERT stops this shape before the inner loop could index past the shorter vector.
        ASSERT_EQ(v.size(), c.offsets.size()) << "shape " << c.shape;
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].x, c.offsets[i].dx) << "shape " << c.shape << " vertex " << i;
            EXPECT_EQ(v[i].y, c.offsets[i].dy) << "shape " << c.shape << " vertex " << i;
        }
        EXPECT_GT(SignedArea2(v), 0.0) << "counter-clockwise, shape " << c.shape;
    }
    // Codes 0 and 6 fall outside 1 to 5 and give no vertices at all rather than a default shape.
    EXPECT_TRUE(C2DCalculation::StandardShapeVertices(0, 900.0).empty());
    EXPECT_TRUE(C2DCalculation::StandardShapeVertices(6, 900.0).empty());
    // Truncation is towards zero on both sides.
    const std::vector<VECTOR2D> small = C2DCalculation::StandardShapeVertices(2, 10.0);
    // 10 * sin 45 = 7.07 truncates to 7, and -7.07 truncates to -7 rather than flooring to -8.
    EXPECT_EQ(small[0].x, 7.0);
    EXPECT_EQ(small[0].y, -7.0);
}

// A window 4000 by 2000 wide gives a radius of 0.9 times the half-height of 1000.
TEST_F(StandardShapesTest, ASquareOnTheDefaultWindowHasRadius900)
{
    // With snapping off, the node positions show only the pixel rounding.
    engine.objView.bSnapToGrid = false;
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0); // 5 units per pixel
    model.ResGeometry.iStandardShape = 2;
    ASSERT_TRUE(engine.CreateStandardShape());

    EXPECT_DOUBLE_EQ(engine.dSTDRadius, 900.0);
    // The centre pixel (400, 200) is half the panel size, which the 5 units per pixel imply is 800
    // by 400.
    EXPECT_EQ(rt.iSTDXCentre, 400);
    EXPECT_EQ(rt.iSTDYCentre, 200);
    const VORONEL_GEOMETRY& g = model.ResGeometry;
    EXPECT_EQ(g.iNumNodes, 4);
    EXPECT_TRUE(g.bDrawn);
    // The pending choice is consumed once the shape is made.
    EXPECT_EQ(g.iStandardShape, 0);
    // Vertex (636, -636) is pixel (527.2, 327.2) -> (527, 327) -> world
    // (635, -635); the others likewise.
    const struct {
        IPOINT pixel;
        double x, y;
    } expected[] = {{{527, 327}, 635.0, -635.0},
                    {{527, 72}, 635.0, 640.0},
                    {{272, 72}, -640.0, 640.0},
                    {{272, 327}, -640.0, -635.0}};
    const RESERVOIR_REGION& outline = model.ReservoirAreal.Regions[0];
    ASSERT_EQ(outline.iNumNodes, 4);
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, 1);
    EXPECT_EQ(outline.id, 1);
    // Pixel rounding truncates, so positive offsets lose 1 unit and negative ones gain 4. For
    // example, -636 / 5 = -127.2 gives pixel 272.8, which truncates to 272 and maps back to 272 *
    // 5 - 2000 = -640. The box is therefore 635 - (-640) = 1275 across.
    for (int i = 0; i < 4; ++i) {
        const NODE& node = g.Area[i];
        EXPECT_EQ(node.ptScreen, expected[i].pixel) << i;
        EXPECT_DOUBLE_EQ(node.x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(node.y, expected[i].y) << i;
        EXPECT_EQ(node.iType, 2);
        EXPECT_EQ(node.id, i + 1);
        // The single region lists node indices 0 to 3 in creation order, while node ids start at
        // 1.
        EXPECT_EQ(outline.Nodes[i], i);
        // A tenth of the diagonal of the 1275 x 1275 box.
        EXPECT_NEAR(node.thickness[0], 0.1 * std::hypot(1275.0, 1275.0), 1e-9);
    }
    // One successful creation refreshes and focuses the panel exactly once.
    EXPECT_EQ(panel.refreshes, 1);
    EXPECT_EQ(panel.focuses, 1);
}

// Panel 400 by 400 and a window 2000 by 2000 give 5 units per pixel and the centre pixel (200,
// 200).
TEST_F(StandardShapesTest, ATriangleOfRadius900SnapsToTheGrid)
{
    ResizePanel(400, 400);
    ShowWindow(-1000.0, 1000.0, -1000.0, 1000.0); // radius 0.9 * 1000, 5 units per pixel
    model.ResGeometry.iStandardShape = 1;
    ASSERT_TRUE(engine.CreateStandardShape());
    EXPECT_DOUBLE_EQ(engine.dSTDRadius, 900.0);

    const VORONEL_GEOMETRY& g = model.ResGeometry;
    ASSERT_EQ(g.iNumNodes, 3);
    // (779, -450) -> pixel (355, 290) -> (775, -450) -> snapped (780, -450):
    // 77.5 goes to the even 78. (0, 900) stays; (-779, -450) -> (-780, -450).
    const struct {
        double x, y;
    } expected[] = {{780.0, -450.0}, {0.0, 900.0}, {-780.0, -450.0}};
    // The box is 780 - (-780) = 1560 wide and 900 - (-450) = 1350 tall. Its diagonal is about
    // 2063, so each node's first thickness is about 206.3.
    for (int i = 0; i < 3; ++i) {
        const NODE& node = g.Area[i];
        EXPECT_DOUBLE_EQ(node.x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(node.y, expected[i].y) << i;
        // A tenth of the diagonal of the stored 1560 x 1350 box.
        EXPECT_NEAR(node.thickness[0], 0.1 * std::hypot(1560.0, 1350.0), 1e-9) << i;
        // Only the first sub-layer thickness is filled.
        EXPECT_DOUBLE_EQ(node.thickness[1], 0.0);
    }
}

// An existing outline node blocks every shape code, and nothing already in the model is altered.
TEST_F(StandardShapesTest, NoShapeIsMadeWhenNodesExist)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    // Screen point (100, 100) becomes node 0, so the model already has one node.
    engine.SetReservoirGeometry(0, 100, 100);
    model.ResGeometry.iNumNodes = 1;
    const NODE before = model.ResGeometry.Area[0];
    for (int shape = 1; shape <= 5; ++shape) {
        model.ResGeometry.iStandardShape = shape;
        EXPECT_FALSE(engine.CreateStandardShape()) << shape;
        EXPECT_EQ(model.ResGeometry.iNumNodes, 1);
        EXPECT_EQ(model.ReservoirAreal.Regions[0].iNumNodes, 1);
        EXPECT_FALSE(model.ResGeometry.bDrawn);
        // An iType of 0 in slot 1 shows that no second node was written.
        EXPECT_EQ(model.ResGeometry.Area[1].iType, 0);
        EXPECT_DOUBLE_EQ(model.ResGeometry.Area[0].x, before.x);
        EXPECT_DOUBLE_EQ(model.ResGeometry.Area[0].thickness[0], 0.0);
        // The pending choice is dropped so that it cannot block drawing.
        EXPECT_EQ(model.ResGeometry.iStandardShape, 0);
    }
    // A refused shape never refreshes the panel.
    EXPECT_EQ(panel.refreshes, 0);
}

// Codes outside 1 to 5 are refused. So are windows where the corners collapse, both with and
// without snapping.
TEST_F(StandardShapesTest, NoShapeWithoutAChoiceOrInAWindowTooSmallForDistinctCorners)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    model.ResGeometry.iStandardShape = 0;
    EXPECT_FALSE(engine.CreateStandardShape());
    model.ResGeometry.iStandardShape = 9;
    EXPECT_FALSE(engine.CreateStandardShape());
    EXPECT_EQ(model.ResGeometry.iNumNodes, 0);

    // One world unit across (the smallest zoom): every corner would snap to
    // the same grid point.
    ShowWindow(-0.5, 0.5, -0.5, 0.5);
    for (int shape = 1; shape <= 5; ++shape) {
        model.ResGeometry.iStandardShape = shape;
        EXPECT_FALSE(engine.CreateStandardShape()) << shape;
        EXPECT_EQ(model.ResGeometry.iNumNodes, 0);
        EXPECT_FALSE(model.ResGeometry.bDrawn);
        EXPECT_EQ(model.ReservoirAreal.iNumRegions, 0);
    }
    // Without snapping, a radius of 0.45 truncates every offset to 0.
    engine.objView.bSnapToGrid = false;
    model.ResGeometry.iStandardShape = 4;
    EXPECT_FALSE(engine.CreateStandardShape());
    EXPECT_EQ(model.ResGeometry.iNumNodes, 0);
}

// Every code succeeds on a fresh reservoir and gives its own node count, which counts indexes by
// code minus one.
TEST_F(StandardShapesTest, EveryShapeOnAnOrdinaryWindow)
{
    const int counts[] = {3, 4, 5, 6, 8};
    for (int shape = 1; shape <= 5; ++shape) {
        // Re-initialising clears the previous shape, whose nodes would otherwise block the next
        // one.
        engine.InitialiseReservoir();
        ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
        model.ResGeometry.iStandardShape = shape;
        ASSERT_TRUE(engine.CreateStandardShape()) << shape;
        EXPECT_EQ(model.ResGeometry.iNumNodes, counts[shape - 1]);
        EXPECT_EQ(model.ReservoirAreal.Regions[0].iNumNodes, counts[shape - 1]);
        EXPECT_GT(model.ResGeometry.Area[0].thickness[0], 0.0);
    }
}

// SetReservoirGeometry writes a node from a pixel into the given slot and appends that slot to
// region 0.
TEST_F(StandardShapesTest, AnOutlineNodeFromAScreenPoint)
{
    ShowWindow(-2000.0, 2000.0, -1000.0, 1000.0);
    // World x is 403 * 5 - 2000 = 15, and world y is 1000 - 198 * 5 = 10.
    engine.SetReservoirGeometry(0, 403, 198); // x 15, y 10 -> snapped 20, 10
    const NODE& node = model.ResGeometry.Area[0];
    EXPECT_EQ(node.iType, 2);
    EXPECT_EQ(node.id, 1);
    EXPECT_EQ(node.ptScreen, (IPOINT{403, 198}));
    EXPECT_DOUBLE_EQ(node.x, 20.0);
    EXPECT_DOUBLE_EQ(node.y, 10.0);
    EXPECT_EQ(model.ReservoirAreal.Regions[0].iNumNodes, 1);
    EXPECT_EQ(model.ReservoirAreal.Regions[0].Nodes[0], 0);
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, 1);

    engine.objView.bSnapToGrid = false;
    // With snapping off, the raw 15 is kept. Slot 1 is appended as the region's second entry.
    engine.SetReservoirGeometry(1, 403, 198);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[1].x, 15.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[1].y, 10.0);
    EXPECT_EQ(model.ReservoirAreal.Regions[0].Nodes[1], 1);

    // The screen point is kept in 16 bits (clamped); the world position
    // comes from the whole pixel.
    engine.SetReservoirGeometry(2, 40000, -40000);
    EXPECT_EQ(model.ResGeometry.Area[2].ptScreen, (IPOINT{32767, -32768}));
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[2].x, 40000 * 5.0 - 2000.0);
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[2].y, 1000.0 + 40000 * 5.0);

    // Slots outside the table are ignored.
    engine.SetReservoirGeometry(-1, 0, 0);
    engine.SetReservoirGeometry(1000, 0, 0);
    EXPECT_EQ(model.ReservoirAreal.Regions[0].iNumNodes, 3);
}

// SetStandardThickness gives each node a tenth of the diagonal of the nodes' bounding box, but
// only when that box has size.
TEST_F(StandardShapesTest, StandardThicknessNeedsAnExtent)
{
    // With no nodes there is no box, and the first thickness stays 0.
    engine.SetStandardThickness(); // no nodes
    EXPECT_DOUBLE_EQ(model.ResGeometry.Area[0].thickness[0], 0.0);

    VORONEL_GEOMETRY& g = model.ResGeometry;
    g.iNumNodes = 3;
    for (int i = 0; i < 3; ++i) {
        g.Area[i].x = 70.0;
        g.Area[i].y = -20.0;
    }
    engine.SetStandardThickness(); // all on one point
    EXPECT_DOUBLE_EQ(g.Area[0].thickness[0], 0.0);

    g.Area[1].x = 100.0; // 30 wide
    g.Area[2].y = -60.0; // 40 tall
    EXPECT_DOUBLE_EQ(engine.objHitTests.GetMaxReservoirXDimension(), 30.0);
    EXPECT_DOUBLE_EQ(engine.objHitTests.GetMaxReservoirYDimension(), 40.0);
    // The box is 30 by 40, so its diagonal is 50 and each thickness is 5.
    engine.SetStandardThickness();
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(g.Area[i].thickness[0], 5.0) << i;
    // Slot 3 lies past iNumNodes and is not touched.
    EXPECT_DOUBLE_EQ(g.Area[3].thickness[0], 0.0);
}

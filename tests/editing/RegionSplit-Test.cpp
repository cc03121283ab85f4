// Strokes across the model: splitting a region, putting a node on an edge,
// and the strokes that must change nothing. Each case checks the whole
// areal model (nodes, lines, vertex lists) and its invariants.
#include "EditingFixture.h"

#include "DemoModels.h"
#include "model/records/ArealLine.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Adds no members: every test here drives the model through the helpers EditingFixture supplies.
class RegionSplitTest : public EditingFixture {};

// A stroke's two end points in world units, handed to Stroke as x1, y1, x2, y2.
struct StrokeLine {
    double x1, y1, x2, y2;
};

// kFlatBottom is the square with an extra bottom node at (500, 0), collinear with its neighbours.
const std::vector<VECTOR2D> kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
const std::vector<VECTOR2D> kFlatBottom{{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
const std::string kSquareModel = "nodes 0(0,0) 1(1000,0) 2(1000,1000) 3(0,1000) | lines | "
                                 "regions [0 1 2 3]";
// After kHalve the new nodes (500, 0) and (500, 1000) are numbered into the outline after the
// nodes they follow, so later nodes shift up by one or two.
const std::string kHalvedSquare = "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) "
                                  "5(0,1000) | lines 1-4 | regions [1 4 5 0] [1 2 3 4]";
// Overshoots the square by 100 at both ends, so it crosses the bottom and top edges.
constexpr StrokeLine kHalve{500, -100, 500, 1100};

TEST_F(RegionSplitTest, StrokesSplitRegionsOrPutNodesOnEdges)
{
    // In 'node to edge' the stroke from (0, 0) to (1100, 500) meets x = 1000 at y = 500 × 1000 /
    // 1100 ≈ 454.5, shown as 455; a trailing i marks a node placed inside the square rather than
    // on its outline.
    const struct {
        const char* name;
        std::vector<VECTOR2D> outline;
        std::vector<StrokeLine> before; // strokes that set the scene
        StrokeLine stroke;
        bool applied;
        std::string expected;
    } cases[] = {
        {"edge to edge: two nodes, one line, a second region",
         kSquare,
         {},
         kHalve,
         true,
         kHalvedSquare},
        {"node to edge: one node",
         kSquare,
         {},
         {0, 0, 1100, 500},
         true,
         "nodes 0(0,0) 1(1000,0) 2(1000,455) 3(1000,1000) 4(0,1000) | lines 0-2 | "
         "regions [0 1 2] [2 3 4 0]"},
        {"node to node: no node",
         kSquare,
         {},
         {0, 0, 1000, 1000},
         true,
         "nodes 0(0,0) 1(1000,0) 2(1000,1000) 3(0,1000) | lines 0-2 | regions [0 1 2] [2 3 0]"},
        {"a short stroke across one edge puts a node there",
         kSquare,
         {},
         {500, -100, 500, 100},
         true,
         "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(0,1000) | lines | "
         "regions [0 1 2 3 4]"},
        {"across a line: the lower region splits, the line splits, the neighbour gets the node",
         kSquare,
         {kHalve},
         {-100, 500, 700, 500},
         true,
         "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) 5(0,1000) 6(0,500) "
         "7(500,500)i | lines 1-7 7-4 7-6 | regions [7 6 0 1] [1 2 3 4 7] [7 4 5 6]"},
        {"a short stroke across a line splits the line at a new internal node",
         kSquare,
         {kHalve},
         {400, 500, 600, 500},
         true,
         "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) 5(0,1000) 6(500,500)i | "
         "lines 1-6 6-4 | regions [1 6 4 5 0] [1 2 3 4 6]"},
        {"along an outline edge", kSquare, {}, {0, 0, 1000, 0}, false, kSquareModel},
        {"along a line", kSquare, {kHalve}, {500, 0, 500, 1000}, false, kHalvedSquare},
        {"crossing nothing", kSquare, {}, {200, 200, 800, 800}, false, kSquareModel},
        {"only touching a node", kSquare, {}, {0, 0, 300, 300}, false, kSquareModel},
        {"from a node to itself", kSquare, {}, {0, 0, 5, 5}, false, kSquareModel},
        {"through another node", kSquare, {}, {-100, -100, 1100, 1100}, false, kSquareModel},
        {"node to node along collinear nodes",
         kFlatBottom,
         {},
         {0, 0, 1000, 0},
         false,
         "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(0,1000) | lines | "
         "regions [0 1 2 3 4]"},
        {"node to node outside the region",
         {{0, 0}, {1000, 0}, {1000, 1000}, {500, 200}, {0, 1000}},
         {},
         {0, 1000, 1000, 1000},
         false,
         "nodes 0(0,0) 1(1000,0) 2(1000,1000) 3(500,200) 4(0,1000) | lines | "
         "regions [0 1 2 3 4]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the model so no case sees another case's nodes, lines or regions.
        engine.InitialiseReservoir();
        // Spans -200 to 1200 on both axes, so every stroke end point, from -100 to 1100, is in
        // view.
        ShowWindow(-200.0, 1200.0, -200.0, 1200.0);
        Outline(c.outline);
        // A failed scene stroke stops the case before the tested stroke runs on the wrong model.
        for (const StrokeLine& s : c.before)
            ASSERT_TRUE(Stroke(s.x1, s.y1, s.x2, s.y2));
        const VNResData before = model;
        EXPECT_EQ(Stroke(c.stroke.x1, c.stroke.y1, c.stroke.x2, c.stroke.y2), c.applied);
        EXPECT_EQ(Describe(), c.expected);
        // Empty means every checked invariant holds, whether the stroke was applied or refused.
        EXPECT_EQ(Violations(), "");
        if (!c.applied) {
            EXPECT_TRUE(model == before) << "a refused stroke changed the model";
        }
        EXPECT_TRUE(platform.messages.empty());
    }
}

// Only node 0 carries the flow flag, shown by Describe as a star; the stroke puts a node on its
// edge to (1000, 0), and the new node 1 gets the star too while the old node 1, now 2, does not.
TEST_F(RegionSplitTest, ANodeOnAConstantPressureEdgeKeepsBothHalvesConstantPressure)
{
    Square();
    model.ResGeometry.Area[0].flow = true;
    ASSERT_TRUE(Stroke(500, -100, 500, 100));
    EXPECT_EQ(Describe(), "nodes 0(0,0)* 1(500,0)* 2(1000,0) 3(1000,1000) 4(0,1000) | lines | "
                          "regions [0 1 2 3 4]");
}

TEST_F(RegionSplitTest, ANewNodeOnTheOutlineRenumbersEveryReferenceAfterIt)
{
    // Node 6 goes in after outline node 5: the internal node 6 becomes 7,
    // and the line ends and vertex entries that named it follow.
    Square();
    ASSERT_TRUE(Stroke(kHalve.x1, kHalve.y1, kHalve.x2, kHalve.y2));
    ASSERT_TRUE(Stroke(400, 500, 600, 500));
    ASSERT_TRUE(Stroke(-100, 200, 700, 200));
    EXPECT_EQ(Describe(), "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) 5(0,1000) "
                          "6(0,200) 7(500,500)i 8(500,200)i | lines 1-8 7-4 8-7 8-6 | "
                          "regions [8 6 0 1] [1 2 3 4 7 8] [8 7 4 5 6]");
    EXPECT_EQ(Violations(), "");
}

TEST_F(RegionSplitTest, TheNewRegionTakesTheSplitRegionsMaterialAndLeavesTheClipboard)
{
    // With a radial composite zone the areal regions take ids from 2 and
    // material columns from 1.
    model.ResGeometry.iNumRadialRegions = 2;
    Square();
    RegionalMaterialTable& regional = model.MaterialProperties.Regional;
    // Per-layer permeability and an inactive sub-layer 2 in column 1 let the comparison below
    // catch a copy that skips layers or fields.
    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer) {
        regional(layer, 1).dXPerm = 100.0 + layer;
        regional(layer, 1).dXPrincipalDir = 30.0;
        regional(layer, 1).bActive = layer != 2;
    }
    CMaterials& materials = engine.objMaterials;
    // Nonzero paste buffers, snapshotted below, must come through the split unchanged.
    materials.PasteBuf.dXPerm = 7.0;
    materials.Paste2Buf.dMechSkin = 3.0;
    const REGIONAL_MATERIAL_PROPS clipboard = materials.PasteBuf;
    const WELLBORE_MATERIAL_PROPS wellClipboard = materials.Paste2Buf;

    ASSERT_TRUE(Stroke(kHalve.x1, kHalve.y1, kHalve.x2, kHalve.y2));
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, 2);
    EXPECT_EQ(model.ReservoirAreal.Regions[0].id, 2);
    EXPECT_EQ(model.ReservoirAreal.Regions[1].id, 3);
    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
        EXPECT_TRUE(regional(layer, 2) == regional(layer, 1)) << "sub-layer " << layer;
    EXPECT_FALSE(regional(2, 2).bActive);
    EXPECT_DOUBLE_EQ(regional(5, 2).dXPrincipalDir, 30.0);
    EXPECT_TRUE(materials.PasteBuf == clipboard);
    EXPECT_TRUE(materials.Paste2Buf == wellClipboard);
    EXPECT_EQ(Violations(), "");
}

TEST_F(RegionSplitTest, RegionsBesideALineWithControlPointsCannotBeSplitOrCrossed)
{
    Square();
    ASSERT_TRUE(Stroke(kHalve.x1, kHalve.y1, kHalve.x2, kHalve.y2));
    model.ResGeometry.ArealConfig.Lines[0] = MakeArealLine(model.ResGeometry, 1, 4, {0.5}, {});
    editing.MakeRegions();
    ASSERT_EQ(Violations(), "");
    const VNResData before = model;
    // Split, crossing and edge node are each refused without a message and leave the model as it
    // was.
    const StrokeLine refused[] = {
        {200, -100, 200, 1100}, // splits the left region
        {400, 300, 600, 300},   // crosses the line
        {200, -100, 200, 100},  // puts a node on an edge of the left region
    };
    for (const StrokeLine& s : refused) {
        EXPECT_FALSE(Stroke(s.x1, s.y1, s.x2, s.y2));
        EXPECT_TRUE(model == before);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RegionSplitTest, NinetyNineRegionsRefuseAnotherSplitWithAMessage)
{
    // A stroke across the corner of the bottom-left cell, between the
    // outline nodes of its two outline sides (44.4 units apart on the left
    // side, 52.6 on the bottom).
    demo::BuildMaximalModel(engine);
    // Screen coordinates are recomputed for the new window so the stroke reaches the bottom-left
    // cell's edges.
    ShowWindow(-50.0, 550.0, -50.0, 550.0);
    engine.objView.ReCalcScreenCoords();
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, vn::kMaxSplitRegions);
    const VNResData before = model;
    // A split would make a hundredth region, so it is refused and nothing changes.
    EXPECT_FALSE(Stroke(-23.7, 86.7, 102.6, -20.0));
    EXPECT_TRUE(model == before);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "You have reached the maximum number of regions (99).");
    EXPECT_EQ(platform.messages[0].caption, "");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::None);
}

TEST_F(RegionSplitTest, APanelStrokeIsTakenAtItsPixels)
{
    Square();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The world end points of kHalve turned into pixels, the form AddArealDefinition takes here.
    engine.objView.Trans2Screen(500, -100, x1, y1);
    engine.objView.Trans2Screen(500, 1100, x2, y2);
    ASSERT_TRUE(editing.AddArealDefinition(IPOINT{x1, y1}, IPOINT{x2, y2}));
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, 2);
    EXPECT_EQ(rt.iCurrentLine, 0);
    EXPECT_EQ(Violations(), "");
}

TEST_F(RegionSplitTest, ControlPointVerticesAreStrippedAndRebuiltInEachRegionsDirection)
{
    Square();
    ASSERT_TRUE(Stroke(kHalve.x1, kHalve.y1, kHalve.x2, kHalve.y2));
    model.ResGeometry.ArealConfig.Lines[0] =
        MakeArealLine(model.ResGeometry, 1, 4, {0.25, 0.75}, {false, true});
    editing.MakeRegions();
    // With six nodes, entries 6 and 7 are the line's first and second control points: the left
    // region walks up from 1 to 4 through 6 then 7, the right region walks down from 4 to 1
    // through 7 then 6.
    EXPECT_EQ(Describe(), "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) 5(0,1000) | "
                          "lines 1-4 | regions [1 6 7 4 5 0] [1 2 3 4 7 6]");
    EXPECT_EQ(Violations(), "");
    // Stripping the control point entries brings the vertex lists back to kHalvedSquare.
    editing.DeleteCPPoints();
    EXPECT_EQ(Describe(), kHalvedSquare);

    // Moving an end node keeps the points at their fractions.
    editing.MakeRegions();
    // Node 4 moves from (500, 1000) to (700, 1000), so the line runs from (500, 0) to (700, 1000)
    // and the point at 0.75 lands at x = 500 + 0.75 × 200 = 650, y = 0.75 × 1000 = 750.
    model.ResGeometry.Area[4].x = 700.0;
    editing.UpdateControlPoints();
    const DPOINT& point = model.ResGeometry.ArealConfig.Lines[0].ControlPoints[1];
    EXPECT_DOUBLE_EQ(point.x, 500.0 + 0.75 * 200.0);
    EXPECT_DOUBLE_EQ(point.y, 750.0);
}

TEST_F(RegionSplitTest, TheRadialZoneMovesEveryRegionsWholeMaterialBetweenColumns)
{
    Square();
    ASSERT_TRUE(Stroke(kHalve.x1, kHalve.y1, kHalve.x2, kHalve.y2));
    RegionalMaterialTable& regional = model.MaterialProperties.Regional;
    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
        for (int column = 0; column < 2; ++column) {
            // Column 0 holds 10 and 5, column 1 holds 20 and 10, on every sub-layer, so each move
            // shows in the values.
            regional(layer, column).dXPerm = 10.0 * (column + 1);
            regional(layer, column).dXPrincipalDir = 5.0 * (column + 1);
        }
    model.ResGeometry.iNumRadialRegions = 2;
    // With ids starting at 2, each region's material shifts one column up: column 1 now holds what
    // column 0 had and column 2 what column 1 had, checked at sub-layers 30 and 0.
    editing.UpdateArealRegionsID(2);
    EXPECT_EQ(model.ReservoirAreal.Regions[0].id, 2);
    EXPECT_EQ(model.ReservoirAreal.Regions[1].id, 3);
    EXPECT_DOUBLE_EQ(regional(30, 1).dXPerm, 10.0);
    EXPECT_DOUBLE_EQ(regional(30, 1).dXPrincipalDir, 5.0);
    EXPECT_DOUBLE_EQ(regional(0, 2).dXPerm, 20.0);
    EXPECT_DOUBLE_EQ(regional(0, 2).dXPrincipalDir, 10.0);
    EXPECT_EQ(Violations(), "");

    model.ResGeometry.iNumRadialRegions = 1;
    // Back to one radial region: ids start at 1 again and each column moves back down.
    editing.UpdateArealRegionsID(1);
    EXPECT_EQ(model.ReservoirAreal.Regions[0].id, 1);
    EXPECT_DOUBLE_EQ(regional(0, 0).dXPrincipalDir, 5.0);
    EXPECT_DOUBLE_EQ(regional(0, 1).dXPerm, 20.0);
    EXPECT_DOUBLE_EQ(regional(0, 1).dXPrincipalDir, 10.0);
    EXPECT_EQ(Violations(), "");
}

} // namespace

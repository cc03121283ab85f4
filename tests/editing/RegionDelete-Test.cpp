// Deleting nodes and internal lines: what each deletion leaves of the whole
// areal model, the refusals with their messages, and the material columns
// that follow the merged regions.
#include "EditingFixture.h"

#include "DemoModels.h"
#include "HandBuiltModel.h"
#include "model/records/ArealLine.h"

#include <functional>
#include <string>

namespace {

using handbuilt::AddLine;
using handbuilt::SetNodes;
using handbuilt::SetRegions;

// Fixture for the deletion tests; each case rebuilds its start through DeleteCase::Start.
class RegionDeleteTest : public EditingFixture {
  protected:
    // A closed model laid out directly in the records (sound unless a test
    // says otherwise).
    void HandBuilt(const std::function<void(VNResData&)>& build)
    {
        // build writes the node, line and region records directly. bDrawn is then set so the model
        // counts as a closed outline, and screen coordinates are recomputed so pixel-based editing
        // sees the new nodes.
        build(model);
        model.ResGeometry.bDrawn = true;
        engine.objView.ReCalcScreenCoords();
    }
};

const std::string kHalvedSquare = "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) "
                                  "5(0,1000) | lines 1-4 | regions [1 4 5 0] [1 2 3 4]";
// One region running through all six outline nodes, starting from node 4, with no internal lines
// left.
const std::string kMergedSquare = "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) "
                                  "5(0,1000) | lines | regions [4 5 0 1 2 3]";
// The refusal texts below are matched exactly against the single message a case may show.
const std::string kError15 = "Cannot delete a node that is part of more than two interior lines";
const std::string kError18 =
    "Cannot delete this node. Try deleting one of the internal edges on which it lies.";

// Starting shapes drawn with strokes on the fixture's square.
enum class Start {
    Square,
    Halved,         // a line from (500, 0) to (500, 1000)
    HalvedWithNode, // the same line split at an internal node at (500, 500)
    ThreeRegions,   // the line split at (500, 500) by a line from (0, 500) there
};

// When build is set it wins and start is ignored.
struct Shape {
    Start start = Start::Square;
    std::function<void(VNResData&)> build; // a hand-built model instead
};

// Two lines from outline nodes 0 and 2 meet at internal node 5 above
// outline node 1; `bottom` is where node 1 lies.
std::function<void(VNResData&)> Tent(double bottomX, double bottomY)
{
    // Each node triple is x, y and a type, with 2 for the outline nodes and 1 for node 5, the
    // internal node. Region 0 is the triangle-like loop 0, 1, 2, 5 below the lines, and region 1
    // is the rest.
    return [=](VNResData& m) {
        SetNodes(m, {{0, 0, 2},
                     {bottomX, bottomY, 2},
                     {1000, 0, 2},
                     {1000, 1000, 2},
                     {0, 1000, 2},
                     {500, 800, 1}});
        AddLine(m, 0, 5);
        AddLine(m, 5, 2);
        SetRegions(m, {{0, 1, 2, 5}, {5, 2, 3, 4, 0}});
    };
}

class DeleteCase : public RegionDeleteTest {
  protected:
    void Start(const Shape& shape)
    {
        // Start is called once per table row in one fixture, so the reservoir is reset each time.
        engine.InitialiseReservoir();
        ShowWindow(-200.0, 1200.0, -200.0, 1200.0);
        if (shape.build) {
            HandBuilt(shape.build);
            return;
        }
        Square();
        if (shape.start != Start::Square) {
            // Strokes past both sides of the square, so the line meets the outline at new nodes 1
            // (500, 0) and 4 (500, 1000).
            ASSERT_TRUE(Stroke(500, -100, 500, 1100));
        }
        if (shape.start == Start::HalvedWithNode) {
            // A short cross stroke at y = 500 splits the vertical line at internal node 6 (500,
            // 500).
            ASSERT_TRUE(Stroke(400, 500, 600, 500));
        }
        if (shape.start == Start::ThreeRegions) {
            // This stroke enters at the outline, making node 6 (0, 500), and runs past x = 500,
            // which puts junction node 7 (500, 500) on the vertical line.
            ASSERT_TRUE(Stroke(-100, 500, 700, 500));
        }
        // Cleared so only messages from the deletion itself are counted.
        platform.messages.clear();
    }
};

TEST_F(DeleteCase, DeletingANode)
{
    const struct {
        const char* name;
        Shape shape;
        int node;
        bool deleted;
        std::string expected; // empty: the model as it was
        std::string message;  // titled "Error" with the error icon
    } cases[] = {
        {"an internal node joining two halves of a line",
         {Start::HalvedWithNode, {}},
         6,
         true,
         kHalvedSquare,
         ""},
        {"an outline node in one region",
         {Start::Halved, {}},
         0,
         true,
         "nodes 0(500,0) 1(1000,0) 2(1000,1000) 3(500,1000) 4(0,1000) | lines 0-3 | "
         "regions [0 3 4] [0 1 2 3]",
         ""},
        {"an internal node whose lines end where the outline bends both ways",
         {Start::Square, Tent(500, -100)},
         5,
         true,
         "nodes 0(0,0) 1(500,-100) 2(1000,0) 3(1000,1000) 4(0,1000) | lines 0-2 | "
         "regions [0 1 2] [2 3 4 0]",
         ""},
        {"an internal node on three lines", {Start::ThreeRegions, {}}, 7, false, "", kError15},
        {"an internal node whose lines end at neighbouring outline nodes",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2}, {1000, 0, 2}, {1000, 1000, 2}, {0, 1000, 2}, {500, 300, 1}});
              AddLine(m, 0, 4);
              AddLine(m, 4, 1);
              SetRegions(m, {{0, 1, 4}, {4, 1, 2, 3, 0}});
          }},
         4,
         false,
         "",
         kError18},
        {"an internal node whose joined line would run along a straight outline",
         {Start::Square, Tent(500, 0)},
         5,
         false,
         "",
         kError18},
        {"an internal node whose joined line would leave its region inside out",
         {Start::Square, Tent(500, 400)},
         5,
         false,
         "",
         kError18},
        {"an internal node at the loose end of a single line (an unsound model)",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2}, {1000, 0, 2}, {1000, 1000, 2}, {0, 1000, 2}, {500, 500, 1}});
              AddLine(m, 0, 4);
              SetRegions(m, {{0, 1, 2, 3}});
          }},
         4,
         false,
         "",
         kError18},
        {"an internal node whose joined line would double a line",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2}, {1000, 0, 2}, {1000, 1000, 2}, {0, 1000, 2}, {300, 700, 1}});
              AddLine(m, 0, 2);
              AddLine(m, 2, 4);
              AddLine(m, 4, 0);
              SetRegions(m, {{0, 1, 2}, {0, 2, 4}, {4, 2, 3, 0}});
          }},
         4,
         false,
         "",
         kError18},
        {"an outline node shared by two regions",
         {Start::Halved, {}},
         1,
         false,
         "",
         "Cannot delete an edge node that is part of two or more regions"},
        {"an outline node of a triangle",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2}, {1000, 0, 2}, {0, 1000, 2}});
              SetRegions(m, {{0, 1, 2}});
          }},
         0,
         false,
         "",
         "Cannot delete any more nodes..."},
        {"an outline node whose region would keep two vertices",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m,
                       {{500, 0, 2}, {1000, 0, 2}, {1000, 1000, 2}, {500, 1000, 2}, {0, 1000, 2}});
              AddLine(m, 0, 3);
              SetRegions(m, {{0, 3, 4}, {0, 1, 2, 3}});
          }},
         4,
         false,
         "",
         "Cannot delete any more nodes..."},
        {"an outline node whose region would lie on one line",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2}, {500, 0, 2}, {1000, 0, 2}, {500, 500, 2}});
              SetRegions(m, {{0, 1, 2, 3}});
          }},
         3,
         false,
         "",
         "Cannot delete any more nodes..."},
        {"an outline node whose new edge would cross a line",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2},
                           {1000, 0, 2},
                           {1000, 500, 2},
                           {1000, 1000, 2},
                           {500, 1000, 2},
                           {0, 1000, 2},
                           {900, 200, 1}});
              AddLine(m, 2, 6);
              AddLine(m, 6, 4);
              SetRegions(m, {{0, 1, 2, 6, 4, 5}, {2, 3, 4, 6}});
          }},
         1,
         false,
         "",
         "Cannot delete any more nodes..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.shape);
        // A full copy, so a refused deletion can be shown to leave the whole model unchanged.
        const VNResData before = model;
        const std::string described = Describe();
        const std::string violations = Violations();
        EXPECT_EQ(editing.DeleteNode(c.node), c.deleted);
        EXPECT_EQ(Describe(), c.expected.empty() ? described : c.expected);
        // Compared with the starting violations rather than with none, because the loose-end case
        // begins unsound.
        EXPECT_EQ(Violations(), violations);
        if (c.message.empty()) {
            EXPECT_TRUE(platform.messages.empty());
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.message);
            EXPECT_EQ(platform.messages[0].caption, "Error");
            EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
        }
        if (!c.deleted) {
            // The comparison covers the whole model, not only what Describe prints.
            EXPECT_TRUE(model == before) << "a refused deletion changed the model";
        }
        platform.messages.clear();
    }
}

TEST_F(DeleteCase, DeletingALineMergesTheRegionsBesideIt)
{
    const struct {
        const char* name;
        Shape shape;
        int line;
        bool deleted;
        std::string expected; // empty: the model as it was
    } cases[] = {
        {"the only line: one region through every outline node",
         {Start::Halved, {}},
         0,
         true,
         kMergedSquare},
        {"one half of a split line: both halves and the node between them go",
         {Start::HalvedWithNode, {}},
         1,
         true,
         kMergedSquare},
        {"a line ending at a junction: the junction stays between its two other lines",
         {Start::ThreeRegions, {}},
         2,
         true,
         "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) 5(0,1000) 6(0,500) "
         "7(500,500)i | lines 1-7 7-4 | regions [1 2 3 4 7] [6 0 1 7 4 5]"},
        {"another line at the junction",
         {Start::ThreeRegions, {}},
         0,
         true,
         "nodes 0(0,0) 1(500,0) 2(1000,0) 3(1000,1000) 4(500,1000) 5(0,1000) 6(0,500) "
         "7(500,500)i | lines 7-4 7-6 | regions [7 6 0 1 2 3 4] [7 4 5 6]"},
        {"regions that also touch at a node away from the line",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2},
                           {500, 0, 2},
                           {1000, 0, 2},
                           {1000, 1000, 2},
                           {500, 1000, 2},
                           {0, 1000, 2},
                           {500, 500, 1},
                           {700, 700, 1},
                           {300, 700, 1}});
              AddLine(m, 1, 6);
              AddLine(m, 6, 7);
              AddLine(m, 7, 4);
              AddLine(m, 4, 8);
              AddLine(m, 8, 6);
              SetRegions(m, {{0, 1, 6, 8, 4, 5}, {1, 2, 3, 4, 7, 6}, {6, 7, 4, 8}});
          }},
         0,
         false,
         ""},
        {"a line with control points",
         {Start::Square,
          [](VNResData& m) {
              SetNodes(m, {{0, 0, 2},
                           {500, 0, 2},
                           {1000, 0, 2},
                           {1000, 1000, 2},
                           {500, 1000, 2},
                           {0, 1000, 2}});
              AddLine(m, 1, 4, {0.5});
              SetRegions(m, {{1, 6, 4, 5, 0}, {1, 2, 3, 4, 6}});
          }},
         0,
         false,
         ""},
        {"a line that does not exist", {Start::Halved, {}}, 1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.shape);
        // Every starting shape in this table is sound.
        ASSERT_EQ(Violations(), "");
        const VNResData before = model;
        const std::string described = Describe();
        // A refused line deletion shows no message, unlike several refused node deletions.
        EXPECT_EQ(editing.DeleteRegion(c.line, 0), c.deleted);
        EXPECT_EQ(Describe(), c.expected.empty() ? described : c.expected);
        EXPECT_EQ(Violations(), "");
        EXPECT_TRUE(platform.messages.empty());
        if (!c.deleted) {
            EXPECT_TRUE(model == before) << "a refused deletion changed the model";
        }
    }
}

TEST_F(DeleteCase, JoinedLinesKeepTheLowerLinesNoFlowFlag)
{
    for (const bool firstNoFlow : {true, false}) {
        Start({Start::Square, Tent(500, -100)});
        AREAL_CONFIG& config = model.ResGeometry.ArealConfig;
        config.Lines[0].Flags[0] = firstNoFlow;
        config.Lines[1].Flags[0] = !firstNoFlow;
        ASSERT_TRUE(editing.DeleteNode(5));
        ASSERT_EQ(config.iNoLines, 1);
        EXPECT_EQ(config.Lines[0].Flags[0], firstNoFlow);
    }
}

TEST_F(DeleteCase, AnInternalNodeOnALineWithControlPointsStays)
{
    Start({Start::HalvedWithNode, {}});
    model.ResGeometry.ArealConfig.Lines[0] = MakeArealLine(model.ResGeometry, 1, 6, {0.5}, {});
    editing.MakeRegions();
    ASSERT_EQ(Violations(), "");
    const VNResData before = model;
    EXPECT_FALSE(editing.DeleteNode(6));
    EXPECT_TRUE(model == before);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Must delete control points before deleting regions.");
    // The caption here is empty, unlike the "Error" caption in the node table.
    EXPECT_EQ(platform.messages[0].caption, "");
}

TEST_F(DeleteCase, TheMergedRegionTakesTheChosenMaterialAndColumnsCloseUp)
{
    // Three regions: 0 left-bottom, 1 right, 2 left-top; column k holds a
    // material marked k + 1, its principal direction included.
    const auto mark = [&](RegionalMaterialTable& regional) {
        // Column k holds a permeability of 10 (k + 1) and a direction of 5 (k + 1), which makes
        // each column's origin readable afterwards.
        for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
            for (int column = 0; column < 3; ++column) {
                regional(layer, column).dXPerm = 10.0 * (column + 1);
                regional(layer, column).dXPrincipalDir = 5.0 * (column + 1);
            }
    };
    for (const int properties : {0, 2}) {
        SCOPED_TRACE(properties);
        Start({Start::ThreeRegions, {}});
        RegionalMaterialTable& regional = model.MaterialProperties.Regional;
        mark(regional);
        // The paste buffer is checked afterwards, which shows the merge does not copy through it.
        engine.objMaterials.PasteBuf.dXPerm = 99.0;
        // Line 2 separates regions 0 and 2; the merged region ends at index 1.
        ASSERT_TRUE(editing.DeleteRegion(2, properties));
        ASSERT_EQ(model.ReservoirAreal.iNumRegions, 2);
        for (int layer : {0, 30}) {
            EXPECT_DOUBLE_EQ(regional(layer, 0).dXPerm, 20.0);
            EXPECT_DOUBLE_EQ(regional(layer, 0).dXPrincipalDir, 10.0);
            EXPECT_DOUBLE_EQ(regional(layer, 1).dXPerm, 10.0 * (properties + 1));
            EXPECT_DOUBLE_EQ(regional(layer, 1).dXPrincipalDir, 5.0 * (properties + 1));
        }
        EXPECT_DOUBLE_EQ(engine.objMaterials.PasteBuf.dXPerm, 99.0);
    }
}

TEST_F(DeleteCase, MergingWithEveryMaterialColumnInUseReadsNoColumnBeyondTheTable)
{
    // 99 regions and the radial zone use all 100 columns; the columns above
    // the removed region move down and the last one stays as it was.
    demo::BuildMaximalModel(engine);
    // Control points are deleted and each line's count is zeroed, since a line with control points
    // cannot be deleted.
    editing.DeleteCPPoints();
    AREAL_CONFIG& config = model.ResGeometry.ArealConfig;
    for (int l = 0; l < config.iNoLines; ++l)
        config.Lines[l].iNumControlPoints = 0;
    model.ResGeometry.iNumRadialRegions = 2;
    // With two radial regions, the region ids shift up by one to keep clear of the radial zone's
    // ids.
    for (int r = 0; r < model.ReservoirAreal.iNumRegions; ++r)
        ++model.ReservoirAreal.Regions[r].id;
    RegionalMaterialTable& regional = model.MaterialProperties.Regional;
    ASSERT_EQ(regional.Regions(), vn::kMaxRegions);
    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
        for (int column = 0; column < vn::kMaxRegions; ++column)
            regional(layer, column).dPorosity = column / 1000.0;
    ASSERT_EQ(Violations(), "");

    int r1 = -1;
    int r2 = -1;
    editing.GetRegions(0, r1, r2);
    ASSERT_TRUE(editing.DeleteRegion(0, r2));
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, vn::kMaxSplitRegions - 1);
    for (int layer : {0, 30}) {
        // The column after the merged one now holds the values of the column that was above it.
        EXPECT_DOUBLE_EQ(regional(layer, r1 + 1).dPorosity, (r1 + 2) / 1000.0);
        EXPECT_DOUBLE_EQ(regional(layer, 98).dPorosity, 0.099);
        // Column 98 takes column 99's value, and column 99 keeps its own 0.099, so no read goes
        // past the last column.
        EXPECT_DOUBLE_EQ(regional(layer, 99).dPorosity, 0.099);
    }
    EXPECT_EQ(Violations(), "");
}

TEST_F(DeleteCase, WithARadialZoneMergedRegionsKeepIdsFromTwo)
{
    // Set before drawing, so the regions that are drawn take ids from 2 upwards.
    model.ResGeometry.iNumRadialRegions = 2;
    Square();
    ASSERT_TRUE(Stroke(500, -100, 500, 1100));
    ASSERT_TRUE(Stroke(-100, 500, 700, 500));
    ASSERT_TRUE(editing.DeleteRegion(0, 0));
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, 2);
    // After the merge, the two remaining regions hold ids 2 and 3, with no gap.
    EXPECT_EQ(model.ReservoirAreal.Regions[0].id, 2);
    EXPECT_EQ(model.ReservoirAreal.Regions[1].id, 3);
    EXPECT_EQ(Violations(), "");
}

} // namespace

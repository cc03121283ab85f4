// The invariant checker: the models the tree builds are sound, and each
// seeded fault of a small model is reported by a message that names it.
#include "DemoModels.h"
#include "ExamplePage.h"
#include "HandBuiltModel.h"
#include "ViewFixture.h"
#include "files/CFileManager.h"
#include "model/geometry/ModelInvariants.h"
#include "model/records/ArealLine.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using handbuilt::AddLine;
using handbuilt::SetNodes;
using handbuilt::SetRegions;

// This fixture relies on ViewFixture's engine, model and rt. Every test rebuilds the model in that
// same engine.
class ModelInvariantsTest : public ViewFixture {
  protected:
    // Check runs the checker over the current model and runtime tables. It returns one message per
    // violation, and an empty list means the model is sound.
    std::vector<std::string> Check() const { return vn::CheckModelInvariants(model, rt); }
};

// Each message goes on its own indented line after a failure text. An empty list adds nothing.
std::string Joined(const std::vector<std::string>& violations)
{
    std::string text;
    for (const std::string& v : violations)
        text += "\n  " + v;
    return text;
}

// A square of 1000 split down the middle by line 0 from node 1 to node 4.
void BuildSplitSquare(C2DCalculation& engine)
{
    // The reservoir is reset first because the test loops call several builders on one engine in
    // turn, and a builder must not inherit rows from the previous model.
    engine.InitialiseReservoir();
    VNResData& model = *engine.VNData;
    // Each entry gives x, y and type, where type 2 marks an outline node. The six outline nodes
    // run (0,0), (500,0), (1000,0), (1000,1000), (500,1000), (0,1000), and this order sets the
    // outline's direction.
    SetNodes(model,
             {{0, 0, 2}, {500, 0, 2}, {1000, 0, 2}, {1000, 1000, 2}, {500, 1000, 2}, {0, 1000, 2}});
    // bDrawn marks the outline as closed. The checker reports internal lines in an open outline.
    model.ResGeometry.bDrawn = true;
    AddLine(model, 1, 4);
    SetRegions(model, {{0, 1, 4, 5}, {1, 2, 3, 4}});
}

// A square of 1000 cut into four by lines from the middle of each side to
// internal node 8 at the centre; line 3 (8 to 3) has a control point, vertex
// 9, in the vertex lists of regions 1 and 2.
void BuildCrossedSquare(C2DCalculation& engine)
{
    engine.InitialiseReservoir();
    VNResData& model = *engine.VNData;
    // The internal node 8 (type 1) comes last, because the checker reports an outline node that
    // follows an internal one.
    SetNodes(model, {{0, 0, 2},
                     {500, 0, 2},
                     {1000, 0, 2},
                     {1000, 500, 2},
                     {1000, 1000, 2},
                     {500, 1000, 2},
                     {0, 1000, 2},
                     {0, 500, 2},
                     {500, 500, 1}});
    model.ResGeometry.bDrawn = true;
    AddLine(model, 1, 8);
    AddLine(model, 8, 5);
    AddLine(model, 7, 8);
    AddLine(model, 8, 3, {0.5});
    SetRegions(model, {{0, 1, 8, 7}, {1, 2, 3, 9, 8}, {8, 9, 3, 4, 5}, {7, 8, 5, 6}});
}

// An outline being drawn: three nodes, not yet closed.
void BuildOpenOutline(C2DCalculation& engine)
{
    engine.InitialiseReservoir();
    VNResData& model = *engine.VNData;
    // bDrawn stays false, so the outline is open. The single region lists outline nodes 0 .. 2 in
    // order, which the checker expects of an open outline.
    SetNodes(model, {{0, 0, 2}, {800, 100, 2}, {400, 700, 2}});
    SetRegions(model, {{0, 1, 2}});
}

void BuildStandardHexagon(C2DCalculation& engine)
{
    engine.InitialiseReservoir();
    // The zoom window is set before the shape is created. The case table expects standard shape 4
    // to produce 6 nodes.
    engine.objView.rCurrentZoomRectangle = DRECT{-1000.0, -2000.0, 1000.0, 2000.0};
    engine.objView.SetZoomWindow();
    engine.VNData->ResGeometry.iStandardShape = 4;
    engine.CreateStandardShape();
}

} // namespace

// Every builder runs on the same engine. The node count is asserted before the checker runs, so a
// builder that produced the wrong model stops that case rather than being judged sound or unsound.
TEST_F(ModelInvariantsTest, TheModelsBuiltInTheTreeAreSound)
{
    const struct {
        const char* name;
        void (*build)(C2DCalculation&);
        int nodes;
    } cases[] = {
        {"fresh empty model", [](C2DCalculation& e) { e.InitialiseReservoir(); }, 0},
        {"open outline", BuildOpenOutline, 3},
        {"standard hexagon", BuildStandardHexagon, 6},
        {"split square", BuildSplitSquare, 6},
        {"crossed square", BuildCrossedSquare, 9},
        {"demo model", demo::BuildDemoModel, demo::DemoFacts::kNodes},
        {"maximal model", demo::BuildMaximalModel, vn::kMaxNodes},
    };
    for (const auto& c : cases) {
        c.build(engine);
        ASSERT_EQ(model.ResGeometry.iNumNodes, c.nodes) << c.name;
        const std::vector<std::string> violations = Check();
        EXPECT_TRUE(violations.empty()) << c.name << Joined(violations);
    }
}

TEST_F(ModelInvariantsTest, TheExamplePageIsSound)
{
    engine.InitialiseReservoir();
    // The region count of 4 confirms that the page was read, before the checker's verdict is
    // taken.
    ASSERT_TRUE(ReadExamplePage());
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, 4);
    const std::vector<std::string> violations = Check();
    EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// Each case rebuilds the crossed square, confirms that it is sound, and applies one corruption.
// The case then passes only if the exact message appears among the violations, so other messages
// reported alongside it do not matter. Node and region ids are one-based: node row 3 expects id 4,
// and region row 2 expects id 3.
TEST_F(ModelInvariantsTest, EachSeededFaultIsNamed)
{
    const struct {
        const char* fault;
        void (*corrupt)(VNResData&, CReservoirData&);
        const char* message;
    } cases[] = {
        {"wrong node id", [](VNResData& m, CReservoirData&) { m.ResGeometry.Area[3].id = 7; },
         "node 3: id 7, expected 4"},
        {"internal node before an outline node",
         [](VNResData& m, CReservoirData&) {
             // Turning outline node 2 into an internal node leaves outline node 3 after it. The
             // internal count is raised to 2 so that the count check does not fire instead.
             m.ResGeometry.Area[2].iType = 1;
             m.ResGeometry.iNumInternalNodes = 2;
         },
         "node 3: outline node after internal node 2"},
        {"node of no type", [](VNResData& m, CReservoirData&) { m.ResGeometry.Area[4].iType = 0; },
         "node 4: type 0, neither outline (2) nor internal (1)"},
        {"internal node count",
         [](VNResData& m, CReservoirData&) { m.ResGeometry.iNumInternalNodes = 0; },
         "iNumInternalNodes is 0, expected 1"},
        {"stale row beyond the nodes",
         [](VNResData& m, CReservoirData&) {
             // Row 12 lies beyond the nine nodes but is given an outline type and the id it would
             // have (index + 1), so the only fault is the uncleared row.
             m.ResGeometry.Area[12].iType = 2;
             m.ResGeometry.Area[12].id = 13;
         },
         "node row 12 beyond the 9 nodes is not cleared (type 2, id 13)"},
        {"reversed vertex list",
         [](VNResData& m, CReservoirData&) {
             // Reversing the first four vertices turns 0,1,8,7 into 7,8,1,0, which runs against
             // the outline.
             std::reverse(m.ReservoirAreal.Regions[0].Nodes.begin(),
                          m.ReservoirAreal.Regions[0].Nodes.begin() + 4);
         },
         "region 0 runs against the outline's direction"},
        {"outline edge in no region",
         [](VNResData& m, CReservoirData&) {
             // Region 0 becomes 1,8,7 and no longer reaches node 0, so outline edge 0->1 falls
             // into no region.
             m.ReservoirAreal.Regions[0].Nodes[0] = 1;
             m.ReservoirAreal.Regions[0].Nodes[1] = 8;
             m.ReservoirAreal.Regions[0].Nodes[2] = 7;
             m.ReservoirAreal.Regions[0].iNumNodes = 3;
         },
         "outline edge 0->1 is in no region"},
        {"outline edge in two regions",
         [](VNResData& m, CReservoirData&) {
             // Region 1 takes region 0's vertices, so edge 0->1 appears in both regions.
             RESERVOIR_REGION& r1 = m.ReservoirAreal.Regions[1];
             r1.Nodes = m.ReservoirAreal.Regions[0].Nodes;
             r1.iNumNodes = 4;
         },
         "outline edge 0->1 is in regions 0 and 1"},
        {"line missing from one side",
         [](VNResData& m, CReservoirData&) {
             RESERVOIR_REGION& r3 = m.ReservoirAreal.Regions[3];
             r3.Nodes[1] = 5;
             r3.Nodes[2] = 6;
             r3.iNumNodes = 3;
         },
         "line 2 (7->8): edge 7->8 is in no region"},
        {"edge that is no line",
         [](VNResData& m, CReservoirData&) { m.ResGeometry.ArealConfig.Lines[0].pt1 = 0; },
         "region 0: edge 1->8 is neither an outline edge in the outline's direction nor an "
         "internal line"},
        {"node twice in a region",
         [](VNResData& m, CReservoirData&) {
             // The vertex list becomes 0,1,8,7,8,1 with six vertices, and vertex 5 names node 1
             // again.
             RESERVOIR_REGION& r0 = m.ReservoirAreal.Regions[0];
             r0.Nodes[4] = 8;
             r0.Nodes[5] = 1;
             r0.iNumNodes = 6;
         },
         "region 0: vertex 5 repeats node 1 of vertex 1"},
        {"vertex beyond the nodes",
         [](VNResData& m, CReservoirData&) { m.ReservoirAreal.Regions[2].Nodes[3] = 1200; },
         "region 2: vertex 3 names node 1200, beyond the 9 nodes and 1 control points"},
        {"negative vertex",
         [](VNResData& m, CReservoirData&) { m.ReservoirAreal.Regions[2].Nodes[0] = -1; },
         "region 2: vertex 0 names node -1"},
        {"line end beyond the nodes",
         [](VNResData& m, CReservoirData&) { m.ResGeometry.ArealConfig.Lines[1].pt2 = 1200; },
         "line 1: end node 1200 beyond the 9 nodes"},
        {"line from a node to itself",
         [](VNResData& m, CReservoirData&) { m.ResGeometry.ArealConfig.Lines[1].pt2 = 8; },
         "line 1 joins node 8 to itself"},
        {"control point vertex left out",
         [](VNResData& m, CReservoirData&) {
             RESERVOIR_REGION& r2 = m.ReservoirAreal.Regions[2];
             r2.Nodes = {8, 3, 4, 5};
             r2.iNumNodes = 4;
         },
         "region 2: edge 8->3 does not carry exactly the control points of line 3 in order"},
        {"control point vertex on another line",
         [](VNResData& m, CReservoirData&) {
             RESERVOIR_REGION& r0 = m.ReservoirAreal.Regions[0];
             r0.Nodes = {0, 1, 9, 8, 7};
             r0.iNumNodes = 5;
         },
         "region 0: edge 1->8 does not carry exactly the control points of line 0 in order"},
        {"control points out of order",
         [](VNResData& m, CReservoirData&) {
             // A control value of 1.5 no longer lies between the point before it and node 3.
             m.ResGeometry.ArealConfig.Lines[3].ControlPoints[0].z = 1.5;
         },
         "line 3: control point 0 does not lie beyond the point before it and before node 3"},
        {"too many control points",
         [](VNResData& m, CReservoirData&) {
             // Eleven control points exceeds the allowed range of 0 .. 10.
             m.ResGeometry.ArealConfig.Lines[0].iNumControlPoints = 11;
         },
         "line 0: 11 control points, outside 0 .. 10"},
        {"line in the same region both ways",
         [](VNResData& m, CReservoirData&) {
             RESERVOIR_REGION& r0 = m.ReservoirAreal.Regions[0];
             r0.Nodes = {0, 1, 8, 1, 7};
             r0.iNumNodes = 5;
         },
         "line 0 (1->8) runs both ways in region 0"},
        {"two lines between the same nodes",
         [](VNResData& m, CReservoirData&) { AddLine(m, 8, 1); },
         "lines 0 and 4 both join nodes 8 and 1"},
        {"crossing lines", [](VNResData& m, CReservoirData&) { AddLine(m, 0, 3); },
         "lines 0 and 4 cross"},
        {"wrong region id",
         [](VNResData& m, CReservoirData&) { m.ReservoirAreal.Regions[2].id = 7; },
         "region 2: id 7, expected 3"},
        {"radial zone count",
         [](VNResData& m, CReservoirData&) { m.ResGeometry.iNumRadialRegions = 3; },
         "iNumRadialRegions is 3, expected 1 or 2"},
        {"no material column",
         [](VNResData& m, CReservoirData&) { m.MaterialProperties.Regional.Allocate(3); },
         "region 3: no material column (the table has 3 columns)"},
        {"no material table",
         [](VNResData& m, CReservoirData&) { m.MaterialProperties.Regional.Drop(); },
         "region 0: no material column (the table has 0 columns)"},
        {"too many regions",
         [](VNResData& m, CReservoirData&) { m.ReservoirAreal.iNumRegions = 100; },
         "iNumRegions is 100, outside 0 .. 99"},
        {"too many nodes", [](VNResData& m, CReservoirData&) { m.ResGeometry.iNumNodes = 1001; },
         "iNumNodes is 1001, outside 0 .. 1000"},
        {"too many vertices",
         [](VNResData& m, CReservoirData&) { m.ReservoirAreal.Regions[0].iNumNodes = 1011; },
         "region 0: 1011 vertices, outside 0 .. 1010"},
        {"too few nodes in a region",
         [](VNResData& m, CReservoirData&) { m.ReservoirAreal.Regions[0].iNumNodes = 2; },
         "region 0: only 2 nodes in its vertex list"},
        {"line count beyond the table",
         [](VNResData& m, CReservoirData&) { m.ResGeometry.ArealConfig.iNoLines = 401; },
         "iNoLines is 401, outside the line table's 400 rows"},
        {"line table smaller than its capacity",
         [](VNResData&, CReservoirData& rt) { rt.iCurrentMaxLines = 800; },
         "the line table: 400 rows, iCurrentMaxLines is 800"},
        {"control-point counts out of step",
         [](VNResData&, CReservoirData& rt) { rt.iNumControlPoints.resize(300); },
         "the control-point counts: 300 rows, iCurrentMaxLines is 400"},
        {"no-flow rows out of step", [](VNResData&, CReservoirData& rt) { rt.NoFlowCPs.clear(); },
         "the no-flow rows: 0 rows, iCurrentMaxLines is 400"},
        {"region table smaller than its capacity",
         [](VNResData&, CReservoirData& rt) { rt.iCurrentMaxRegions = 200; },
         "the region table: 100 rows, iCurrentMaxRegions is 200"},
        {"lines in an open outline",
         [](VNResData& m, CReservoirData&) { m.ResGeometry.bDrawn = false; },
         "the outline is open but the model has 4 internal lines"},
    };
    // The soundness check before corrupting makes sure that any reported message comes from the
    // corruption. The streamed Joined(Check()) only runs when the assertion fails.
    for (const auto& c : cases) {
        BuildCrossedSquare(engine);
        ASSERT_TRUE(Check().empty()) << c.fault << Joined(Check());
        c.corrupt(model, rt);
        const std::vector<std::string> violations = Check();
        const bool named = std::any_of(violations.begin(), violations.end(),
                                       [&](const std::string& v) { return v == c.message; });
        EXPECT_TRUE(named) << c.fault << ": expected \"" << c.message << "\" among"
                           << Joined(violations);
        // The next model is built on a whole material table again.
        model.MaterialProperties.Regional.Allocate(vn::kMaxRegions);
    }
}

// These models differ from the crossed square, so each case names its own builder. Its corruption
// touches only the model.
TEST_F(ModelInvariantsTest, FaultsOfSmallerModelsAreNamed)
{
    const struct {
        const char* fault;
        void (*build)(C2DCalculation&);
        void (*corrupt)(VNResData&);
        const char* message;
    } cases[] = {
        {"open outline out of order", BuildOpenOutline,
         [](VNResData& m) {
             // Swapping the first two vertices turns the open outline's list 0,1,2 into 1,0,2.
             std::swap(m.ReservoirAreal.Regions[0].Nodes[0], m.ReservoirAreal.Regions[0].Nodes[1]);
         },
         "region 0 of the open outline does not list outline nodes 0 .. 2 in order"},
        {"open outline with two regions", BuildOpenOutline,
         [](VNResData& m) {
             SetRegions(m, {{0, 1, 2}, {0, 1, 2}});
         },
         "the outline is open but the model has 2 regions"},
        {"closed outline of two nodes", BuildOpenOutline,
         [](VNResData& m) {
             // The model is cut to two nodes and row 2 is reset, then the outline is closed with a
             // two-vertex region.
             m.ResGeometry.iNumNodes = 2;
             m.ResGeometry.Area[2] = NODE{};
             m.ResGeometry.Area[2].id = -1;
             SetRegions(m, {{0, 1}});
             m.ResGeometry.bDrawn = true;
         },
         "the outline is closed with only 2 outline nodes"},
        {"closed outline without a region", BuildSplitSquare,
         [](VNResData& m) {
             // Removing every region and line leaves the closed split square with nothing inside
             // it.
             m.ReservoirAreal.iNumRegions = 0;
             m.ResGeometry.ArealConfig.iNoLines = 0;
         },
         "the outline is closed but the model has no region"},
        {"region of no area", BuildSplitSquare,
         [](VNResData& m) {
             // Node 4 moved onto the bottom side: region 0 is a flat line.
             m.ResGeometry.Area[4].y = 0.0;
             // With nodes 4 and 5 moved onto y = 0, region 0 (0,1,4,5) has all four vertices on
             // the bottom side.
             m.ResGeometry.Area[5].y = 0.0;
         },
         "region 0 has no area"},
    };
    for (const auto& c : cases) {
        c.build(engine);
        ASSERT_TRUE(Check().empty()) << c.fault << Joined(Check());
        c.corrupt(model);
        const std::vector<std::string> violations = Check();
        const bool named = std::any_of(violations.begin(), violations.end(),
                                       [&](const std::string& v) { return v == c.message; });
        EXPECT_TRUE(named) << c.fault << ": expected \"" << c.message << "\" among"
                           << Joined(violations);
    }
}

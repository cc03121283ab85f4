// Editing scripts: what each line does to the model, the refused line and
// the unreadable one.
#include "EditingFixture.h"
#include "ExamplePage.h"
#include "session/EditScript.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Adds two helpers to EditingFixture, whose engine, model and Violations() the tests use directly.
class EditScriptTest : public EditingFixture {
  protected:
    void LoadExamplePage()
    {
        ASSERT_TRUE(ReadExamplePage());
        // The view is fitted to the loaded page and painted once before any script runs against
        // it.
        engine.objView.ZoomExtents();
        engine.objView.DoPaint();
    }

    // Reads a file below VN_SOURCE_DIR into a string. A file that cannot be opened gives an empty
    // string, not an error.
    static std::string ReadFile(const std::string& relative)
    {
        std::ifstream file(std::filesystem::path(VN_SOURCE_DIR) / relative);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// The counts checked after the run are absolute. They depend on both the example page and the
// script file: 4 regions before and 4 after, because one split adds a region and one merge removes
// one.
TEST_F(EditScriptTest, TheExampleScriptSplitsARegionAndMergesTwo)
{
    LoadExamplePage();
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, 4);
    const vn::EditScriptResult result =
        vn::RunEditScript(engine, ReadFile("examples/scripts/split-and-merge.vnedit"));
    // kApplied means every line ran. Streaming result.reason shows the refusal text when that is
    // not the case.
    ASSERT_EQ(result.code, vn::EditScriptResult::kApplied) << result.reason;
    EXPECT_EQ(result.operations, 5);
    // Two new nodes and a new region; the west line gone with its region.
    EXPECT_EQ(model.ResGeometry.iNumNodes, 11);
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, 4);
    EXPECT_EQ(model.ResGeometry.ArealConfig.iNoLines, 5);
    // The example page has control points on its lines (see the last check of the refusal test),
    // so the script must clear them. This loop checks that none remain.
    for (int l = 0; l < model.ResGeometry.ArealConfig.iNoLines; ++l)
        EXPECT_EQ(model.ResGeometry.ArealConfig.Lines[l].iNumControlPoints, 0);
    EXPECT_EQ(Violations(), "");
}

TEST_F(EditScriptTest, AnEmptyModelIsDrawnSplitAndMergedAgain)
{
    const vn::EditScriptResult result = vn::RunEditScript(engine, R"(
        # a square, halved, one corner taken off, halves merged
        outline 0 0 1000 0 1000 1000 0 1000
        stroke 500 -100 500 1100   # halves
        delete-node 0
        delete-line 0 1
    )");
    ASSERT_EQ(result.code, vn::EditScriptResult::kApplied) << result.reason;
    EXPECT_EQ(result.operations, 4);
    ASSERT_EQ(model.ReservoirAreal.iNumRegions, 1);
    EXPECT_EQ(model.ResGeometry.iNumNodes, 5);
    EXPECT_EQ(model.ResGeometry.ArealConfig.iNoLines, 0);
    // Once the corner at (0,0) is gone, the first node left is expected at x 500, on the stroke.
    EXPECT_EQ(model.ResGeometry.Area[0].x, 500.0);
    EXPECT_EQ(Violations(), "");
}

// Each script line is its own undo step, not each script. Two undos after the corner deletion go
// back past the stroke to the plain square: 1 region and 4 nodes.
TEST_F(EditScriptTest, UndoAndRedoWalkBackAndForthOverTheEdits)
{
    // EXPECT rather than ASSERT: a refused step is reported with its script and the test goes on.
    const auto run = [this](const char* script) {
        const vn::EditScriptResult result = vn::RunEditScript(engine, script);
        EXPECT_EQ(result.code, vn::EditScriptResult::kApplied) << script << ": " << result.reason;
    };
    run("outline 0 0 1000 0 1000 1000 0 1000\nstroke 500 -100 500 1100");
    // Snapshots are full copies made with VNResData's copy constructor. After undo and redo they
    // are compared with operator==.
    const auto halves = std::make_unique<VNResData>(model);
    run("delete-node 0");
    const auto cornerless = std::make_unique<VNResData>(model);

    run("undo");
    EXPECT_TRUE(model == *halves);
    run("redo");
    EXPECT_TRUE(model == *cornerless);
    run("undo\nundo");
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, 1);
    EXPECT_EQ(model.ResGeometry.iNumNodes, 4);
    EXPECT_EQ(Violations(), "");
}

TEST_F(EditScriptTest, ARefusedLineStopsTheScriptAndSaysWhy)
{
    const struct {
        const char* script;
        int line;
        std::string reason;
    } cases[] = {
        {"stroke 0 0 10 10", 1, "there is no closed outline to draw in"},
        {"outline 0 0 10 0 10 10\noutline 0 0 5 0 5 5", 2, "the model has an outline already"},
        {"outline 0 0 10 0 20 0", 1,
         "the points do not make a simple polygon of 3 to 1000 different corners"},
        {"outline 0 0 10 10 10 0 0 10", 1,
         "the points do not make a simple polygon of 3 to 1000 different corners"},
        {"outline 0 0 1000 0 0 1000\ndelete-node 3", 2,
         "there is no node 3 (the model has 3 nodes)"},
        {"outline 0 0 1000 0 0 1000\ndelete-node 0", 2, "the node cannot be deleted"},
        {"outline 0 0 1000 0 0 1000\ndelete-line 0 0", 2,
         "there is no line 0 (the model has 0 lines)"},
        {"outline 0 0 1000 0 1000 1000 0 1000\nstroke 500 -100 500 1100\ndelete-line 0 2", 3,
         "there is no region 2 (the model has 2 regions)"},
        {"outline 0 0 1000 0 1000 1000 0 1000\nstroke 200 200 300 300\nstroke 0 0 1 1", 2,
         "the stroke changes nothing: it must cross a region from edge to edge (or node) or "
         "cross one edge, without running along an edge, through another node or out of the "
         "region, and it cannot meet a line with control points"},
        {"undo", 1, "there is nothing to undo"},
        {"redo", 1, "there is nothing to redo"},
        {"outline 0 0 1000 0 0 1000\nundo", 2, "there is nothing to undo"},
        {"outline 0 0 1000 0 1000 1000 0 1000\nredo", 2, "there is nothing to redo"},
        {"outline 0 0 1000 0 1000 1000 0 1000\nstroke 500 -100 500 1100\nundo\nundo", 4,
         "there is nothing to undo"},
        {"outline 0 0 1000 0 1000 1000 0 1000\nstroke 500 -100 500 1100\n"
         "stroke -100 500 1100 500\nundo\nundo\nstroke -100 300 1100 300\nredo",
         7, "there is nothing to redo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Clearing the undo history along with the reservoir keeps an undo in one case from
        // reaching the edits of an earlier case.
        engine.InitialiseReservoir();
        engine.objUndo.Clear();
        const vn::EditScriptResult result = vn::RunEditScript(engine, c.script);
        EXPECT_EQ(result.code, vn::EditScriptResult::kRefused);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.reason, c.reason);
    }

    // On the example page every line still has control points somewhere.
    LoadExamplePage();
    // The refusal text here comes in the engine's own wording, not in the script's phrasing.
    const vn::EditScriptResult result = vn::RunEditScript(engine, "delete-line 2 0");
    EXPECT_EQ(result.code, vn::EditScriptResult::kRefused);
    EXPECT_EQ(result.reason, "Must delete control points before deleting regions.");
}

TEST_F(EditScriptTest, AnUnreadableLineStopsTheScriptBeforeAnythingRuns)
{
    const struct {
        const char* line;
        std::string reason;
    } cases[] = {
        {"strok 1 2 3 4", "unknown operation 'strok' (outline, stroke, delete-node, delete-line, "
                          "delete-control-points, undo, redo)"},
        {"undo 1", "undo takes no arguments"},
        {"redo x", "redo takes no arguments"},
        {"stroke 1 2 3", "stroke needs X1 Y1 X2 Y2"},
        {"stroke 1 2 3 4 5", "stroke needs X1 Y1 X2 Y2"},
        {"stroke 1 2 3 nan", "'nan' is not a number"},
        {"stroke 1,5 2 3 4", "'1,5' is not a number"},
        {"outline 0 0 1 0", "outline needs three or more X Y pairs"},
        {"outline 0 0 1 0 1 1 0", "outline needs three or more X Y pairs"},
        {"delete-node -1", "'-1' is not a number from 0"},
        {"delete-node 1.5", "'1.5' is not a number from 0"},
        {"delete-node", "delete-node needs one node number"},
        {"delete-line 0", "delete-line needs a line number and a region number"},
        {"delete-control-points", "delete-control-points needs a line number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        engine.InitialiseReservoir();
        const std::string script = std::string("outline 0 0 1000 0 0 1000\n# comment\n\n") + c.line;
        const vn::EditScriptResult result = vn::RunEditScript(engine, script);
        EXPECT_EQ(result.code, vn::EditScriptResult::kMalformed);
        EXPECT_EQ(result.line, 4);
        // text echoes the offending line exactly as it was written.
        EXPECT_EQ(result.text, c.line);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_EQ(model.ResGeometry.iNumNodes, 0) << "a line ran before the unreadable one";
    }
}

} // namespace

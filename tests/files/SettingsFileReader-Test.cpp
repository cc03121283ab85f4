// Reading settings files of every layout: the edge cases of the layouts, the
// map that has to be looked for, and what a read leaves behind.
#include "SettingsFileFixture.h"
#include "SmallSettingsFile.h"

namespace {
using Options = SmallSettingsFile::Options;

// Fixture whose helpers turn a SmallSettingsFile into the page's voronel.set and look at the model
// the reader leaves behind.
class SettingsFileReaderTest : public SettingsFileFixture {
  protected:
    // Writes the file's text as voronel.set in the page folder, then runs the real reader. The
    // reader's success flag is returned, so a test can assert it and still inspect whatever the
    // model was left holding.
    bool Read(const SmallSettingsFile& file)
    {
        WritePageFile("voronel.set", file.Text());
        return files().ReadVoronelIniFile();
    }
    // Read-only view of one node in the model's geometry table, by index, as the last read left
    // it.
    const NODE& Node(int i) const { return model().ResGeometry.Area[i]; }
};
} // namespace

TEST_F(SettingsFileReaderTest, OldestLayoutStartsWithTheNodeCountAndNegatesY)
{
    // A first line "12": the oldest layout, 12 nodes, Y stored growing south,
    // four flag lines per internal line.
    SmallSettingsFile file(
        Options{.layout = 1, .nodes = 12, .nodeFields = 10, .internalLine = true});
    // Guards the premise: if layout 1 ever produced more head lines, the checks below would be
    // testing a different layout.
    ASSERT_EQ(file.head, std::vector<std::string>{"12"});
    // The test expects these two lines back as Flags[0] false and Flags[1] true.
    file.lines[4] = "0";
    file.lines[5] = "1"; // the flag of the segment after the control point
    file.misc[1] = "1";  // internal regions in use
    file.misc[6] = "3";  // template control points
    ASSERT_TRUE(Read(file));
    EXPECT_EQ(rt().iVoronelVersion, 1);
    EXPECT_EQ(model().ResGeometry.iNumNodes, 12);
    EXPECT_DOUBLE_EQ(Node(3).y, 160.0);
    EXPECT_DOUBLE_EQ(Node(11).x, 1100.0);
    EXPECT_EQ(Node(11).iType, 2); // ten fields: an outline node
    EXPECT_DOUBLE_EQ(model().WellConfig.dYPosition, 60.0);
    const AREAL_LINE& line = model().ResGeometry.ArealConfig.Lines[0];
    EXPECT_DOUBLE_EQ(line.ControlPoints[0].y, 60.0);
    EXPECT_FALSE(line.Flags[0]);
    EXPECT_TRUE(line.Flags[1]);
    // Flags from index 4 up must stay false. A reader that took more than four flag lines would
    // shift every later section, and the checks after this loop would fail.
    for (int k = 4; k < vn::kSegmentFlags; ++k)
        EXPECT_FALSE(line.Flags[k]) << k;
    // The sections after the four flag lines are read in step.
    EXPECT_DOUBLE_EQ(model().MaterialProperties.Well[0].dMechSkin, 2.0);
    // Both values come from misc[1] and misc[6] set above, so the misc section was reached at the
    // right line.
    EXPECT_TRUE(rt().bUsingInternalRegions);
    EXPECT_EQ(rt().iNumTemplateControlPoints, 3);
    EXPECT_DOUBLE_EQ(rt().dMapMinY, -5000.0);
    EXPECT_TRUE(platform.messages.empty());
}

// Node lines with ten fields (no type) are taken by layout 2 and skipped by layout 3.
TEST_F(SettingsFileReaderTest, TenFieldNodeLinesByLayout)
{
    struct Case {
        int layout;
        bool taken;
    };
    // Layout 3 must skip the short line, and layout 2 must take it.
    for (const Case c : {Case{3, false}, Case{2, true}}) {
        SCOPED_TRACE(c.layout);
        // Resets the model so one case's preset node cannot leak into the next.
        FreshModel();
        SmallSettingsFile file(Options{.layout = c.layout});
        // Node 1 without its type field.
        file.geometry[2] = "7.000000000 -8.000000000 9.000000000 1 2 3.000000 4.000000 2 1 0";
        // The preset x of 77 and type 1 tell a skipped line from one read as zeros: they survive
        // only if the line was ignored.
        NODE& before = model().ResGeometry.Area[1];
        before.x = 77.0;
        before.iType = 1;
        ASSERT_TRUE(Read(file));
        if (c.taken) {
            EXPECT_DOUBLE_EQ(Node(1).x, 7.0);
            // The line holds -8, and the node gets 8, so layout 2 also negates Y.
            EXPECT_DOUBLE_EQ(Node(1).y, 8.0);
            EXPECT_TRUE(Node(1).flow);
            EXPECT_EQ(Node(1).iType, 2);
        } else {
            EXPECT_DOUBLE_EQ(Node(1).x, 77.0);
            EXPECT_EQ(Node(1).iType, 1);
        }
        // Node 2 must read as usual whether or not node 1's line was taken, so a skipped line
        // shifts nothing.
        EXPECT_DOUBLE_EQ(Node(2).x, 200.0); // the next line is read as usual
    }
    EXPECT_TRUE(platform.messages.empty());
}

// The active-flag line ends in a blank that must not count as a further flag. The three flags land
// from column radial-1 on: for radial 1 that is columns 0, 1 and 2, and for radial 2 it is columns
// 1, 2 and 3.
TEST_F(SettingsFileReaderTest, ActiveFlagLineWithItsTrailingBlank)
{
    for (int radial : {1, 2}) {
        SCOPED_TRACE(radial);
        FreshModel();
        SmallSettingsFile file(Options{.radial = radial, .regions = 3});
        file.active[0] = "1 0 1 ";
        ASSERT_TRUE(Read(file));
        const auto& regional = model().MaterialProperties.Regional;
        EXPECT_TRUE(regional(0, radial - 1).bActive);
        EXPECT_FALSE(regional(0, radial).bActive);
        EXPECT_TRUE(regional(0, radial + 1).bActive);
    }
}

// Only the text "1" sets a flag. In row 0, "x" and the missing third field both clear their
// columns. The empty line for row 1 leaves the row as it was: column 0 keeps its value and column
// 1 keeps the false preset here.
TEST_F(SettingsFileReaderTest, ActiveFlagsTakeOnlyAnExactOne)
{
    SmallSettingsFile file(Options{.subLayers = 2, .regions = 3});
    file.active[0] = "1 x"; // unknown text and a missing field clear
    file.active[1] = "";    // an empty line leaves the flags
    model().MaterialProperties.Regional(1, 1).bActive = false;
    ASSERT_TRUE(Read(file));
    const auto& regional = model().MaterialProperties.Regional;
    EXPECT_TRUE(regional(0, 0).bActive);
    EXPECT_FALSE(regional(0, 1).bActive);
    EXPECT_FALSE(regional(0, 2).bActive);
    EXPECT_TRUE(regional(1, 0).bActive);
    EXPECT_FALSE(regional(1, 1).bActive);
}

// The file ends right after the two coincident-node pairs. The refinement, well-region and
// internal-node items are absent, so their presets must survive, and the read still counts as
// complete.
TEST_F(SettingsFileReaderTest, FileEndingAfterTheCoincidentNodeMapKeepsTheLastItems)
{
    SmallSettingsFile file(Options{.nodes = 4, .subLayers = 2, .regions = 2});
    file.misc.back() = "2";
    file.misc.push_back("5 1");
    file.misc.push_back("6 2");
    file.tail.clear();
    engine().objLayers.bVerticalMeshRefinement[1] = true;
    rt().iWellRegion = 1;
    model().ResGeometry.iNumInternalNodes = 1;
    ASSERT_TRUE(Read(file));
    EXPECT_TRUE(engine().objLayers.bVerticalMeshRefinement[1]);
    EXPECT_EQ(rt().iWellRegion, 1);
    EXPECT_EQ(model().ResGeometry.iNumInternalNodes, 1);
    // misc.back() gave the count 2, and the second pushed pair "6 2" is entry 1.
    ASSERT_EQ(rt().iEliminatedNodes, 2);
    EXPECT_EQ(rt().EliminatedNodes[1], (std::array<int32_t, 2>{6, 2}));
    EXPECT_TRUE(rt().bVoronelDataValid);
}

// A refinement line is taken only with exactly one field per sub-layer. "1 0" has two of three
// fields and is ignored. Leading and trailing blanks add no fields, so "  0 0 1  " has three.
TEST_F(SettingsFileReaderTest, RefinementLineOfTheWrongLengthIsIgnored)
{
    struct Case {
        const char* line;
        std::array<bool, 3> expected;
    };
    for (const Case c : {Case{"1 0", {false, true, false}}, Case{"1 0 1 ", {true, false, true}},
                         Case{"  0 0 1  ", {false, false, true}}}) {
        SCOPED_TRACE(c.line);
        FreshModel();
        SmallSettingsFile file(Options{.subLayers = 3});
        file.tail = {c.line, "0", "2"};
        // Clearing the array and then setting only [1] makes an ignored line show as {false, true,
        // false}.
        engine().objLayers.bVerticalMeshRefinement = {};
        engine().objLayers.bVerticalMeshRefinement[1] = true;
        ASSERT_TRUE(Read(file));
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(engine().objLayers.bVerticalMeshRefinement[s], c.expected[s]) << s;
        // The items after the refinement line are read either way.
        EXPECT_EQ(model().ResGeometry.iNumInternalNodes, 2);
    }
}

// Node counts above the limit or below zero make the read fail without a message. Nodes, internal
// nodes, lines and regions are all zeroed, and the file is first copied to voronel.set.unreadable.
TEST_F(SettingsFileReaderTest, NodeCountBeyondTheLimitLoadsNothingSilently)
{
    for (const char* count : {"1001", "-1"}) {
        SCOPED_TRACE(count);
        FreshModel();
        SmallSettingsFile file(Options{});
        file.head[1] = count;
        // Nonzero presets, so the zero checks below show that the failed read reset them.
        model().ResGeometry.iNumNodes = 3;
        model().ResGeometry.iNumInternalNodes = 1;
        model().ResGeometry.ArealConfig.iNoLines = 1;
        model().ReservoirAreal.iNumRegions = 1;
        EXPECT_FALSE(Read(file));
        EXPECT_EQ(model().ResGeometry.iNumNodes, 0);
        EXPECT_EQ(model().ResGeometry.iNumInternalNodes, 0);
        EXPECT_EQ(model().ResGeometry.ArealConfig.iNoLines, 0);
        EXPECT_EQ(model().ReservoirAreal.iNumRegions, 0);
        EXPECT_FALSE(rt().bVoronelDataValid);
        // Nothing is said, but the file is kept before anything replaces it.
        EXPECT_TRUE(platform.messages.empty());
        // The copy must match the written text byte for byte.
        EXPECT_EQ(ReadPageFile("voronel.set.unreadable"), file.Text());
    }
}

TEST_F(SettingsFileReaderTest, OldestLayoutLimitsAreItsOwn)
{
    // Layout 1 held at most 28 nodes.
    SmallSettingsFile file(Options{.layout = 1, .nodes = 29});
    // 29 is one past the layout-1 limit, so this count is refused just as the larger one is in
    // later layouts.
    EXPECT_FALSE(Read(file));
    EXPECT_EQ(model().ResGeometry.iNumNodes, 0);
    EXPECT_TRUE(platform.messages.empty());
}

// No voronel.set is written at all.
TEST_F(SettingsFileReaderTest, MissingFileResetsNodesLinesAndRegions)
{
    VORONEL_GEOMETRY& g = model().ResGeometry;
    g.iNumNodes = 5;
    g.iNumInternalNodes = 1;
    g.ArealConfig.iNoLines = 2;
    model().ReservoirAreal.iNumRegions = 3;
    // The counts are reset and nothing is said. No .unreadable copy appears, since there is no
    // file to keep.
    EXPECT_FALSE(files().ReadVoronelIniFile());
    EXPECT_EQ(g.iNumNodes, 0);
    EXPECT_EQ(g.iNumInternalNodes, 0);
    EXPECT_EQ(g.ArealConfig.iNoLines, 0);
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 0);
    EXPECT_FALSE(rt().bVoronelDataValid);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(PageFileExists("voronel.set.unreadable"));
}

TEST_F(SettingsFileReaderTest, CompleteReadMarksTheModelValidAndLeavesTheElevation)
{
    // Presets opposite to what a complete read leaves, so each expectation below shows a change
    // made by the read.
    rt().bElevation = true;
    rt().bVoronelDataValid = false;
    ASSERT_TRUE(Read(SmallSettingsFile(Options{})));
    EXPECT_FALSE(rt().bElevation);
    EXPECT_TRUE(rt().bVoronelDataInit);
    EXPECT_TRUE(rt().bVoronelDataValid);
    // The view fits the nodes read (x 0..300, y 10..160, the well inside).
    EXPECT_DOUBLE_EQ(rt().dXMin, 0.0);
    EXPECT_DOUBLE_EQ(rt().dXMax, 300.0);
    EXPECT_DOUBLE_EQ(rt().dYMax, 160.0);
    EXPECT_FALSE(PageFileExists("voronel.set.unreadable"));
}

// When reading stops at the topology, region 0 is still the fallback. It lists every node in
// order, 0 to 4, and the failure raises exactly one message.
TEST_F(SettingsFileReaderTest, FallbackRegionHoldsEveryNodeUntilTheTopologyIsRead)
{
    SmallSettingsFile file(Options{.nodes = 5, .radial = 2});
    // The topology cannot be read: the region list stays the fallback one.
    file.topology = {"2", "5", "0 1 2"};
    EXPECT_FALSE(Read(file));
    ASSERT_EQ(platform.messages.size(), 1u);
    const RESERVOIR_REGION& region = model().ReservoirAreal.Regions[0];
    EXPECT_EQ(region.iNumNodes, 5);
    EXPECT_EQ(region.id, 2);
    EXPECT_EQ(region.Nodes[4], 4);
}

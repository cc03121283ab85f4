// Templates: the writer byte for byte, the round trip of a model with every
// section, and the reader's handling of the cases a template file may bring.
#include "TemplateFileFixture.h"

#include <algorithm>
#include <filesystem>

namespace {
// The exact text every failed read shows; ExpectReadError compares against it.
constexpr const char* kReadError = "An error occured while reading template file.";

class TemplateFileTest : public TemplateFileFixture {
  protected:
    // The read error, once, with its caption and icon.
    void ExpectReadError()
    {
        // ASSERT returns from this helper only, so a message count other than one skips the field
        // checks while the test goes on.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, kReadError);
        EXPECT_EQ(platform.messages[0].caption, "Error");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    }
};

// Compares with a stored reference file, so any change to the writer's output, down to spacing or
// line ends, fails here.
TEST_F(TemplateFileTest, SmallModelIsWrittenByteForByte)
{
    BuildSimpleTemplateModel();
    EXPECT_EQ(files().TemplateText(),
              ReadWholeFile(SourcePath("tests/files/templates/SimpleModel.wtl")));
}

// Saving without the dialog writes exactly TemplateText, leaves the hand-set top plane as it was,
// and shows no message.
TEST_F(TemplateFileTest, SaveWritesTheFileAndLeavesThePlanes)
{
    BuildSimpleTemplateModel();
    const std::filesystem::path file = page / "small.wtl";
    ASSERT_TRUE(files().SaveTemplateFile(false, file.string()));
    EXPECT_EQ(ReadWholeFile(file), files().TemplateText());
    EXPECT_EQ(model().IFPlanes[0], (PLANE{0.5, 0.25, 1.0, -4000.0}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TemplateFileTest, SaveDialogStartsInTheTemplateFolderAndAddsTheExtension)
{
    BuildSimpleTemplateModel();
    // The expected data folder lies under XDG_DATA_HOME, so pointing it at the test folder keeps
    // the created folders inside it.
    setenv("XDG_DATA_HOME", page.c_str(), 1);
    const std::filesystem::path chosen = page / "chosen";
    platform.saveFileAnswers.push_back(chosen.string());
    ASSERT_TRUE(files().SaveTemplateFile(true));
    EXPECT_TRUE(std::filesystem::is_directory(page / "Korvane/Welltide/data"));
    // The answer "chosen" had no extension, so the save adds ".wtl".
    EXPECT_TRUE(std::filesystem::exists(page / "chosen.wtl"));
    // Cancel writes nothing.
    EXPECT_FALSE(files().SaveTemplateFile(true));
    // Cleared so that later tests see the environment without it.
    unsetenv("XDG_DATA_HOME");
}

TEST_F(TemplateFileTest, FailedSaveReportsAndKeepsNoPartialFile)
{
    BuildSimpleTemplateModel();
    // A folder stands where the file would go.
    std::filesystem::create_directories(page / "taken.wtl");
    EXPECT_FALSE(files().SaveTemplateFile(false, (page / "taken.wtl").string()));
    ASSERT_EQ(platform.messages.size(), 1u);
    // rfind from position 0 matches only at the start, so this checks that the message begins with
    // the save error and allows any reason after it.
    EXPECT_EQ(platform.messages[0].text.rfind("An error occurred while saving template file.", 0),
              0u);
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    // The directory is still there, so the failed save removed nothing in its place.
    EXPECT_TRUE(std::filesystem::is_directory(page / "taken.wtl"));
}

TEST_F(TemplateFileTest, SavesWithoutAnOutlineOrAFileNameAreRefusedWithTheirReason)
{
    struct Case {
        const char* what;
        bool drawn;
        int nodes;
        const char* file;
        const char* reason;
    };
    // An open outline and a two-node outline both give this one reason.
    const char* const kNoOutline = "the model has no closed outline of three or more nodes";
    for (const Case c : {Case{"open outline", false, 4, "open.wtl", kNoOutline},
                         {"two nodes", true, 2, "two.wtl", kNoOutline},
                         {"no file name", true, 4, "", "no file name was given"}}) {
        SCOPED_TRACE(c.what);
        BuildSimpleTemplateModel();
        model().ResGeometry.bDrawn = c.drawn;
        model().ResGeometry.iNumNodes = c.nodes;
        platform.messages.clear();
        // An empty case file gives an empty path rather than the test folder itself, which page /
        // "" would give.
        const std::string file = *c.file == '\0' ? "" : (page / c.file).string();
        EXPECT_FALSE(files().SaveTemplateFile(false, file));
        ASSERT_EQ(platform.messages.size(), 1u);
        // The message is the save error, a newline, the path, ": " and the reason. With no file
        // name, the path part is empty.
        EXPECT_EQ(platform.messages[0].text,
                  "An error occurred while saving template file.\n" + file + ": " + c.reason);
        EXPECT_EQ(platform.messages[0].caption, "Error");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
        if (!file.empty()) {
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
    // Through the dialog, such a model is refused before the user picks a file.
    model().ResGeometry.bDrawn = false;
    platform.messages.clear();
    platform.saveFileAnswers.push_back((page / "picked.wtl").string());
    EXPECT_FALSE(files().SaveTemplateFile(true));
    // The queued answer is still there, so the dialog was never shown.
    EXPECT_EQ(platform.saveFileAnswers.size(), 1u);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(page / "picked.wtl"));
}

TEST_F(TemplateFileTest, ModelWithEverySectionComesBackAsWritten)
{
    BuildCompositeTemplateModel();
    // The last region inactive in one sub-layer: its flag is the one a
    // composite zone used to push off the line.
    model().MaterialProperties.Regional(2, 3).bActive = false;
    // Copies are taken before TextAndFreshModel so the checks compare with the values as written.
    // The refinement flags and coincident pairs are held outside the model.
    const VNResData before = model();
    const auto refinement = engine().objLayers.bVerticalMeshRefinement;
    const auto pairs = rt().EliminatedNodes;
    const std::string text = TextAndFreshModel();

    ASSERT_TRUE(files().ReadTemplateText(text, 1));
    EXPECT_TRUE(platform.messages.empty());
    const VORONEL_GEOMETRY& g = model().ResGeometry;
    ASSERT_EQ(g.iNumNodes, before.ResGeometry.iNumNodes);
    for (int i = 0; i < g.iNumNodes; ++i) {
        const NODE& was = before.ResGeometry.Area[i];
        const NODE& is = g.Area[i];
        EXPECT_EQ(is.x, was.x);
        EXPECT_EQ(is.y, was.y);
        EXPECT_EQ(is.z, was.z);
        EXPECT_EQ(is.thickness, was.thickness);
        EXPECT_EQ(is.selected, was.selected);
        EXPECT_EQ(is.iType, was.iType);
        EXPECT_EQ(is.flow, was.flow);
        // Ids are renumbered 1 to N in file order, whatever was written.
        EXPECT_EQ(is.id, i + 1);
    }
    ASSERT_EQ(model().ReservoirAreal.iNumRegions, 3);
    for (int r = 0; r < 3; ++r) {
        const RESERVOIR_REGION& was = before.ReservoirAreal.Regions[r];
        const RESERVOIR_REGION& is = model().ReservoirAreal.Regions[r];
        ASSERT_EQ(is.iNumNodes, was.iNumNodes);
        EXPECT_TRUE(
            std::equal(is.Nodes.begin(), is.Nodes.begin() + is.iNumNodes, was.Nodes.begin()));
        // With the composite zone the id is the material index + 1.
        EXPECT_EQ(is.id, r + 2);
    }
    ASSERT_EQ(g.ArealConfig.iNoLines, 2);
    for (int l = 0; l < 2; ++l) {
        const AREAL_LINE& was = before.ResGeometry.ArealConfig.Lines[l];
        const AREAL_LINE& is = g.ArealConfig.Lines[l];
        EXPECT_EQ(is.pt1, was.pt1);
        EXPECT_EQ(is.pt2, was.pt2);
        ASSERT_EQ(is.iNumControlPoints, was.iNumControlPoints);
        EXPECT_EQ(is.Flags, was.Flags);
        for (int k = 0; k < is.iNumControlPoints; ++k) {
            EXPECT_EQ(is.ControlPoints[k].x, was.ControlPoints[k].x);
            EXPECT_EQ(is.ControlPoints[k].y, was.ControlPoints[k].y);
            // Only control point z gets a tolerance; x and y must come back exactly.
            EXPECT_NEAR(is.ControlPoints[k].z, was.ControlPoints[k].z, 1e-12);
        }
    }
    EXPECT_TRUE(rt().bUsingInternalRegions);
    EXPECT_EQ(rt().iNumTemplateControlPoints, 1); // the last line's count
    EXPECT_EQ(rt().EliminatedNodes, pairs);
    // The read sets iFlip to 1.
    EXPECT_EQ(rt().iFlip, 1);

    const WELL_CONFIG& well = model().WellConfig;
    const WELL_CONFIG& wellWas = before.WellConfig;
    EXPECT_EQ(well.dWellBoreRadius, wellWas.dWellBoreRadius);
    EXPECT_EQ(well.dXPosition, wellWas.dXPosition);
    EXPECT_EQ(well.dYPosition, wellWas.dYPosition);
    EXPECT_EQ(well.dZPosition, wellWas.dZPosition);
    EXPECT_EQ(well.dDeviation, wellWas.dDeviation);
    // Orientation is expected as 0 rather than compared with the model written.
    EXPECT_EQ(well.iOrientation, 0);
    EXPECT_EQ(well.dAzimuth, wellWas.dAzimuth);
    EXPECT_EQ(well.dCompletionsOffset, wellWas.dCompletionsOffset);
    ASSERT_EQ(well.iNumPerforations, wellWas.iNumPerforations);
    for (int k = 0; k < well.iNumPerforations; ++k)
        EXPECT_EQ(well.perforations[k], wellWas.perforations[k]);

    ASSERT_EQ(g.iNumSubLayers, 3);
    EXPECT_EQ(g.iNumRadialRegions, 2);
    // Three sub-layers have four interface planes, 0 to 3.
    for (int p = 0; p <= 3; ++p) {
        EXPECT_NEAR(model().IFPlanes[p].a, before.IFPlanes[p].a, 1e-9);
        EXPECT_NEAR(model().IFPlanes[p].b, before.IFPlanes[p].b, 1e-9);
        EXPECT_NEAR(model().IFPlanes[p].c, before.IFPlanes[p].c, 1e-9);
        EXPECT_NEAR(model().IFPlanes[p].d, before.IFPlanes[p].d, 1e-6);
    }
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(g.dRegionWidths[s], before.ResGeometry.dRegionWidths[s]);
        const WELLBORE_MATERIAL_PROPS& w = model().MaterialProperties.Well[s];
        const WELLBORE_MATERIAL_PROPS& wWas = before.MaterialProperties.Well[s];
        EXPECT_EQ(w.dDamageRadius, wWas.dDamageRadius);
        // Without a damage radius, the mechanical skin comes back as zero; with one, it must
        // match.
        EXPECT_EQ(w.dMechSkin, wWas.dDamageRadius != 0.0 ? wWas.dMechSkin : 0.0);
        EXPECT_EQ(engine().objLayers.bVerticalMeshRefinement[s], refinement[s]);
        // Materials 0 to 3 cover every material column of each sub-layer. The region ids 2 to 4
        // checked above are indices 1 to 3 plus one.
        for (int m = 0; m < 4; ++m) {
            const REGIONAL_MATERIAL_PROPS& is = model().MaterialProperties.Regional(s, m);
            const REGIONAL_MATERIAL_PROPS& was = before.MaterialProperties.Regional(s, m);
            EXPECT_EQ(is, was) << "sub-layer " << s << " material " << m;
        }
    }
    // Both inactive flags survive: the one set above and the one at sub-layer 1, material 2.
    EXPECT_FALSE(model().MaterialProperties.Regional(2, 3).bActive);
    EXPECT_FALSE(model().MaterialProperties.Regional(1, 2).bActive);
    EXPECT_EQ(g.bTopFlow, before.ResGeometry.bTopFlow);
    EXPECT_EQ(g.bBotFlow, before.ResGeometry.bBotFlow);
}

TEST_F(TemplateFileTest, ManyLayersAndTenControlPointsComeBack)
{
    BuildManyLayersModel(Context());
    PlanesFromSelectedNodes();
    const VNResData before = model();
    const std::string text = TextAndFreshModel();
    ASSERT_TRUE(files().ReadTemplateText(text, 1));
    // The largest sub-layer count and control point count the tables hold are read back in full.
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, vn::kMaxSubLayers);
    const AREAL_LINE& line = model().ResGeometry.ArealConfig.Lines[0];
    EXPECT_EQ(line.iNumControlPoints, vn::kMaxControlPoints);
    EXPECT_EQ(line.Flags, before.ResGeometry.ArealConfig.Lines[0].Flags);
    // The expected pattern is material 1 inactive in sub-layers 0, 3, 6 and so on, and active
    // elsewhere.
    for (int s = 0; s < vn::kMaxSubLayers; ++s)
        EXPECT_EQ(model().MaterialProperties.Regional(s, 1).bActive, s % 3 != 0) << s;
    // Writing the model read gives the same template again.
    EXPECT_EQ(files().TemplateText(), text);
}

TEST_F(TemplateFileTest, HorizontalWellIsSavedAt90AndSteepWellsComeBackHorizontal)
{
    struct Case {
        int orientation;
        double deviation;
        const char* line;
        int orientationRead;
        double deviationRead;
    };
    // An orientation of 1 is written as deviation 90. A deviation of 88 reads back as horizontal
    // with deviation 0, while 87 and below stay as written.
    const Case cases[] = {
        {1, 0.0, "90 0", 1, 0.0},
        {0, 88.0, "88 0", 1, 0.0},
        {0, 87.0, "87 0", 0, 87.0},
        {0, 30.5, "30.5 0", 0, 30.5},
    };
    for (const Case& c : cases) {
        FreshModel();
        BuildSimpleTemplateModel();
        model().WellConfig.iOrientation = c.orientation;
        model().WellConfig.dDeviation = c.deviation;
        const std::string text = TextAndFreshModel();
        // Searching with CR LF on both sides matches only a whole line.
        EXPECT_NE(text.find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos) << c.line;
        ASSERT_TRUE(files().ReadTemplateText(text, 1));
        EXPECT_EQ(model().WellConfig.iOrientation, c.orientationRead) << c.line;
        EXPECT_EQ(model().WellConfig.dDeviation, c.deviationRead) << c.line;
    }
}

TEST_F(TemplateFileTest, ViewExtentsContainEveryNode)
{
    struct Case {
        double x0, x1, y0, y1;
    };
    // The boxes lie left of the Y axis above and below the X axis, right of it across the X axis,
    // and at magnitudes near the largest double.
    const Case cases[] = {
        {-900.0, -100.0, 100.0, 700.0},
        {-900.0, -100.0, -700.0, -100.0},
        {100.0, 900.0, -50.0, 600.0},
        {-1e308, 1e308, -1e307, 1e307},
    };
    for (const Case& c : cases) {
        FreshModel();
        BuildSimpleTemplateModel();
        VORONEL_GEOMETRY& g = model().ResGeometry;
        // The four nodes are moved to three corners of the case's box and the middle of its y1
        // edge.
        const double xy[4][2] = {
            {c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {(c.x0 + c.x1) / 2, c.y1}};
        for (int i = 0; i < 4; ++i) {
            g.Area[i].x = xy[i][0];
            g.Area[i].y = xy[i][1];
        }
        const std::string text = TextAndFreshModel();
        ASSERT_TRUE(files().ReadTemplateText(text, 1));
        EXPECT_LE(rt().dXMin, c.x0);
        EXPECT_GE(rt().dXMax, c.x1);
        EXPECT_LE(rt().dYMin, c.y0);
        EXPECT_GE(rt().dYMax, c.y1);
        // Each distance must equal max minus min exactly.
        EXPECT_EQ(rt().dXDistance, rt().dXMax - rt().dXMin);
        EXPECT_EQ(rt().dYDistance, rt().dYMax - rt().dYMin);
    }
}

TEST_F(TemplateFileTest, CommentsAndEmptyLinesBetweenAnyLinesAreSkipped)
{
    BuildCompositeTemplateModel();
    const std::string text = TextAndFreshModel();
    std::string commented;
    for (const std::string& line : SplitLines(text))
        commented += "# a note\r\n\r\n" + line + "#\r\n";
    ASSERT_TRUE(files().ReadTemplateText(text, 1));
    const VNResData plain = model();
    FreshModel();
    ASSERT_TRUE(files().ReadTemplateText(commented, 1));
    // The whole model read from the commented text must equal the one read from the plain text.
    EXPECT_EQ(model(), plain);
}

TEST_F(TemplateFileTest, OutlineTurnSenseFollowsTheGeometry)
{
    // The simple model's outline (0,0), (0,-800), (600,0) turns
    // counter-clockwise; with its second and third node swapped, clockwise.
    struct Case {
        bool swapped;
        int direction;
    };
    for (const Case c : {Case{false, 2}, Case{true, 1}}) {
        FreshModel();
        BuildSimpleTemplateModel();
        if (c.swapped)
            std::swap(model().ResGeometry.Area[1], model().ResGeometry.Area[2]);
        const std::string text = TextAndFreshModel();
        ASSERT_TRUE(files().ReadTemplateText(text, 1));
        // The result is 2 for the counter-clockwise outline and 1 for the clockwise one, with one
        // internal node in both.
        EXPECT_EQ(model().ResGeometry.iDirection, c.direction);
        EXPECT_EQ(model().ResGeometry.iNumInternalNodes, 1);
    }
}

TEST_F(TemplateFileTest, MoreThanTenCoincidentPairsAreCutToTen)
{
    BuildSimpleTemplateModel();
    // Twelve pairs, two more than the writer keeps.
    for (int p = 0; p < 12; ++p)
        rt().EliminatedNodes.push_back({100 + p, 1});
    rt().iEliminatedNodes = 12;
    const std::string written = TextAndFreshModel();
    // The writer writes the count it wrote.
    EXPECT_NE(written.find("# For each pair, redundant node first then node to be used\r\n10\r\n"
                           "100 1\r\n"),
              std::string::npos);
    // No pair past the tenth is written.
    EXPECT_EQ(written.find("110 1"), std::string::npos);

    // A file that names twelve pairs: the first ten are used and the well
    // after them is read as the well.
    std::string twelve = ReplaceLine(written, "10", "12");
    // Two more pairs after the tenth make the file agree with its count of twelve.
    twelve = ReplaceLine(twelve, "109 1", "109 1\r\n110 1\r\n111 1");
    ASSERT_TRUE(files().ReadTemplateText(twelve, 1));
    // Only ten are kept, the tenth being 109 1.
    EXPECT_EQ(rt().iEliminatedNodes, 10);
    ASSERT_EQ(rt().EliminatedNodes.size(), 10u);
    EXPECT_EQ(rt().EliminatedNodes[9], (std::array<int32_t, 2>{109, 1}));
    EXPECT_EQ(model().WellConfig.dWellBoreRadius, 0.25);
}

TEST_F(TemplateFileTest, ActiveFlagLinesOfEveryWidthAreRead)
{
    // A composite zone and one region: two material columns. Files written
    // before the zone had its own flag give R flags, material by material.
    struct Case {
        const char* line;
        bool zone;
        bool region;
    };
    const Case cases[] = {
        {"1 0 ", true, false}, {"0 1 ", false, true}, {"0 ", false, true}, {"1 0", true, false}};
    for (const Case& c : cases) {
        FreshModel();
        BuildSimpleTemplateModel();
        // Two radial regions with both flags active make the writer's flag line "1 1 ", which each
        // case replaces.
        model().ResGeometry.iNumRadialRegions = 2;
        model().ResGeometry.dRegionWidths[0] = 40.0;
        model().MaterialProperties.Regional(0, 0).bActive = true;
        model().MaterialProperties.Regional(0, 1).bActive = true;
        const std::string text = ReplaceLine(TextAndFreshModel(), "1 1 ", c.line);
        ASSERT_TRUE(files().ReadTemplateText(text, 1)) << c.line;
        EXPECT_EQ(model().MaterialProperties.Regional(0, 0).bActive, c.zone) << c.line;
        EXPECT_EQ(model().MaterialProperties.Regional(0, 1).bActive, c.region) << c.line;
    }
}

TEST_F(TemplateFileTest, ValuesThatCannotBeReadGiveTheReadErrorAndTheInitialReservoir)
{
    BuildSimpleTemplateModel();
    const std::string text = TextAndFreshModel();
    struct Case {
        const char* what;
        const char* old;
        const char* line;
    };
    // Each case replaces one whole written line with one the reader must reject, from region lines
    // needing two blanks between numbers to counts beyond the tables.
    const Case cases[] = {
        {"single blanks in a region line", "1  1  2  3  -1", "1 1 2 3 -1"},
        {"a region of two nodes", "1  1  2  3  -1", "1  1  2  -1"},
        {"a region node beyond the nodes", "1  1  2  3  -1", "1  1  2  9  -1"},
        {"a region without its end", "1  1  2  3  -1", "1  1  2  3"},
        {"a node count beyond the table", "4", "1001"},
        {"text for the node count", "4", "four"},
        {"a region count beyond the table", "1", "100"},
        {"too few well position fields", "150 -200 4000", "150 -200"},
        {"an open interval count beyond the table", "0 0", "7 0"},
        {"a sub-layer count beyond the table", "# No of Layers\r\n1", "# No of Layers\r\n32"},
        {"too few property fields", "0.125 0.75 3.500000e-006 4500.25 180.5 1.25",
         "0.125 0.75 3.500000e-006"},
    };
    for (const Case& c : cases) {
        FreshModel();
        platform.messages.clear();
        std::string bad = text;
        const std::size_t at = bad.find("\r\n" + std::string(c.old) + "\r\n");
        ASSERT_NE(at, std::string::npos) << c.what;
        // at points at the CR LF before the line, so at + 2 is the line's first character.
        bad.replace(at + 2, std::string(c.old).size(), c.line);
        EXPECT_FALSE(files().ReadTemplateText(bad, 1)) << c.what;
        ExpectReadError();
        // A value that cannot be read leaves the initial reservoir: no nodes and no regions.
        EXPECT_EQ(model().ResGeometry.iNumNodes, 0) << c.what;
        EXPECT_EQ(model().ReservoirAreal.iNumRegions, 0) << c.what;
    }
    // The reason names the line of the file, comment lines counted.
    std::string bad = text;
    // The node count line "4" is turned into text.
    const std::size_t at = bad.find("\r\n4\r\n");
    ASSERT_NE(at, std::string::npos);
    bad.replace(at + 2, 1, "four");
    // Counting the '\n' characters before the line's start and adding 1 gives its 1-based number,
    // comment lines included.
    const auto line =
        std::count(bad.begin(), bad.begin() + static_cast<std::ptrdiff_t>(at) + 2, '\n') + 1;
    ASSERT_GT(line, 2);
    FreshModel();
    EXPECT_FALSE(files().ReadTemplateText(bad, 1));
    EXPECT_EQ(files().TemplateReadProblem(),
              "line " + std::to_string(line) + ": 'four' is not an integer");
}

TEST_F(TemplateFileTest, FileThatEndsEarlyLeavesTheModelAsItsPlaceInTheFileSays)
{
    BuildCompositeTemplateModel();
    const std::string text = TextAndFreshModel();
    struct Case {
        const char* endsAfter; // the file's last line
        int nodes;             // nodes the model holds afterwards
        int direction;         // its turn sense afterwards
    };
    // 7 is neither 1 nor 2, the turn senses the reader sets, so finding it afterwards shows the
    // turn sense was left alone.
    constexpr int kUntouched = 7;
    const Case cases[] = {
        // In a list, or before the region or line count: the initial reservoir.
        {"# Counter; (x, y) of each node\r\n6", 0, kUntouched},
        {"# Polygonal Regions", 0, kUntouched},
        {"# Internal Lines", 0, kUntouched},
        // Where a section would start: what was read stays, the turn sense is
        // set.
        {"# the line,the number of control points  and the control points", 6, 2},
        {"# No of Layers", 6, 2},
        {"# Radial region 3", 6, 2},
        // Before the boundaries: what was read stays, nothing else changes.
        {"# Constant Pressure Boundary Conditions ", 6, kUntouched},
    };
    for (const Case& c : cases) {
        FreshModel();
        model().ResGeometry.iDirection = kUntouched;
        platform.messages.clear();
        const std::size_t at = text.find(c.endsAfter);
        ASSERT_NE(at, std::string::npos) << c.endsAfter;
        // The CR LF after the cut keeps its last line whole.
        const std::string cut = text.substr(0, at + std::string(c.endsAfter).size()) + "\r\n";
        // An early end is a failed read without a message, unlike a value that cannot be read.
        EXPECT_FALSE(files().ReadTemplateText(cut, 1)) << c.endsAfter;
        EXPECT_TRUE(platform.messages.empty()) << c.endsAfter;
        EXPECT_EQ(model().ResGeometry.iNumNodes, c.nodes) << c.endsAfter;
        EXPECT_EQ(model().ResGeometry.iDirection, c.direction) << c.endsAfter;
    }
}

TEST_F(TemplateFileTest, NotATemplateOrNoDataChangesNothingWithoutAMessage)
{
    BuildSimpleTemplateModel();
    const VNResData before = model();
    // Empty text, comments only or one empty line hold no data, so the model stays equal to the
    // one built.
    for (const char* text : {"", "# only a comment\r\n\r\n", "\r\n"}) {
        EXPECT_FALSE(files().ReadTemplateText(text, 1));
        EXPECT_EQ(model(), before);
    }
    // Another first word: the initial reservoir, no message.
    EXPECT_FALSE(files().ReadTemplateText("SOMETHING_ELSE 2\r\n4\r\n", 1));
    // A different first word still resets to the initial reservoir, yet shows no message.
    EXPECT_EQ(model().ResGeometry.iNumNodes, 0);
    EXPECT_TRUE(platform.messages.empty());
    // A file that cannot be opened is the read error.
    EXPECT_FALSE(files().ReadTemplateFile((page / "missing.wtl").string(), 1));
    ExpectReadError();
}

TEST_F(TemplateFileTest, VersionThreeGivesThePlanesByThreeNodes)
{
    BuildSimpleTemplateModel();
    std::string text = TextAndFreshModel();
    // In version 3 the two plane lines become three lines, each holding a 1-based node number, z
    // and first thickness, from which the reader fits the planes.
    text = ReplaceLine(text, "VORONEL_TEMPLATE_FILE 2", "VORONEL_TEMPLATE_FILE 3");
    // These are the two plane lines the version-2 writer produced for this model.
    const std::string planes = "0.5 -0.25 -1 -4000\r\n0.5 -0.25 -1 -4040\r\n";
    const std::size_t at = text.find(planes);
    ASSERT_NE(at, std::string::npos);
    std::string three = text;
    three.replace(at, planes.size(), "1 6000 50\r\n2 6100 60\r\n3 6200 70\r\n");
    ASSERT_TRUE(files().ReadTemplateText(three, 1));
    EXPECT_EQ(files().TemplateVersion(), 3);
    const VORONEL_GEOMETRY& g = model().ResGeometry;
    // The three named nodes become the selected ones, and node 3 does not.
    EXPECT_TRUE(g.Area[0].selected && g.Area[1].selected && g.Area[2].selected);
    EXPECT_FALSE(g.Area[3].selected);
    // The line "2 6100 60" gives node index 1 its z, so node numbers in the file start at 1.
    EXPECT_EQ(g.Area[1].z, 6100.0);
    EXPECT_EQ(g.Area[2].thickness[0], 70.0);
    // The top plane goes through the three nodes' tops.
    for (int i = 0; i < 3; ++i) {
        const PLANE& top = model().IFPlanes[0];
        // Each named node's top must satisfy a·x + b·y + c·z = d within a tolerance relative to d.
        EXPECT_NEAR(top.a * g.Area[i].x + top.b * g.Area[i].y + top.c * g.Area[i].GetZ(), top.d,
                    1e-6 * std::abs(top.d));
    }

    // A line with another number of fields is a read error.
    std::string bad = text;
    // One line has four fields.
    bad.replace(at, planes.size(), "1 6000 50 9\r\n2 6100 60\r\n3 6200 70\r\n");
    FreshModel();
    platform.messages.clear();
    EXPECT_FALSE(files().ReadTemplateText(bad, 1));
    ExpectReadError();

    // Nodes that give no plane (one named twice): the read error alone, with
    // no message of the plane fit before it.
    std::string twice = text;
    // Naming node 1 twice leaves only two distinct points, which define no plane.
    twice.replace(at, planes.size(), "1 6000 50\r\n1 6000 50\r\n2 6100 60\r\n");
    FreshModel();
    platform.messages.clear();
    EXPECT_FALSE(files().ReadTemplateText(twice, 1));
    // ExpectReadError asserts a single message, so any plane-fit message would fail here.
    ExpectReadError();
}

TEST_F(TemplateFileTest, VersionOneTakesDamagePermeabilitiesAndThreeProperties)
{
    BuildSimpleTemplateModel();
    // A nonzero damage radius, so that the read computes a mechanical skin from the damage zone.
    model().MaterialProperties.Well[0].dDamageRadius = 2.5;
    std::string text = TextAndFreshModel();
    text = ReplaceLine(text, "VORONEL_TEMPLATE_FILE 2", "VORONEL_TEMPLATE_FILE 1");
    // Version 1 has no coincident nodes, a damage line of four values and a
    // line after it, three properties, no refinement flags or boundaries.
    const std::size_t pairs = text.find("# Coincident nodes:");
    const std::size_t well = text.find("#\r\n# Rw");
    // Drops everything from the coincident-node section to just before the well's comment lines.
    text.erase(pairs, well - pairs);
    // Every whole line "3" becomes a four-value damage line plus the line after it; the fourth
    // value, 12.5, is read back as the damage permeability.
    text = ReplaceLine(text, "3", "20 21 22 12.5\r\nskipped");
    // Three properties, the third of which is read back as compressibility.
    text = ReplaceLine(text, "0.125 0.75 3.500000e-006 4500.25 180.5 1.25", "0.125 0.75 3.5e-06");
    // Cuts everything from the line before the boundaries' comment to the end.
    text.erase(text.find("1\r\n#\r\n# Constant"));
    ASSERT_TRUE(files().ReadTemplateText(text, 1));
    const WELLBORE_MATERIAL_PROPS& w = model().MaterialProperties.Well[0];
    EXPECT_EQ(w.dDamagePerm, 12.5);
    EXPECT_NE(w.dMechSkin, 0.0); // computed from the damage zone
    EXPECT_EQ(model().MaterialProperties.Regional(0, 0).dCompressibility, 3.5e-06);
}
} // namespace

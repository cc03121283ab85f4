// The settings file writer: the layout line by line, the plan view during an
// elevation, the map that was never georeferenced, and failures that must not
// cost the user the previous file.
#include "FileSizeLimit.h"
#include "SettingsFileFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// Exact first line of the writer's error message. ExpectOneWriteError adds a newline, the path and
// the system's reason after it.
constexpr const char* kWriteError = "An error occured while writing voronel.set file.";

// Joins the lines, ending each with CR LF as the writer does; an empty list gives an empty string.
std::string CrLf(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// Fixture with a hand-built model whose every value can be found in the expected text.
class SettingsFileWriterTest : public SettingsFileFixture {
  protected:
    // Three nodes, three sub-layers, a radial composite zone and one region,
    // one internal line with one control point, a coincident-node pair and a
    // map that was never georeferenced.
    void BuildSmallModel()
    {
        VORONEL_GEOMETRY& g = model().ResGeometry;
        g.iNumNodes = 3;
        g.iNumInternalNodes = 0;
        g.iDirection = 1;
        // One node's values. On the written node line, x, y and z get nine decimals, then come the
        // screen point, t0 and t1 with six decimals, id, flow, selected and type. t2 is written in
        // a later per-node section ("7.000000", "7.500000", "3.000000").
        struct N {
            double x, y, z;
            IPOINT screen;
            double t0, t1, t2;
            bool flow, selected;
        };
        const N nodes[3] = {{0, 0, 1000, {10, 20}, 5, 6, 7, false, true},
                            {100.5, -20.25, 1000.125, {30, 40}, 5.5, 6.5, 7.5, true, false},
                            {50, 80, 999.5, {-5, 7}, 1, 2, 3, false, false}};
        for (int i = 0; i < 3; ++i) {
            NODE& node = g.Area[i];
            node.x = nodes[i].x;
            node.y = nodes[i].y;
            node.z = nodes[i].z;
            node.ptScreen = nodes[i].screen;
            node.thickness[0] = nodes[i].t0;
            node.thickness[1] = nodes[i].t1;
            node.thickness[2] = nodes[i].t2;
            // The ids 1 to 3 appear on the node lines right after the two thicknesses.
            node.id = i + 1;
            node.flow = nodes[i].flow;
            node.selected = nodes[i].selected;
            node.iType = 2;
        }
        g.bDrawn = true;
        g.iStandardShape = 3;
        g.iNumSubLayers = 3;
        g.iNumRadialRegions = 2;
        g.bTopFlow = false;
        g.bBotFlow = true;
        // Per sub-layer s, the radius s+0.5 and width 25+s are written as one line, e.g. "1.500000
        // 26.000000" for s = 1.
        for (int s = 0; s < 3; ++s) {
            g.dRegionWidths[s] = 25.0 + s;
            WELLBORE_MATERIAL_PROPS& w = model().MaterialProperties.Well[s];
            w.dDamageRadius = s + 0.5;
            w.dDamagePerm = 10.0 * s;
            w.dMechSkin = -1.5;
            w.dRateSkin = 0.001;
            w.dDamagePermX = 1.0 + s;
            w.dDamagePermY = 2.0 + s;
            w.dDamagePermZ = 3.0 + s;
            for (int m = 0; m < 2; ++m) {
                REGIONAL_MATERIAL_PROPS& p = model().MaterialProperties.Regional(s, m);
                p.dXPrincipalDir = 30.0;
                p.dXPerm = 100.0 + m;
                p.dYPerm = 200.0 + m;
                p.dZPerm = 10.0 + m;
                p.dPorosity = 0.15;
                p.dViscosity = 1.2;
                p.dCompressibility = 4.5e-6;
                p.dFVF = 1.1;
                p.dTemperature = 200.0;
                // Pressure 3000+s is the only material value that differs between sub-layers,
                // which is why each Block call passes it.
                p.dPressure = 3000.0 + s;
                // The only inactive cell is sub-layer 2, column 1. The three active lines then
                // read "1 ", "1 ", "0 ", and column 0 does not appear on them.
                p.bActive = !(s == 2 && m == 1);
            }
        }
        WELL_CONFIG& well = model().WellConfig;
        well.dWellBoreRadius = 0.3;
        well.dXPosition = 40.0;
        well.dYPosition = 30.0;
        well.dZPosition = 1010.0;
        well.dAzimuth = 90.0;
        well.dDeviation = 10.0;
        well.dDip = 0.0;
        well.iOrientation = 0;
        well.iNumPerforations = 2;
        well.perforations[0] = PERFORATION{1.0, 2.0};
        well.perforations[1] = PERFORATION{3.0, 4.5};
        well.dCompletionsOffset = 0.25;
        rt().iSTDXCentre = 12;
        rt().iSTDYCentre = -3;
        engine().dSTDRadius = 7.75;
        rt().iXAxisShift = 100;
        rt().iYAxisShift = 50;
        rt().dXDistance = 300.0;
        rt().dYDistance = 150.0;
        rt().szMapFileName = "x.jpg";
        rt().bUsingMap = true;
        rt().bShowMap = true;
        rt().bUsingUTM = true;
        // Not georeferenced: the writer puts "No-map-file" in place of "x.jpg".
        rt().bMapCoordsInit = false;
        engine().objView.BMP_WOriginX = 0.0;
        engine().objView.BMP_WOriginY = 0.0;
        engine().objView.BMP_ScaleX = 1.0;
        engine().objView.BMP_ScaleY = 1.0;
        model().ReservoirAreal.iNumRegions = 1;
        RESERVOIR_REGION& region = model().ReservoirAreal.Regions[0];
        region.id = 2;
        region.iNumNodes = 3;
        region.Nodes[0] = 0;
        region.Nodes[1] = 1;
        region.Nodes[2] = 2;
        g.ArealConfig.iNoLines = 1;
        AREAL_LINE& line = g.ArealConfig.Lines[0];
        line.pt1 = 0;
        line.pt2 = 2;
        line.iNumControlPoints = 1;
        // Written in %.15e form with a three-digit exponent, e.g. "1.234500000000000e+003". The
        // fourth member is not on the line.
        line.ControlPoints[0] = DPOINT{1234.5, -0.001, 0.5, 0};
        line.Flags.fill(false);
        line.Flags[0] = true;
        rt().bUsingTemplate = false;
        rt().bUsingInternalRegions = true;
        rt().dXMin = -10.0;
        rt().dXMax = 290.0;
        rt().dYMin = -40.0;
        rt().dYMax = 110.0;
        rt().iFlip = 0;
        rt().iNumTemplateControlPoints = 1;
        // One coincident pair, written as its count "1" and then "4 1".
        rt().EliminatedNodes = {{4, 1}};
        rt().iEliminatedNodes = 1;
        engine().objLayers.bVerticalMeshRefinement.fill(false);
        engine().objLayers.bVerticalMeshRefinement[1] = true;
        rt().iWellRegion = 0;
        rt().bElevation = false;
    }

    // One regional material block, four lines: principal direction, the given permeability line,
    // porosity/viscosity/compressibility (compressibility with a three-digit exponent) and
    // FVF/temperature/pressure.
    static std::string Block(const char* perms, const char* pressure)
    {
        return CrLf({"30.000000", perms, "0.150000 1.200000 4.500000e-006"}) +
               std::string("1.100000 200.000000 ") + pressure + "\r\n";
    }
    // Splits on CR LF without the terminators. Text after the last CR LF is dropped, and text with
    // no CR LF gives an empty list.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // One error message that names the file and the reason.
    void ExpectOneWriteError(const std::filesystem::path& path, const std::string& reason) const
    {
        // ASSERT stops the check before messages[0] is read when the count differs.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text,
                  std::string(kWriteError) + "\n" + path.string() + ": " + reason);
        EXPECT_EQ(platform.messages[0].caption, "Error");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
        EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::OK);
    }
};
} // namespace

TEST_F(SettingsFileWriterTest, SmallModelIsWrittenLineByLine)
{
    BuildSmallModel();
    // Permeability lines of columns 0 and 1, built as 100+m, 200+m and 10+m.
    const char* const m0 = "100.000000 200.000000 10.000000";
    const char* const m1 = "101.000000 201.000000 11.000000";
    // After the header come node count, direction and the three node lines. Each sub-layer then
    // gives a damage line, a skin line, a count line and one block per column.
    const std::string expected =
        CrLf({"V4.0", "3", "1",
              "0.000000000 0.000000000 1000.000000000 10 20 5.000000 6.000000 1 0 1 2",
              "100.500000000 -20.250000000 1000.125000000 30 40 5.500000 6.500000 2 1 0 2",
              "50.000000000 80.000000000 999.500000000 -5 7 1.000000 2.000000 3 0 0 2", "1", "3",
              "3", "0.500000 25.000000", "0.000000 -1.500000 0.001000", "2"}) +
        Block(m0, "3000.000000") + Block(m1, "3000.000000") +
        CrLf({"1.500000 26.000000", "10.000000 -1.500000 0.001000", "2"}) +
        Block(m0, "3001.000000") + Block(m1, "3001.000000") +
        CrLf({"2.500000 27.000000", "20.000000 -1.500000 0.001000", "2"}) +
        Block(m0, "3002.000000") + Block(m1, "3002.000000") +
        CrLf({"0.300000",
              "40.000000 30.000000 1010.000000",
              "90.000000 10.000000 0.000000",
              "0",
              "2",
              "1.000000 2.000000",
              "3.000000 4.500000",
              "0.250000",
              "12 -3 7.750000",
              "0.000000",
              "100 50",
              "300.000000 150.000000",
              "7.000000",
              "7.500000",
              "3.000000",
              "0 1",
              "No-map-file",
              "0",
              "1",
              "0",
              "0.000000 0.000000",
              "1.000000 1.000000",
              "1",
              "2",
              "3",
              "0 1 2 ",
              "1",
              "0 2 ",
              "1",
              "1.234500000000000e+003 -1.000000000000000e-003 5.000000000000000e-001",
              "1",
              "0",
              "0",
              "0",
              "0",
              "0",
              "0",
              "0",
              "0",
              "0",
              "0",
              "1 ",
              "1 ",
              "0 ",
              "1.000000 2.000000 3.000000",
              "2.000000 3.000000 4.000000",
              "3.000000 4.000000 5.000000",
              "0",
              "1",
              "-10.000000 290.000000",
              "-40.000000 110.000000",
              "0",
              "1",
              "1",
              "4 1",
              "0 1 0 ",
              "0",
              "0"});
    ASSERT_TRUE(files().WriteVoronelIniFile());
    EXPECT_EQ(ReadPageFile("voronel.set"), expected);
    // A successful write leaves no voronel.set.tmp behind.
    EXPECT_FALSE(PageFileExists("voronel.set.tmp"));
    EXPECT_TRUE(platform.messages.empty());
}

// An ungeoreferenced map is cleared in the runtime as well as in the file: name reset, use, show
// and ported flags off, bitmap released.
TEST_F(SettingsFileWriterTest, MapThatWasNeverGeoreferencedIsDropped)
{
    BuildSmallModel();
    rt().bMapPorted = true;
    rt().objMapBitmap = std::make_shared<const MapBitmap>();
    ASSERT_TRUE(files().WriteVoronelIniFile());
    EXPECT_EQ(rt().szMapFileName, "No-map-file");
    EXPECT_FALSE(rt().bUsingMap);
    EXPECT_FALSE(rt().bShowMap);
    EXPECT_FALSE(rt().bMapPorted);
    EXPECT_EQ(rt().objMapBitmap, nullptr);
}

// Once georeferenced, the map name is written. Of the lines after it, the fourth holds the origin
// X and Y and the fifth the scale X and Y, so -250.5 and 0.125 land in the first and second
// fields.
TEST_F(SettingsFileWriterTest, GeoreferencedMapIsKept)
{
    BuildSmallModel();
    rt().bMapCoordsInit = true;
    rt().szMapFileName = "/maps/field.tif";
    engine().objView.BMP_WOriginX = -250.5;
    engine().objView.BMP_ScaleY = 0.125;
    const std::vector<std::string> lines = Lines(files().VoronelIniText());
    const auto name = std::find(lines.begin(), lines.end(), "/maps/field.tif");
    ASSERT_NE(name, lines.end());
    EXPECT_EQ(*(name + 1), "1");
    EXPECT_EQ(*(name + 3), "1");
    EXPECT_EQ(*(name + 4), "-250.500000 0.000000");
    EXPECT_EQ(*(name + 5), "1.000000 0.125000");
}

// During an elevation, the Old* offsets, distances and bounds are written in place of the current
// ones, so the current "100 50" and "-10.000000 290.000000" must be absent.
TEST_F(SettingsFileWriterTest, ElevationViewWritesThePlanView)
{
    BuildSmallModel();
    rt().bElevation = true;
    rt().iOldXAxisShift = 7;
    rt().iOldYAxisShift = 8;
    rt().dOldXDistance = 1000.5;
    rt().dOldYDistance = 500.25;
    rt().dOldXMin = -1.5;
    rt().dOldXMax = 999.0;
    rt().dOldYMin = -2.5;
    rt().dOldYMax = 497.75;
    const std::vector<std::string> lines = Lines(files().VoronelIniText());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "7 8"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1000.500000 500.250000"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "-1.500000 999.000000"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "-2.500000 497.750000"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "100 50"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "-10.000000 290.000000"), lines.end());
}

// With one sub-layer, no thickness lines follow the distances, so "0 1" sits two lines after the
// offsets. The refinement line shrinks to the single field "0 ", third from the end.
TEST_F(SettingsFileWriterTest, OneSubLayerHasNoFurtherThicknesses)
{
    BuildSmallModel();
    model().ResGeometry.iNumSubLayers = 1;
    const std::vector<std::string> lines = Lines(files().VoronelIniText());
    // Well section, then straight on to the view offsets and the top and
    // bottom line.
    const auto offsets = std::find(lines.begin(), lines.end(), "100 50");
    ASSERT_NE(offsets, lines.end());
    EXPECT_EQ(*(offsets + 2), "0 1");
    EXPECT_EQ(lines.back(), "0");
    EXPECT_EQ(*(lines.end() - 3), "0 ");
}

// A directory where voronel.set.tmp goes makes the write fail. The previous file survives, and the
// error names voronel.set, not the temporary path.
TEST_F(SettingsFileWriterTest, FolderInTheTemporaryFilesPlaceKeepsThePreviousFile)
{
    BuildSmallModel();
    WritePageFile("voronel.set", "previous model\r\n");
    std::filesystem::create_directories(PagePath("voronel.set.tmp"));
    EXPECT_FALSE(files().WriteVoronelIniFile());
    EXPECT_EQ(ReadPageFile("voronel.set"), "previous model\r\n");
    ExpectOneWriteError(PagePath("voronel.set"), "Is a directory");
}

// A directory at voronel.set itself is not replaced: its content stays and no temporary file is
// left.
TEST_F(SettingsFileWriterTest, FolderInTheFilesPlaceIsNotReplaced)
{
    BuildSmallModel();
    std::filesystem::create_directories(PagePath("voronel.set"));
    WritePageFile("voronel.set/inside", "kept");
    EXPECT_FALSE(files().WriteVoronelIniFile());
    EXPECT_EQ(ReadPageFile("voronel.set/inside"), "kept");
    EXPECT_FALSE(PageFileExists("voronel.set.tmp"));
    ExpectOneWriteError(PagePath("voronel.set"), "Is a directory");
}

TEST_F(SettingsFileWriterTest, WriteThatBreaksOffHalfwayKeepsThePreviousFile)
{
    BuildSmallModel();
    const std::string previous = "previous model\r\n";
    WritePageFile("voronel.set", previous);
    // The system refuses to let the file grow beyond 64 bytes.
    bool written = true;
    {
        // Active is asserted so the test cannot pass where the limit could not be set. The limit
        // ends with this block, before the checks touch files.
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.Active());
        written = files().WriteVoronelIniFile();
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadPageFile("voronel.set"), previous);
    EXPECT_FALSE(PageFileExists("voronel.set.tmp"));
    ExpectOneWriteError(PagePath("voronel.set"), "File too large");
}

TEST_F(SettingsFileWriterTest, ReadOnlyFolderKeepsThePreviousFile)
{
    // The superuser can write into a read-only folder, so the failure would not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    BuildSmallModel();
    WritePageFile("voronel.set", "previous model\r\n");
    std::filesystem::permissions(page, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
    EXPECT_FALSE(files().WriteVoronelIniFile());
    // Write permission comes back right after the call, before any check can end the test.
    std::filesystem::permissions(page, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadPageFile("voronel.set"), "previous model\r\n");
    ExpectOneWriteError(PagePath("voronel.set"), "Permission denied");
}

TEST_F(SettingsFileWriterTest, MissingPageFolderIsTheWriteError)
{
    BuildSmallModel();
    // The error names the full path under the missing folder.
    vn::PagePath() = PagePath("no/such/folder").string();
    EXPECT_FALSE(files().WriteVoronelIniFile());
    ExpectOneWriteError(PagePath("no/such/folder/voronel.set"), "No such file or directory");
}

TEST_F(SettingsFileWriterTest, ModelBeyondItsTablesIsNotWritten)
{
    BuildSmallModel();
    WritePageFile("voronel.set", "previous model\r\n");
    // One sub-layer past vn::kMaxSubLayers. The writer refuses before touching the previous file,
    // and the reason names the sub-layer count.
    model().ResGeometry.iNumSubLayers = vn::kMaxSubLayers + 1;
    EXPECT_FALSE(files().WriteVoronelIniFile());
    EXPECT_EQ(ReadPageFile("voronel.set"), "previous model\r\n");
    ExpectOneWriteError(PagePath("voronel.set"), "the model cannot be written: sub-layer count");
}

// The page path has no trailing separator. The writer joins the file name with one, and
// VoronelSetPath reports the joined path.
TEST_F(SettingsFileWriterTest, PagePathWithoutSeparatorIsJoinedWithOne)
{
    BuildSmallModel();
    vn::PagePath() = page.string();
    ASSERT_TRUE(files().WriteVoronelIniFile());
    EXPECT_EQ(ReadPageFile("voronel.set").substr(0, 6), "V4.0\r\n");
    EXPECT_EQ(CFileManager::VoronelSetPath(), (page / "voronel.set").string());
}

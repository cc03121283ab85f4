// The simulator input file of small models, byte for byte, and the model
// state the writer leaves behind.
#include "ExpectedInterfaceFiles.h"
#include "InterfaceFileFixture.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace {
// Adds a section lookup on written text to the shared fixture, along with a third model that has a
// radial composite zone.
class InterfaceFileTest : public InterfaceFileFixture {
  protected:
    // The line that follows a section title.
    std::string LineAfter(const std::string& text, const std::string& title, int offset = 1)
    {
        const std::vector<std::string> lines = SplitLines(text);
        // Whole lines must match, so the title has to be given exactly. A match too near the end
        // to hold its target line is passed over.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == title && i + offset < lines.size())
                return lines[i + offset];
        // ADD_FAILURE does not stop the test, so the caller's EXPECT then compares against an
        // empty string.
        ADD_FAILURE() << "no section " << title;
        return {};
    }

    // Builds on the square model. The values set here produce RadialZoneFile's numbers: one
    // damage-zone block and two region blocks for the single polygon.
    void RadialZoneModel()
    {
        SquareModel();
        geometry.iNumRadialRegions = 2;
        model.ReservoirAreal.Regions[0].id = 2;
        // The 50 ft width goes out as the composite radius 15.2400.
        geometry.dRegionWidths[0] = 50.0;
        // The converted permeabilities, porosity, viscosity and compressibility of this call fill
        // region 1's block and those of the next call fill region 2's. The initial-pressure line
        // carries this call's 3000 psi, not the 3500 of the second call.
        Material(0, 0, 100.0, 50.0, 8.0, 0.3, 1.2, 4e-6, 0.0, 3000.0);
        Material(0, 1, 20.0, 20.0, 2.0, 0.12, 1.2, 4e-6, 60.0, 3500.0);
        model.MaterialProperties.Well[0].dDamageRadius = 1.0;
        model.MaterialProperties.Well[0].dMechSkin = 2.0;
        well.iOrientation = 1;
        well.dZPosition = 5050.0;
        well.dDip = 2.0;
        well.dAzimuth = 180.0;
        well.dWellBoreRadius = 0.3;
        well.perforations[0] = {0.0, 200.0};
        // With the bottom flag on and only Area[1] flowing, the boundary line reads '0 1 0 1 0 0'.
        geometry.Area[0].flow = false;
        geometry.Area[1].flow = true;
        geometry.bBotFlow = true;
        rt.iWellRegion = 1;
    }
};
} // namespace

TEST_F(InterfaceFileTest, ModelWithoutInternalLines)
{
    SquareModel();
    EXPECT_TRUE(SameFile(WriteAndRead(), expected::SquareFile()));
    // A model that writes correctly posts no message to the platform.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(InterfaceFileTest, ClockwiseOutlineWithControlPointsDamageZoneAndInactiveRegion)
{
    SplitSquareModel();
    EXPECT_TRUE(SameFile(WriteAndRead(), expected::SplitSquareFile()));
    EXPECT_TRUE(platform.messages.empty());
    // The turn sense was found from the outline; the well's column refreshed.
    EXPECT_EQ(geometry.iDirection, 1);
    EXPECT_EQ(rt.iWellRegion, 0);
}

TEST_F(InterfaceFileTest, RadialCompositeZoneAroundAHorizontalWell)
{
    RadialZoneModel();
    EXPECT_TRUE(SameFile(WriteAndRead(), expected::RadialZoneFile()));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(InterfaceFileTest, ControlPointsAreNumberedAfterTheNodesLineByLine)
{
    SplitSquareModel();
    ASSERT_TRUE(files.WriteInterfaceFile(0));
    // pt1 + 1, the control points' numbers, pt2 + 1.
    const auto& first = rt.NoFlowCPs[0];
    const auto& second = rt.NoFlowCPs[1];
    EXPECT_EQ((std::vector<int>(first.begin(), first.begin() + 4)),
              (std::vector<int>{4, 11, 12, 10}));
    EXPECT_EQ((std::vector<int>(second.begin(), second.begin() + 5)),
              (std::vector<int>{10, 13, 14, 15, 8}));
}

TEST_F(InterfaceFileTest, CoincidentNodeMapReplacesEitherEndOfANoFlowSegment)
{
    SplitSquareModel();
    // Only the first two pairs apply: 10 becomes 3 and 14 becomes 6, so '12 10' and '13 14' turn
    // into '12 3' and '13 6', while {4, 99} leaves '4 11' alone.
    rt.iEliminatedNodes = 2;
    rt.EliminatedNodes = {{10, 3}, {14, 6}, {4, 99}}; // the third pair is beyond the count
    const std::string text = WriteAndRead();
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
              (std::vector<std::string>{"(No flow internal boundaries)", "4", "4 11", "12 3",
                                        "13 6", "15 8"}));
}

TEST_F(InterfaceFileTest, AFlagBeyondALinesSegmentsIsNotWritten)
{
    SplitSquareModel();
    // Line 0 has 2 control points, so 3 segments; flags 3 to 10 are stale.
    for (int j = 3; j < vn::kSegmentFlags; ++j)
        geometry.ArealConfig.Lines[0].Flags[j] = true;
    const std::vector<std::string> lines = SplitLines(WriteAndRead());
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
              (std::vector<std::string>{"4", "4 11", "12 10", "13 14", "15 8"}));
}

TEST_F(InterfaceFileTest, TurnSenseComesFromTheOutlineWhateverWasStored)
{
    struct Case {
        int stored;
        bool clockwise;
        const char* regionLine;
    };
    const Case cases[] = {
        {0, true, "1 4 3 2 1 -1"},  // drawn by hand, no check has run
        {2, true, "1 4 3 2 1 -1"},  // forced by a template import
        {1, false, "1 1 2 3 4 -1"}, // stale from an earlier outline
        {0, false, "1 1 2 3 4 -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " clockwise " << c.clockwise);
        if (c.clockwise)
            Outline({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}, 5000.0, {100.0});
        else
            Outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 5000.0, {100.0});
        Region({0, 1, 2, 3});
        geometry.Area[3].flow = true;
        // The stored value has no effect: a clockwise outline stored as 0 or 2 and a
        // counter-clockwise one stored as 1 all come out by the outline's actual sense.
        geometry.iDirection = c.stored;
        const std::string text = WriteAndRead();
        EXPECT_EQ(LineAfter(text, "(Polygonal regions)", 2), c.regionLine);
        // The last outline node's flag leads when the outline is clockwise.
        EXPECT_EQ(LineAfter(text, "(Boundary conditions)"),
                  c.clockwise ? "0 0 1 0 0 0" : "0 0 0 0 0 1");
        // The writer stores the sense it found back into the model: 1 for clockwise, 2 for
        // counter-clockwise.
        EXPECT_EQ(geometry.iDirection, c.clockwise ? 1 : 2);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(InterfaceFileTest, WellAnglesAndDirection)
{
    struct Case {
        int orientation;
        double deviation;
        double dip;
        double azimuth;
        const char* angleLine;
        const char* directionLine;
    };
    const Case cases[] = {
        {0, 0.0, 0.0, 0.0, "90.000000 0 ", "90.000000 "},
        {0, 10.0, 0.0, 90.0, "80.000000 0 ", "0.000000 "},
        {0, 0.0, 5.0, 180.0, "90.000000 0 ", "-90.000000 "},
        {1, 30.0, 2.5, 270.0, "2.500000 0 ", "180.000000 "},
        {1, 0.0, -1.25, 45.0, "-1.250000 0 ", "45.000000 "},
        {0, 0.0, 0.0, 315.0, "90.000000 0 ", "135.000000 "},
    };
    // SquareModel runs once, and each case overwrites only the four well fields it varies.
    SquareModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "azimuth " << c.azimuth);
        well.iOrientation = c.orientation;
        well.dDeviation = c.deviation;
        well.dDip = c.dip;
        well.dAzimuth = c.azimuth;
        const std::string text = WriteAndRead();
        // The angle line holds 90 minus the deviation for orientation 0 (10 gives 80) and the dip
        // itself for orientation 1. The direction line holds 90 minus the azimuth, brought into
        // (-180, 180]: 270 gives -180, written 180, and 315 gives -225, written 135.
        EXPECT_EQ(LineAfter(text, "(Well Bore data)", 3), c.angleLine);
        EXPECT_EQ(LineAfter(text, "(Well Bore data)", 4), c.directionLine);
    }
}

TEST_F(InterfaceFileTest, CompletionsLineHoldsGapAndLengthOfEachInterval)
{
    SquareModel();
    struct Case {
        std::vector<PERFORATION> intervals;
        const char* count;
        const char* line;
    };
    // Each interval goes out as its gap from the end of the one before (from 0 for the first) and
    // its length. {20, 25} after {0, 10} gives a 10 ft gap, 3.0480, and a 5 ft length, 1.5240; the
    // touching {25, 100} gives gap 0 and 75 ft, 22.8600.
    const Case cases[] = {
        {{}, "0", ""},
        {{{5.0, 15.0}}, "1", "1.5240 3.0480 "},
        {{{0.0, 10.0}, {20.0, 25.0}, {25.0, 100.0}},
         "3",
         "0.0000 3.0480 3.0480 1.5240 0.0000 22.8600 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        well.iNumPerforations = static_cast<int>(c.intervals.size());
        // std::copy overwrites only the leading entries; iNumPerforations sets how many are
        // written, so entries left from an earlier case do not show.
        std::copy(c.intervals.begin(), c.intervals.end(), well.perforations.begin());
        const std::string text = WriteAndRead();
        EXPECT_EQ(LineAfter(text, "(Completions)"), c.count);
        EXPECT_EQ(LineAfter(text, "(Completions)", 2), c.line);
        // With no intervals, the count 0 is still followed by an empty interval line before the
        // next title.
        EXPECT_EQ(LineAfter(text, "(Completions)", 3), "(Boundary conditions)");
    }
}

TEST_F(InterfaceFileTest, BatchNumberNamesTheFile)
{
    EXPECT_EQ(CFileManager::DataSetFileName(0), "data.set");
    // Batch 0 has no number in its name, while batch 12 puts 12 between 'data' and '.set'.
    EXPECT_EQ(CFileManager::DataSetFileName(12), "data12.set");
    SquareModel();
    ASSERT_TRUE(files.WriteInterfaceFile(12));
    EXPECT_EQ(PageEntries(), std::vector<std::string>{"data12.set"});
    ASSERT_TRUE(files.WriteInterfaceFile(0));
    // Each write adds its own file and leaves the earlier ones on the page.
    EXPECT_EQ(PageEntries(), (std::vector<std::string>{"data.set", "data12.set"}));
    EXPECT_TRUE(SameFile(PageFile("data.set"), expected::SquareFile()));
}

TEST_F(InterfaceFileTest, AnExistingFileIsReplacedWhole)
{
    SquareModel();
    {
        // The inner scope closes the stream, so the full 100000-byte file exists before the writer
        // runs; the exact match afterwards shows none of those bytes remain.
        std::ofstream old(page + "data.set", std::ios::binary);
        old << std::string(100000, 'x');
    }
    EXPECT_TRUE(SameFile(WriteAndRead(), expected::SquareFile()));
    EXPECT_EQ(PageEntries(), std::vector<std::string>{"data.set"});
}

TEST_F(InterfaceFileTest, SimulationTimeGoesOutInSeconds)
{
    SquareModel();
    const std::pair<double, const char*> cases[] = {
        {100.0, "3.60e+005"}, {0.0, "0.00e+000"}, {0.001, "3.60e+000"}, {1e6, "3.60e+009"}};
    for (const auto& [hours, line] : cases) {
        rt.dSimTime = hours;
        // Hours are multiplied by 3600 and written with two decimals: 0.001 hours is 3.6 s,
        // '3.60e+000', and 1e6 hours is 3.6e9 s.
        EXPECT_EQ(LineAfter(WriteAndRead(), "(Final  Time in seconds)"), line) << hours;
    }
}

TEST_F(InterfaceFileTest, ReferenceLayerChosenByTheUserGoesOutAndBackToTheHost)
{
    SplitSquareModel();
    engine.objWell.bReferenceLayerSetByUser = true;
    engine.objWell.iProductionLayer = 2;
    const std::string text = WriteAndRead();
    // With the user's flag set, the user's layer 2 is written and copied back to rt, and region 1
    // returns to rt and to the engine's well.
    EXPECT_EQ(LineAfter(text, "(Sublayer and region from which parameters taken)"), "2 1");
    EXPECT_EQ(rt.iProductionLayer, 2);
    EXPECT_EQ(rt.iProductionRegion, 1);
    EXPECT_EQ(engine.objWell.iProductionRegion, 1);

    // The well's own layer otherwise: its first open interval starts in the
    // second sub-layer.
    engine.objWell.bReferenceLayerSetByUser = false;
    // Sub-layer 1 of SplitSquareModel is 60 ft thick, so an interval starting at 70 ft lies in
    // sub-layer 2.
    well.perforations[0] = {70.0, 80.0};
    well.perforations[1] = {85.0, 90.0};
    EXPECT_EQ(LineAfter(WriteAndRead(), "(Sublayer and region from which parameters taken)"),
              "2 1");
    EXPECT_EQ(rt.iProductionLayer, 2);
}

TEST_F(InterfaceFileTest, PermeabilityTitleTakesTheSimulatorMultiplier)
{
    SquareModel();
    // A host whose permeability title still converts to darcies.
    CUnitConversion::bGetTitleData(vn::kTitleSimPermeability).dMultiply = 0.001;
    const std::string text = WriteAndRead();
    EXPECT_EQ(LineAfter(text, "(Region  1)", 3), "9.86923e-014 3.94769e-014 9.86923e-015");
    // The writer sets the multiplier to the md-to-m2 factor before converting, so the output
    // matches SquareFile's 100, 40 and 10 md, and the new multiplier stays in the title table
    // afterwards.
    EXPECT_EQ(CUnitConversion::bGetTitleData(vn::kTitleSimPermeability).dMultiply, 9.86923e-16);
}

namespace {
// Every model value the writer reads, as text (doubles exactly, in hex), so
// that two states compare value for value.
class ModelImage {
  public:
    // Records the model once before writing and once after. Each Add gives one line of a name and
    // its values, so two line vectors compare entry by entry and a difference shows which value
    // moved.
    explicit ModelImage(const VNResData& m)
    {
        const VORONEL_GEOMETRY& g = m.ResGeometry;
        Add("nodes", g.iNumNodes, g.iNumInternalNodes, g.iNumSubLayers, g.iNumRadialRegions,
            g.iDirection, g.bDrawn, g.bTopFlow, g.bBotFlow);
        for (int i = 0; i < g.iNumNodes; ++i) {
            const NODE& n = g.Area[i];
            Add("node", i, n.iType, n.selected, n.flow, n.x, n.y, n.z);
            for (int k = 0; k < g.iNumSubLayers; ++k)
                Add("thickness", i, k, n.thickness[k]);
        }
        for (int k = 0; k < g.iNumSubLayers; ++k)
            Add("width", k, g.dRegionWidths[k]);
        for (int l = 0; l < g.ArealConfig.iNoLines; ++l) {
            const AREAL_LINE& line = g.ArealConfig.Lines[l];
            Add("line", l, line.pt1, line.pt2, line.iNumControlPoints);
            // Every control-point slot and flag slot is recorded, used or not, so a write that
            // touches a stale slot is caught.
            for (int k = 0; k < vn::kMaxControlPoints; ++k)
                Add("cp", l, k, line.ControlPoints[k].x, line.ControlPoints[k].y,
                    line.ControlPoints[k].z);
            for (int j = 0; j < vn::kSegmentFlags; ++j)
                Add("flag", l, j, line.Flags[j]);
        }
        for (int r = 0; r < m.ReservoirAreal.iNumRegions; ++r) {
            const RESERVOIR_REGION& region = m.ReservoirAreal.Regions[r];
            Add("region", r, region.id, region.iNumNodes);
            for (int k = 0; k < region.iNumNodes; ++k)
                Add("vertex", r, k, region.Nodes[k]);
        }
        // Every sub-layer slot up to kMaxSubLayers and every material column is recorded, whether
        // in use or not.
        for (int k = 0; k < vn::kMaxSubLayers; ++k) {
            const WELLBORE_MATERIAL_PROPS& w = m.MaterialProperties.Well[k];
            Add("wellbore", k, w.dMechSkin, w.dDamageRadius, w.dDamagePerm, w.dDamagePermX,
                w.dDamagePermY, w.dDamagePermZ, w.dRateSkin);
            for (int c = 0; c < m.MaterialProperties.Regional.Regions(); ++c) {
                const REGIONAL_MATERIAL_PROPS& p = m.MaterialProperties.Regional(k, c);
                Add("regional", k, c, p.dFVF, p.dViscosity, p.dCompressibility, p.dPressure,
                    p.dTemperature, p.dXPerm, p.dYPerm, p.dZPerm, p.dXPrincipalDir, p.dPorosity,
                    p.bActive);
            }
        }
        // n sub-layers are bounded by n + 1 planes, hence the <=: two sub-layers have a top, a
        // shared face and a base.
        for (int k = 0; k <= g.iNumSubLayers; ++k)
            Add("plane", k, m.IFPlanes[k].a, m.IFPlanes[k].b, m.IFPlanes[k].c, m.IFPlanes[k].d);
        const WELL_CONFIG& w = m.WellConfig;
        Add("well", w.iOrientation, w.dXPosition, w.dYPosition, w.dZPosition, w.dDeviation, w.dDip,
            w.dAzimuth, w.dWellBoreRadius, w.iNumPerforations);
        for (int k = 0; k < w.iNumPerforations; ++k)
            Add("interval", k, w.perforations[k].dStart, w.perforations[k].dEnd);
    }

    std::vector<std::string> lines;

  private:
    // A comma fold calls the matching Append overload for each value, from left to right.
    template <typename... Values> void Add(const char* name, Values... values)
    {
        std::string line = name;
        (Append(line, values), ...);
        lines.push_back(line);
    }
    static void Append(std::string& line, double value)
    {
        char buffer[64];
        // Hex floating-point text keeps every bit of the double, so even a last-bit change made by
        // a write shows up.
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex).ptr;
        line += ' ';
        line.append(buffer, end);
    }
    static void Append(std::string& line, int value) { line += ' ' + std::to_string(value); }
    static void Append(std::string& line, bool value) { line += value ? " true" : " false"; }
};
} // namespace

TEST_F(InterfaceFileTest, WritingLeavesTheModelAsItWas)
{
    SplitSquareModel();
    // A tilted top and thicknesses that vary from node to node: the plane fit
    // while writing derives each node's top and thicknesses at its own place.
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        NODE& node = geometry.Area[i];
        // The node at (1000, 1000) gets a top of 5150 and thicknesses of 70 and 60.
        node.SetZ(5000.0 + 0.1 * node.x + 0.05 * node.y);
        node.thickness[0] = 60.0 + 0.01 * node.x;
        node.thickness[1] = 40.0 + 0.02 * node.y;
    }
    // Planes and damage values are computed before the snapshot, and iDirection and iWellRegion
    // are preset to the values the writer stores for this model. Any difference left over is
    // therefore a change the writer made.
    ASSERT_TRUE(engine.objLayers.CalculatePlanes(2));
    engine.objMaterials.CalculateKD(model.MaterialProperties.Well[0].dDamageRadius, 0);
    geometry.iDirection = 1;
    rt.iWellRegion = 0;
    const ModelImage before(model);

    ASSERT_TRUE(files.WriteInterfaceFile(0));
    EXPECT_EQ(ModelImage(model).lines, before.lines);
    // A second write under another batch number must find the same state and produce the same
    // bytes, which shows the first write left nothing that alters the next.
    ASSERT_TRUE(files.WriteInterfaceFile(3));
    EXPECT_EQ(ModelImage(model).lines, before.lines);
    EXPECT_EQ(PageFile("data.set"), PageFile("data3.set"));
}

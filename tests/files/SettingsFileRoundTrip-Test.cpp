// A model written to the settings file and read into a fresh model comes back
// whole: writing it again gives the same bytes, and its values are those that
// were built.
#include "SettingsFileFixture.h"
#include "TestModels.h"

#include <array>
#include <functional>

namespace {
// Fixture that writes a model, reads it back into a fresh model and compares the result with what
// was built or written.
class SettingsFileRoundTripTest : public SettingsFileFixture {
  public:
    // Bundles engine, runtime and model so the shared builders in TestModels.h can fill all three.
    TestModelContext Context() const { return TestModelContext{engine(), rt(), model()}; }

    // Writes the model, reads it into a fresh model and writes that again.
    // The model's derived values (planes, thicknesses, damage zone, turn
    // sense) are first brought up to date the way every complete read does it,
    // by writing the simulator input file.
    void RoundTrip(std::string& first, std::string& second)
    {
        ASSERT_TRUE(files().WriteInterfaceFile(0));
        ASSERT_TRUE(files().WriteVoronelIniFile());
        // Captured before the second write, which overwrites the same voronel.set.
        first = ReadPageFile("voronel.set");
        FreshModel();
        // The read goes into a freshly initialised reservoir. Any value written but not read back
        // then shows up as a byte difference in the second text.
        engine().InitialiseReservoir();
        ASSERT_TRUE(files().ReadVoronelIniFile());
        ASSERT_TRUE(files().WriteVoronelIniFile());
        second = ReadPageFile("voronel.set");
    }

  public:
    // Absolute path of map.png in the page folder. The composite builder records it as the map
    // file name, and the read must give back exactly this string.
    std::string MapPath() const { return PagePath("map.png").string(); }

  protected:
    // Puts a file at MapPath and registers a 40 by 30 bitmap (1200 pixels) for that path with the
    // fake platform. Loading the map during a read then yields an image without decoding real
    // bytes.
    void ProvideMap()
    {
        WritePageFile("map.png", "image bytes");
        platform.images[MapPath()] = MapBitmap{40, 30, std::vector<uint32_t>(1200, 0xFF336699u)};
    }
};
} // namespace

// Each builder's model must write identical bytes before and after a read. The header is checked
// as the first six bytes, "V4.0" and CR LF.
TEST_F(SettingsFileRoundTripTest, EveryModelWritesTheSameBytesAfterReadingBack)
{
    struct Case {
        const char* name;
        // std::function lets one case list hold builders that take different arguments; the
        // composite one also needs MapPath.
        std::function<void(SettingsFileRoundTripTest&)> build;
    };
    const Case cases[] = {
        {"composite",
         [](SettingsFileRoundTripTest& t) { BuildCompositeModel(t.Context(), t.MapPath()); }},
        {"simple", [](SettingsFileRoundTripTest& t) { BuildSimpleModel(t.Context()); }},
        {"many layers", [](SettingsFileRoundTripTest& t) { BuildManyLayersModel(t.Context()); }},
    };
    // Registered once, before the loop, for all three cases.
    ProvideMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        c.build(*this);
        std::string first;
        std::string second;
        RoundTrip(first, second);
        EXPECT_EQ(first, second);
        EXPECT_EQ(first.substr(0, 6), "V4.0\r\n");
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsFileRoundTripTest, CompositeModelReadsBackItsValues)
{
    ProvideMap();
    BuildCompositeModel(Context(), MapPath());
    // No interface file is written first, so the values checked are those the builder set, as the
    // read returns them.
    ASSERT_TRUE(files().WriteVoronelIniFile());
    FreshModel();
    engine().InitialiseReservoir();
    ASSERT_TRUE(files().ReadVoronelIniFile());

    const VORONEL_GEOMETRY& g = model().ResGeometry;
    EXPECT_EQ(rt().iVoronelVersion, 5);
    EXPECT_EQ(g.iNumNodes, 6);
    EXPECT_EQ(g.iDirection, 2);
    EXPECT_DOUBLE_EQ(g.Area[3].x, 1000.0);
    EXPECT_DOUBLE_EQ(g.Area[3].y, 1000.0);
    // A plane node keeps its own top and thicknesses through the plane fit
    // that every complete read ends with.
    EXPECT_DOUBLE_EQ(g.Area[3].z, 5031.5);
    EXPECT_EQ(g.Area[4].ptScreen, (IPOINT{128, 388}));
    EXPECT_NEAR(g.Area[3].thickness[2], 21.125, 1e-9);
    EXPECT_TRUE(g.Area[2].flow);
    EXPECT_FALSE(g.Area[3].flow);
    EXPECT_EQ(g.Area[6].id, -1);
    EXPECT_EQ(g.iNumSubLayers, 3);
    EXPECT_EQ(g.iNumRadialRegions, 2);
    EXPECT_DOUBLE_EQ(g.dRegionWidths[2], 52.0);

    ASSERT_EQ(model().ReservoirAreal.iNumRegions, 3);
    const RESERVOIR_REGION& second = model().ReservoirAreal.Regions[1];
    ASSERT_EQ(second.iNumNodes, 6);
    // Only the first six entries are compared, the count asserted just above.
    EXPECT_EQ(std::vector<int>(second.Nodes.begin(), second.Nodes.begin() + 6),
              (std::vector<int>{1, 2, 8, 4, 7, 6}));

    ASSERT_EQ(g.ArealConfig.iNoLines, 2);
    const AREAL_LINE& line = g.ArealConfig.Lines[0];
    EXPECT_EQ(line.pt1, 1);
    EXPECT_EQ(line.pt2, 4);
    ASSERT_EQ(line.iNumControlPoints, 2);
    EXPECT_DOUBLE_EQ(line.ControlPoints[1].y, 750.0);
    EXPECT_DOUBLE_EQ(line.ControlPoints[1].z, 0.75);
    EXPECT_TRUE(line.Flags[0]);
    EXPECT_FALSE(line.Flags[1]);
    EXPECT_TRUE(line.Flags[2]);

    const auto& regional = model().MaterialProperties.Regional;
    // Material 3 is the third polygonal region (column 0 is the composite zone).
    EXPECT_DOUBLE_EQ(regional(2, 3).dXPrincipalDir, 32.0);
    EXPECT_DOUBLE_EQ(regional(2, 3).dXPerm, 132.0);
    EXPECT_DOUBLE_EQ(regional(0, 1).dCompressibility, 7.0e-6);
    EXPECT_DOUBLE_EQ(regional(1, 0).dPressure, 4501.25);
    EXPECT_FALSE(regional(1, 2).bActive);
    EXPECT_TRUE(regional(1, 3).bActive);
    const auto& well = model().MaterialProperties.Well;
    EXPECT_DOUBLE_EQ(well[1].dDamageRadius, 0.0);
    EXPECT_DOUBLE_EQ(well[2].dDamageRadius, 2.5);
    EXPECT_DOUBLE_EQ(well[2].dMechSkin, 5.0);
    // The damage permeabilities are derived again from skin and radius.
    const double damagePermX = well[2].dDamagePermX;
    engine().objMaterials.CalculateKD(well[2].dDamageRadius, 2);
    EXPECT_DOUBLE_EQ(well[2].dDamagePermX, damagePermX);

    const WELL_CONFIG& w = model().WellConfig;
    EXPECT_DOUBLE_EQ(w.dYPosition, 400.25);
    EXPECT_DOUBLE_EQ(w.dZPosition, 5100.75);
    ASSERT_EQ(w.iNumPerforations, 3);
    EXPECT_DOUBLE_EQ(w.perforations[2].dEnd, 60.25);
    EXPECT_EQ(rt().iSTDXCentre, 300);
    EXPECT_DOUBLE_EQ(engine().dSTDRadius, 150.5);

    EXPECT_EQ(rt().szMapFileName, MapPath());
    EXPECT_TRUE(rt().bUsingMap);
    EXPECT_TRUE(rt().bShowMap);
    EXPECT_TRUE(rt().bMapCoordsInit);
    ASSERT_NE(rt().objMapBitmap, nullptr);
    // These are the 40 by 30 sizes registered by ProvideMap, so the bitmap came from the platform
    // on read.
    EXPECT_EQ(rt().lMapWidth, 40);
    EXPECT_EQ(rt().lMapHeight, 30);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_WOriginX, -100.5);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_ScaleY, 2.5);

    EXPECT_TRUE(rt().bUsingTemplate);
    EXPECT_EQ(rt().iFlip, 1);
    EXPECT_EQ(rt().iNumTemplateControlPoints, 2);
    ASSERT_EQ(rt().iEliminatedNodes, 2);
    EXPECT_EQ(rt().EliminatedNodes[1], (std::array<int32_t, 2>{9, 5}));
    EXPECT_TRUE(engine().objLayers.bVerticalMeshRefinement[0]);
    EXPECT_FALSE(engine().objLayers.bVerticalMeshRefinement[1]);
    EXPECT_TRUE(engine().objLayers.bVerticalMeshRefinement[2]);

    EXPECT_TRUE(rt().bVoronelDataInit);
    EXPECT_TRUE(rt().bVoronelDataValid);
    EXPECT_FALSE(rt().bElevation);
    EXPECT_TRUE(platform.messages.empty());
}

// CR LF and LF-only files, and a page path with or without a trailing slash, must all read the
// same. Rendered again, each gives the CR LF text.
TEST_F(SettingsFileRoundTripTest, LineEndsAndPagePathFormsReadAlike)
{
    BuildManyLayersModel(Context());
    // Derived values as a complete read leaves them.
    ASSERT_TRUE(files().WriteInterfaceFile(0));
    // Renders the text without writing a file, after the interface write has brought the derived
    // values up to date.
    const std::string crlf = files().VoronelIniText();
    std::string lf;
    // Dropping every CR gives the LF-only form of the same file.
    for (char ch : crlf)
        if (ch != '\r')
            lf += ch;
    const std::string folder = page.string();
    // Four combinations: two page-path forms times two line-end forms.
    for (const std::string& pagePath : {folder, folder + "/"}) {
        for (const std::string* text : std::array<const std::string*, 2>{&crlf, &lf}) {
            SCOPED_TRACE(pagePath + (text == &lf ? " LF" : " CR LF"));
            WritePageFile("voronel.set", *text);
            FreshModel();
            // Set after FreshModel so that the read uses this form of the path.
            vn::PagePath() = pagePath;
            ASSERT_TRUE(files().ReadVoronelIniFile());
            EXPECT_EQ(files().VoronelIniText(), crlf);
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

// Settings files of the older layouts, written by hand from their layout
// descriptions (tests/files/data), read into the model.
#include "SettingsFileFixture.h"

namespace {
// Reads a prepared settings file and gives short accessors into the model it fills.
class OlderLayoutsTest : public SettingsFileFixture {
  protected:
    bool Read(const std::string& name)
    {
        // The data file is copied into the page as voronel.set, because ReadVoronelIniFile reads
        // that name from the page folder.
        WritePageFile("voronel.set", ReadWholeFile(SourcePath("tests/files/data/" + name)));
        return files().ReadVoronelIniFile();
    }
    const NODE& Node(int i) const { return model().ResGeometry.Area[i]; }
    const REGIONAL_MATERIAL_PROPS& Material(int s, int m) const
    {
        // s is the sub-layer and m the material column.
        return model().MaterialProperties.Regional(s, m);
    }
    std::vector<int> Vertices(int region) const
    {
        const RESERVOIR_REGION& r = model().ReservoirAreal.Regions[region];
        // Only the first iNumNodes entries count, so any entries past the count stay out of the
        // comparison.
        return std::vector<int>(r.Nodes.begin(), r.Nodes.begin() + r.iNumNodes);
    }
};
} // namespace

TEST_F(OlderLayoutsTest, OldestLayoutFaultedSquare)
{
    // ASSERT ends the test when the read fails, before any of the fields below are checked.
    ASSERT_TRUE(Read("layout1-faulted-square.set"));
    // Each layout test checks the number recorded here, from 1 for the oldest layout to 4.
    EXPECT_EQ(rt().iVoronelVersion, 1);
    const VORONEL_GEOMETRY& g = model().ResGeometry;
    ASSERT_EQ(g.iNumNodes, 6);
    EXPECT_DOUBLE_EQ(Node(3).y, 800.0);
    EXPECT_DOUBLE_EQ(Node(3).z, 6004.0);
    EXPECT_EQ(Node(0).iType, 2);
    EXPECT_EQ(Node(5).iType, 2);
    EXPECT_TRUE(Node(2).flow);
    EXPECT_FALSE(Node(4).flow);
    EXPECT_EQ(g.iNumSubLayers, 2);
    EXPECT_DOUBLE_EQ(model().MaterialProperties.Well[1].dDamageRadius, 2.0);
    EXPECT_DOUBLE_EQ(model().MaterialProperties.Well[1].dMechSkin, 4.0);
    EXPECT_DOUBLE_EQ(model().WellConfig.dYPosition, 300.0);
    EXPECT_DOUBLE_EQ(model().WellConfig.perforations[0].dEnd, 40.0);
    ASSERT_EQ(model().ReservoirAreal.iNumRegions, 2);
    // Vertex 6, one past the last node (5), refers to a control point.
    EXPECT_EQ(Vertices(0), (std::vector<int>{0, 1, 6, 4, 5}));
    EXPECT_EQ(Vertices(1), (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_DOUBLE_EQ(Material(1, 1).dXPerm, 200.0);
    EXPECT_TRUE(Material(0, 1).bActive);
    EXPECT_FALSE(Material(1, 1).bActive);
    ASSERT_EQ(g.ArealConfig.iNoLines, 1);
    const AREAL_LINE& line = g.ArealConfig.Lines[0];
    EXPECT_EQ(line.pt1, 1);
    EXPECT_EQ(line.pt2, 4);
    EXPECT_DOUBLE_EQ(line.ControlPoints[0].y, 400.0);
    EXPECT_TRUE(line.Flags[0]);
    EXPECT_FALSE(line.Flags[1]);
    EXPECT_DOUBLE_EQ(model().MaterialProperties.Well[0].dDamagePermX, 25.0);
    EXPECT_TRUE(rt().bUsingInternalRegions);
    EXPECT_EQ(rt().iNumTemplateControlPoints, 1);
    EXPECT_DOUBLE_EQ(rt().dMapMaxY, 5000.0);
    // An older layout that reads correctly produces no message.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OlderLayoutsTest, V26bCompositeZoneInThreeSubLayers)
{
    ASSERT_TRUE(Read("v2.6b-composite-three-layers.set"));
    EXPECT_EQ(rt().iVoronelVersion, 2);
    const VORONEL_GEOMETRY& g = model().ResGeometry;
    EXPECT_EQ(g.iNumNodes, 4);
    EXPECT_DOUBLE_EQ(Node(2).y, 600.0);
    EXPECT_EQ(Node(1).iType, 2);
    EXPECT_EQ(g.iNumSubLayers, 3);
    EXPECT_EQ(g.iNumRadialRegions, 2);
    EXPECT_DOUBLE_EQ(g.dRegionWidths[0], 40.0);
    EXPECT_DOUBLE_EQ(Node(3).thickness[2], 9.0);
    // Column 0 is the composite zone, then the two regions.
    EXPECT_DOUBLE_EQ(Material(2, 0).dXPerm, 500.0);
    EXPECT_DOUBLE_EQ(Material(2, 1).dXPrincipalDir, 45.0);
    EXPECT_DOUBLE_EQ(Material(2, 2).dXPerm, 30.0);
    EXPECT_FALSE(Material(2, 1).bActive);
    EXPECT_TRUE(Material(2, 2).bActive);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].id, 2);
    EXPECT_EQ(Vertices(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Vertices(1), (std::vector<int>{0, 2, 3}));
    ASSERT_EQ(model().WellConfig.iNumPerforations, 2);
    EXPECT_DOUBLE_EQ(model().WellConfig.perforations[1].dStart, 10.0);
    EXPECT_TRUE(g.ArealConfig.Lines[0].Flags[0]);
    ASSERT_EQ(rt().iEliminatedNodes, 1);
    // Each eliminated node entry is a pair of two int32 values, compared here as a whole.
    EXPECT_EQ(rt().EliminatedNodes[0], (std::array<int32_t, 2>{3, 1}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OlderLayoutsTest, V27HorizontalWellAndAControlPoint)
{
    ASSERT_TRUE(Read("v2.7-horizontal-well.set"));
    EXPECT_EQ(rt().iVoronelVersion, 3);
    EXPECT_DOUBLE_EQ(Node(2).y, 400.0);
    EXPECT_EQ(model().ResGeometry.iDirection, 2);
    EXPECT_TRUE(model().ResGeometry.bTopFlow);
    EXPECT_TRUE(model().ResGeometry.bBotFlow);
    const WELL_CONFIG& well = model().WellConfig;
    EXPECT_EQ(well.iOrientation, 1);
    EXPECT_DOUBLE_EQ(well.dAzimuth, 90.0);
    EXPECT_DOUBLE_EQ(well.dDip, 2.0);
    EXPECT_DOUBLE_EQ(well.dYPosition, 200.0);
    EXPECT_DOUBLE_EQ(well.dCompletionsOffset, 50.0);
    const AREAL_LINE& line = model().ResGeometry.ArealConfig.Lines[0];
    EXPECT_DOUBLE_EQ(line.ControlPoints[0].x, 450.0);
    EXPECT_DOUBLE_EQ(line.ControlPoints[0].y, 200.0);
    EXPECT_FALSE(line.Flags[0]);
    EXPECT_TRUE(line.Flags[1]);
    EXPECT_EQ(Vertices(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(Material(0, 1).dXPerm, 15.0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OlderLayoutsTest, V36KeepsYAndTheMapExtents)
{
    ASSERT_TRUE(Read("v3.6-map-extents.set"));
    EXPECT_EQ(rt().iVoronelVersion, 4);
    EXPECT_DOUBLE_EQ(Node(2).y, 700.0);
    EXPECT_DOUBLE_EQ(model().WellConfig.dYPosition, 250.0);
    // The map file name is kept as read, while bUsingMap stays false.
    EXPECT_EQ(rt().szMapFileName, "/old/maps/field.jpg");
    EXPECT_FALSE(rt().bUsingMap);
    EXPECT_DOUBLE_EQ(rt().dMapMinX, -250.0);
    EXPECT_DOUBLE_EQ(rt().dMapMaxX, 1250.0);
    EXPECT_DOUBLE_EQ(rt().dMapMinY, -300.0);
    EXPECT_DOUBLE_EQ(rt().dMapMaxY, 900.0);
    EXPECT_EQ(model().ResGeometry.ArealConfig.iNoLines, 0);
    // Reading a map file name does not make the platform ask to open any file.
    EXPECT_TRUE(platform.openFileRequests.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OlderLayoutsTest, OlderFilesAreSavedInTheNewestLayout)
{
    ASSERT_TRUE(Read("v2.7-horizontal-well.set"));
    ASSERT_TRUE(files().WriteVoronelIniFile());
    const std::string saved = ReadPageFile("voronel.set");
    // The newest layout starts with its mark on a line of its own, ended by CR LF.
    EXPECT_EQ(saved.substr(0, 6), "V4.0\r\n");
    // Saved in the newest layout, the model reads back unchanged.
    FreshModel();
    ASSERT_TRUE(files().ReadVoronelIniFile());
    EXPECT_DOUBLE_EQ(Node(2).y, 400.0);
    EXPECT_DOUBLE_EQ(model().ResGeometry.ArealConfig.Lines[0].ControlPoints[0].y, 200.0);
    ASSERT_TRUE(files().WriteVoronelIniFile());
    // A second save is byte-identical to the first, so reading and writing the newest layout
    // changes nothing.
    EXPECT_EQ(ReadPageFile("voronel.set"), saved);
}

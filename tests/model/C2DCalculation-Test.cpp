/*
 * Tests the engine's set-up and reset paths against the module-wide model, run-time record and
 * engine reached through CFrmMainStatics. The fixture's platform records each message shown and
 * answers from a queue, so a test checks both the prompt and what Cancel or OK leaves behind.
 * Scribble puts values into many fields so that a reset's effect shows. The expected default table
 * sizes are 400 lines, 10 control points per line and 100 regions.
 */
#include "ModelFixture.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

namespace {
class C2DCalculationTest : public ModelFixture {
  protected:
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
};

// Two outline nodes and a line with control points, so that a reset shows.
void Scribble(VNResData& model, CReservoirData& rt)
{
    model.ResGeometry.iNumNodes = 2;
    model.ResGeometry.Area[0].iType = 2;
    // Slot 5 lies beyond iNumNodes, so the reset test checks that selection is cleared on every
    // slot, not only on counted nodes.
    model.ResGeometry.Area[5].selected = true;
    model.ResGeometry.Area[1].thickness[4] = 3.0;
    model.ResGeometry.iNumSubLayers = 4;
    model.ResGeometry.bTopFlow = true;
    model.ResGeometry.bDrawn = true;
    model.ResGeometry.ArealConfig.iNoLines = 1;
    model.ResGeometry.ArealConfig.Lines[0].pt2 = 1;
    model.ResGeometry.ArealConfig.Lines[0].iNumControlPoints = 3;
    model.ResGeometry.ArealConfig.Lines[0].Flags[2] = true;
    model.ReservoirAreal.iNumRegions = 3;
    // Batch and drawing-mode fields must also return to their defaults after a reset.
    rt.bBatchMode = true;
    rt.iBatchNum = 4;
    rt.iDrawingMode = 13;
}
} // namespace

TEST_F(C2DCalculationTest, InitialiseReservoirGivesAFreshEmptyModel)
{
    Scribble(model, rt);
    engine.InitialiseReservoir();

    const VORONEL_GEOMETRY& g = model.ResGeometry;
    for (int i = 0; i < vn::kMaxNodes; ++i) {
        // Only slots 0, 1 and 2 stay selected after a reset.
        EXPECT_EQ(g.Area[i].selected, i < 3) << "node " << i;
        EXPECT_EQ(g.Area[i].id, -1);
        EXPECT_EQ(g.Area[i].iType, 0);
    }
    EXPECT_DOUBLE_EQ(g.Area[1].thickness[4], 0.0);
    EXPECT_EQ(g.iNumNodes, 0);
    EXPECT_EQ(g.iNumSubLayers, 1);
    EXPECT_EQ(g.iNumRadialRegions, 1);
    EXPECT_FALSE(g.bTopFlow);
    EXPECT_FALSE(g.bBotFlow);
    EXPECT_FALSE(g.bDrawn);
    EXPECT_EQ(g.ArealConfig.iNoLines, 0);
    // Asserted first so the loop below runs over a known number of lines.
    ASSERT_EQ(g.ArealConfig.Lines.size(), 400u);
    for (const AREAL_LINE& line : g.ArealConfig.Lines) {
        EXPECT_EQ(line.iNumControlPoints, 0);
        EXPECT_EQ(line.ControlPoints.size(), 10u);
        EXPECT_FALSE(line.Flags[2]);
    }
    EXPECT_EQ(rt.iCurrentMaxLines, 400);
    EXPECT_EQ(rt.iNumControlPoints.size(), 400u);
    EXPECT_EQ(rt.NoFlowCPs.size(), 400u);
    EXPECT_EQ(model.ReservoirAreal.Regions.size(), 100u);
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, 0);
    EXPECT_FALSE(rt.bBatchMode);
    EXPECT_EQ(rt.iBatchNum, 0);
    EXPECT_EQ(rt.iDrawingMode, 7);
    // A reset also puts the well's production layer and region back to 1.
    EXPECT_EQ(engine.objWell.iProductionLayer, 1);
    EXPECT_EQ(engine.objWell.iProductionRegion, 1);
}

// Construction copies wellbore radius, FVF and radial permeability from hostRecord out to the last
// entry (30, 99) and sets the principal direction to 90.
TEST_F(C2DCalculationTest, ConstructionSeedsFromTheHostRecord)
{
    EXPECT_DOUBLE_EQ(model.WellConfig.dWellBoreRadius, hostRecord.fWellboreRadius);
    EXPECT_EQ(model.WellConfig.iNumPerforations, 1);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(0, 0).dFVF, hostRecord.fFVF);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(30, 99).dXPerm, hostRecord.fRadialPerm);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(30, 99).dZPerm, hostRecord.fRadialPerm);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(30, 99).dXPrincipalDir, 90.0);
    // 10 ft in the display unit of the default titles.
    EXPECT_DOUBLE_EQ(engine.objView.dSnapGridSpacing, 10.0);
    EXPECT_EQ(engine.RTData->iMouseMode, 2);
    // -1 means no snapshot is current, and every slot starts empty.
    EXPECT_EQ(engine.objUndo.iCurrentModel, -1);
    for (const RESERVOIR_SHAPE& slot : engine.objUndo.SavedModels)
        EXPECT_FALSE(slot.ValidModel());
}

TEST_F(C2DCalculationTest, ClearReservoirAsksAndCancelChangesNothing)
{
    Scribble(model, rt);
    platform.answers = {vn::MessageAnswer::Cancel};
    // Cancel returns before any change, so the counts Scribble set survive.
    engine.ClearReservoir(false);

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Clear reservoir geometry setup");
    EXPECT_EQ(platform.messages[0].caption, "Warning");
    EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::OKCancel);
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::None);
    EXPECT_EQ(model.ResGeometry.iNumNodes, 2);
    EXPECT_EQ(model.ReservoirAreal.iNumRegions, 3);
}

TEST_F(C2DCalculationTest, ClearReservoirWithOkLeavesZeroMaterialsDespiteTheHost)
{
    Scribble(model, rt);
    rt.bVoronelDataInit = true;
    rt.szMapFileName = "map.jpg";
    rt.bUsingMap = true;
    rt.dViewZoom = 3.0;
    platform.answers = {vn::MessageAnswer::OK};
    // OK resets geometry, run-time, map and view fields and zeroes materials and well although
    // hostRecord holds values; only the direction, 90, and bActive get non-zero defaults.
    engine.ClearReservoir(false);

    EXPECT_EQ(model.ResGeometry.iNumNodes, 0);
    EXPECT_FALSE(rt.bVoronelDataInit);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(0, 0).dFVF, 0.0);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(3, 4).dXPerm, 0.0);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(3, 4).dXPrincipalDir, 90.0);
    EXPECT_TRUE(model.MaterialProperties.Regional(3, 4).bActive);
    EXPECT_DOUBLE_EQ(model.WellConfig.dWellBoreRadius, 0.0);
    EXPECT_EQ(rt.szMapFileName, "No-map-file");
    EXPECT_FALSE(rt.bUsingMap);
    EXPECT_DOUBLE_EQ(rt.dMapMaxX, 10000.0);
    EXPECT_DOUBLE_EQ(rt.dViewZoom, 0.0);
    EXPECT_DOUBLE_EQ(rt.dViewAngle.x, 45.0);

    platform.messages.clear();
    // With true, the reset happens without asking.
    engine.ClearReservoir(true);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(C2DCalculationTest, InitialiseWellKeepsTheWellOfAReadModel)
{
    model.WellConfig.dXPosition = 250.0;
    model.WellConfig.iNumPerforations = 3;
    rt.bVoronelDataInit = true;
    // With a read model InitialiseWell(true) keeps the well; with false and no read model,
    // position and radius go to zero and the perforation count to 1.
    engine.InitialiseWell(true);
    EXPECT_DOUBLE_EQ(model.WellConfig.dXPosition, 250.0);
    EXPECT_EQ(model.WellConfig.iNumPerforations, 3);

    rt.bVoronelDataInit = false;
    engine.InitialiseWell(false);
    EXPECT_DOUBLE_EQ(model.WellConfig.dXPosition, 0.0);
    EXPECT_EQ(model.WellConfig.iNumPerforations, 1);
    EXPECT_DOUBLE_EQ(model.WellConfig.dWellBoreRadius, 0.0);
}

TEST_F(C2DCalculationTest, GrowingTheLineTableKeepsExistingLines)
{
    auto& lines = model.ResGeometry.ArealConfig.Lines;
    lines[0].pt1 = 5;
    lines[399].pt2 = 9;
    lines[399].iNumControlPoints = 2;
    lines[399].ControlPoints[1].x = 7.5;
    rt.iNumControlPoints[399] = 2;
    rt.NoFlowCPs[3][0] = 11;

    // Growing to 800 keeps the first 400 lines and their control-point counts, while NoFlowCPs is
    // rebuilt empty and no message is shown.
    ASSERT_TRUE(engine.bReAllocLines(800));

    ASSERT_EQ(lines.size(), 800u);
    EXPECT_EQ(rt.iCurrentMaxLines, 800);
    EXPECT_EQ(lines[0].pt1, 5);
    EXPECT_EQ(lines[399].pt2, 9);
    EXPECT_DOUBLE_EQ(lines[399].ControlPoints[1].x, 7.5);
    EXPECT_EQ(rt.iNumControlPoints[399], 2);
    EXPECT_EQ(lines[400].iNumControlPoints, 0);
    EXPECT_EQ(rt.iNumControlPoints[799], 0);
    ASSERT_EQ(rt.NoFlowCPs.size(), 800u);
    EXPECT_EQ(rt.NoFlowCPs[3][0], 0); // the work table starts empty
    EXPECT_TRUE(platform.messages.empty());

    // The next initialisation returns to the initial capacity.
    engine.InitialiseReservoir();
    EXPECT_EQ(rt.iCurrentMaxLines, 400);
    EXPECT_EQ(lines.size(), 400u);
}

TEST_F(C2DCalculationTest, RegionGrowthIsRefusedWithTheAllocationMessage)
{
    // A request for 200 regions is refused with one warning, and the capacity, region table and
    // material table all stay at 100.
    EXPECT_FALSE(engine.bReAllocRegions(200));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Memory allocation error");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
    EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::OK);
    EXPECT_EQ(rt.iCurrentMaxRegions, 100);
    EXPECT_EQ(model.ReservoirAreal.Regions.size(), 100u);
    EXPECT_EQ(model.MaterialProperties.Regional.Regions(), 100);
}

TEST_F(C2DCalculationTest, DroppedTablesComeBackWithTheNextInitialisation)
{
    // After freeing, every table is empty and the material table is unallocated.
    engine.FreeReservoirRegions();
    engine.FreeVoronelData();
    EXPECT_TRUE(model.ReservoirAreal.Regions.empty());
    EXPECT_TRUE(model.ResGeometry.ArealConfig.Lines.empty());
    EXPECT_TRUE(rt.iNumControlPoints.empty());
    EXPECT_TRUE(rt.NoFlowCPs.empty());
    EXPECT_FALSE(model.MaterialProperties.Regional.IsAllocated());

    // Even a model marked as read gets its material table back.
    rt.bVoronelDataInit = true;
    engine.InitialiseReservoir();
    EXPECT_EQ(model.ReservoirAreal.Regions.size(), 100u);
    EXPECT_EQ(model.ResGeometry.ArealConfig.Lines.size(), 400u);
    EXPECT_EQ(rt.NoFlowCPs.size(), 400u);
    ASSERT_TRUE(model.MaterialProperties.Regional.IsAllocated());
    // The reallocated table is seeded from hostRecord out to its last entry.
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(30, 99).dFVF, hostRecord.fFVF);
}

TEST_F(C2DCalculationTest, MaterialsOfAReadModelStayWhenSeeding)
{
    model.MaterialProperties.Regional(2, 3).dPorosity = 0.31;
    rt.bVoronelDataInit = true;
    // InitialiseMaterial(true) on a read model leaves values already set.
    engine.objMaterials.InitialiseMaterial(true);
    EXPECT_DOUBLE_EQ(model.MaterialProperties.Regional(2, 3).dPorosity, 0.31);
}

/*
 * Tests how constructing, accepting and cancelling move data between the fixture's hostRecord, the
 * runtime data RTData and the model VNData, all reached through CFrmMainStatics globals. Several
 * tests call ConstructModel again on top of the fixture's own construction. AcceptModel writes
 * back into the record that construction first received, and it sets bVoronelDataInit only when
 * its files could be written. CancelModel puts back the fluid type and multiphase option that were
 * recorded at construction.
 */
#include "DefaultHostData.h"
#include "ModelFixture.h"
#include "session/AcceptCancel.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

namespace {
class ModuleStateTest : public ModelFixture {
  protected:
    // Both references are taken from the globals when the fixture is built.
    CReservoirData& rt = *CFrmMainStatics::RTData;
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
};
} // namespace

TEST_F(ModuleStateTest, LaterConstructionKeepsTheFirstHostRecord)
{
    RESERVOIR_COPY1 second = vnhost::DefaultReservoirRecord();
    second.iFluidType = 1;
    second.fFVF = 0.004;
    CFileManager* firstFiles = CFrmMainStatics::objCFileManager.get();
    // A second construction keeps the engine tied to hostRecord and builds a new file manager. The
    // fluid type comes from the new record, but the regional FVF still comes from hostRecord.
    CFrmMainStatics::ConstructModel(&second, nullptr);

    EXPECT_EQ(engine.WelltideReservoirData, &hostRecord);
    EXPECT_EQ(rt.iFluidType, 1); // the new window shows the host's fluid
    EXPECT_DOUBLE_EQ(CFrmMainStatics::VNData->MaterialProperties.Regional(0, 0).dFVF,
                     hostRecord.fFVF);
    EXPECT_NE(CFrmMainStatics::objCFileManager.get(), firstFiles);

    // Accepting writes into the first record, not the second.
    ASSERT_TRUE(vn::AcceptModel());
    EXPECT_EQ(hostRecord.iFluidType, 1);
    EXPECT_EQ(second.iFluidType, 1);
    EXPECT_TRUE(rt.bVoronelDataInit);
}

TEST_F(ModuleStateTest, CancelRestoresTheFluidTypeTheWindowOpenedWith)
{
    CWtideGlobalData global{};
    global.bgMultiphasePseudo = 1;
    CFrmMainStatics::SetWtideGlobalData(&global);
    RESERVOIR_COPY1 gas = vnhost::DefaultReservoirRecord();
    gas.iFluidType = 1;
    // With the global multiphase flag at 1 and fluid 1, construction records both as the
    // originals.
    CFrmMainStatics::ConstructModel(&gas, nullptr);
    ASSERT_EQ(rt.iOriginalFluidType, 1);
    ASSERT_TRUE(rt.bOriginalMutliphaseOption);

    rt.iFluidType = 2; // the user picks condensate
    rt.bgMultiphasePseudo = false;
    global.bgMultiphasePseudo = 0;
    rt.bVoronelDataInit = true;
    // Cancel must undo the user's change to fluid 2 in the runtime data and in the global flag,
    // and it must clear the initialised flag.
    vn::CancelModel();

    EXPECT_EQ(rt.iFluidType, 1);
    EXPECT_TRUE(rt.bgMultiphasePseudo);
    EXPECT_EQ(global.bgMultiphasePseudo, 1);
    EXPECT_FALSE(rt.bVoronelDataInit);
}

TEST_F(ModuleStateTest, ValuesTheHostSetItselfWinOverTheRecord)
{
    // Statics set by the host override the record at construction: original fluid 2, the
    // multiphase option and layer 4. Accept then hands layer 4 on to the engine.
    CFrmMainStatics::hostOriginalFluidType = 2;
    CFrmMainStatics::hostOriginalMultiphaseOption = true;
    CFrmMainStatics::hostLayer = 4;
    CFrmMainStatics::ConstructModel(&hostRecord, nullptr);
    EXPECT_EQ(rt.iOriginalFluidType, 2);
    EXPECT_TRUE(rt.bOriginalMutliphaseOption);
    EXPECT_EQ(rt.iLayer, 4);

    ASSERT_TRUE(vn::AcceptModel());
    EXPECT_EQ(engine.iCurrentLayer, 4);
}

TEST_F(ModuleStateTest, AcceptWithAnOpenOutlineWritesNothingAndSetsTheModelType)
{
    // A thickness of 0 with no drawn outline is the open-outline case. Accept still succeeds and
    // marks the model initialised, sets nothing to save, forces the model type to 0 and copies the
    // fluid type.
    hostRecord.fLayerThickness = 0.0;
    hostRecord.iModelType = 1;
    rt.iFluidType = 1;
    ASSERT_TRUE(vn::AcceptModel());
    EXPECT_TRUE(rt.bVoronelDataInit);
    EXPECT_FALSE(rt.bgDataToSave);
    EXPECT_EQ(hostRecord.iModelType, 0);
    EXPECT_EQ(hostRecord.iFluidType, 1);
}

TEST_F(ModuleStateTest, AcceptThatCannotWriteItsFilesMarksNothing)
{
    // A page folder that does not exist: the simulator input file cannot be
    // written, and a closed outline then must not be reported as accepted.
    CFrmMainStatics::m_strPagePath = "/nonexistent/vn-page-folder/";
    CFrmMainStatics::VNData->ResGeometry.bDrawn = true;
    hostRecord.iFluidType = 0;
    rt.iFluidType = 2;
    // On failure, neither flag is set and the record keeps fluid 0.
    EXPECT_FALSE(vn::AcceptModel());
    EXPECT_FALSE(rt.bVoronelDataInit);
    EXPECT_FALSE(rt.bgDataToSave);
    EXPECT_EQ(hostRecord.iFluidType, 0);
}

TEST_F(ModuleStateTest, ReopeningAfterTheHostDroppedTheTablesGivesAUsableModel)
{
    engine.FreeReservoirRegions();
    engine.FreeVoronelData();
    // The flag claims the model is initialised while its tables are freed. Construction must still
    // reallocate them: 100 regions, 400 lines and a regional table with the record's FVF.
    rt.bVoronelDataInit = true;
    CFrmMainStatics::ConstructModel(&hostRecord, nullptr);
    EXPECT_EQ(CFrmMainStatics::VNData->ReservoirAreal.Regions.size(), 100u);
    EXPECT_EQ(CFrmMainStatics::VNData->ResGeometry.ArealConfig.Lines.size(), 400u);
    ASSERT_TRUE(CFrmMainStatics::VNData->MaterialProperties.Regional.IsAllocated());
    EXPECT_DOUBLE_EQ(CFrmMainStatics::VNData->MaterialProperties.Regional(0, 0).dFVF,
                     hostRecord.fFVF);
}

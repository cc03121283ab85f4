/*
 * Checks how CopyStructures copies the model between the host structures and a fixed-size block.
 * The block is pre-filled with 0xAB, so a byte still holding that value was not written. This
 * shows which slots are copied, that counts are clamped to the block's room, that the geometry
 * copy ends after the line slots, and that freed tables are skipped. Further tests cover which
 * flags move in each direction, how the title table is filled or emptied, and that no copy happens
 * without a model.
 */
#include "DefaultHostData.h"
#include "ModelFixture.h"
#include "base/UnitConversion.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {
class CopyStructuresTest : public ModelFixture {
  protected:
    CopyStructuresTest() { std::memset(block.get(), 0xAB, sizeof(VORONELSTRUCTS)); }

    // True when every byte of the range equals value; an empty range is true.
    static bool AllBytesAre(const void* start, std::size_t size, unsigned char value)
    {
        const auto* bytes = static_cast<const unsigned char*>(start);
        for (std::size_t i = 0; i < size; ++i)
            if (bytes[i] != value)
                return false;
        return true;
    }

    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    // Held on the heap; the block is larger than 123456 bytes, since a later test reads that
    // offset.
    std::unique_ptr<VORONELSTRUCTS> block = std::make_unique<VORONELSTRUCTS>();
};
} // namespace

// With two control points, three flags (indices 0 to 2) and two points are copied. The third point
// and the remaining flags keep the fill pattern, and bool flags become 1 or 0.
TEST_F(CopyStructuresTest, LineSlotCarriesOneFlagMoreThanControlPoints)
{
    AREAL_LINE& line = model.ResGeometry.ArealConfig.Lines[4];
    line.pt1 = 2;
    line.pt2 = 6;
    line.iNumControlPoints = 2;
    line.ControlPoints[0] = DPOINT{1.0, 2.0, 0.25, 9};
    line.ControlPoints[1] = DPOINT{3.0, 4.0, 0.5, 10};
    line.ControlPoints[2] = DPOINT{5.0, 6.0, 0.75, 11};
    line.Flags = {true, false, true, true, true, true, true, true, true, true, true};

    CopyStructures::InitialiseVNStructs(block.get());

    const VN_LINE_SLOT& slot = block->Geometry.Lines[4];
    EXPECT_EQ(slot.pt1, 2);
    EXPECT_EQ(slot.pt2, 6);
    EXPECT_EQ(slot.iNumControlPoints, 2);
    EXPECT_EQ(slot.Flags[0], 1);
    EXPECT_EQ(slot.Flags[1], 0);
    EXPECT_EQ(slot.Flags[2], 1);
    EXPECT_TRUE(AllBytesAre(&slot.Flags[3], 8 * sizeof(int32_t), 0xAB));
    EXPECT_DOUBLE_EQ(slot.ControlPoints[1].z, 0.5);
    EXPECT_EQ(slot.ControlPoints[1].id, 10);
    EXPECT_TRUE(AllBytesAre(&slot.ControlPoints[2], 8 * sizeof(VN_CONTROL_POINT_SLOT), 0xAB));
}

// The line table is enlarged first so 650 source lines exist to clamp.
TEST_F(CopyStructuresTest, CountsAreClampedToTheRoomOfTheBlock)
{
    ASSERT_TRUE(CFrmMainStatics::objC2DCalculation->bReAllocLines(800));
    model.ResGeometry.ArealConfig.iNoLines = 650;
    model.ResGeometry.ArealConfig.Lines[399].pt1 = 17;
    model.ResGeometry.ArealConfig.Lines[0].iNumControlPoints = 25;
    model.ResGeometry.iNumSubLayers = 40;
    model.ResGeometry.iNumNodes = 1200;
    model.ReservoirAreal.iNumRegions = 150;
    model.ReservoirAreal.Regions[0].iNumNodes = 2000;
    model.WellConfig.iNumPerforations = 9;

    CopyStructures::InitialiseVNStructs(block.get());

    EXPECT_EQ(block->Geometry.iNoLines, 400);
    EXPECT_EQ(block->Geometry.Lines[399].pt1, 17);
    EXPECT_EQ(block->Geometry.Lines[0].iNumControlPoints, 10);
    EXPECT_EQ(block->Geometry.iNumSubLayers, 31);
    EXPECT_EQ(block->Geometry.iNumNodes, 1000);
    EXPECT_EQ(block->iNumRegions, 100);
    EXPECT_EQ(block->Regions[0].iNumNodes, 1010);
    EXPECT_EQ(block->iNumPerforations, 6);
    EXPECT_EQ(block->Geometry.Area[999].id, -1); // the last node slot written
    // With 31 sub-layers there are 32 planes, so plane 31 is written too.
    EXPECT_DOUBLE_EQ(block->IFPlanes[31].a, 0.0);
}

TEST_F(CopyStructuresTest, GeometryCopyStopsAfterTheLineSlots)
{
    model.ResGeometry.iNumNodes = 1;
    model.ResGeometry.Area[0].x = 8.0;
    model.ResGeometry.Area[0].ptScreen = IPOINT{70000, -5};
    model.ResGeometry.bTopFlow = true;
    CopyStructures::InitialiseRes(&block->Geometry);

    EXPECT_DOUBLE_EQ(block->Geometry.Area[0].x, 8.0);
    // The screen point is split into 16-bit halves, and 70000 keeps its low 16 bits, 70000 - 65536
    // = 4464.
    EXPECT_EQ(block->Geometry.Area[0].ptScreenX, static_cast<int16_t>(70000));
    EXPECT_EQ(block->Geometry.Area[0].ptScreenY, -5);
    EXPECT_EQ(block->Geometry.bTopFlow, 1);
    // The geometry copy sits at the start of the block, so everything after
    // sizeof(VORONEL_GEOMETRY_COPY) must keep the fill.
    const auto* afterGeometry =
        reinterpret_cast<const unsigned char*>(block.get()) + sizeof(VORONEL_GEOMETRY_COPY);
    EXPECT_TRUE(
        AllBytesAre(afterGeometry, sizeof(VORONELSTRUCTS) - sizeof(VORONEL_GEOMETRY_COPY), 0xAB));
}

TEST_F(CopyStructuresTest, DroppedTablesAreSkipped)
{
    CFrmMainStatics::objC2DCalculation->FreeReservoirRegions();
    CFrmMainStatics::objC2DCalculation->FreeVoronelData();
    CopyStructures::InitialiseVNStructs(block.get());
    EXPECT_TRUE(AllBytesAre(block->Geometry.Lines, sizeof block->Geometry.Lines, 0xAB));
    EXPECT_TRUE(AllBytesAre(block->Regional, sizeof block->Regional, 0xAB));
    EXPECT_TRUE(AllBytesAre(block->Regions, sizeof block->Regions, 0xAB));
    // The well table is still copied after the line, regional and region tables are freed.
    EXPECT_EQ(block->Well[0].dMechSkin, 0.0);
}

TEST_F(CopyStructuresTest, FlagBlockTravelsInTheDocumentedDirections)
{
    VORONELVariables flags;
    std::memset(&flags, 0, sizeof flags);
    flags.bVoronelDataInit = 1;
    flags.bDoingVoronelTCX = 7;
    flags.bgDataToSave = 1;
    flags.dSimTime = 250.0;
    flags.iProductionLayer = 99; // module to host only
    // This direction copies the init mark, the nonzero 7 as true, the save mark and the time. The
    // valid mark stays false and the production layer is not taken.
    CopyStructures::InitialiseFromVNVars(&flags);
    EXPECT_TRUE(rt.bVoronelDataInit);
    EXPECT_FALSE(rt.bVoronelDataValid);
    EXPECT_TRUE(CFrmMainStatics::objC2DCalculation->bDoingVoronelTCX);
    EXPECT_TRUE(rt.bgDataToSave);
    EXPECT_DOUBLE_EQ(rt.dSimTime, 250.0);
    EXPECT_EQ(rt.iProductionLayer, 1); // as initialised, not the host's 99

    rt.iProductionLayer = 3;
    rt.iProductionRegion = 2;
    rt.dSimTime = 1.0; // host to module only
    rt.bBatchMode = true;
    // The reverse direction writes the TCX flag back as 1 along with batch mode and production
    // layer and region, but not the time, which keeps 250.
    CopyStructures::InitialiseVNVars(&flags);
    EXPECT_EQ(flags.bDoingVoronelTCX, 1);
    EXPECT_EQ(flags.bBatchMode, 1);
    EXPECT_EQ(flags.iProductionLayer, 3);
    EXPECT_EQ(flags.iProductionRegion, 2);
    EXPECT_DOUBLE_EQ(flags.dSimTime, 250.0);

    RESERVOIR_COPY1 record{};
    rt.iFluidType = 2;
    CopyStructures::InitialiseReservoirCopy(&record);
    EXPECT_EQ(record.iFluidType, 2);
    // A null record is accepted without effect.
    CopyStructures::InitialiseReservoirCopy(nullptr);
}

TEST_F(CopyStructuresTest, TitleCopyConvertsAll31EntriesWhateverTheCount)
{
    auto titles = std::make_unique<TITLEDATA_Info>();
    vnhost::FillDefaultTitles(*titles);
    titles->iNoOfTitles = 5;
    // Entry 6 is filled to the full width of each field with no terminator; bGetTitleData counts
    // from 1, so it reads back as title 7.
    std::memset(titles->Titles[6].szTitleName, 'N', sizeof titles->Titles[6].szTitleName);
    std::memset(titles->Titles[6].szTitleSymbol, 'S', sizeof titles->Titles[6].szTitleSymbol);
    std::memset(titles->Titles[6].szUnitName, 'U', sizeof titles->Titles[6].szUnitName);
    std::memset(titles->Titles[6].szExpFormat, 'E', sizeof titles->Titles[6].szExpFormat);

    CopyStructures::UnitTitleCopy(titles.get());

    // All 31 entries are converted, while the stored count stays at 5.
    EXPECT_EQ(CUnitConversion::TitleData_VN.iNoOfTitles, 5);
    EXPECT_EQ(CUnitConversion::bGetTitleData(31).szUnitName, "Pa");
    EXPECT_DOUBLE_EQ(CUnitConversion::bGetTitleData(23).dMultiply, 0.3048);
    EXPECT_EQ(CUnitConversion::bGetTitleData(17).szExpFormat, "%.4e");
    // Each string is cut at its field size: 41, 11, 24 and 13 characters.
    EXPECT_EQ(CUnitConversion::bGetTitleData(7).szTitleName, std::string(41, 'N'));
    EXPECT_EQ(CUnitConversion::bGetTitleData(7).szTitleSymbol, std::string(11, 'S'));
    EXPECT_EQ(CUnitConversion::bGetTitleData(7).szUnitName, std::string(24, 'U'));
    EXPECT_EQ(CUnitConversion::bGetTitleData(7).szExpFormat, std::string(13, 'E'));
    EXPECT_EQ(CUnitConversion::bGetTitleData(2).iReserved1, 1);
    EXPECT_EQ(CUnitConversion::bGetTitleData(2).iReserved2, 2);
}

TEST_F(CopyStructuresTest, MissingTitleBlockGivesTheMessageAndAnEmptyTable)
{
    CopyStructures::UnitTitleCopy(nullptr);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "No unit convertion data found.\\n Exiting the application.");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    // The table is emptied: count 0, blank names and zero multipliers.
    EXPECT_EQ(CUnitConversion::TitleData_VN.iNoOfTitles, 0);
    EXPECT_TRUE(CUnitConversion::bGetTitleData(5).szTitleName.empty());
    EXPECT_DOUBLE_EQ(CUnitConversion::bGetTitleData(5).dMultiply, 0.0);
}

TEST(CopyStructuresWithoutModel, ModelCopiesDoNothingBeforeTheFirstWindow)
{
    // With no model loaded every copy returns without writing. The 0x11 and 0x22 fill bytes
    // survive, and two untouched planes still compare equal.
    ModelFixture::ResetModule();
    auto block = std::make_unique<VORONELSTRUCTS>();
    std::memset(block.get(), 0x11, sizeof(VORONELSTRUCTS));
    VORONELVariables flags;
    std::memset(&flags, 0x22, sizeof flags);
    CopyStructures::InitialiseVNStructs(block.get());
    CopyStructures::InitialiseRes(&block->Geometry);
    CopyStructures::InitialiseFromVNVars(&flags);
    CopyStructures::InitialiseVNVars(&flags);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(block.get())[123456], 0x11);
    EXPECT_EQ(block->IFPlanes[31].d, block->IFPlanes[0].d);
    EXPECT_EQ(flags.iProductionRegion, 0x22222222);
}

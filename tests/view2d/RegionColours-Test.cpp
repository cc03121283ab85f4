/*
 * Checks the two ways the view colours regions, writing a palette index into each region record
 * for every sub-layer. By index, record q gets q modulo 50, records past the regions in use keep
 * their colour, and the count is capped by the region table. By material, each new distinct active
 * material takes the next index, and regions with equal materials share the first one's index. An
 * inactive region gets 50 in that sub-layer while still using up its turn.
 */
#include "ViewFixture.h"

namespace {
class RegionColoursTest : public ViewFixture {
  protected:
    // n areal regions, each with its own rock in every sub-layer.
    void SetRegions(int n, int radial)
    {
        model.ResGeometry.iNumRadialRegions = radial;
        model.ReservoirAreal.iNumRegions = n;
        RegionalMaterialTable& table = model.MaterialProperties.Regional;
        for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
            for (int q = 0; q < table.Regions(); ++q) {
                // Permeability and porosity grow with q, so every region has its own material, and
                // each region's material is the same in every sub-layer.
                table(layer, q).dXPerm = 1.0 + q;
                table(layer, q).dPorosity = 0.01 * (q + 1);
                table(layer, q).bActive = true;
            }
        // 77 lies outside the palette's 0..50 range, so a record the assignment skips still reads
        // 77.
        for (RESERVOIR_REGION& region : model.ReservoirAreal.Regions)
            region.iColourIndex.fill(77);
    }
    int Colour(int q, int layer = 0) const
    {
        return model.ReservoirAreal.Regions[q].iColourIndex[layer];
    }
};
} // namespace

TEST_F(RegionColoursTest, ByIndexEveryMaterialRegionCyclesThroughFiftyColours)
{
    SetRegions(60, 1);
    engine.objView.AssignColoursToRegionsByIndex();
    for (int layer : {0, 30}) {
        EXPECT_EQ(Colour(0, layer), 0);
        EXPECT_EQ(Colour(49, layer), 49);
        EXPECT_EQ(Colour(50, layer), 0);
        EXPECT_EQ(Colour(59, layer), 9);
    }
    // Records beyond the regions in use keep their colours.
    EXPECT_EQ(Colour(60), 77);
}

TEST_F(RegionColoursTest, ByIndexTheCompositeZoneIsMaterialRegionZero)
{
    SetRegions(3, 2);
    engine.objView.AssignColoursToRegionsByIndex();
    // Three areal and two radial regions colour records 0..3, one more than with a single radial
    // region, where 60 regions colour records 0..59.
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(Colour(q), q);
    EXPECT_EQ(Colour(4), 77);
}

TEST_F(RegionColoursTest, ByIndexTheLargestModelStaysWithinTheRegionTable)
{
    SetRegions(vn::kMaxSplitRegions, 2);
    engine.objView.AssignColoursToRegionsByIndex();
    EXPECT_EQ(Colour(vn::kMaxRegions - 1), (vn::kMaxRegions - 1) % 50);

    // A region count beyond the table is bounded by it.
    SetRegions(500, 2);
    engine.objView.AssignColoursToRegionsByIndex();
    EXPECT_EQ(Colour(vn::kMaxRegions - 1), (vn::kMaxRegions - 1) % 50);
}

TEST_F(RegionColoursTest, ByMaterialDistinctMaterialsTakeTheNextColours)
{
    SetRegions(4, 1);
    engine.objView.AssignColoursToRegionsByMaterial();
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(Colour(q), q);
}

TEST_F(RegionColoursTest, ByMaterialAnInactiveRegionIsBlackPerSubLayer)
{
    SetRegions(3, 1);
    model.MaterialProperties.Regional(1, 1).bActive = false;
    engine.objView.AssignColoursToRegionsByMaterial();
    // Region 1 is inactive only in sub-layer 1, so in sub-layer 0 it keeps its index of 1.
    EXPECT_EQ(Colour(1, 0), 1);
    // The inactive region still takes its turn of the running colour.
    EXPECT_EQ(Colour(0, 1), 0);
    EXPECT_EQ(Colour(1, 1), 50);
    EXPECT_EQ(Colour(2, 1), 2);
}

TEST_F(RegionColoursTest, ByMaterialRegionsWithEqualMaterialsShareAColour)
{
    SetRegions(4, 1);
    RegionalMaterialTable& table = model.MaterialProperties.Regional;
    table(0, 2) = table(0, 0);
    table(0, 3) = table(0, 1);
    table(0, 3).bActive = false;
    ASSERT_TRUE(bCompareMaterialProps(table(0, 0), table(0, 2)));
    // Region 2 copies region 0's material and shares index 0. Region 3 copies region 1's material
    // but is inactive, so it gets 50 rather than 1.
    engine.objView.AssignColoursToRegionsByMaterial();
    EXPECT_EQ(Colour(0), 0);
    EXPECT_EQ(Colour(1), 1);
    EXPECT_EQ(Colour(2), 0);
    EXPECT_EQ(Colour(3), 50);
}

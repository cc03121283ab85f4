/*
 * Tests the model records. A node stores depth but reports elevation. Well assignment keeps the
 * derived exit values. Region copies take whole arrays. CReservoirData holds a colour palette and
 * deletes control points. Most tests cover RESERVOIR_SHAPE snapshots: an empty shape is invalid, a
 * snapshot is independent of its model, and it restores only geometry, regions, material and well
 * settings. A snapshot built against a previous one shares the blocks that did not change.
 * ModelWithContent supplies a model with marker values placed far into each table.
 */
#include "model/records/CReservoirData.h"
#include "model/records/ReservoirShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {
// The markers sit at high indices (line row 7, region row 2 vertex 1009, material cell (30, 99),
// node 3). A copy that stopped early would miss them. The well, plane and parameter markers let
// tests see which records a snapshot carries.
std::unique_ptr<VNResData> ModelWithContent()
{
    auto model = std::make_unique<VNResData>();
    model->ResGeometry.iNumNodes = 4;
    model->ResGeometry.Area[3].x = 123.0;
    model->ResGeometry.ArealConfig.Lines.assign(400, AREAL_LINE{});
    model->ResGeometry.ArealConfig.Lines[7].ControlPoints[4].x = 4.5;
    model->ReservoirAreal.Regions.assign(100, RESERVOIR_REGION{});
    model->ReservoirAreal.Regions[2].Nodes[1009] = 77;
    model->MaterialProperties.Regional.Allocate(100);
    model->MaterialProperties.Regional(30, 99).dPorosity = 0.25;
    model->WellConfig.dXPosition = 12.0;
    model->IFPlanes[5].d = 3.0;
    model->ComplexParameters[2].fFVF = 1.5;
    return model;
}
} // namespace

TEST(Records, NodeKeepsDepthAndReportsElevation)
{
    NODE node;
    // SetZ stores the value as a depth in z, and GetZ returns its negative as elevation: 1250
    // becomes -1250.
    node.SetZ(1250.0);
    EXPECT_DOUBLE_EQ(node.z, 1250.0);
    EXPECT_DOUBLE_EQ(node.GetZ(), -1250.0);
}

TEST(Records, WellAssignmentKeepsTheDerivedExitPoint)
{
    WELL_CONFIG target;
    target.dXPositionExit = 1.0;
    target.dYPositionExit = 2.0;
    target.dZPositionExit = 3.0;
    target.dPenetrationLength = 4.0;
    WELL_CONFIG source;
    source.dXPosition = 50.0;
    source.dXPositionExit = 99.0;
    source.dPenetrationLength = 99.0;
    source.perforations[5].dEnd = 8.0;
    source.iNumPerforations = 6;

    // assign takes the source's inputs and perforations. The target keeps its own exit point and
    // penetration length, so the source's 99s are dropped.
    target.assign(source);

    EXPECT_DOUBLE_EQ(target.dXPosition, 50.0);
    EXPECT_DOUBLE_EQ(target.perforations[5].dEnd, 8.0);
    EXPECT_EQ(target.iNumPerforations, 6);
    EXPECT_DOUBLE_EQ(target.dXPositionExit, 1.0);
    EXPECT_DOUBLE_EQ(target.dYPositionExit, 2.0);
    EXPECT_DOUBLE_EQ(target.dZPositionExit, 3.0);
    EXPECT_DOUBLE_EQ(target.dPenetrationLength, 4.0);
}

TEST(Records, RegionCopyTakesEveryNodeEntry)
{
    auto source = std::make_unique<RESERVOIR_REGION>();
    source->iNumNodes = 3;
    // The markers lie far past iNumNodes = 3, so the copy must take the whole arrays and not just
    // the used entries.
    source->Nodes[1009] = 42;
    source->iColourIndex[30] = 7;
    auto target = std::make_unique<RESERVOIR_REGION>();
    *target = *source;
    EXPECT_EQ(target->Nodes[1009], 42);
    EXPECT_EQ(target->iColourIndex[30], 7);
}

TEST(ReservoirShape, EmptySlotIsNotValidAndLeavesTheModelAlone)
{
    const RESERVOIR_SHAPE empty;
    auto model = ModelWithContent();
    // A default shape holds no model. Restoring from it fails and leaves the target untouched.
    // Even a valid snapshot returns false for a null target.
    EXPECT_FALSE(empty.ValidModel());
    EXPECT_FALSE(empty.CopyModelTo(model.get()));
    EXPECT_DOUBLE_EQ(model->ResGeometry.Area[3].x, 123.0);
    EXPECT_FALSE(RESERVOIR_SHAPE(*model).CopyModelTo(nullptr));
}

TEST(ReservoirShape, SnapshotIsPrivateAndRestoresOnlyTheFourRecords)
{
    auto model = ModelWithContent();
    const RESERVOIR_SHAPE snapshot(*model);
    ASSERT_TRUE(snapshot.ValidModel());

    // Changing the model after the snapshot does not reach the snapshot.
    model->ResGeometry.Area[3].x = -1.0;
    model->ResGeometry.ArealConfig.Lines[7].ControlPoints[4].x = -1.0;
    model->ReservoirAreal.Regions[2].Nodes[1009] = -1;
    model->MaterialProperties.Regional(30, 99).dPorosity = -1.0;
    model->WellConfig.dXPosition = -1.0;
    model->WellConfig.dPenetrationLength = 66.0;
    model->IFPlanes[5].d = -3.0;
    model->ComplexParameters[2].fFVF = -1.5;

    // Geometry, regions, material and the well's input fields come back. The post-snapshot values
    // of the derived well field, the planes and the parameters stay.
    ASSERT_TRUE(snapshot.CopyModelTo(model.get()));
    EXPECT_DOUBLE_EQ(model->ResGeometry.Area[3].x, 123.0);
    EXPECT_DOUBLE_EQ(model->ResGeometry.ArealConfig.Lines[7].ControlPoints[4].x, 4.5);
    EXPECT_EQ(model->ReservoirAreal.Regions[2].Nodes[1009], 77);
    EXPECT_DOUBLE_EQ(model->MaterialProperties.Regional(30, 99).dPorosity, 0.25);
    EXPECT_DOUBLE_EQ(model->WellConfig.dXPosition, 12.0);
    // Derived well values, planes and equivalent parameters are not part of it.
    EXPECT_DOUBLE_EQ(model->WellConfig.dPenetrationLength, 66.0);
    EXPECT_DOUBLE_EQ(model->IFPlanes[5].d, -3.0);
    EXPECT_DOUBLE_EQ(model->ComplexParameters[2].fFVF, -1.5);

    // Restoring does not share storage with the snapshot either.
    model->ResGeometry.Area[3].x = 5.0;
    auto other = std::make_unique<VNResData>();
    ASSERT_TRUE(snapshot.CopyModelTo(other.get()));
    EXPECT_DOUBLE_EQ(other->ResGeometry.Area[3].x, 123.0);
}

TEST(ReservoirShape, RestoresEveryRecordItHoldsEqualToTheModel)
{
    auto model = ModelWithContent();
    model->ResGeometry.iNumInternalNodes = 1;
    model->ResGeometry.iDirection = 2;
    model->ResGeometry.iNumSubLayers = 31;
    model->ResGeometry.iNumRadialRegions = 1;
    model->ResGeometry.dRegionWidths[30] = 9.0;
    model->ResGeometry.iStandardShape = 3;
    model->ResGeometry.bDrawn = true;
    model->ResGeometry.bTopFlow = false;
    model->ResGeometry.bBotFlow = true;
    model->ResGeometry.ArealConfig.iNoLines = 8;
    model->ReservoirAreal.iNumRegions = 3;
    model->MaterialProperties.Well[30].dMechSkin = 2.5;
    const RESERVOIR_SHAPE snapshot(*model);

    auto target = std::make_unique<VNResData>();
    // The target is given the model's planes and parameters first, because the snapshot does not
    // carry them. With that, whole-model equality tests every record the snapshot does hold.
    target->IFPlanes = model->IFPlanes;
    target->ComplexParameters = model->ComplexParameters;
    ASSERT_TRUE(snapshot.CopyModelTo(target.get()));
    EXPECT_TRUE(*target == *model);
}

TEST(ReservoirShape, AssignmentKeepsTheSourceStateAndEmptiesWithAnEmptySource)
{
    auto model = ModelWithContent();
    RESERVOIR_SHAPE first(*model);
    RESERVOIR_SHAPE second;
    second = first;
    model->ResGeometry.Area[3].x = 0.0;
    // The new snapshot is built against first and then replaces it. second, copied earlier, must
    // still restore the old x of 123.
    first = RESERVOIR_SHAPE(*model, &first);
    ASSERT_TRUE(second.ValidModel());
    ASSERT_TRUE(second.CopyModelTo(model.get()));
    EXPECT_DOUBLE_EQ(model->ResGeometry.Area[3].x, 123.0);

    second = RESERVOIR_SHAPE();
    EXPECT_FALSE(second.ValidModel());
}

// The bytes two snapshots hold together, each shared part counted once.
std::size_t BytesOfBoth(const RESERVOIR_SHAPE& a, const RESERVOIR_SHAPE& b)
{
    std::set<const void*> seen;
    std::size_t bytes = 0;
    // A part reached through both snapshots is counted only the first time its address is seen.
    const auto count = [&](const void* part, std::size_t size) {
        if (seen.insert(part).second)
            bytes += size;
    };
    a.VisitParts(count);
    b.VisitParts(count);
    return bytes;
}

TEST(ReservoirShape, ASnapshotSharesWhatDidNotChangeSinceThePreviousOne)
{
    auto model = ModelWithContent();
    const RESERVOIR_SHAPE first(*model);
    std::size_t alone = 0;
    first.VisitParts([&](const void*, std::size_t size) { alone += size; });

    // Only node 999 changes, so the snapshot built against first can reuse every other block.
    model->ResGeometry.Area[999].thickness[30] = 7.0;
    const RESERVOIR_SHAPE shared(*model, &first);
    const RESERVOIR_SHAPE unshared(*model);

    // Only the block of the changed node is new, besides the snapshot's own
    // tables of block pointers (at most 156 blocks).
    const std::size_t pointers = 156 * sizeof(std::shared_ptr<const void>);
    // The shared snapshot may add at most one block of 25 nodes, its own object, a table of 156
    // block pointers and 64 bytes of slack.
    EXPECT_LT(BytesOfBoth(first, shared) - alone,
              25 * sizeof(NODE) + sizeof(RESERVOIR_SHAPE) + pointers + 64);
    // Without a previous snapshot almost everything is stored twice. Only the one object and one
    // pointer table may be missing from twice the single size.
    EXPECT_GT(BytesOfBoth(first, unshared), 2 * alone - sizeof(RESERVOIR_SHAPE) - pointers);

    // Sharing changes nothing that is restored.
    auto fromShared = std::make_unique<VNResData>();
    auto fromFirst = std::make_unique<VNResData>();
    ASSERT_TRUE(shared.CopyModelTo(fromShared.get()));
    ASSERT_TRUE(first.CopyModelTo(fromFirst.get()));
    EXPECT_DOUBLE_EQ(fromShared->ResGeometry.Area[999].thickness[30], 7.0);
    EXPECT_DOUBLE_EQ(fromFirst->ResGeometry.Area[999].thickness[30], 0.0);
    EXPECT_TRUE(fromShared->MaterialProperties == model->MaterialProperties);
}

TEST(CReservoirData, PaletteHasTheDocumentedEntries)
{
    const auto& palette = CReservoirData::ColorArray;
    // These are selected palette indices with their expected values. Each failure is labelled with
    // its index.
    const std::pair<int, uint32_t> expected[] = {
        {0, 0xFF0000},  {2, 0x0000FF},  {6, 0x4C72FF},  {8, 0x6600FF},  {9, 0xE00000},
        {12, 0xE0E000}, {14, 0xE000E0}, {15, 0xC00000}, {40, 0x006000}, {44, 0x600060},
        {45, 0x606060}, {49, 0xFFFFFF}, {50, 0x000000}};
    for (const auto& [entry, colour] : expected)
        EXPECT_EQ(palette[entry], colour) << "entry " << entry;
}

TEST(CReservoirData, DeletingControlPointsClearsTheirSegmentFlags)
{
    auto model = std::make_unique<VNResData>();
    model->ResGeometry.ArealConfig.Lines.assign(3, AREAL_LINE{});
    CReservoirData rt;
    rt.iNumControlPoints.assign(3, 0);
    AREAL_LINE& line = model->ResGeometry.ArealConfig.Lines[1];
    line.Flags.fill(true);
    rt.iNumControlPoints[1] = 3;

    // Deleting one point takes the count from 3 to 2 and clears the flag at the old count (index
    // 3). Flag 2 is left set.
    rt.Delete_ControlPoint(1, *model);
    EXPECT_EQ(rt.iNumControlPoints[1], 2);
    EXPECT_FALSE(line.Flags[3]);
    EXPECT_TRUE(line.Flags[2]);

    // The overload without a line number acts on iCurrentLine. Only the flags of the points still
    // present are cleared, so flag 10 stays set.
    rt.iCurrentLine = 1;
    rt.Delete_ControlPoints(*model);
    EXPECT_EQ(rt.iNumControlPoints[1], 0);
    EXPECT_FALSE(line.Flags[0]);
    EXPECT_FALSE(line.Flags[1]);
    EXPECT_TRUE(line.Flags[10]); // beyond every control point ever placed

    // Nothing to delete, or a line outside the tables: nothing happens.
    rt.Delete_ControlPoint(1, *model);
    rt.Delete_ControlPoints(7, *model);
    EXPECT_EQ(rt.iNumControlPoints[1], 0);
}

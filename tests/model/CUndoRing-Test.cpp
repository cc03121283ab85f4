#include "ModelFixture.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class CUndoRingTest : public ModelFixture {
  protected:
    CUndoRing& ring = CFrmMainStatics::objC2DCalculation->objUndo;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;

    // State k of the model: node 0 at x = k, then a snapshot of it.
    void Snapshot(int k)
    {
        model.ResGeometry.Area[0].x = k;
        ASSERT_TRUE(ring.SaveCurrentModel());
    }
    int Shown() const { return static_cast<int>(model.ResGeometry.Area[0].x); }
};

// A walk over the ring: `snapshots` states 1..n, then the steps ('u' undo,
// 'r' redo, 's' a new state numbered on from n), with the result of each
// undo and redo ('1' stepped, '0' refused) and the state shown at the end.
struct RingWalk {
    const char* name;
    int snapshots;
    std::string steps;
    std::string results;
    int shown;
};

const std::vector<RingWalk> kWalks = {
    {"UndoBeforeAnySnapshot", 0, "ur", "00", 0},
    {"RedoDirectlyAfterASnapshot", 3, "r", "0", 3},
    {"UndoThenRedo", 3, "uur", "111", 2},
    {"UndoStopsAtTheFirstSnapshot", 5, "uuuuu", "11110", 1},
    {"RedoStopsAtTheNewestSnapshot", 4, "uurrr", "11110", 4},
    // 31 snapshots overwrite the first: 29 undo steps reach the state of the
    // second, a 30th is refused.
    {"ThirtyOneSnapshotsAndTwentyNineUndos", 31, std::string(30, 'u'), std::string(29, '1') + "0",
     2},
    // A new state after two undos drops the undone states.
    {"UndoUndoEditKillsRedo", 5, "uusru", "1101", 3},
    {"RedoAfterUndoAcrossTheWrap", 35, "uuuuurrrrrr", "11111111110", 35},
};

class CUndoRingWalk : public CUndoRingTest, public ::testing::WithParamInterface<RingWalk> {};

TEST_P(CUndoRingWalk, FollowsTheRingRules)
{
    const RingWalk& walk = GetParam();
    for (int k = 1; k <= walk.snapshots; ++k)
        Snapshot(k);
    int next = walk.snapshots + 1;
    std::string results;
    for (const char step : walk.steps) {
        if (step == 's')
            Snapshot(next++);
        else
            results += (step == 'u' ? ring.GetLastModel() : ring.GetNextModel()) ? '1' : '0';
    }
    EXPECT_EQ(results, walk.results);
    EXPECT_EQ(Shown(), walk.shown);
}

INSTANTIATE_TEST_SUITE_P(Walks, CUndoRingWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CUndoRingTest, TheButtonsFollowWhatUndoAndRedoWouldDo)
{
    EXPECT_FALSE(ring.CanUndo());
    Snapshot(1);
    EXPECT_FALSE(ring.CanUndo());
    Snapshot(2);
    EXPECT_TRUE(ring.CanUndo());
    EXPECT_FALSE(ring.CanRedo());
    ASSERT_TRUE(ring.GetLastModel());
    EXPECT_FALSE(ring.CanUndo());
    EXPECT_TRUE(ring.CanRedo());
    ASSERT_TRUE(ring.GetNextModel());
    EXPECT_FALSE(ring.CanRedo());
}

TEST_F(CUndoRingTest, AClearedRingHasNothingToUndo)
{
    Snapshot(1);
    Snapshot(2);
    ring.Clear();
    EXPECT_FALSE(ring.GetLastModel());
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(ring.iCurrentModel, -1);
}

TEST_F(CUndoRingTest, RestoringASnapshotMatchesTheLineTables)
{
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    ASSERT_TRUE(engine.bReAllocLines(800));
    model.ResGeometry.ArealConfig.Lines[650].pt1 = 3;
    const RESERVOIR_SHAPE grown(model);

    engine.InitialiseReservoir(); // back to 400 lines
    ASSERT_TRUE(ring.RestoreModel(grown));
    EXPECT_EQ(model.ResGeometry.ArealConfig.Lines.size(), 800u);
    EXPECT_EQ(model.ResGeometry.ArealConfig.Lines[650].pt1, 3);
    EXPECT_EQ(rt.iNumControlPoints.size(), 800u);
    EXPECT_EQ(rt.NoFlowCPs.size(), 800u);
    EXPECT_EQ(rt.iCurrentMaxLines, 800);

    // A shorter table than the capacity is widened to it.
    engine.InitialiseReservoir();
    model.ResGeometry.ArealConfig.Lines.resize(10);
    const RESERVOIR_SHAPE shorter(model);
    engine.InitialiseReservoir();
    ASSERT_TRUE(ring.RestoreModel(shorter));
    EXPECT_EQ(model.ResGeometry.ArealConfig.Lines.size(), 400u);
    EXPECT_EQ(rt.iNumControlPoints.size(), 400u);
    EXPECT_EQ(rt.NoFlowCPs.size(), 400u);

    EXPECT_FALSE(ring.RestoreModel(RESERVOIR_SHAPE()));
}

} // namespace

// After any restore (undo, the reservoir shape kept for the host) the line
// table, the per-line control-point counts and the no-flow table have one
// length, the larger of the restored and the current one, and the whole
// model is written.
#include "InterfaceFileFixture.h"

#include <functional>

namespace {

using RestoredLineTablesTest = InterfaceFileFixture;

// The line table grown to two blocks with 401 lines in use.
void GrowTo401Lines(C2DCalculation& engine, CFileManager&)
{
    ASSERT_TRUE(engine.bReAllocLines(800));
    AREAL_CONFIG& config = engine.VNData->ResGeometry.ArealConfig;
    const int split = config.iNoLines;
    for (int l = split; l < 401; ++l)
        config.Lines[l] = config.Lines[l % split];
    config.iNoLines = 401;
}

void ClearAndSnapshot(C2DCalculation& engine, CFileManager&)
{
    engine.ClearReservoir(true);
    ASSERT_TRUE(engine.objUndo.SaveCurrentModel());
}

TEST_F(RestoredLineTablesTest, TakeTheLargerLengthAndTheModelIsWrittenWhole)
{
    using Step = std::function<void(C2DCalculation&, CFileManager&)>;
    const Step snapshot = [](C2DCalculation& e, CFileManager&) {
        ASSERT_TRUE(e.objUndo.SaveCurrentModel());
    };
    const Step undo = [](C2DCalculation& e, CFileManager&) {
        ASSERT_TRUE(e.objUndo.GetLastModel());
    };
    const Step keepShape = [](C2DCalculation&, CFileManager& f) { f.SaveRestoreReservoirShape(1); };
    const Step putShapeBack = [](C2DCalculation&, CFileManager& f) {
        f.SaveRestoreReservoirShape(2);
    };
    const struct {
        const char* name;
        bool grownWhenKept;
        Step keep, change, restore;
    } cases[] = {
        {"undo of a clear after growing", true, snapshot, ClearAndSnapshot, undo},
        {"shape kept grown, then cleared", true, keepShape, ClearAndSnapshot, putShapeBack},
        {"shape kept small, then grown", false, keepShape, GrowTo401Lines, putShapeBack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.InitialiseReservoir();
        SplitSquareModel();
        if (c.grownWhenKept)
            GrowTo401Lines(engine, files);
        const int keptLines = model.ResGeometry.ArealConfig.iNoLines;
        c.keep(engine, files);
        c.change(engine, files);
        c.restore(engine, files);

        EXPECT_EQ(model.ResGeometry.ArealConfig.iNoLines, keptLines);
        EXPECT_EQ(model.ResGeometry.ArealConfig.Lines.size(), 800u);
        EXPECT_EQ(rt.iNumControlPoints.size(), 800u);
        EXPECT_EQ(rt.NoFlowCPs.size(), 800u);
        EXPECT_EQ(rt.iCurrentMaxLines, 800);
        EXPECT_TRUE(files.WriteInterfaceFile(0));
    }
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace

// Times one split and one merge on the largest model: 99 regions in a grid
// of cells, 1000 nodes, 356 internal lines (their control points deleted, as
// deleting a line needs), 31 sub-layers of materials. The split runs on the
// model after two merges (97 regions, 998 nodes: room for its two new
// nodes). Each iteration starts from a fresh copy of the model, which is not
// timed.
#include "DefaultHostData.h"
#include "DemoModels.h"
#include "TestPanel.h"
#include "engine/C2DCalculation.h"
#include "session/ModuleState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct Scene {
    Scene()
    {
        engine = &demo::ConstructWithMaximalModel(record, panel);
        model = CFrmMainStatics::VNData.get();
        engine->objRegionEditing.DeleteCPPoints();
        AREAL_CONFIG& config = model->ResGeometry.ArealConfig;
        for (int l = 0; l < config.iNoLines; ++l)
            config.Lines[l].iNumControlPoints = 0;
        model->ResGeometry.iNumSubLayers = vn::kMaxSubLayers;
        engine->objView.rScreen = panel.Bounds();
        engine->objView.ZoomExtents();
        engine->objView.PreparePaint();
        full = *model;
        // Merges until the split finds room for its two new nodes: each
        // merge here removes the node in the middle of a cell side.
        while (model->ResGeometry.iNumNodes > vn::kMaxNodes - 2)
            if (!engine->objRegionEditing.DeleteRegion(0, 0))
                std::abort();
        merged = *model;
    }

    RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    TestPanel panel{1280, 800};
    C2DCalculation* engine = nullptr;
    VNResData* model = nullptr;
    VNResData full;
    VNResData merged;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// Across the cell from (4000, 4000) to (5000, 4800), a quarter of the way
// up: it crosses the cell's west and east sides away from their nodes.
void BM_SplitARegion(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        state.PauseTiming();
        *scene.model = scene.merged;
        state.ResumeTiming();
        if (!scene.engine->objRegionEditing.AddArealDefinition(3950.0, 4200.0, 5050.0, 4200.0))
            state.SkipWithError("the stroke was refused");
    }
}
BENCHMARK(BM_SplitARegion)->Unit(benchmark::kMicrosecond);

void BM_MergeTwoRegions(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        state.PauseTiming();
        *scene.model = scene.full;
        state.ResumeTiming();
        if (!scene.engine->objRegionEditing.DeleteRegion(100, 0))
            state.SkipWithError("the line was not deleted");
    }
}
BENCHMARK(BM_MergeTwoRegions)->Unit(benchmark::kMicrosecond);

} // namespace

// The undo ring on the largest model: 1000 nodes with 31 thicknesses each, a
// line table of 800 rows, 99 regions and 31 x 100 material entries.
// SaveCurrentModel times one snapshot after one node moved; RingOfThirty
// fills the ring with 30 such snapshots and reports the memory the ring
// holds ("ring_bytes") next to what 30 unshared copies would take
// ("copies_bytes").
#include "DefaultHostData.h"
#include "DemoModels.h"
#include "engine/C2DCalculation.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
RESERVOIR_COPY1 g_record;

C2DCalculation& Engine()
{
    static C2DCalculation* engine = [] {
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles);
        CopyStructures::UnitTitleCopy(&titles);
        g_record = vnhost::DefaultReservoirRecord();
        CFrmMainStatics::ConstructModel(&g_record, nullptr);
        C2DCalculation* made = CFrmMainStatics::objC2DCalculation.get();
        demo::BuildMaximalModel(*made);
        VORONEL_GEOMETRY& geometry = made->VNData->ResGeometry;
        geometry.iNumSubLayers = vn::kMaxSubLayers;
        for (int i = 0; i < geometry.iNumNodes; ++i)
            for (int k = 0; k < vn::kMaxSubLayers; ++k)
                geometry.Area[i].thickness[k] = 10.0 + k + 0.001 * i;
        if (!made->bReAllocLines(800))
            std::abort();
        return made;
    }();
    return *engine;
}

// Moves node `step` (of the 1000) a little: one changed node per snapshot.
void MoveOneNode(C2DCalculation& engine, int step)
{
    NODE& node = engine.VNData->ResGeometry.Area[step % vn::kMaxNodes];
    node.x += 0.5;
}

void SaveCurrentModel(benchmark::State& state)
{
    C2DCalculation& engine = Engine();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoveOneNode(engine, step++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.objUndo.SaveCurrentModel());
    }
}

void RingOfThirty(benchmark::State& state)
{
    C2DCalculation& engine = Engine();
    for (auto _ : state) {
        engine.objUndo.Clear();
        for (int step = 0; step < vn::kSavedModels; ++step) {
            MoveOneNode(engine, step * 37);
            engine.objUndo.SaveCurrentModel();
        }
    }
    std::size_t one = 0;
    RESERVOIR_SHAPE(*engine.VNData).VisitParts([&](const void*, std::size_t bytes) {
        one += bytes;
    });
    state.counters["ring_bytes"] = static_cast<double>(engine.objUndo.HeldBytes());
    state.counters["copies_bytes"] = static_cast<double>(one * vn::kSavedModels);
}
} // namespace

BENCHMARK(SaveCurrentModel)->Unit(benchmark::kMicrosecond)->Repetitions(10);
BENCHMARK(RingOfThirty)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();

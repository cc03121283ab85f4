// Times one drag step on the largest model (1000 nodes, 356 internal lines,
// 178 of them with control points): the pointer moves and the engine places
// the grabbed object and the control points that follow it. The plan view
// redraws after every step, so a step must take far less than a frame.
#include "DefaultHostData.h"
#include "DemoModels.h"
#include "engine/C2DCalculation.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
// A drawing panel of a screen-sized plan view.
class BenchPanel final : public IDrawingPanel {
  public:
    IRECT Bounds() const override { return IRECT{700, 0, 0, 1200}; }
    void Refresh() override {}
    void Focus() override {}
};

RESERVOIR_COPY1 g_record;
BenchPanel g_panel;

C2DCalculation& Engine()
{
    static C2DCalculation* engine = [] {
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles);
        CopyStructures::UnitTitleCopy(&titles);
        CFrmMainStatics::ConstructModel(&g_record, &g_panel);
        C2DCalculation* built = CFrmMainStatics::objC2DCalculation.get();
        demo::BuildMaximalModel(*built);
        built->objView.ZoomExtents();
        built->objView.DoPaint();
        return built;
    }();
    return *engine;
}

// Grabs the object at its reference pixel and moves the pointer back and
// forth by a few pixels, snapping to the grid, one step per iteration.
void DragStep(benchmark::State& state, CMoveScale::MovedObject what, int index)
{
    C2DCalculation& engine = Engine();
    engine.objView.bSnapToGrid = true;
    CMoveScale& moving = engine.objMoveScale;
    const IPOINT press = engine.VNData->ResGeometry.Area[index].ptScreen;
    if (!moving.StartMovement(what, index, press))
        std::abort();
    int step = 0;
    for (auto _ : state) {
        ++step;
        moving.MoveObject(IPOINT{press.x + step % 7, press.y - step % 5});
        benchmark::ClobberMemory();
    }
    moving.MoveObject(press);
    moving.EndMovement();
}
} // namespace

BENCHMARK_CAPTURE(DragStep, Node, CMoveScale::MovedObject::Node, 500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragStep, Edge, CMoveScale::MovedObject::Edge, 300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragStep, Line, CMoveScale::MovedObject::Line, 100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragStep, WholeModel, CMoveScale::MovedObject::Reservoir, 0)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

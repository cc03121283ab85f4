// Times the node and layer window on the largest model (1000 nodes, three
// sub-layers, planes through three nodes): opening it (the window built,
// filled and painted) and one refill as every change and every pointer move
// of a drag makes it (the planes refitted and the visible cells repainted).
#include "DemoModels.h"
#include "WindowSession.h"
#include "ui/CFrmNodeLayerConfig.h"

#include <QPixmap>
#include <QTableView>

namespace {
// Three sub-layers 40 thick under a top that dips in x, the planes fitted
// through the first outline nodes that span one.
void ArrangeModel(C2DCalculation& engine)
{
    demo::BuildMaximalModel(engine);
    VORONEL_GEOMETRY& geometry = engine.VNData->ResGeometry;
    geometry.iNumSubLayers = 3;
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        NODE& node = geometry.Area[i];
        node.SetZ(5000.0 + 0.01 * node.x);
        node.thickness = {};
        node.thickness[0] = node.thickness[1] = node.thickness[2] = 40.0;
        node.selected = false;
    }
    geometry.Area[0].selected = geometry.Area[1].selected = true;
    for (int i = 2; i < geometry.iNumNodes; ++i)
        if (!engine.objHitTests.bCheckForStraightLine(0, 1, i)) {
            geometry.Area[i].selected = true;
            break;
        }
    if (geometry.iNumNodes != 1000 || !engine.objLayers.CalculatePlanes(1))
        std::abort();
}

void OpenGrid(benchmark::State& state)
{
    C2DCalculation& engine = *WindowSession::Get(ArrangeModel).engine;
    for (auto _ : state) {
        CFrmNodeLayerConfig dialog(engine, {});
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.dataGridView1->grab());
    }
    state.SetLabel(std::to_string(engine.VNData->ResGeometry.iNumNodes) + " rows");
}

void RefillGrid(benchmark::State& state)
{
    C2DCalculation& engine = *WindowSession::Get(ArrangeModel).engine;
    CFrmNodeLayerConfig dialog(engine, {});
    dialog.show();
    QApplication::processEvents();
    for (auto _ : state) {
        dialog.Update(true, 0, 0);
        benchmark::DoNotOptimize(dialog.dataGridView1->grab());
    }
}
} // namespace

BENCHMARK(OpenGrid)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RefillGrid)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}

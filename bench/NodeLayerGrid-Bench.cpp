// Times the node and layer window on the largest model (1000 nodes, three
// sub-layers, planes through three nodes): opening it (the window built,
// filled and painted) and one refill as every change and every pointer move
// of a drag makes it (the planes refitted and the visible cells repainted).
#include "DefaultHostData.h"
#include "DemoModels.h"
#include "engine/C2DCalculation.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"

#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {
struct Session {
    Session()
    {
        static int argc = 1;
        static char name[] = "node_layer_grid_bench";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles);
        CopyStructures::UnitTitleCopy(&titles);
        window = std::make_unique<CFrmMain>(&record);
        engine = CFrmMainStatics::objC2DCalculation.get();
        demo::BuildMaximalModel(*engine);
        VORONEL_GEOMETRY& geometry = engine->VNData->ResGeometry;
        geometry.iNumSubLayers = 3;
        for (int i = 0; i < geometry.iNumNodes; ++i) {
            NODE& node = geometry.Area[i];
            node.SetZ(5000.0 + 0.01 * node.x);
            node.thickness = {};
            node.thickness[0] = node.thickness[1] = node.thickness[2] = 40.0;
            node.selected = false;
        }
        // The first outline nodes that span a plane.
        geometry.Area[0].selected = geometry.Area[1].selected = true;
        for (int i = 2; i < geometry.iNumNodes; ++i)
            if (!engine->objHitTests.bCheckForStraightLine(0, 1, i)) {
                geometry.Area[i].selected = true;
                break;
            }
        if (geometry.iNumNodes != 1000 || !engine->objLayers.CalculatePlanes(1))
            std::abort();
    }

    static Session& Get()
    {
        static Session session;
        return session;
    }

    RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    std::unique_ptr<QApplication> application;
    std::unique_ptr<CFrmMain> window;
    C2DCalculation* engine = nullptr;
};

void OpenGrid(benchmark::State& state)
{
    C2DCalculation& engine = *Session::Get().engine;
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
    C2DCalculation& engine = *Session::Get().engine;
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

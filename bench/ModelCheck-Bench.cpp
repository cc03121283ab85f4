// Times the full model check of the largest model: 99 regions, 1000 nodes,
// 31 sub-layers whose planes dip gently, materials that differ by region,
// damage zones in every other sub-layer and a vertical well. The model is
// valid, so every check runs to its end. ModelCheck builds the tree as data;
// ModelCheckTab also shows it in the window's "Model Check" tab, which is
// what every visit of the tab costs.
#include "DemoModels.h"
#include "WindowSession.h"

#include <cmath>

namespace {
// The maximal model with every sub-layer in use and its planes fitted
// through three corners of the outline.
void BuildCheckedModel(C2DCalculation& engine)
{
    demo::BuildMaximalModel(engine);
    VNResData& model = *engine.VNData;
    VORONEL_GEOMETRY& geometry = model.ResGeometry;
    geometry.iNumSubLayers = vn::kMaxSubLayers;
    int chosen = 0;
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        NODE& node = geometry.Area[i];
        node.SetZ(5000.0 + 0.01 * node.x + 0.02 * node.y);
        for (int k = 0; k < vn::kMaxSubLayers; ++k)
            node.thickness[k] = 10.0 + k + 0.001 * node.x;
        const bool corner = (node.x == 0.0 && node.y == 0.0) ||
                            (node.x == 9000.0 && node.y == 0.0) ||
                            (node.x == 9000.0 && node.y == 8800.0);
        node.selected = corner;
        chosen += corner ? 1 : 0;
    }
    for (int k = 0; k < vn::kMaxSubLayers; k += 2)
        model.MaterialProperties.Well[k].dDamageRadius = 2.0;
    // Porosities that differ from region to region and stay below 1.
    for (int column = 0; column < model.MaterialColumnsInUse(); ++column)
        for (int k = 0; k < vn::kMaxSubLayers; ++k)
            model.MaterialProperties.Regional(k, column).dPorosity = 0.05 + 0.004 * column;
    if (chosen != 3 || !engine.objLayers.CalculatePlanes(1))
        std::abort();
}

void ModelCheck(benchmark::State& state)
{
    C2DCalculation& engine = *WindowSession::Get(BuildCheckedModel).engine;
    ModelCheckTree tree;
    for (auto _ : state) {
        engine.objModelCheck.RunModelCheck(tree);
        benchmark::DoNotOptimize(tree);
    }
    state.SetLabel(tree.valid ? "valid model" : "model NOT valid");
}

void ModelCheckTab(benchmark::State& state)
{
    CFrmMain& window = *WindowSession::Get(BuildCheckedModel).window;
    bool valid = false;
    for (auto _ : state)
        valid = window.DisplayModelCheck();
    state.SetLabel(valid ? "valid model" : "model NOT valid");
}
} // namespace

BENCHMARK(ModelCheck)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(ModelCheckTab)->Unit(benchmark::kMillisecond)->Repetitions(10);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}

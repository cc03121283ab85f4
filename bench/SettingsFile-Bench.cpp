// Reading and writing the settings file of a maximal model: 1000 nodes, 31
// sub-layers, a radial composite zone and 99 regions (100 material columns),
// 1010 vertices in every region, 400 internal lines with 10 control points
// each, a coincident-node map of 100 pairs.
#include "DefaultHostData.h"
#include "files/CFileManager.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {
// Kept at namespace scope rather than inside Setup, so the record whose address ConstructModel
// receives lives for the whole run.
RESERVOIR_COPY1 g_record;

// Fills the globals made by CFrmMainStatics::ConstructModel, so it must run after it. Setup calls
// it last. Every array is filled to its maximum so that the settings text reaches its largest
// size.
void BuildMaximalModel()
{
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    VORONEL_GEOMETRY& g = model.ResGeometry;
    g.iNumNodes = vn::kMaxNodes;
    g.iNumInternalNodes = 100;
    g.iDirection = 2;
    g.iNumSubLayers = vn::kMaxSubLayers;
    g.iNumRadialRegions = 2;
    g.bDrawn = true;
    for (int i = 0; i < vn::kMaxNodes; ++i) {
        NODE& node = g.Area[i];
        // The angle sweeps one full turn over the node indices, which puts the nodes on an ellipse
        // with half-axes of 5000 and 3000. For example, i = 0 gives (5000, 0) before the small
        // offset that grows with the index.
        const double angle = 2.0 * M_PI * i / vn::kMaxNodes;
        node.x = 5000.0 * std::cos(angle) + 0.123456789 * i;
        node.y = 3000.0 * std::sin(angle) - 0.987654321 * i;
        node.z = 8000.0 + 0.25 * i;
        node.ptScreen = IPOINT{i % 733, i % 600};
        for (int k = 0; k < vn::kMaxSubLayers; ++k)
            node.thickness[k] = 10.0 + k + 0.001 * i;
        node.id = i + 1;
        // The first 900 nodes get type 2 and the last 100 get type 1, the same count as
        // iNumInternalNodes.
        node.iType = i < 900 ? 2 : 1;
        node.flow = i % 7 == 0;
    }
    for (int s = 0; s < vn::kMaxSubLayers; ++s) {
        g.dRegionWidths[s] = 100.0 + s;
        WELLBORE_MATERIAL_PROPS& w = model.MaterialProperties.Well[s];
        w.dDamageRadius = 1.5;
        w.dDamagePerm = 25.0;
        w.dMechSkin = 3.2;
        w.dDamagePermX = w.dDamagePermY = 25.0;
        w.dDamagePermZ = 2.5;
        // Properties are written for all kMaxRegions material columns, including the one past
        // iNumRegions. A column is inactive when m + s is a multiple of 5, such as s = 1, m = 4.
        for (int m = 0; m < vn::kMaxRegions; ++m) {
            REGIONAL_MATERIAL_PROPS& p = model.MaterialProperties.Regional(s, m);
            p.dXPrincipalDir = m % 90;
            p.dXPerm = 100.0 + m + 0.5 * s;
            p.dYPerm = 80.0 + m;
            p.dZPerm = 10.0 + 0.1 * m;
            p.dPorosity = 0.2;
            p.dViscosity = 0.85;
            p.dCompressibility = 1.2e-5;
            p.dFVF = 1.25;
            p.dTemperature = 210.0;
            p.dPressure = 4250.0;
            p.bActive = (m + s) % 5 != 0;
        }
    }
    AREAL_CONFIG& lines = g.ArealConfig;
    lines.iNoLines = vn::kInitialLines;
    for (int l = 0; l < lines.iNoLines; ++l) {
        AREAL_LINE& line = lines.Lines[l];
        line.pt1 = (2 * l) % vn::kMaxNodes;
        line.pt2 = (2 * l + 501) % vn::kMaxNodes;
        line.iNumControlPoints = vn::kMaxControlPoints;
        for (int k = 0; k < vn::kMaxControlPoints; ++k)
            line.ControlPoints[k] = DPOINT{1234.5678 + l + k, -987.654321 * k, 0.09 * (k + 1), 0};
        for (int k = 0; k < vn::kSegmentFlags; ++k)
            line.Flags[k] = (k + l) % 2 == 0;
    }
    // Counts the nodes plus every control point of every line. Taking region vertex indices modulo
    // this count keeps each one in [0, vertices). With 1000 nodes and 400 lines of 10 points,
    // region 98 vertex 1009 becomes (3626 + 5045) % 5000 = 3671.
    const int vertices = vn::kMaxNodes + vn::kInitialLines * vn::kMaxControlPoints;
    RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    areal.iNumRegions = vn::kMaxRegions - 1;
    for (int r = 0; r < areal.iNumRegions; ++r) {
        RESERVOIR_REGION& region = areal.Regions[r];
        region.id = r + 2;
        region.iNumNodes = vn::kMaxRegionNodes;
        for (int k = 0; k < vn::kMaxRegionNodes; ++k)
            region.Nodes[k] = (r * 37 + k * 5) % vertices;
    }
    WELL_CONFIG& well = model.WellConfig;
    well.dWellBoreRadius = 0.354;
    well.iNumPerforations = vn::kMaxPerforations;
    for (int k = 0; k < vn::kMaxPerforations; ++k)
        well.perforations[k] = PERFORATION{20.0 * k, 20.0 * k + 10.0};
    // These pairs are appended, not assigned, and iEliminatedNodes is set to match their count.
    // Setup runs only once, so the list holds exactly 100 pairs.
    for (int p = 0; p < 100; ++p)
        rt.EliminatedNodes.push_back({p + 1, p + 500});
    rt.iEliminatedNodes = 100;
    for (int s = 0; s < vn::kMaxSubLayers; s += 2)
        engine.objLayers.bVerticalMeshRefinement[s] = true;
    rt.iWellRegion = 0;
    // Runs last, after every node position is final.
    engine.objView.ZoomExtents();
}

// The steps must run in this order: unit titles, then the record and model construction, then the
// page path, then the model contents. The folder name carries the process id so that two runs at
// once do not share a folder. The destructor deletes the folder at exit.
struct Setup {
    Setup()
    {
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles);
        CopyStructures::UnitTitleCopy(&titles);
        g_record = vnhost::DefaultReservoirRecord();
        CFrmMainStatics::ConstructModel(&g_record, nullptr);
        page = std::filesystem::temp_directory_path() /
               ("vn_settings_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(page);
        // Includes a trailing slash after the per-process folder made just above.
        CFrmMainStatics::m_strPagePath = page.string() + "/";
        BuildMaximalModel();
    }
    ~Setup() { std::filesystem::remove_all(page); }
    std::filesystem::path page;
};

Setup& TheSetup()
{
    // A function-local static, built by whichever benchmark runs first. Each benchmark calls
    // TheSetup before it touches objCFileManager.
    static Setup setup;
    return setup;
}

void BM_SettingsText(benchmark::State& state)
{
    TheSetup();
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Builds the settings text in memory only, without touching the disk. The size from the
        // last iteration feeds the counters below.
        const std::string text = files.VoronelIniText();
        bytes = text.size();
        // Keeps the compiler from discarding the text the loop builds.
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // Multiplies iterations by the text size to report throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SettingsText)->Unit(benchmark::kMillisecond);

void BM_WriteSettingsFile(benchmark::State& state)
{
    TheSetup();
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    for (auto _ : state)
        if (!files.WriteVoronelIniFile())
            state.SkipWithError("the settings file was not written");
}
BENCHMARK(BM_WriteSettingsFile)->Unit(benchmark::kMillisecond);

void BM_ReadSettingsFile(benchmark::State& state)
{
    TheSetup();
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    // Writes the file once, outside the loop, so there is something to read. If SkipWithError is
    // called before the loop, Google Benchmark runs no iterations.
    if (!files.WriteVoronelIniFile())
        state.SkipWithError("the settings file was not written");
    for (auto _ : state)
        if (!files.ReadVoronelIniFile())
            state.SkipWithError("the settings file was not read completely");
}
BENCHMARK(BM_ReadSettingsFile)->Unit(benchmark::kMillisecond);

void BM_ReadSettingsText(benchmark::State& state)
{
    TheSetup();
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    // The text is built once, untimed. Compared with BM_ReadSettingsFile, this benchmark leaves
    // out the file reading.
    const std::string text = files.VoronelIniText();
    for (auto _ : state)
        if (!files.ReadVoronelIniText(text))
            state.SkipWithError("the settings text was not read completely");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSettingsText)->Unit(benchmark::kMillisecond);
} // namespace

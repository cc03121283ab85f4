// Writing the simulator input file of a maximal model, next to one plain
// write of the same bytes in the same run.
//
// The model: a 9 x 11 grid of 99 regions (the most that splitting can make)
// whose 178 inner sides are internal lines with two control points each, 31
// sub-layers with thicknesses that vary from node to node, a dipping top,
// materials that differ in every region and sub-layer, damage zones in every
// other sub-layer and a vertical well with three open intervals.
#include "DefaultHostData.h"
#include "files/CFileManager.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace {
// With 9 × 11 cells the grid has 10 × 12 = 120 points: 40 on the outline and 8 × 10 = 80 inside.
constexpr int kColumns = 9; // cells across
constexpr int kRows = 11;   // cells up
constexpr int kPointsX = kColumns + 1;
constexpr int kPointsY = kRows + 1;

// Built once on first use. Its constructor writes the input file once and keeps its bytes, so the
// plain-write benchmark writes identical content and both byte counters use the real file size.
class MaximalModel {
  public:
    static MaximalModel& Get()
    {
        static MaximalModel model;
        return model;
    }

    std::string page;
    std::string bytes; // the file the writer produced

  private:
    MaximalModel()
    {
        std::string folder =
            (std::filesystem::temp_directory_path() / "vn-bench-input-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX of the name in place, through the non-const data()
        // of the string, and creates the folder. The run aborts if it fails.
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        page = folder + "/";
        // Static so they outlive the constructor. The unit titles are copied before
        // ConstructModel, and the page path is set before Build and the write.
        static TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles);
        CopyStructures::UnitTitleCopy(&titles);
        static RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
        CFrmMainStatics::ConstructModel(&record, nullptr);
        CFrmMainStatics::m_strPagePath = page;
        Build();
        if (!CFrmMainStatics::objCFileManager->WriteInterfaceFile(0))
            std::abort();
        // WriteInterfaceFile(0) puts its output at data.set in the page folder. That file is read
        // back whole, in binary.
        std::ifstream in(page + "data.set", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ~MaximalModel()
    {
        // The error_code overload means a failed removal during static destruction does not throw.
        std::error_code ec;
        std::filesystem::remove_all(page, ec);
    }

    // Outline nodes first, counter-clockwise from the south-west corner,
    // then the inner grid points.
    void NumberNodes()
    {
        int next = 0;
        // The bottom row i = 0..9 gets 0..9.
        for (int i = 0; i < kPointsX; ++i)
            m_index[{i, 0}] = next++;
        // The east column j = 1..11 gets 10..20.
        for (int j = 1; j < kPointsY; ++j)
            m_index[{kPointsX - 1, j}] = next++;
        // The top row i = 8..0 gets 21..29.
        for (int i = kPointsX - 2; i >= 0; --i)
            m_index[{i, kPointsY - 1}] = next++;
        // The west column j = 10..1 gets 30..39, so m_outline is 40.
        for (int j = kPointsY - 2; j >= 1; --j)
            m_index[{0, j}] = next++;
        m_outline = next;
        // Inner points go row by row: {1,1} is 40, {8,1} is 47 and {8,10} is 119, so m_nodes is
        // 120.
        for (int j = 1; j < kPointsY - 1; ++j)
            for (int i = 1; i < kPointsX - 1; ++i)
                m_index[{i, j}] = next++;
        m_nodes = next;
    }

    void Build()
    {
        VNResData& model = *CFrmMainStatics::VNData;
        CReservoirData& rt = *CFrmMainStatics::RTData;
        C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
        VORONEL_GEOMETRY& g = model.ResGeometry;
        NumberNodes();
        g.iNumNodes = m_nodes;
        // 120 − 40 = 80 inner nodes.
        g.iNumInternalNodes = m_nodes - m_outline;
        g.iNumSubLayers = vn::kMaxSubLayers;
        g.iNumRadialRegions = 1;
        // The map iterates in (i, j) order, not node order, but each entry writes only its own
        // slot.
        for (const auto& [point, index] : m_index) {
            const auto [i, j] = point;
            NODE& node = g.Area[index];
            node.iType = index < m_outline ? 2 : 1;
            node.id = index + 1;
            // The spacing is 250 by 200 with a small wobble, so grid sides are not exactly
            // straight. Point {0,0} lands at (0, 9.75).
            node.x = i * 250.0 + 12.5 * std::sin(1.3 * j);
            node.y = j * 200.0 + 9.75 * std::cos(0.7 * i);
            // The top rises 0.021 per unit of x and 0.013 per unit of y. At {0,0} it is 5000 +
            // 0.013 × 9.75 ≈ 5000.13.
            node.SetZ(5000.0 + 0.021 * node.x + 0.013 * node.y);
            node.selected = false;
            // Flow is set on outline nodes 0, 3, …, 39, which is 14 nodes.
            node.flow = index < m_outline && index % 3 == 0;
            for (int k = 0; k < vn::kMaxSubLayers; ++k)
                node.thickness[k] = 4.0 + 0.37 * ((i * 7 + j * 3 + k) % 11) + 0.001 * node.x;
        }
        // Selects the south-west (0), south-east (9) and north-east (20) corners.
        g.Area[m_index[{0, 0}]].selected = true;
        g.Area[m_index[{kPointsX - 1, 0}]].selected = true;
        g.Area[m_index[{kPointsX - 1, kPointsY - 1}]].selected = true;

        // Inner sides become lines with two control points each.
        AREAL_CONFIG& config = g.ArealConfig;
        config.iNoLines = 0;
        int controlPoints = 0;
        // Appends one line. Its two control points sit at 1/3 and 2/3 of the straight segment
        // between its nodes, and the third coordinate holds that fraction. m_line records the
        // direction in which the line was made, and m_firstControlPoint maps line l to 2l.
        auto addLine = [&](std::pair<int, int> a, std::pair<int, int> b) {
            const int l = config.iNoLines++;
            AREAL_LINE& line = config.Lines[l];
            line.pt1 = m_index[a];
            line.pt2 = m_index[b];
            line.iNumControlPoints = 2;
            line.Flags.fill(false);
            // At most one flag is set, at index l % 3, and only on even lines.
            line.Flags[l % 3] = l % 2 == 0;
            const NODE& p = g.Area[line.pt1];
            const NODE& q = g.Area[line.pt2];
            for (int k = 0; k < 2; ++k) {
                const double t = (k + 1) / 3.0;
                line.ControlPoints[k] = DPOINT{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), t, 0};
            }
            rt.iNumControlPoints[l] = 2;
            m_line[{line.pt1, line.pt2}] = l;
            m_firstControlPoint[l] = controlPoints;
            controlPoints += 2;
        };
        for (int j = 1; j < kPointsY - 1; ++j)
            for (int i = 0; i < kPointsX - 1; ++i)
                addLine({i, j}, {i + 1, j});
        for (int i = 1; i < kPointsX - 1; ++i)
            for (int j = 0; j < kPointsY - 1; ++j)
                addLine({i, j}, {i, j + 1});

        // Each cell counter-clockwise, meeting the control points of its
        // inner sides in its own direction of travel.
        RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
        areal.iNumRegions = 0;
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kColumns; ++i) {
                // The corners are taken south-west, south-east, north-east, north-west, which is
                // counter-clockwise.
                const int corners[4] = {m_index[{i, j}], m_index[{i + 1, j}],
                                        m_index[{i + 1, j + 1}], m_index[{i, j + 1}]};
                const int r = areal.iNumRegions++;
                RESERVOIR_REGION& region = areal.Regions[r];
                region.id = r + 1;
                region.iNumNodes = 0;
                for (int s = 0; s < 4; ++s) {
                    const int a = corners[s];
                    const int b = corners[(s + 1) % 4];
                    region.Nodes[region.iNumNodes++] = a;
                    const auto forward = m_line.find({a, b});
                    const auto backward = m_line.find({b, a});
                    // South and east sides run the same way as their lines and take the points in
                    // order. North and west sides run against their lines and take them reversed.
                    // Outline sides have no line and add only the corner. Control point k of line
                    // l is vertex m_nodes + 2l + k. Cell (0,0) becomes 0, 1, 300, 301, 40, 121,
                    // 120, 39.
                    if (forward != m_line.end()) {
                        const int first = m_nodes + m_firstControlPoint[forward->second];
                        region.Nodes[region.iNumNodes++] = first;
                        region.Nodes[region.iNumNodes++] = first + 1;
                    } else if (backward != m_line.end()) {
                        const int first = m_nodes + m_firstControlPoint[backward->second];
                        region.Nodes[region.iNumNodes++] = first + 1;
                        region.Nodes[region.iNumNodes++] = first;
                    }
                }
            }

        for (int k = 0; k < vn::kMaxSubLayers; ++k) {
            // Refinement is on in sub-layers 1, 5, …, 29, which is 8 layers.
            engine.objLayers.bVerticalMeshRefinement[k] = k % 4 == 1;
            WELLBORE_MATERIAL_PROPS& w = model.MaterialProperties.Well[k];
            // Resets everything the loop does not set. Damage radius is nonzero only in even
            // sub-layers.
            w = WELLBORE_MATERIAL_PROPS{};
            w.dDamageRadius = k % 2 == 0 ? 1.5 + 0.1 * k : 0.0;
            w.dMechSkin = 2.0 + 0.25 * k;
            // Only the 99 columns in use are written. dXPerm ranges from 5.0 to 5 + 3.7 × 96 =
            // 360.2.
            for (int c = 0; c < areal.iNumRegions; ++c) {
                REGIONAL_MATERIAL_PROPS& m = model.MaterialProperties.Regional(k, c);
                m.dXPerm = 5.0 + 3.7 * ((k * 13 + c * 7) % 97);
                m.dYPerm = m.dXPerm * (0.4 + 0.006 * c);
                m.dZPerm = m.dXPerm * 0.1 + 0.01 * k;
                m.dPorosity = 0.08 + 0.002 * ((k + 3 * c) % 60);
                m.dViscosity = 0.6 + 0.013 * c + 0.0007 * k;
                m.dCompressibility = 3e-6 + 1.1e-8 * (c + k);
                m.dXPrincipalDir = (5.0 * k + 2.0 * c);
                m.dPressure = 4000.0 + 2.5 * c;
                // A column is inactive when c + k is a multiple of 17.
                m.bActive = (c + k) % 17 != 0;
            }
        }

        WELL_CONFIG& well = model.WellConfig;
        well.iOrientation = 0;
        // 4.5 of the 9 columns of 250 and 5.5 of the 11 rows of 200 place the well at the centre
        // of the grid, (1125, 1100), before the wobble.
        well.dXPosition = 4.5 * 250.0;
        well.dYPosition = 5.5 * 200.0;
        well.dDeviation = 0.0;
        well.dAzimuth = 35.0;
        well.dWellBoreRadius = 0.3;
        well.iNumPerforations = 3;
        well.perforations[0] = PERFORATION{10.0, 60.0};
        well.perforations[1] = PERFORATION{75.0, 120.0};
        well.perforations[2] = PERFORATION{140.0, 155.5};
        g.bDrawn = true;
        g.bTopFlow = true;
        rt.dSimTime = 240.0;
    }

    std::map<std::pair<int, int>, int> m_index;
    std::map<std::pair<int, int>, int> m_line; // (pt1, pt2) -> line
    std::map<int, int> m_firstControlPoint;    // line -> control points before it
    int m_outline = 0;
    int m_nodes = 0;
};

void BM_WriteInterfaceFile(benchmark::State& state)
{
    MaximalModel& model = MaximalModel::Get();
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    for (auto _ : state)
        if (!files.WriteInterfaceFile(0))
            state.SkipWithError("the simulator input file was not written");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * model.bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(model.bytes.size());
}

// The same bytes, written once to a new file with nothing else to do.
void BM_PlainWriteOfTheSameBytes(benchmark::State& state)
{
    MaximalModel& model = MaximalModel::Get();
    const std::string path = model.page + "plain.set";
    for (auto _ : state) {
        // Each iteration opens plain.set in the same folder, writes the stored bytes and closes
        // it. On failure it closes any open file and leaves the loop.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr ||
            std::fwrite(model.bytes.data(), 1, model.bytes.size(), file) != model.bytes.size()) {
            state.SkipWithError("the plain write failed");
            if (file != nullptr)
                std::fclose(file);
            break;
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * model.bytes.size()));
}
} // namespace

BENCHMARK(BM_WriteInterfaceFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

/*
 * Builds test models by writing straight into the engine's VNData rather than through edits. There
 * is a small demo with nine outline nodes, one junction, four lines and four regions, and a 9 by
 * 11 grid of cells. Each builder resets the reservoir and selection, then writes nodes, lines,
 * region vertex lists, material entries and the well, and then assigns region colours by index.
 * Control-point vertices are numbered after all nodes, line by line. A region lists them in the
 * order it walks its own boundary. ConstructWithMaximalModel constructs the module first and then
 * replaces its model with the grid.
 */
#include "DemoModels.h"

#include "DefaultHostData.h"
#include "engine/C2DCalculation.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace demo {
namespace {

constexpr int kOutlineNode = 2;
constexpr int kInternalNode = 1;

// Every entry of Area is deselected, not only the counted ones, and the view's selection and
// highlight are cleared too.
void ResetModel(C2DCalculation& engine)
{
    engine.InitialiseReservoir();
    VNResData& model = *engine.VNData;
    for (NODE& node : model.ResGeometry.Area)
        node.selected = false;
    engine.objView.UnSelectAll();
    engine.objView.NoHighLight();
}

// Ids are 1-based (i + 1). Depth is 5000 and the thickness is 100 in each of the first layers
// sub-layers. Flow starts false, and callers set it afterwards.
void SetNode(VNResData& model, int i, double x, double y, int type, int layers)
{
    NODE& node = model.ResGeometry.Area[i];
    node.iType = type;
    node.id = i + 1;
    node.x = x;
    node.y = y;
    node.z = 5000.0;
    node.selected = false;
    node.flow = false;
    for (int k = 0; k < layers; ++k)
        node.thickness[k] = 100.0;
}

// A line from a to b with control points at the given fractions.
void SetLine(C2DCalculation& engine, int l, int a, int b, const std::vector<double>& fractions)
{
    VNResData& model = *engine.VNData;
    AREAL_LINE& line = model.ResGeometry.ArealConfig.Lines[l];
    const NODE& p = model.ResGeometry.Area[a];
    const NODE& q = model.ResGeometry.Area[b];
    line.pt1 = a;
    line.pt2 = b;
    line.iNumControlPoints = static_cast<int>(fractions.size());
    line.Flags.fill(false);
    // z keeps the fraction, and x and y are interpolated. For example, fraction 0.5 on the demo
    // line from node 1 (-300,-1200) to node 9 (100,100) gives (-100,-550).
    for (std::size_t k = 0; k < fractions.size(); ++k) {
        DPOINT& point = line.ControlPoints[k];
        point.z = fractions[k];
        point.x = p.x + fractions[k] * (q.x - p.x);
        point.y = p.y + fractions[k] * (q.y - p.y);
    }
    // The runtime count is kept equal to the line's own count.
    engine.RTData->iNumControlPoints[l] = line.iNumControlPoints;
}

void SetRegion(VNResData& model, int r, const std::vector<int>& vertices)
{
    RESERVOIR_REGION& region = model.ReservoirAreal.Regions[r];
    // Polygon region ids follow the radial regions: with 2 radial regions the demo's ids run from
    // 2 to 5.
    region.id = r + model.ResGeometry.iNumRadialRegions;
    region.iNumNodes = static_cast<int>(vertices.size());
    std::copy(vertices.begin(), vertices.end(), region.Nodes.begin());
}

// Distinct rock per material region and sub-layer.
void SetMaterials(VNResData& model, int materialRegions, int layers)
{
    // The q < table.Regions() bound keeps the loop inside the table. Worked values: q 0 in layer 0
    // gets permeability 10, q 3 in layer 2 gets 42, and porosity is 0.1 + 0.01 q.
    RegionalMaterialTable& table = model.MaterialProperties.Regional;
    for (int layer = 0; layer < layers; ++layer)
        for (int q = 0; q < materialRegions && q < table.Regions(); ++q) {
            REGIONAL_MATERIAL_PROPS& m = table(layer, q);
            m.dXPerm = 10.0 * (q + 1) + layer;
            m.dYPerm = m.dXPerm;
            m.dZPerm = m.dXPerm / 10.0;
            m.dPorosity = 0.1 + 0.01 * q;
            m.bActive = true;
        }
}
} // namespace

void BuildDemoModel(C2DCalculation& engine)
{
    ResetModel(engine);
    VNResData& model = *engine.VNData;
    VORONEL_GEOMETRY& geometry = model.ResGeometry;
    constexpr int kLayers = 3;

    // Outline counter-clockwise, then the internal junction node.
    const double outline[9][2] = {{-1500.0, -1000.0}, {-300.0, -1200.0}, {800.0, -1100.0},
                                  {1600.0, -600.0},   {1800.0, 300.0},   {1300.0, 1100.0},
                                  {200.0, 1300.0},    {-900.0, 1150.0},  {-1700.0, 400.0}};
    for (int i = 0; i < 9; ++i)
        SetNode(model, i, outline[i][0], outline[i][1], kOutlineNode, kLayers);
    SetNode(model, 9, 100.0, 100.0, kInternalNode, kLayers);
    // Counts come from DemoFacts, so tests compare against the same constants.
    geometry.iNumNodes = DemoFacts::kNodes;
    geometry.iNumInternalNodes = 1;
    geometry.iNumSubLayers = kLayers;
    geometry.bDrawn = true;
    // The width of the first radial region is kCompositeRadius.
    geometry.iNumRadialRegions = 2;
    geometry.dRegionWidths[0] = DemoFacts::kCompositeRadius;
    for (int node : DemoFacts::kFlowNodes)
        geometry.Area[node].flow = true;
    geometry.Area[9].selected = true;

    // Lines: 1-9 with a control point (first segment no flow), 9-6 wholly no
    // flow, 9-4 with two control points (middle segment no flow), 8-9.
    SetLine(engine, 0, 1, 9, {0.5});
    geometry.ArealConfig.Lines[0].Flags[0] = true;
    SetLine(engine, 1, 9, 6, {});
    geometry.ArealConfig.Lines[1].Flags[0] = true;
    SetLine(engine, 2, 9, 4, {0.35, 0.7});
    geometry.ArealConfig.Lines[2].Flags[1] = true;
    SetLine(engine, 3, 8, 9, {});
    geometry.ArealConfig.iNoLines = 4;

    // Vertex lists with the control-point vertices (10: line 0, 11 and 12:
    // line 2) in each region's direction of travel.
    model.ReservoirAreal.iNumRegions = DemoFacts::kRegions;
    SetRegion(model, 0, {0, 1, 10, 9, 8});
    SetRegion(model, 1, {1, 2, 3, 4, 12, 11, 9, 10});
    SetRegion(model, 2, {4, 5, 6, 9, 11, 12});
    SetRegion(model, 3, {6, 7, 8, 9});
    // Polygon region r is material region r + 1, hence one more material region than polygon
    // regions.
    SetMaterials(model, DemoFacts::kRegions + 1, kLayers);
    // The third polygon region (material region 3) is inactive in sub-layer 3.
    model.MaterialProperties.Regional(2, 3).bActive = false;
    model.MaterialProperties.Well[0].dDamageRadius = 40.0;
    model.MaterialProperties.Well[1].dDamageRadius = DemoFacts::kDamageRadius;
    model.MaterialProperties.Well[2].dDamageRadius = 20.0;
    engine.objView.AssignColoursToRegionsByIndex();

    WELL_CONFIG& well = model.WellConfig;
    well.iOrientation = 0;
    well.dXPosition = DemoFacts::kWellX;
    well.dYPosition = DemoFacts::kWellY;
    well.dZPosition = 5000.0;
    well.dDeviation = 45.0;
    well.dAzimuth = 60.0;
    well.dWellBoreRadius = 0.35;
    well.iNumPerforations = 2;
    well.perforations[0] = PERFORATION{30.0, 150.0};
    well.perforations[1] = PERFORATION{250.0, 400.0};
    // The exit through the base 300 below the top: 300 tan 45 along the
    // azimuth (clockwise from north).
    well.dXPositionExit = well.dXPosition + 300.0 * 0.8660254037844386;
    well.dYPositionExit = well.dYPosition + 300.0 * 0.5;
    well.dZPositionExit = 5300.0;
    well.dPenetrationLength = 300.0 * 1.4142135623730951;
}

void BuildMaximalModel(C2DCalculation& engine)
{
    ResetModel(engine);
    VNResData& model = *engine.VNData;
    VORONEL_GEOMETRY& geometry = model.ResGeometry;
    constexpr int NX = 9;
    constexpr int NY = 11;
    constexpr double kCellWidth = 1000.0;
    constexpr double kCellHeight = 800.0;
    constexpr int kLayers = 1;
    using Corner = std::pair<int, int>;
    const auto at = [](Corner c) {
        return std::pair{c.first * kCellWidth, c.second * kCellHeight};
    };

    // The outline counter-clockwise from the bottom-left corner: each cell
    // side on the boundary gets 17 or 18 nodes between its corners.
    std::vector<std::pair<Corner, Corner>> sides;
    for (int i = 0; i < NX; ++i)
        sides.push_back({{i, 0}, {i + 1, 0}});
    for (int j = 0; j < NY; ++j)
        sides.push_back({{NX, j}, {NX, j + 1}});
    for (int i = NX; i > 0; --i)
        sides.push_back({{i, NY}, {i - 1, NY}});
    for (int j = NY; j > 0; --j)
        sides.push_back({{0, j}, {0, j - 1}});

    std::map<Corner, int> corner;
    std::map<std::pair<Corner, Corner>, std::vector<int>> sideNodes;
    int node = 0;
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const auto [from, to] = sides[s];
        const auto [x0, y0] = at(from);
        const auto [x1, y1] = at(to);
        // Each side records only its start corner, and that corner closes the previous side.
        corner[from] = node;
        SetNode(model, node++, x0, y0, kOutlineNode, kLayers);
        const int extra = s < 22 ? 18 : 17;
        for (int e = 1; e <= extra; ++e) {
            // Extra nodes sit at fractions e/(extra + 1), for example steps of 1/19 along a side
            // with 18 extras.
            const double f = static_cast<double>(e) / (extra + 1);
            sideNodes[sides[s]].push_back(node);
            SetNode(model, node++, x0 + f * (x1 - x0), y0 + f * (y1 - y0), kOutlineNode, kLayers);
        }
    }
    const int outlineNodes = node;
    // Every eleventh outline edge is a constant-pressure boundary.
    for (int i = 0; i < node; i += 11)
        geometry.Area[i].flow = true;

    // The 8·10 = 80 inner grid corners.
    for (int i = 1; i < NX; ++i)
        for (int j = 1; j < NY; ++j) {
            const auto [x, y] = at({i, j});
            corner[{i, j}] = node;
            SetNode(model, node++, x, y, kInternalNode, kLayers);
        }

    // Each inner cell side is two lines through a node at its middle; every
    // other line carries two control points, some with a no-flow middle.
    struct InnerSide {
        int middle;
        int firstLine; // a -> middle, then middle -> b
    };
    std::map<std::pair<Corner, Corner>, InnerSide> inner;
    int lines = 0;
    // Each inner side gets a middle node and two lines. Lines with even index get points at 1/3
    // and 2/3, and those whose index is also divisible by 6 get a no-flow middle segment.
    const auto addInnerSide = [&](Corner a, Corner b) {
        const auto [xa, ya] = at(a);
        const auto [xb, yb] = at(b);
        const int middle = node;
        SetNode(model, node++, (xa + xb) / 2.0, (ya + yb) / 2.0, kInternalNode, kLayers);
        for (int part = 0; part < 2; ++part) {
            const int p = part == 0 ? corner[a] : middle;
            const int q = part == 0 ? middle : corner[b];
            const bool withPoints = lines % 2 == 0;
            SetLine(engine, lines, p, q,
                    withPoints ? std::vector<double>{1.0 / 3.0, 2.0 / 3.0} : std::vector<double>{});
            if (withPoints && lines % 6 == 0)
                geometry.ArealConfig.Lines[lines].Flags[1] = true;
            ++lines;
        }
        inner[{a, b}] = InnerSide{middle, lines - 2};
    };
    // There are 8·11 vertical and 10·9 horizontal inner sides, 178 in all. They add 178 middle
    // nodes and 356 lines, for 742 + 80 + 178 = 1000 nodes.
    for (int i = 1; i < NX; ++i)
        for (int j = 0; j < NY; ++j)
            addInnerSide({i, j}, {i, j + 1});
    for (int j = 1; j < NY; ++j)
        for (int i = 0; i < NX; ++i)
            addInnerSide({i, j}, {i + 1, j});
    geometry.iNumNodes = node;
    geometry.iNumInternalNodes = node - outlineNodes;
    geometry.ArealConfig.iNoLines = lines;
    geometry.iNumSubLayers = kLayers;
    geometry.iNumRadialRegions = 1;
    geometry.bDrawn = true;

    // Control-point vertex numbers follow the node count, line by line.
    std::vector<int> firstPoint(lines + 1, 0);
    for (int l = 0; l < lines; ++l)
        firstPoint[l + 1] = firstPoint[l] + geometry.ArealConfig.Lines[l].iNumControlPoints;
    const auto appendPoints = [&](std::vector<int>& list, int l, bool ascending) {
        const int count = geometry.ArealConfig.Lines[l].iNumControlPoints;
        for (int k = 0; k < count; ++k)
            list.push_back(node + firstPoint[l] + (ascending ? k : count - 1 - k));
    };

    // Cells counter-clockwise: bottom, right, top and left side.
    int region = 0;
    for (int cj = 0; cj < NY; ++cj)
        for (int ci = 0; ci < NX; ++ci) {
            // The outline sides were built in the same counter-clockwise direction as the cells,
            // so a boundary side matches sideNodes as (p, q). Inner sides were stored upward or
            // rightward, so a cell's top and left sides are found reversed and walk their lines
            // backwards.
            const Corner c[4] = {{ci, cj}, {ci + 1, cj}, {ci + 1, cj + 1}, {ci, cj + 1}};
            std::vector<int> list;
            for (int s = 0; s < 4; ++s) {
                const Corner p = c[s];
                const Corner q = c[(s + 1) % 4];
                list.push_back(corner[p]);
                if (const auto outer = sideNodes.find({p, q}); outer != sideNodes.end()) {
                    list.insert(list.end(), outer->second.begin(), outer->second.end());
                } else if (const auto forward = inner.find({p, q}); forward != inner.end()) {
                    appendPoints(list, forward->second.firstLine, true);
                    list.push_back(forward->second.middle);
                    appendPoints(list, forward->second.firstLine + 1, true);
                } else {
                    const InnerSide side = inner.at({q, p});
                    appendPoints(list, side.firstLine + 1, false);
                    list.push_back(side.middle);
                    appendPoints(list, side.firstLine, false);
                }
            }
            SetRegion(model, region++, list);
        }
    // 9·11 = 99 regions.
    model.ReservoirAreal.iNumRegions = region;
    SetMaterials(model, region, kLayers);
    engine.objView.AssignColoursToRegionsByIndex();

    WELL_CONFIG& well = model.WellConfig;
    well.iOrientation = 0;
    // The well sits at (4600, 4500), which is 100 east and 100 north of the grid's centre.
    well.dXPosition = NX * kCellWidth / 2.0 + 100.0;
    well.dYPosition = NY * kCellHeight / 2.0 + 100.0;
    well.dZPosition = 5000.0;
    well.dWellBoreRadius = 0.35;
    well.iNumPerforations = 1;
    well.perforations[0] = PERFORATION{10.0, 90.0};
    model.MaterialProperties.Well[0].dDamageRadius = 120.0;
}

C2DCalculation& ConstructWithMaximalModel(RESERVOIR_COPY1& record, IDrawingPanel& panel)
{
    // Default unit titles are copied before construction. The grid then replaces whatever model
    // construction produced.
    TITLEDATA_Info titles;
    vnhost::FillDefaultTitles(titles);
    CopyStructures::UnitTitleCopy(&titles);
    CFrmMainStatics::ConstructModel(&record, &panel);
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    BuildMaximalModel(engine);
    return engine;
}

} // namespace demo

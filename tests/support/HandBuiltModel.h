#pragma once

#include "model/records/ArealLine.h"
#include "model/records/VNResData.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

// Lays out an areal model directly in the records, for tests that need a
// shape the editing operations would not make on their own.
namespace handbuilt {

// Nodes as {x, y, type} from index 0 (type 2 outline, 1 internal).
inline void SetNodes(VNResData& model, std::initializer_list<std::array<double, 3>> nodes)
{
    VORONEL_GEOMETRY& g = model.ResGeometry;
    int i = 0;
    for (const auto& [x, y, type] : nodes) {
        NODE& node = g.Area[i];
        node.x = x;
        node.y = y;
        node.iType = static_cast<int>(type);
        node.id = i + 1;
        g.iNumInternalNodes += node.iType == 1 ? 1 : 0;
        ++i;
    }
    g.iNumNodes = i;
}

// Vertex lists from region 0, with ids after the radial zone setting.
inline void SetRegions(VNResData& model, std::initializer_list<std::vector<int>> regions)
{
    int r = 0;
    for (const std::vector<int>& vertices : regions) {
        RESERVOIR_REGION& region = model.ReservoirAreal.Regions[r];
        region.id = r + model.ResGeometry.iNumRadialRegions;
        region.iNumNodes = static_cast<int>(vertices.size());
        std::copy(vertices.begin(), vertices.end(), region.Nodes.begin());
        ++r;
    }
    model.ReservoirAreal.iNumRegions = r;
}

// Appends an internal line with control points at the given fractions.
inline void AddLine(VNResData& model, int a, int b, std::initializer_list<double> fractions = {})
{
    AREAL_CONFIG& config = model.ResGeometry.ArealConfig;
    config.Lines[config.iNoLines++] = MakeArealLine(model.ResGeometry, a, b, fractions, {});
}

} // namespace handbuilt

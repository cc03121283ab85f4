// Simulator input file: boundary conditions, initial conditions and time, the
// reference sub-layer and region, and the internal no-flow boundaries.
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "files/CFileManager.h"
#include "files/TextFileWriter.h"

#include <algorithm>

namespace {
// A file node number through the coincident-node map: the replacement of the
// first pair that names it, else the number itself.
int32_t MappedNode(const CReservoirData& rt, int32_t number)
{
    const std::size_t pairs = std::min(static_cast<std::size_t>(std::max(rt.iEliminatedNodes, 0)),
                                       rt.EliminatedNodes.size());
    for (std::size_t p = 0; p < pairs; ++p)
        if (rt.EliminatedNodes[p][0] == number)
            return rt.EliminatedNodes[p][1];
    return number;
}
} // namespace

void CFileManager::OutBoundaryConditions_Voronel(TextFileWriter& out) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const AREAL_CONFIG& config = geometry.ArealConfig;
    out.Line("(Boundary conditions)");
    out.Int(geometry.bTopFlow ? 1 : 0).Space().Int(geometry.bBotFlow ? 1 : 0);

    // A node's flag marks the outline edge that starts at it. When the
    // regions go out reversed (a clockwise outline) each outline edge starts
    // at the other end, so the outline's flags move on by one position; the
    // internal nodes keep their own.
    const int outline = geometry.iNumNodes - geometry.iNumInternalNodes;
    const bool rotate = geometry.iDirection == 1 && outline > 0;
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        int node = i;
        if (rotate && i < outline)
            node = i == 0 ? outline - 1 : i - 1;
        out.Space().Int(geometry.Area[node].flow ? 1 : 0);
    }
    // Control points never carry a boundary condition.
    for (int l = 0; l < config.iNoLines; ++l)
        for (int k = 0; k < config.Lines[l].iNumControlPoints; ++k)
            out.Text(" 0");
    out.EndLine();
}

void CFileManager::OutInitialConditionsAndSimTime_Voronel(TextFileWriter& out) const
{
    const double pressure =
        m_vnData->MaterialProperties.Regional(0, m_rtData->iWellRegion).dPressure;
    out.Line("(Initial Pressure)");
    out.Fixed(CUnitConversion::fConvertInternalToUserUnit(
                  CUnitConversion::bGetTitleData(vn::kTitleSimPressure), pressure),
              4)
        .EndLine();
    out.Line("(Sandface flow rate)");
    out.Fixed(1.0, 6).EndLine();
    out.Line("(Final  Time in seconds)");
    out.Scientific(m_rtData->dSimTime * 60.0 * 60.0, 2).EndLine();
}

void CFileManager::OutRestOfData_Voronel(TextFileWriter& out)
{
    OutReferenceRegionAndLayer_Voronel(out);
    OutInternalNoFlowBoundaries_Voronel(out);
}

void CFileManager::OutReferenceRegionAndLayer_Voronel(TextFileWriter& out)
{
    // The user's reference layer, or the one holding the well; the region
    // holding the well. The host reads both back from the runtime object.
    m_engine->objWell.UpdateReferenceLayerAndRegion();
    out.Line("(Sublayer and region from which parameters taken)");
    out.Int(m_engine->objWell.iProductionLayer)
        .Space()
        .Int(m_engine->objWell.iProductionRegion)
        .EndLine();
}

void CFileManager::OutInternalNoFlowBoundaries_Voronel(TextFileWriter& out) const
{
    const AREAL_CONFIG& config = m_vnData->ResGeometry.ArealConfig;
    // Only the segments a line has: a flag beyond its last segment is left
    // over from control points that were removed.
    int count = 0;
    for (int l = 0; l < config.iNoLines; ++l)
        for (int j = 0; j <= config.Lines[l].iNumControlPoints; ++j)
            count += config.Lines[l].Flags[j] ? 1 : 0;

    out.Line("(No flow internal boundaries)");
    out.Int(count).EndLine();
    for (int l = 0; l < config.iNoLines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        const auto& row = m_rtData->NoFlowCPs[l];
        for (int j = 0; j <= line.iNumControlPoints; ++j) {
            if (!line.Flags[j])
                continue;
            out.Int(MappedNode(*m_rtData, row[j])).Space();
            out.Int(MappedNode(*m_rtData, row[j + 1])).EndLine();
        }
    }
}

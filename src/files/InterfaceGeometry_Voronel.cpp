// Simulator input file: run flags, nodes with the control points of the
// internal lines, and the polygonal regions.
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "files/CFileManager.h"
#include "files/TextFileWriter.h"

namespace {
double Length(double internal)
{
    return CUnitConversion::fConvertInternalToUserUnit(
        CUnitConversion::bGetTitleData(vn::kTitleSimLength), internal);
}

void OutNodeLine(TextFileWriter& out, int number, double x, double y)
{
    out.Int(number).Space().Fixed(Length(x), 4).Space().Fixed(Length(y), 4).EndLine();
}
} // namespace

void CFileManager::OutInitialFlags_Voronel(TextFileWriter& out) const
{
    if (m_rtData->bHiddenMode)
        out.Line("HIDDEN");
    out.Line("SIMULATION");
}

void CFileManager::OutGeometry_Voronel(TextFileWriter& out)
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const AREAL_CONFIG& config = geometry.ArealConfig;
    int controlPoints = 0;
    for (int l = 0; l < config.iNoLines; ++l)
        controlPoints += config.Lines[l].iNumControlPoints;

    out.Line("(Nodes)");
    out.Int(geometry.iNumNodes + controlPoints).EndLine();
    for (int i = 0; i < geometry.iNumNodes; ++i)
        OutNodeLine(out, i + 1, geometry.Area[i].x, geometry.Area[i].y);

    // Control points are numbered on after the nodes, line by line; each
    // line's row of the work table records the file numbers along it.
    int number = geometry.iNumNodes;
    for (int l = 0; l < config.iNoLines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        auto& row = m_rtData->NoFlowCPs[l];
        row[0] = line.pt1 + 1;
        for (int k = 0; k < line.iNumControlPoints; ++k) {
            ++number;
            OutNodeLine(out, number, line.ControlPoints[k].x, line.ControlPoints[k].y);
            row[k + 1] = number;
        }
        row[line.iNumControlPoints + 1] = line.pt2 + 1;
    }
}

void CFileManager::OutPolygons_Voronel(TextFileWriter& out) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    // The simulator takes the regions counter-clockwise: a clockwise outline
    // gives every list reversed.
    const bool reversed = geometry.iDirection == 1;
    out.Line("(Polygonal regions)");
    out.Int(areal.iNumRegions).EndLine();
    for (int r = 0; r < areal.iNumRegions; ++r) {
        const RESERVOIR_REGION& region = areal.Regions[r];
        out.Int(r + 1).Space();
        for (int k = 0; k < region.iNumNodes; ++k) {
            const int position = reversed ? region.iNumNodes - 1 - k : k;
            out.Int(region.Nodes[position] + 1).Space();
        }
        out.Line("-1");
    }
}

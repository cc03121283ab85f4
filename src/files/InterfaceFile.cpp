// The simulator input file: preparation, the order of the sections and the
// replacement of the old file.
#include "base/HostServices.h"
#include "base/WholeFile.h"
#include "files/CFileManager.h"
#include "files/TextFileWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("inconsistent model: ") + what);
}

// The turn sense of the outline from its signed area (y grows to the north):
// 1 clockwise, 2 counter-clockwise, 0 for an outline without area.
int OutlineTurnSense(const VORONEL_GEOMETRY& geometry)
{
    const int outline = geometry.iNumNodes - geometry.iNumInternalNodes;
    if (outline < 3)
        return 0;
    // Coordinates relative to the first node keep the sum accurate far from
    // the origin.
    const double x0 = geometry.Area[0].x;
    const double y0 = geometry.Area[0].y;
    double twiceArea = 0.0;
    for (int i = 0; i < outline; ++i) {
        const NODE& a = geometry.Area[i];
        const NODE& b = geometry.Area[(i + 1) % outline];
        twiceArea += (a.x - x0) * (b.y - y0) - (b.x - x0) * (a.y - y0);
    }
    if (!std::isfinite(twiceArea) || twiceArea == 0.0)
        return 0;
    return twiceArea < 0.0 ? 1 : 2;
}

// Room for the whole text, so that it is built without growing: about 40
// bytes per node line, 6 per region vertex, 190 per material block.
std::size_t EstimatedSize(const VNResData& model)
{
    const VORONEL_GEOMETRY& geometry = model.ResGeometry;
    const RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    std::size_t vertices = 0;
    for (int r = 0; r < areal.iNumRegions; ++r)
        vertices += static_cast<std::size_t>(areal.Regions[r].iNumNodes) + 4;
    const std::size_t points =
        static_cast<std::size_t>(geometry.iNumNodes) +
        static_cast<std::size_t>(geometry.ArealConfig.iNoLines) * vn::kMaxControlPoints;
    const std::size_t blocks =
        static_cast<std::size_t>(geometry.iNumRadialRegions + areal.iNumRegions);
    return 4096 + 40 * points + 6 * vertices +
           static_cast<std::size_t>(geometry.iNumSubLayers) * (400 + 190 * blocks);
}

} // namespace

std::string CFileManager::DataSetFileName(int iBatchNum)
{
    return iBatchNum == 0 ? std::string("data.set") : "data" + std::to_string(iBatchNum) + ".set";
}

void CFileManager::CheckModelForInterfaceFile() const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const AREAL_CONFIG& config = geometry.ArealConfig;
    const RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    const RegionalMaterialTable& regional = m_vnData->MaterialProperties.Regional;

    Require(geometry.iNumNodes >= 0 && geometry.iNumNodes <= vn::kMaxNodes, "node count");
    Require(geometry.iNumInternalNodes >= 0 && geometry.iNumInternalNodes <= geometry.iNumNodes,
            "internal node count");
    Require(geometry.iNumSubLayers >= 1 && geometry.iNumSubLayers <= vn::kMaxSubLayers,
            "sub-layer count");
    Require(geometry.iNumRadialRegions == 1 || geometry.iNumRadialRegions == 2,
            "radial region count");
    Require(config.iNoLines >= 0 && config.iNoLines <= static_cast<int>(config.Lines.size()),
            "line count");
    int controlPoints = 0;
    for (int l = 0; l < config.iNoLines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        Require(line.iNumControlPoints >= 0 && line.iNumControlPoints <= vn::kMaxControlPoints,
                "control-point count");
        Require(line.pt1 >= 0 && line.pt1 < geometry.iNumNodes && line.pt2 >= 0 &&
                    line.pt2 < geometry.iNumNodes,
                "line end");
        controlPoints += line.iNumControlPoints;
    }
    Require(areal.iNumRegions >= 0 && areal.iNumRegions <= static_cast<int>(areal.Regions.size()),
            "region count");
    const int vertices = geometry.iNumNodes + controlPoints;
    for (int r = 0; r < areal.iNumRegions; ++r) {
        const RESERVOIR_REGION& region = areal.Regions[r];
        Require(region.iNumNodes >= 0 && region.iNumNodes <= vn::kMaxRegionNodes,
                "region vertex count");
        for (int k = 0; k < region.iNumNodes; ++k)
            Require(region.Nodes[k] >= 0 && region.Nodes[k] < vertices, "region vertex");
    }
    const int columns = geometry.iNumRadialRegions + areal.iNumRegions - 1;
    Require(regional.IsAllocated() && regional.Regions() >= std::max(columns, 1), "material table");
    Require(m_rtData->iWellRegion >= 0 && m_rtData->iWellRegion < regional.Regions(),
            "well region");
    const WELL_CONFIG& well = m_vnData->WellConfig;
    Require(well.iNumPerforations >= 0 && well.iNumPerforations <= vn::kMaxPerforations,
            "open interval count");
}

void CFileManager::DetermineTurnSense()
{
    // The convexity check finds the turn sense too, but it may never have
    // run (a hand-drawn outline) or a template may have set it; the outline
    // itself decides here, without a message. An outline without area keeps
    // what was there.
    if (const int sense = OutlineTurnSense(m_vnData->ResGeometry); sense != 0)
        m_vnData->ResGeometry.iDirection = sense;
}

bool CFileManager::WriteInterfaceFile(int iBatchNum)
{
    std::string path;
    std::string reason;
    try {
        if (!PageFolderGiven())
            return false;
        path = vn::PagePath() + DataSetFileName(iBatchNum);
        CheckModelForInterfaceFile();
        DetermineTurnSense();
        // The material panel leaves the well's column at the region edited
        // last; the file needs the one that holds the well.
        m_engine->objWell.UpdateWellRegion();
        // The work table of the no-flow section has a row for every line.
        const std::size_t lines = m_vnData->ResGeometry.ArealConfig.Lines.size();
        if (m_rtData->NoFlowCPs.size() < lines)
            m_rtData->NoFlowCPs.resize(lines);

        TextFileWriter out;
        out.Reserve(EstimatedSize(*m_vnData));
        OutInitialFlags_Voronel(out);
        OutGeometry_Voronel(out);
        OutPolygons_Voronel(out);
        OutLayers_Voronel(out);
        OutWellConfig_Voronel(out);
        OutBoundaryConditions_Voronel(out);
        OutInitialConditionsAndSimTime_Voronel(out);
        OutRestOfData_Voronel(out);
        const vn::WriteResult written =
            vn::ReplaceWholeFile(path, out.Contents(), vn::TemporaryName::Unique);
        if (written)
            return true;
        reason = written.Reason();
    } catch (const std::exception& failure) {
        // Reported below, as a file that could not be written.
        reason = failure.what();
    }
    ReportWriteFailure("ST_ERROR_TEMP6", path, reason);
    return false;
}

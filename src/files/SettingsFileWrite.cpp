// The settings file writer: the whole model in layout "V4.0", written through
// a temporary file so that a failure never costs the user the previous file.
#include "files/CFileManager.h"

#include "base/HostServices.h"
#include "base/Paths.h"
#include "base/Platform.h"
#include "base/WholeFile.h"
#include "files/TextFileWriter.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Written as the first line; SettingsLayoutOf maps it to layout 5.
constexpr const char* kVersion = "V4.0";
// Written in place of the image name when OutPutMapData drops a map that has no coordinates.
constexpr const char* kNoMapFile = "No-map-file";

// Checks throw before any text reaches the disk, so a model that fails one leaves the existing
// file as it was; WriteVoronelIniFile catches the exception and reports its message.
void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("the model cannot be written: ") + what);
}
} // namespace

std::string CFileManager::VoronelSetPath()
{
    return vn::VoronelSetPath(vn::PagePath());
}

std::string CFileManager::UnreadableSetPath()
{
    return VoronelSetPath() + ".unreadable";
}

bool CFileManager::PageFolderGiven()
{
    // Shows its own message, which m_bQuietWrites does not silence because this path does not pass
    // through ReportWriteFailure.
    if (!vn::PagePath().empty())
        return true;
    vn::Platform().ShowMessage(m_rtData->resManager.Text("ST_ERROR_NO_PAGE_FOLDER"),
                               m_rtData->resManager.Text("ST_GENERAL_STRING4"),
                               vn::MessageButtons::OK, vn::MessageIcon::Error);
    return false;
}

bool CFileManager::WriteVoronelIniFile()
{
    if (!PageFolderGiven())
        return false;
    // Declared outside the try so that the report still has a path, possibly empty, when building
    // the text throws.
    std::string path;
    std::string reason;
    try {
        path = VoronelSetPath();
        // The whole text is built before the write starts, so a failed check or an exception while
        // building never touches the file.
        const std::string text = VoronelIniText();
        const vn::WriteResult written = vn::ReplaceWholeFile(path, text, vn::TemporaryName::Fixed);
        if (written)
            return true;
        // A failed write is returned as a value rather than thrown; its reason joins the same
        // report as a thrown failure.
        reason = written.Reason();
    } catch (const std::exception& failure) {
        // Catches the Require failures of CheckModelForWriting as well as any exception raised
        // while building or writing the text.
        reason = failure.what();
    }
    ReportWriteFailure("ST_ERROR_TEMP3", path, reason);
    return false;
}

void CFileManager::ReportWriteFailure(const char* messageKey, const std::string& path,
                                      const std::string& reason) const
{
    // Quiet writes still return false to the caller; they only skip the message.
    if (m_bQuietWrites)
        return;
    try {
        vn::Platform().ShowMessage(
            vn::WriteFailureText(m_rtData->resManager.Text(messageKey), path, reason),
            m_rtData->resManager.Text("ST_GENERAL_STRING4"), vn::MessageButtons::OK,
            vn::MessageIcon::Error);
    } catch (...) {
        // Nothing is left that could report it; the writer returns false.
    }
}

std::string CFileManager::VoronelIniText()
{
    // Must run first: ExpectedTextSize and every Out method below index tables with these counts.
    CheckModelForWriting();
    TextFileWriter out;
    // Example with 100 nodes, 2 sub-layers, 3 regions and 2 radial regions: 4096 + 12000 + 3200 +
    // 1600 + 24 = 20920 bytes, plus the per-pair, per-region and per-line terms.
    out.Reserve(ExpectedTextSize());
    out.Text(kVersion);
    out.EndLine();
    // The order of these calls is the file layout, so the reader must take the sections in the
    // same order. OutPutMapData is not const: it can clear the map state in memory as well as in
    // the text.
    OutMainGeometry_VoronelIniFile(out);
    OutDamageAndRadialMaterials_VoronelIniFile(out);
    OutWellConfiguration_VoronelIniFile(out);
    OutLegacyData1_VoronelIniFile(out);
    OutAdditionalLayerDepths_VoronelIniFile(out);
    OutTopAndBottomBCs_VoronelIniFile(out);
    OutPutMapData(out);
    OutRestOfMaterials_VoronelIniFile(out);
    OutRegionTopology_VoronelIniFile(out);
    OutInternalBoundaries_VoronelIniFile(out);
    OutActiveRegionFlags_VoronelIniFile(out);
    OutDamageRegionPerms_VoronelIniFile(out);
    OutMiscellaneousInfo_VoronelIniFile(out);
    return out.Take();
}

std::size_t CFileManager::ExpectedTextSize() const
{
    // Generous line lengths of each section; the counts are checked already.
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const std::size_t N = static_cast<std::size_t>(geometry.iNumNodes);
    const std::size_t S = static_cast<std::size_t>(geometry.iNumSubLayers);
    const std::size_t R = static_cast<std::size_t>(m_vnData->ReservoirAreal.iNumRegions);
    // M counts the material columns per sub-layer: the radial ones plus the regions.
    const std::size_t M = R + static_cast<std::size_t>(geometry.iNumRadialRegions);
    std::size_t size = 4096 + N * 120 + N * S * 16 + S * M * 160 + S * R * 4 +
                       m_rtData->EliminatedNodes.size() * 24;
    // Each region adds 32 bytes plus 6 per vertex, and each internal line adds 64 plus 72 per
    // control point.
    for (std::size_t r = 0; r < R; ++r)
        size += 32 + 6 * static_cast<std::size_t>(m_vnData->ReservoirAreal.Regions[r].iNumNodes);
    const AREAL_CONFIG& config = geometry.ArealConfig;
    for (int l = 0; l < config.iNoLines; ++l)
        size += 64 + 72 * static_cast<std::size_t>(config.Lines[l].iNumControlPoints);
    return size;
}

void CFileManager::CheckModelForWriting() const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    const int S = geometry.iNumSubLayers;
    const int Q = geometry.iNumRadialRegions;
    const int R = areal.iNumRegions;
    Require(geometry.iNumNodes >= 0 && geometry.iNumNodes <= vn::kMaxNodes, "node count");
    Require(S >= 0 && S <= vn::kMaxSubLayers, "sub-layer count");
    // Two radial regions at most; OutLayerDamageInfoAndRadial writes columns 0 to Q-1 of each
    // sub-layer.
    Require(Q == 1 || Q == 2, "radial region count");
    Require(R >= 0 && R <= static_cast<int>(areal.Regions.size()), "region count");
    const RegionalMaterialTable& regional = m_vnData->MaterialProperties.Regional;
    // Region k lives in column k+Q-1, so the highest column used is R+Q-2 and R+Q-1 columns are
    // needed; with R=3 and Q=2 that is 4. The Q bound covers R=0, where the radial columns alone
    // need Q. With no sub-layers no column is read.
    Require(S == 0 || (regional.IsAllocated() && R + Q - 1 <= regional.Regions() &&
                       Q <= regional.Regions()),
            "material table");
    for (int r = 0; r < R; ++r)
        Require(areal.Regions[r].iNumNodes >= 0 &&
                    areal.Regions[r].iNumNodes <= vn::kMaxRegionNodes,
                "region vertex count");
    const AREAL_CONFIG& config = geometry.ArealConfig;
    Require(config.iNoLines >= 0 && config.iNoLines <= static_cast<int>(config.Lines.size()),
            "line count");
    for (int l = 0; l < config.iNoLines; ++l)
        Require(config.Lines[l].iNumControlPoints >= 0 &&
                    config.Lines[l].iNumControlPoints <= vn::kMaxControlPoints,
                "control point count");
    // Bounds the perforation loop of OutWellConfiguration.
    const int intervals = m_vnData->WellConfig.iNumPerforations;
    Require(intervals >= 0 && intervals <= vn::kMaxPerforations, "open interval count");
}

void CFileManager::OutMainGeometry_VoronelIniFile(TextFileWriter& out) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    // Node count, then direction, then one line per node.
    out.IntLine(geometry.iNumNodes);
    out.IntLine(geometry.iDirection);
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        const NODE& node = geometry.Area[i];
        // Fields in order: x y z at 9 decimals, screen x y, the first two thicknesses at 6
        // decimals, id, flow, selected and iType. Thicknesses from index 2 onwards come later, in
        // OutAdditionalLayerDepths.
        out.Fixed(node.x, 9).Space().Fixed(node.y, 9).Space().Fixed(node.z, 9).Space();
        out.Int(node.ptScreen.x).Space().Int(node.ptScreen.y).Space();
        out.Fixed(node.thickness[0], 6).Space().Fixed(node.thickness[1], 6).Space();
        out.Int(node.id).Space().Flag(node.flow).Space().Flag(node.selected).Space();
        out.Int(node.iType);
        out.EndLine();
    }
    out.FlagLine(geometry.bDrawn);
    out.IntLine(geometry.iStandardShape);
}

void CFileManager::OutDamageAndRadialMaterials_VoronelIniFile(TextFileWriter& out) const
{
    out.IntLine(m_vnData->ResGeometry.iNumSubLayers);
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s)
        OutLayerDamageInfoAndRadial_VoronelIniFile(out, s);
}

void CFileManager::OutLayerDamageInfoAndRadial_VoronelIniFile(TextFileWriter& out,
                                                              int subLayer) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const WELLBORE_MATERIAL_PROPS& well = m_vnData->MaterialProperties.Well[subLayer];
    // The damage radius is paired with this sub-layer's radial region width.
    out.FixedLine(well.dDamageRadius, geometry.dRegionWidths[subLayer], 6);
    out.FixedLine(well.dDamagePerm, well.dMechSkin, well.dRateSkin, 6);
    // The radial count is repeated inside every sub-layer block, followed by that many material
    // blocks.
    out.IntLine(geometry.iNumRadialRegions);
    for (int m = 0; m < geometry.iNumRadialRegions; ++m)
        OutRegionMaterialProperties_VoronelIniFile(out, subLayer, m);
}

void CFileManager::OutRegionMaterialProperties_VoronelIniFile(TextFileWriter& out, int subLayer,
                                                              int material) const
{
    const REGIONAL_MATERIAL_PROPS& props =
        m_vnData->MaterialProperties.Regional(subLayer, material);
    // A material block is four lines: direction; X Y Z permeabilities; porosity, viscosity and
    // compressibility; FVF, temperature and pressure.
    out.FixedLine(props.dXPrincipalDir, 6);
    out.FixedLine(props.dXPerm, props.dYPerm, props.dZPerm, 6);
    out.Fixed(props.dPorosity, 6).Space().Fixed(props.dViscosity, 6).Space();
    out.Scientific(props.dCompressibility, 6);
    out.EndLine();
    out.FixedLine(props.dFVF, props.dTemperature, props.dPressure, 6);
}

void CFileManager::OutWellConfiguration_VoronelIniFile(TextFileWriter& out) const
{
    const WELL_CONFIG& well = m_vnData->WellConfig;
    out.FixedLine(well.dWellBoreRadius, 6);
    out.FixedLine(well.dXPosition, well.dYPosition, well.dZPosition, 6);
    out.FixedLine(well.dAzimuth, well.dDeviation, well.dDip, 6);
    out.IntLine(well.iOrientation);
    out.IntLine(well.iNumPerforations);
    for (int k = 0; k < well.iNumPerforations; ++k)
        out.FixedLine(well.perforations[k].dStart, well.perforations[k].dEnd, 6);
    out.FixedLine(well.dCompletionsOffset, 6);
    // The STD centre comes from the run-time data, the radius from the engine and the angle from
    // this object's own field.
    out.Int(m_rtData->iSTDXCentre).Space().Int(m_rtData->iSTDYCentre).Space();
    out.Fixed(m_engine->dSTDRadius, 6);
    out.EndLine();
    out.FixedLine(dSTDAngle, 6);
}

void CFileManager::OutLegacyData1_VoronelIniFile(TextFileWriter& out) const
{
    // During an elevation view the plan view's values are the saved ones.
    const CReservoirData& rt = *m_rtData;
    const bool elevation = rt.bElevation;
    // X and Y shift on one line, then X and Y distance on the next.
    out.Int(elevation ? rt.iOldXAxisShift : rt.iXAxisShift).Space();
    out.Int(elevation ? rt.iOldYAxisShift : rt.iYAxisShift);
    out.EndLine();
    out.FixedLine(elevation ? rt.dOldXDistance : rt.dXDistance,
                  elevation ? rt.dOldYDistance : rt.dYDistance, 6);
}

void CFileManager::OutAdditionalLayerDepths_VoronelIniFile(TextFileWriter& out) const
{
    // Node-major, one value per line; with 2 nodes and 4 sub-layers the order is node 0 k=2, node
    // 0 k=3, node 1 k=2, node 1 k=3. With 2 sub-layers or fewer, nothing is written.
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    for (int i = 0; i < geometry.iNumNodes; ++i)
        for (int k = 2; k < geometry.iNumSubLayers; ++k)
            out.FixedLine(geometry.Area[i].thickness[k], 6);
}

void CFileManager::OutTopAndBottomBCs_VoronelIniFile(TextFileWriter& out) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    out.Flag(geometry.bTopFlow).Space().Flag(geometry.bBotFlow);
    out.EndLine();
}

void CFileManager::OutPutMapData(TextFileWriter& out)
{
    CReservoirData& rt = *m_rtData;
    // A map that was never georeferenced is not kept.
    if (!rt.bMapCoordsInit) {
        // The map is dropped in memory too, not only in the text, so the next read finds the name
        // kNoMapFile.
        rt.objMapBitmap.reset();
        rt.bUsingMap = false;
        rt.bShowMap = false;
        rt.bMapPorted = false;
        rt.szMapFileName = kNoMapFile;
    }
    out.Text(rt.szMapFileName);
    out.EndLine();
    out.FlagLine(rt.bUsingMap);
    out.FlagLine(rt.bUsingUTM);
    out.FlagLine(rt.bShowMap);
    // Origin and scale are written even when no map is kept; the "V4.0" reader takes each pair
    // only from a line of exactly two fields.
    out.FixedLine(m_engine->objView.BMP_WOriginX, m_engine->objView.BMP_WOriginY, 6);
    out.FixedLine(m_engine->objView.BMP_ScaleX, m_engine->objView.BMP_ScaleY, 6);
}

void CFileManager::OutRestOfMaterials_VoronelIniFile(TextFileWriter& out) const
{
    const int S = m_vnData->ResGeometry.iNumSubLayers;
    const int Q = m_vnData->ResGeometry.iNumRadialRegions;
    const int R = m_vnData->ReservoirAreal.iNumRegions;
    // The region count line is written even when there are no sub-layers.
    out.IntLine(R);
    for (int s = 0; s < S; ++s)
        for (int m = Q; m < R + Q - 1; ++m)
            OutRegionMaterialProperties_VoronelIniFile(out, s, m);
}

void CFileManager::OutRegionTopology_VoronelIniFile(TextFileWriter& out) const
{
    const RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    for (int r = 0; r < areal.iNumRegions; ++r) {
        const RESERVOIR_REGION& region = areal.Regions[r];
        out.IntLine(region.id);
        out.IntLine(region.iNumNodes);
        // Every vertex is followed by a space, so a region without vertices gives an empty line.
        for (int k = 0; k < region.iNumNodes; ++k)
            out.Int(region.Nodes[k]).Space();
        out.EndLine();
    }
}

void CFileManager::OutInternalBoundaries_VoronelIniFile(TextFileWriter& out) const
{
    const AREAL_CONFIG& config = m_vnData->ResGeometry.ArealConfig;
    out.IntLine(config.iNoLines);
    for (int l = 0; l < config.iNoLines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        out.Int(line.pt1).Space().Int(line.pt2).Space();
        out.EndLine();
        out.IntLine(line.iNumControlPoints);
        for (int k = 0; k < line.iNumControlPoints; ++k) {
            const DPOINT& point = line.ControlPoints[k];
            // Control points are written as x y z in scientific form with 15 digits; z is the
            // relative position that the template reader derives.
            out.Scientific(point.x, 15).Space().Scientific(point.y, 15).Space();
            out.Scientific(point.z, 15);
            out.EndLine();
        }
        // One line for each entry of Flags, however many control points the line has.
        for (bool flag : line.Flags)
            out.FlagLine(flag);
    }
}

void CFileManager::OutActiveRegionFlags_VoronelIniFile(TextFileWriter& out) const
{
    const int S = m_vnData->ResGeometry.iNumSubLayers;
    const int Q = m_vnData->ResGeometry.iNumRadialRegions;
    const int R = m_vnData->ReservoirAreal.iNumRegions;
    for (int s = 0; s < S; ++s) {
        for (int k = 0; k < R; ++k)
            out.Flag(m_vnData->MaterialProperties.Regional(s, k + Q - 1).bActive).Space();
        out.EndLine();
    }
}

void CFileManager::OutDamageRegionPerms_VoronelIniFile(TextFileWriter& out) const
{
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s) {
        const WELLBORE_MATERIAL_PROPS& well = m_vnData->MaterialProperties.Well[s];
        out.FixedLine(well.dDamagePermX, well.dDamagePermY, well.dDamagePermZ, 6);
    }
}

void CFileManager::OutMiscellaneousInfo_VoronelIniFile(TextFileWriter& out) const
{
    const CReservoirData& rt = *m_rtData;
    const bool elevation = rt.bElevation;
    out.FlagLine(rt.bUsingTemplate);
    out.FlagLine(rt.bUsingInternalRegions);
    // Like the legacy section, during an elevation view the saved plan-view extents are written.
    out.FixedLine(elevation ? rt.dOldXMin : rt.dXMin, elevation ? rt.dOldXMax : rt.dXMax, 6);
    out.FixedLine(elevation ? rt.dOldYMin : rt.dYMin, elevation ? rt.dOldYMax : rt.dYMax, 6);
    out.IntLine(rt.iFlip);
    out.IntLine(rt.iNumTemplateControlPoints);
    // The count line always matches the pairs that follow: a stored count of 5 over 3 kept pairs
    // writes 3, and a negative count writes 0.
    const int pairs =
        std::clamp(rt.iEliminatedNodes, 0, static_cast<int>(rt.EliminatedNodes.size()));
    out.IntLine(pairs);
    for (int p = 0; p < pairs; ++p) {
        out.Int(rt.EliminatedNodes[p][0]).Space().Int(rt.EliminatedNodes[p][1]);
        out.EndLine();
    }
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s)
        out.Flag(m_engine->objLayers.bVerticalMeshRefinement[s]).Space();
    out.EndLine();
    out.IntLine(rt.iWellRegion);
    out.IntLine(m_vnData->ResGeometry.iNumInternalNodes);
}

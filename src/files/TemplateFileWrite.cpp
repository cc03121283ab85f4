// The template writer: the model as a reusable template of major version 2,
// in raw internal (oilfield) values, written through a temporary file so that
// a failed save never leaves half a template behind.
#include "files/CFileManager.h"

#include "base/Paths.h"
#include "base/Platform.h"
#include "base/WholeFile.h"
#include "files/TemplateFileReader.h"
#include "files/TextFileWriter.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {
// Written after kTemplateWord on the header line, giving "VORONEL_TEMPLATE_FILE 2".
constexpr int kTemplateVersion = 2;

// The exception this throws ends TemplateText before any file is touched, and SaveTemplateFile
// catches it as a std::exception and reports its message.
void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("the template cannot be written: ") + what);
}

// Material blocks of a sub-layer: the composite zone comes first when the
// sub-layer has one.
int MaterialBlocks(const VORONEL_GEOMETRY& geometry, int regions, int subLayer)
{
    // A positive composite width adds a block: with 3 regions, a width of 50 gives 4 blocks, and a
    // width of 0 gives 3.
    return geometry.dRegionWidths[subLayer] > 0.0 ? regions + 1 : regions;
}
} // namespace

std::string CFileManager::TemplateFolder()
{
    // The trailing separator lets the relative sub-path join the data folder directly.
    return vn::WithTrailingSeparator(vn::ApplicationDataFolder()) + "Korvane/Welltide/data";
}

bool CFileManager::GetTemplateFile(std::string& path, bool bSaveDialog)
{
    // Without a dialog the caller's path is used as given; only an empty path fails.
    if (!bSaveDialog)
        return !path.empty();
    const std::string folder = TemplateFolder();
    std::error_code ec;
    // Taking an error_code means a failure to create the folder is ignored and the dialog still
    // opens.
    std::filesystem::create_directories(folder, ec);
    vn::FileDialogRequest request;
    request.title = "Save As";
    request.filter = "Reservoir Templates (*.wtl)";
    request.directory = folder;
    request.fileName = "*.wtl";
    const std::optional<std::string> chosen = vn::Platform().SaveFileName(request);
    // On cancel or an empty choice, path keeps its old value.
    if (!chosen || chosen->empty())
        return false;
    path = *chosen;
    // The template keeps its extension when the user typed none.
    if (std::filesystem::path(path).extension().empty())
        path += ".wtl";
    return true;
}

bool CFileManager::TemplateCanBeSaved() const
{
    // Both a drawn outline and more than two nodes in use are needed; two nodes enclose no area.
    return m_vnData->ResGeometry.bDrawn && m_vnData->NodesInUse() > 2;
}

bool CFileManager::SaveTemplateFile(bool bSaveDialog, std::string path)
{
    constexpr const char* kFailure = "ST_ERROR_SAVE_TEMPLATE";
    // Checked before the dialog, so that the user picks no file for nothing.
    if (!TemplateCanBeSaved()) {
        ReportWriteFailure(kFailure, path,
                           "the model has no closed outline of three or more nodes");
        return false;
    }
    // GetTemplateFile may replace path with the user's choice, which is the name used in later
    // reports.
    if (!GetTemplateFile(path, bSaveDialog)) {
        // A cancelled dialog is the user's choice; a caller's empty name is not.
        if (!bSaveDialog)
            ReportWriteFailure(kFailure, path, "no file name was given");
        return false;
    }
    std::string reason;
    try {
        // The whole text is built in memory first, so a failed check or write leaves the target as
        // it was.
        const vn::WriteResult written =
            vn::ReplaceWholeFile(path, TemplateText(), vn::TemporaryName::Unique);
        if (written)
            return true;
        // A false result carries its own reason, which goes to the same report as a thrown
        // failure.
        reason = written.Reason();
    } catch (const std::exception& failure) {
        reason = failure.what();
    }
    ReportWriteFailure(kFailure, path, reason);
    return false;
}

std::string CFileManager::TemplateText() const
{
    // The checks run before anything is written, and the sections follow in this fixed order. Each
    // count line says how many lines follow it, so a section cannot be moved alone.
    CheckModelForTemplate();
    TextFileWriter out;
    // Reserving is only a size hint; the text grows past it if needed.
    out.Reserve(ExpectedTextSize());
    OutHeader_Template(out);
    OutGeometry_Template(out);
    OutPolygons_Template(out);
    OutInternalBoundaries_Template(out);
    OutCoincidentNodes_Template(out);
    OutWellConfiguration_Template(out);
    OutLayers_Template(out);
    OutConstantPressureBCs_Template(out);
    return out.Take();
}

void CFileManager::CheckModelForTemplate() const
{
    // The general write checks come first, then the template's own check on material columns.
    CheckModelForWriting();
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const int R = m_vnData->ReservoirAreal.iNumRegions;
    const RegionalMaterialTable& regional = m_vnData->MaterialProperties.Regional;
    // A sub-layer with a composite radius writes one block more than regions.
    for (int s = 0; s < geometry.iNumSubLayers; ++s)
        Require(MaterialBlocks(geometry, R, s) <= regional.Regions(), "material table");
}

void CFileManager::OutHeader_Template(TextFileWriter& out) const
{
    const CResourceManager& texts = m_rtData->resManager;
    out.Text(kTemplateWord).Text(" ").Int(kTemplateVersion).EndLine();
    // The four resource texts follow the header line as lines of their own.
    for (const char* key : {"ST_OILFIELD", "ST_NODES", "ST_EXTERNAL_NODES", "ST_EACH_NODES"})
        out.Line(texts.Text(key));
}

void CFileManager::OutGeometry_Template(TextFileWriter& out) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    // A node count, then one line per node: a 1-based index, x, y, z, the selected flag, every
    // thickness and the node type.
    out.IntLine(geometry.iNumNodes);
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        const NODE& node = geometry.Area[i];
        out.Int(i + 1).Space().General(node.x).Space().General(node.y).Space();
        out.General(node.z).Space().Flag(node.selected);
        for (double thickness : node.thickness)
            out.Space().General(thickness);
        out.Space().Int(node.iType).EndLine();
    }
}

void CFileManager::OutPolygons_Template(TextFileWriter& out) const
{
    const RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    out.Line(m_rtData->resManager.Text("ST_POLYGONAL_REGIONS"));
    out.IntLine(areal.iNumRegions);
    for (int r = 0; r < areal.iNumRegions; ++r) {
        const RESERVOIR_REGION& region = areal.Regions[r];
        // Region and node numbers are written 1-based. The extra Space calls put double blanks
        // between fields, which the reader's Values drops as empty fields, and " -1" ends each
        // node list.
        out.Int(r + 1).Space();
        for (int k = 0; k < region.iNumNodes; ++k)
            out.Space().Int(region.Nodes[k] + 1).Space();
        out.Text(" -1").EndLine();
    }
}

void CFileManager::OutInternalBoundaries_Template(TextFileWriter& out) const
{
    const AREAL_CONFIG& config = m_vnData->ResGeometry.ArealConfig;
    out.Line("# Internal Lines");
    out.IntLine(config.iNoLines);
    // Counted in the first pass, so the number of lines with control points can precede those
    // lines.
    int withPoints = 0;
    for (int l = 0; l < config.iNoLines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        out.Int(l + 1).Space().Int(line.pt1 + 1).Space().Int(line.pt2 + 1).Space();
        // Only the first flag goes on the line row; the other flags follow with the control
        // points.
        out.Flag(line.Flags[0]).EndLine();
        if (line.iNumControlPoints > 0)
            ++withPoints;
    }
    out.Line(m_rtData->resManager.Text("ST_CONTROL_POINTS"));
    out.Line(m_rtData->resManager.Text("ST_CONTROL_POINTS2"));
    out.IntLine(withPoints);
    for (int l = 0; l < config.iNoLines; ++l) {
        const AREAL_LINE& line = config.Lines[l];
        if (line.iNumControlPoints <= 0)
            continue;
        // After the 1-based line number and point count come x y pairs, then iNumControlPoints + 1
        // flags, one per segment: 2 points give 3 flags.
        out.Int(l + 1).Space().Int(line.iNumControlPoints).Space();
        for (int k = 0; k < line.iNumControlPoints; ++k) {
            out.Space().General(line.ControlPoints[k].x).Space();
            out.General(line.ControlPoints[k].y).Space();
        }
        for (int k = 0; k <= line.iNumControlPoints; ++k)
            out.Space().Flag(line.Flags[k]).Space();
        out.EndLine();
    }
}

void CFileManager::OutCoincidentNodes_Template(TextFileWriter& out) const
{
    const CReservoirData& rt = *m_rtData;
    // A template carries at most this many pairs, and its count says how many
    // lines follow: a larger count would make the reader take the well's
    // lines for pairs.
    const int pairs =
        std::clamp(rt.iEliminatedNodes, 0,
                   std::min(kMaxTemplatePairs, static_cast<int>(rt.EliminatedNodes.size())));
    out.Line("# Coincident nodes:");
    out.Line("# Number of pairs of coincident nodes");
    out.Line("# For each pair, redundant node first then node to be used");
    out.IntLine(pairs);
    for (int p = 0; p < pairs; ++p)
        out.Int(rt.EliminatedNodes[p][0]).Space().Int(rt.EliminatedNodes[p][1]).EndLine();
}

void CFileManager::OutWellConfiguration_Template(TextFileWriter& out) const
{
    OutWellboreGeometry_Template(out);
    // Bore geometry comes first, then the open intervals.
    OutCompletionsData_Template(out);
}

void CFileManager::OutWellboreGeometry_Template(TextFileWriter& out) const
{
    const WELL_CONFIG& well = m_vnData->WellConfig;
    for (const char* comment : {"#", "# Rw", "# x, y, (z) Coincident nodes:",
                                "# deviation (deg), flip flag", "# azimuth (deg from N)"})
        out.Line(comment);
    out.General(well.dWellBoreRadius).EndLine();
    out.General(well.dXPosition).Space().General(well.dYPosition).Space();
    out.General(well.dZPosition).EndLine();
    // An orientation of 1 always writes 90 degrees, whatever dDeviation holds.
    const double deviation = well.iOrientation == 1 ? 90.0 : well.dDeviation;
    out.General(deviation).Space().Int(m_rtData->iFlip).EndLine();
    out.General(well.dAzimuth).EndLine();
}

void CFileManager::OutCompletionsData_Template(TextFileWriter& out) const
{
    const WELL_CONFIG& well = m_vnData->WellConfig;
    out.Line("# No of open intervals");
    // The interval count and completions offset share one line, followed by one start/end pair per
    // interval.
    out.Int(well.iNumPerforations).Space().General(well.dCompletionsOffset).EndLine();
    out.Line("# Top/bottom of each interval (ft below top), one pair per line");
    for (int k = 0; k < well.iNumPerforations; ++k) {
        out.General(well.perforations[k].dStart).Space();
        out.General(well.perforations[k].dEnd).EndLine();
    }
}

void CFileManager::OutLayers_Template(TextFileWriter& out) const
{
    out.Line("# No of Layers");
    out.IntLine(m_vnData->ResGeometry.iNumSubLayers);
    out.Line("#");
    OutPlaneCoefficients_Template(out);
    OutActiveLayerFlags_Template(out);
    OutMaterials_Template(out);
    OutLayerRefinementFlags_Template(out);
}

void CFileManager::OutPlaneCoefficients_Template(TextFileWriter& out) const
{
    out.Line("# Coefficients a, b, c, d for layer top surface");
    out.Line("# Coefficients a, b, c, d for layer bottom surface");
    out.Line("# Define a top and bottom for each layer");
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s) {
        // Each sub-layer writes its top interface s and bottom interface s + 1, so a plane shared
        // by neighbours appears twice and IFPlanes needs iNumSubLayers + 1 entries.
        for (const PLANE& plane : {m_vnData->IFPlanes[s], m_vnData->IFPlanes[s + 1]}) {
            // b and c are written negated; a and d are written as stored.
            out.General(plane.a).Space().General(-plane.b).Space();
            out.General(-plane.c).Space().General(plane.d).EndLine();
        }
    }
}

void CFileManager::OutActiveLayerFlags_Template(TextFileWriter& out) const
{
    // One flag for every material column in use, the composite zone's
    // included, so that the last region's flag is not lost when the zone
    // takes column 0.
    const int columns =
        m_vnData->ReservoirAreal.iNumRegions + m_vnData->ResGeometry.iNumRadialRegions - 1;
    out.Line("# active regions per layer (1 line per layer)");
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s) {
        for (int k = 0; k < columns; ++k)
            out.Flag(m_vnData->MaterialProperties.Regional(s, k).bActive).Space();
        out.EndLine();
    }
}

void CFileManager::OutMaterials_Template(TextFileWriter& out) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const MATERIAL_PROPERTIES& materials = m_vnData->MaterialProperties;
    const int R = m_vnData->ReservoirAreal.iNumRegions;
    for (int s = 0; s < geometry.iNumSubLayers; ++s) {
        const WELLBORE_MATERIAL_PROPS& well = materials.Well[s];
        out.Line("###############");
        out.Text("# LAYER ").Int(s + 1).EndLine();
        out.Line("# Rdam, Rcomp");
        // Damage radius and composite width are written fixed with 6 digits.
        out.FixedLine(well.dDamageRadius, geometry.dRegionWidths[s], 6);
        // Principal direction and skin are written only for a nonzero damage radius; the direction
        // comes from column 0.
        if (well.dDamageRadius != 0.0) {
            out.Line("# Principle Axis direction");
            out.General(materials.Regional(s, 0).dXPrincipalDir).EndLine();
            out.Line("# Skin");
            out.General(well.dMechSkin).EndLine();
        }
        // The block count matches the one CheckModelForTemplate verified against the table.
        for (int k = 0; k < MaterialBlocks(geometry, R, s); ++k) {
            const REGIONAL_MATERIAL_PROPS& m = materials.Regional(s, k);
            out.Line("#");
            out.Text("# Radial region ").Int(k + 1).EndLine();
            out.Line("# Azimuth of kx principal axis");
            out.Line("# kx; ky; kz");
            out.Line("# Porosity; viscosity; Ct; P; T; Bo");
            out.General(m.dXPrincipalDir).EndLine();
            out.General(m.dXPerm).Space().General(m.dYPerm).Space().General(m.dZPerm).EndLine();
            out.General(m.dPorosity).Space().General(m.dViscosity).Space();
            // Compressibility alone is written in scientific form, with 6 digits.
            out.Scientific(m.dCompressibility, 6).Space().General(m.dPressure).Space();
            out.General(m.dTemperature).Space().General(m.dFVF).EndLine();
        }
    }
}

void CFileManager::OutLayerRefinementFlags_Template(TextFileWriter& out) const
{
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s)
        out.FlagLine(m_engine->objLayers.bVerticalMeshRefinement[s]);
}

void CFileManager::OutConstantPressureBCs_Template(TextFileWriter& out) const
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    out.Line("#");
    out.Line("# Constant Pressure Boundary Conditions ");
    // The top and bottom flags come first; then a single line holds one " 1" or " 0" per node, in
    // node order.
    out.Flag(geometry.bTopFlow).Space().Flag(geometry.bBotFlow).EndLine();
    for (int i = 0; i < geometry.iNumNodes; ++i)
        out.Text(geometry.Area[i].flow ? " 1" : " 0");
    out.EndLine();
}

// The template reader: major versions 1 and 2, and version 3 and above with
// layer planes given by three nodes. Every count and index the file brings is
// checked against the model's tables before it is used.
#include "files/CFileManager.h"

#include "base/Platform.h"
#include "base/WholeFile.h"
#include "files/TemplateFileReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Fields of a node line: a counter that is not read, x y z, the selected flag, one thickness for
// every possible sub-layer, and iType.
constexpr int kNodeFields = 3 + 1 + 1 + vn::kMaxSubLayers + 1; // counter .. iType

// "0" clears and "1" sets; any other text leaves the flag.
void ExactFlag(std::string_view field, bool& flag)
{
    // Only exactly "0" or "1" count; "2", "yes" or an empty field keep the flag as it was.
    if (field == "0")
        flag = false;
    else if (field == "1")
        flag = true;
}
} // namespace

bool CFileManager::ReadTemplateFile(const std::string& file, int iMode)
{
    // The iMode given here is passed on, and ReadTemplateText does not use it.
    const std::optional<std::string> text = vn::ReadWholeFile(file);
    if (!text) {
        m_templateReadProblem = "the file cannot be read";
        ShowTemplateReadError();
        return false;
    }
    return ReadTemplateText(*text, iMode);
}

bool CFileManager::ReadTemplateText(std::string_view text, int /*iMode*/)
{
    // A file without a single data line changes nothing.
    {
        // A separate reader is used for the probe so that the real read starts again at the top.
        // This path sets the problem text but shows no message and leaves the model as it was.
        TextLineReader probe(text);
        if (!vn::GetValidLine(probe)) {
            m_templateReadProblem = "the file holds no data line";
            return false;
        }
    }
    // Cleared so that a successful read leaves no earlier problem text.
    m_templateReadProblem.clear();
    TemplateFileReader in(text);
    // Stays 0 unless InHeader_Template reads a two-field header, which turns off the version-2
    // sections.
    m_templateVersion = 0;
    try {
        // Tables the host may have dropped come back before anything is read.
        if ((m_vnData->ReservoirAreal.Regions.size() < static_cast<std::size_t>(vn::kMaxRegions) ||
             m_vnData->ResGeometry.ArealConfig.Lines.empty()) &&
            !m_engine->bAllocateReservoirDataArrays())
            in.Fail(TemplateEnd::Error, "the model's tables cannot be allocated");
        if (!m_vnData->MaterialProperties.Regional.IsAllocated() &&
            !m_engine->objMaterials.bAllocateMaterialPropertiesDataArrays())
            in.Fail(TemplateEnd::Error, "the material table cannot be allocated");
        // Order matters. The header sets the version that gates later sections. The nodes come
        // before the polygons and lines that name them, and the regions can only be checked after
        // the lines, whose control points are also valid vertices.
        InHeader_Template(in);
        // Set before the geometry, so these values stay when a later section ends the read.
        m_rtData->bUsingTemplate = true;
        m_rtData->bUsingInternalRegions = false;
        InGeometry_Template(in);
        InPolygons_Template(in);
        InInternalBoundaries_Template(in);
        CheckTemplateRegions(in);
        if (m_templateVersion >= 2)
            InCoincidentNodes_Template(in);
        InWellConfiguration_Template(in);
        InLayers_Template(in);
        if (m_templateVersion >= 2)
            InConstantPressureBCs_Template(in);
        FinishProcessingTemplateDefinition();
    } catch (const TemplateReadEnd& end) {
        m_templateReadProblem = end.what();
        // Every end returns false with its text. Quiet keeps what was read without a message.
        // Section keeps it but restores the default direction, because
        // FinishProcessingTemplateDefinition does not run. Truncated resets the model silently,
        // and Error resets it and shows the message.
        switch (end.Kind()) {
        case TemplateEnd::Quiet:
            break;
        case TemplateEnd::Section:
            m_vnData->ResGeometry.iDirection = 2;
            break;
        case TemplateEnd::Truncated:
            TidyUpAfterTruncatedTemplateFile();
            break;
        case TemplateEnd::Error:
            TidyUpAfterReadTemplateFileError();
            break;
        }
        return false;
    } catch (const std::exception& failure) {
        // Storage exhausted, or a table that refused to grow.
        m_templateReadProblem = failure.what();
        // Any other exception is handled like an Error end.
        TidyUpAfterReadTemplateFileError();
        return false;
    }
    return true;
}

void CFileManager::TidyUpAfterTruncatedTemplateFile()
{
    // Resets the model and the view scale and shows nothing; the error path adds the message.
    m_engine->InitialiseReservoir();
    m_engine->objView.ResetReservoirScale();
}

void CFileManager::TidyUpAfterReadTemplateFileError()
{
    // A model half read names nodes, lines and regions that may not fit each
    // other: it is not kept.
    TidyUpAfterTruncatedTemplateFile();
    ShowTemplateReadError();
}

void CFileManager::ShowTemplateReadError() const
{
    vn::Platform().ShowMessage(m_rtData->resManager.Text("ST_ERROR_TEMP4"),
                               m_rtData->resManager.Text("ST_GENERAL_STRING4"),
                               vn::MessageButtons::OK, vn::MessageIcon::Error);
}

void CFileManager::InHeader_Template(TemplateFileReader& in)
{
    // A file that ends here keeps the model unchanged.
    const auto& f = in.Fields(TemplateEnd::Quiet);
    if (f.size() != 2)
        return; // not examined: major version 0
    if (f[0] != kTemplateWord)
        in.Fail(TemplateEnd::Truncated, "not a template");
    m_templateVersion = in.IntField(f[1]);
}

void CFileManager::InGeometry_Template(TemplateFileReader& in)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    // A negative or too large count is refused before any node slot is written.
    const int nodes = in.Int(TemplateEnd::Quiet);
    in.Require(nodes >= 0 && nodes <= vn::kMaxNodes, "node count");
    geometry.iNumNodes = nodes;
    // No line or region of an earlier model may name nodes the file does not
    // bring.
    geometry.ArealConfig.iNoLines = 0;
    m_vnData->ReservoirAreal.iNumRegions = 0;
    for (int i = 0; i < nodes; ++i) {
        // A file that ends inside the node list resets the model.
        const auto& f = in.Fields(TemplateEnd::Truncated);
        // A line of the wrong length is skipped, and that node keeps its previous values.
        if (f.size() != kNodeFields)
            continue;
        // Working on a copy keeps the fields the file does not give, such as flow and screen
        // position, from the previous node in this slot.
        NODE node = geometry.Area[i];
        node.x = in.DoubleField(f[1]);
        node.y = in.DoubleField(f[2]);
        node.z = in.DoubleField(f[3]);
        ExactFlag(f[4], node.selected);
        for (int k = 0; k < vn::kMaxSubLayers; ++k)
            node.thickness[k] = in.DoubleField(f[5 + k]);
        node.iType = in.IntField(f[5 + vn::kMaxSubLayers]);
        geometry.Area[i] = node;
    }
    // Marks every unused slot; FitViewToTemplateNodes then numbers the read nodes from 1.
    for (int i = nodes; i < vn::kMaxNodes; ++i)
        geometry.Area[i].id = -1;
    FitViewToTemplateNodes();
}

void CFileManager::FitViewToTemplateNodes()
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    if (geometry.iNumNodes <= 0)
        return;
    const auto begin = geometry.Area.begin();
    const auto end = begin + geometry.iNumNodes;
    const auto [minX, maxX] =
        std::minmax_element(begin, end, [](const NODE& a, const NODE& b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(begin, end, [](const NODE& a, const NODE& b) { return a.y < b.y; });
    // Widened by a fifth of each extent's size, so that nodes at negative
    // coordinates stay inside too.
    double xMin = minX->x - std::abs(0.2 * minX->x);
    double xMax = maxX->x + std::abs(0.2 * maxX->x);
    double yMin = minY->y - std::abs(0.2 * minY->y);
    double yMax = maxY->y + std::abs(0.2 * maxY->y);
    CViewWindow::CosmeticScaling2(xMin, xMax, 11);
    CViewWindow::CosmeticScaling2(yMin, yMax, 6);
    // The extents and the axis shift must be in place before Trans2Screen, or the screen positions
    // would use the previous view.
    m_rtData->SetExtents(xMin, xMax, yMin, yMax);
    m_engine->objView.UpdateAxisShift();
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        NODE& node = geometry.Area[i];
        m_engine->objView.Trans2Screen(node.x, node.y, node.ptScreen.x, node.ptScreen.y);
        node.id = i + 1;
    }
}

void CFileManager::InPolygons_Template(TemplateFileReader& in)
{
    RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    // A file that ends at the region count resets the model.
    const int regions = in.Int(TemplateEnd::Truncated);
    // One material column more than regions: the composite zone's.
    in.Require(regions >= 0 && regions < m_vnData->MaterialProperties.Regional.Regions() &&
                   regions <= static_cast<int>(areal.Regions.size()),
               "region count");
    std::vector<int32_t> nodes;
    for (int r = 0; r < regions; ++r) {
        const auto& f = in.Fields(TemplateEnd::Truncated);
        nodes.clear();
        // Node numbers stand at fields 2, 4, 6 and so on, one-based, and end at -1; the odd fields
        // are not read. For example "a b 5 c 7 d 9 e -1" gives zero-based nodes 4, 6 and 8. A line
        // without the -1 ends the read at RequireFields.
        for (std::size_t k = 2;; k += 2) {
            in.RequireFields(f, k + 1);
            const int number = in.IntField(f[k]);
            if (number == -1)
                break;
            // Only the lower bound is checked here; the upper bound waits for
            // CheckTemplateRegions, once the control points are known.
            in.Require(number >= 1 && static_cast<int>(nodes.size()) < vn::kMaxRegionNodes,
                       "region node");
            nodes.push_back(number - 1);
        }
        // A polygon has three corners at least.
        in.Require(nodes.size() >= 3, "region with fewer than three nodes");
        RESERVOIR_REGION& region = areal.Regions[r];
        std::copy(nodes.begin(), nodes.end(), region.Nodes.begin());
        region.iNumNodes = static_cast<int32_t>(nodes.size());
        region.id = r + 1;
        region.iColourIndex.fill(r);
        // Updated per region, so a failure partway through leaves only complete regions counted.
        areal.iNumRegions = r + 1;
    }
}

void CFileManager::InInternalBoundaries_Template(TemplateFileReader& in)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    AREAL_CONFIG& config = geometry.ArealConfig;
    // Only a lower bound: the table grows line by line below.
    const int lines = in.Int(TemplateEnd::Truncated);
    in.Require(lines >= 0, "line count");
    for (int l = 0; l < lines; ++l) {
        const auto& f = in.Fields(TemplateEnd::Truncated);
        // The table grows as lines are actually read, so that a count the
        // file cannot back does not claim memory.
        if (l >= static_cast<int>(config.Lines.size())) {
            const int capacity =
                std::max(m_rtData->iCurrentMaxLines, static_cast<int>(config.Lines.size()));
            in.Require(m_engine->bReAllocLines(capacity + vn::kLineGrowth) &&
                           l < static_cast<int>(config.Lines.size()),
                       "line table");
        }
        AREAL_LINE& line = config.Lines[l];
        // Each line is reset and counted before its fields are checked, so a line of other than
        // four fields stays a default line.
        line = AREAL_LINE{};
        config.iNoLines = l + 1;
        if (f.size() != 4)
            continue;
        // The ends in the file are one-based and must name nodes already read.
        const int pt1 = in.IntField(f[1]) - 1;
        const int pt2 = in.IntField(f[2]) - 1;
        in.Require(pt1 >= 0 && pt1 < geometry.iNumNodes && pt2 >= 0 && pt2 < geometry.iNumNodes,
                   "line end beyond the nodes");
        line.pt1 = pt1;
        line.pt2 = pt2;
        // Only the first flag comes from this line; control point lines can set the others.
        line.Flags[0] = in.IntField(f[3]) != 0;
    }

    // A file that ends here keeps the lines read and restores the default direction.
    const int withPoints = in.Int(TemplateEnd::Section);
    in.Require(withPoints >= 0 && withPoints <= lines, "count of lines with control points");
    for (int p = 0; p < withPoints; ++p) {
        const auto& v = in.Values(TemplateEnd::Truncated);
        in.RequireFields(v, 2);
        const int number = in.IntField(v[0]);
        const int count = in.IntField(v[1]);
        in.Require(number >= 1 && number <= config.iNoLines, "line number");
        in.Require(count >= 0 && count <= vn::kMaxControlPoints, "control point count");
        // The layout is number, count, count x-y pairs, then count+1 flags. With count 2 that is 2
        // + 4 + 3 = 9 fields: points in v[2]..v[5], flags in v[6]..v[8].
        in.RequireFields(v, 2 + 2 * static_cast<std::size_t>(count) + count + 1);
        AREAL_LINE& line = config.Lines[number - 1];
        const NODE& first = geometry.Area[line.pt1];
        const NODE& last = geometry.Area[line.pt2];
        const double length = std::hypot(last.x - first.x, last.y - first.y);
        for (int k = 0; k < count; ++k) {
            DPOINT& point = line.ControlPoints[k];
            point.x = in.DoubleField(v[2 + 2 * k]);
            point.y = in.DoubleField(v[3 + 2 * k]);
            // The relative position along the line.
            point.z =
                length > 0.0 ? std::hypot(point.x - first.x, point.y - first.y) / length : 0.0;
        }
        line.iNumControlPoints = count;
        for (int k = 0; k <= count; ++k)
            line.Flags[k] = in.IntField(v[2 + 2 * count + k]) != 0;
        // Overwritten for each line, so only the last line's count is kept.
        m_rtData->iNumTemplateControlPoints = count;
        m_rtData->bUsingInternalRegions = true;
    }
    // The run-time copies of the line counts follow the table.
    CReservoirData& rt = *m_rtData;
    rt.iNoLines = config.iNoLines;
    // Only grows the run-time copy, so extra entries beyond iNoLines keep their old values.
    if (rt.iNumControlPoints.size() < config.Lines.size())
        rt.iNumControlPoints.resize(config.Lines.size());
    for (int l = 0; l < config.iNoLines; ++l)
        rt.iNumControlPoints[l] = config.Lines[l].iNumControlPoints;
}

void CFileManager::CheckTemplateRegions(TemplateFileReader& in)
{
    // Region vertices name nodes or control points of the lines read.
    const AREAL_CONFIG& config = m_vnData->ResGeometry.ArealConfig;
    // Example: 10 nodes and two lines with 2 and 3 control points allow zero-based vertices 0 to
    // 14.
    int vertices = m_vnData->ResGeometry.iNumNodes;
    for (int l = 0; l < config.iNoLines; ++l)
        vertices += config.Lines[l].iNumControlPoints;
    const RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    for (int r = 0; r < areal.iNumRegions; ++r) {
        const RESERVOIR_REGION& region = areal.Regions[r];
        in.Require(std::all_of(region.Nodes.begin(), region.Nodes.begin() + region.iNumNodes,
                               [vertices](int v) { return v >= 0 && v < vertices; }),
                   "region vertex beyond the nodes and control points");
    }
}

void CFileManager::InCoincidentNodes_Template(TemplateFileReader& in)
{
    CReservoirData& rt = *m_rtData;
    const int pairs = in.Int(TemplateEnd::Section);
    in.Require(pairs >= 0, "coincident pair count");
    // The earlier pairs are cleared even when the file gives none.
    rt.EliminatedNodes.clear();
    rt.iEliminatedNodes = 0;
    for (int p = 0; p < pairs; ++p) {
        const auto& f = in.Fields(TemplateEnd::Truncated);
        // Lines of the wrong length, and lines beyond kMaxTemplatePairs, are consumed but not
        // stored.
        if (f.size() != 2 || static_cast<int>(rt.EliminatedNodes.size()) >= kMaxTemplatePairs)
            continue;
        rt.EliminatedNodes.push_back({in.IntField(f[0]), in.IntField(f[1])});
    }
    // Set from the vector, so the count always matches the pairs kept.
    rt.iEliminatedNodes = static_cast<int32_t>(rt.EliminatedNodes.size());
}

void CFileManager::InWellConfiguration_Template(TemplateFileReader& in)
{
    InWellboreGeometry_Template(in);
    InCompletionsData_Template(in);
}

void CFileManager::InWellboreGeometry_Template(TemplateFileReader& in)
{
    WELL_CONFIG& well = m_vnData->WellConfig;
    // Each well value is a Section end: a file that ends inside the well keeps the nodes, regions
    // and lines.
    well.dWellBoreRadius = in.Double(TemplateEnd::Section);
    {
        const auto& f = in.Fields(TemplateEnd::Section);
        in.RequireFields(f, 3);
        well.dXPosition = in.DoubleField(f[0]);
        well.dYPosition = in.DoubleField(f[1]);
        well.dZPosition = in.DoubleField(f[2]);
    }
    {
        const auto& f = in.Fields(TemplateEnd::Section);
        in.RequireFields(f, 2);
        const double deviation = in.DoubleField(f[0]);
        // The deviation line also carries iFlip, which the settings writer saves among the
        // miscellaneous values.
        m_rtData->iFlip = in.IntField(f[1]);
        // Beyond 87 degrees the well is taken as horizontal.
        well.iOrientation = deviation > 87.0 ? 1 : 0;
        well.dDeviation = deviation > 87.0 ? 0.0 : deviation;
    }
    well.dAzimuth = in.Double(TemplateEnd::Section);
}

void CFileManager::InCompletionsData_Template(TemplateFileReader& in)
{
    WELL_CONFIG& well = m_vnData->WellConfig;
    const auto& f = in.Fields(TemplateEnd::Section);
    in.RequireFields(f, 1);
    const int intervals = in.IntField(f[0]);
    in.Require(intervals >= 0 && intervals <= vn::kMaxPerforations, "open interval count");
    // The offset is optional and defaults to 0 when the line has a single field.
    well.dCompletionsOffset = f.size() >= 2 ? in.DoubleField(f[1]) : 0.0;
    well.iNumPerforations = intervals;
    for (int k = 0; k < intervals; ++k) {
        const auto& pair = in.Fields(TemplateEnd::Truncated);
        in.RequireFields(pair, 2);
        well.perforations[k].dStart = in.DoubleField(pair[0]);
        well.perforations[k].dEnd = in.DoubleField(pair[1]);
    }
}

void CFileManager::InLayers_Template(TemplateFileReader& in)
{
    const int subLayers = in.Int(TemplateEnd::Section);
    // At least one sub-layer is needed here, unlike the settings writer, which accepts 0.
    in.Require(subLayers >= 1 && subLayers <= vn::kMaxSubLayers, "sub-layer count");
    // Set first, because both plane readers and the later sections loop over it.
    m_vnData->ResGeometry.iNumSubLayers = subLayers;
    if (m_templateVersion >= 3)
        InPlaneNodes_Template(in);
    else
        InPlaneCoefficients_Template(in);
    // The planes follow the selected nodes. The fit says nothing: a failed
    // read reports one error, and the preview reads without messages. Where
    // the nodes give no planes, the coefficients read stay; a template that
    // gives its planes only by those nodes cannot be read then.
    const bool fitted = m_engine->objLayers.CalculatePlanes(1, CLayers::FitReport::Silent);
    if (m_templateVersion >= 3)
        in.Require(fitted, "layer plane nodes");
    // Flags and materials come after the planes, so that the fit sees only the nodes and
    // coefficients read above.
    InActiveLayerFlags_Template(in);
    InMaterials_Template(in);
    if (m_templateVersion >= 2)
        InLayerRefinementFlags_Template(in);
}

void CFileManager::InPlaneCoefficients_Template(TemplateFileReader& in)
{
    const int S = m_vnData->ResGeometry.iNumSubLayers;
    for (int s = 0; s < S; ++s) {
        // Sub-layer s reads its top and bottom planes, so every inner plane is read twice and the
        // later line wins. With 2 sub-layers the planes read are 0, 1, 1, 2, and plane 1 comes
        // from the third line.
        for (int p = s; p <= s + 1; ++p) {
            const auto& f = in.Fields(TemplateEnd::Truncated);
            in.RequireFields(f, 4);
            PLANE& plane = m_vnData->IFPlanes[p];
            plane.a = in.DoubleField(f[0]);
            // b and c are stored with the opposite sign to the file.
            plane.b = -in.DoubleField(f[1]);
            plane.c = -in.DoubleField(f[2]);
            plane.d = in.DoubleField(f[3]);
        }
    }
}

void CFileManager::InPlaneNodes_Template(TemplateFileReader& in)
{
    // Three lines "node number, depth, thickness of every sub-layer": the
    // three nodes the planes go through.
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const int S = geometry.iNumSubLayers;
    // Clears every selection, so that CalculatePlanes sees only the nodes named here. A node named
    // twice leaves fewer than three selected.
    for (int i = 0; i < geometry.iNumNodes; ++i)
        geometry.Area[i].selected = false;
    for (int p = 0; p < 3; ++p) {
        const auto& f = in.Fields(TemplateEnd::Truncated);
        in.Require(static_cast<int>(f.size()) == 2 + S, "plane node line");
        const int number = in.IntField(f[0]);
        in.Require(number >= 1 && number <= geometry.iNumNodes, "plane node");
        NODE& node = geometry.Area[number - 1];
        node.selected = true;
        node.z = in.DoubleField(f[1]);
        for (int s = 0; s < S; ++s)
            node.thickness[s] = in.DoubleField(f[2 + s]);
    }
}

void CFileManager::InActiveLayerFlags_Template(TemplateFileReader& in)
{
    const int S = m_vnData->ResGeometry.iNumSubLayers;
    const int R = m_vnData->ReservoirAreal.iNumRegions;
    RegionalMaterialTable& regional = m_vnData->MaterialProperties.Regional;
    for (int s = 0; s < S; ++s) {
        const auto& f = in.Fields(TemplateEnd::Section);
        // R flags, or R + 1 when the composite zone has its own; the empty
        // field after a line's last blank is no flag.
        int flags = std::min({static_cast<int>(f.size()), R + 1, regional.Regions()});
        if (flags > 0 && f[flags - 1].empty())
            --flags;
        for (int k = 0; k < flags; ++k)
            regional(s, k).bActive = f[k] != "0";
    }
}

void CFileManager::InMaterials_Template(TemplateFileReader& in)
{
    // An empty radius field ends the material section.
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s)
        if (!InSubLayerMaterials_Template(in, s))
            return;
}

bool CFileManager::InSubLayerMaterials_Template(TemplateFileReader& in, int s)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    MATERIAL_PROPERTIES& materials = m_vnData->MaterialProperties;
    WELLBORE_MATERIAL_PROPS& well = materials.Well[s];
    {
        const auto& f = in.Fields(TemplateEnd::Section);
        // A missing or empty radius or width ends the material section, and the later sub-layers
        // are not read.
        if (f.size() < 2 || f[0].empty() || f[1].empty())
            return false;
        well.dDamageRadius = in.DoubleField(f[0]);
        geometry.dRegionWidths[s] = in.DoubleField(f[1]);
    }
    if (well.dDamageRadius != 0.0) {
        // Only a nonzero damage radius brings the direction and skin lines.
        materials.Regional(s, 0).dXPrincipalDir = in.Double(TemplateEnd::Section);
        const auto& f = in.Fields(TemplateEnd::Section);
        if (m_templateVersion >= 2) {
            in.RequireFields(f, 1);
            well.dMechSkin = in.DoubleField(f[0]);
        } else {
            in.RequireFields(f, 4);
            well.dDamagePermX = in.DoubleField(f[0]);
            well.dDamagePermY = in.DoubleField(f[1]);
            well.dDamagePermZ = in.DoubleField(f[2]);
            well.dDamagePerm = in.DoubleField(f[3]);
            // In version 1 the line after the damage permeabilities is read and skipped.
            in.Line(TemplateEnd::Section);
        }
    } else {
        well.dMechSkin = 0.0;
    }
    // Set anew for every sub-layer, so the last sub-layer read decides the model's radial count.
    geometry.iNumRadialRegions = geometry.dRegionWidths[s] > 0.0 ? 2 : 1;
    // Example: 3 regions with a positive width give 2 radial regions and 4 blocks.
    const int blocks = m_vnData->ReservoirAreal.iNumRegions + geometry.iNumRadialRegions - 1;
    in.Require(blocks <= materials.Regional.Regions(), "material table");
    // Version 2 and above adds pressure, temperature and FVF, in that order.
    const std::size_t properties = m_templateVersion >= 2 ? 6 : 3;
    for (int k = 0; k < blocks; ++k) {
        REGIONAL_MATERIAL_PROPS& m = materials.Regional(s, k);
        m.dXPrincipalDir = in.Double(TemplateEnd::Section);
        const auto& perm = in.Fields(TemplateEnd::Section);
        // An empty line ends only this sub-layer's blocks; the method still returns true, so the
        // next sub-layer is read from the line that follows.
        if (perm.empty() || perm[0].empty())
            break;
        in.RequireFields(perm, 3);
        m.dXPerm = in.DoubleField(perm[0]);
        m.dYPerm = in.DoubleField(perm[1]);
        m.dZPerm = in.DoubleField(perm[2]);
        const auto& f = in.Fields(TemplateEnd::Section);
        if (f.empty() || f[0].empty())
            break;
        in.RequireFields(f, properties);
        m.dPorosity = in.DoubleField(f[0]);
        m.dViscosity = in.DoubleField(f[1]);
        m.dCompressibility = in.DoubleField(f[2]);
        if (properties == 6) {
            m.dPressure = in.DoubleField(f[3]);
            m.dTemperature = in.DoubleField(f[4]);
            m.dFVF = in.DoubleField(f[5]);
        }
    }
    // Version 1 derives the skin from the damage radius and permeability. Later versions read the
    // mechanical skin above and get their KD in FinishProcessingTemplateDefinition.
    if (m_templateVersion < 2 && well.dDamageRadius != 0.0)
        m_engine->objMaterials.CalculateSkin(well.dDamageRadius, well.dDamagePerm, s);
    return true;
}

void CFileManager::InLayerRefinementFlags_Template(TemplateFileReader& in)
{
    auto& refinement = m_engine->objLayers.bVerticalMeshRefinement;
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s)
        refinement[s] = in.Int(TemplateEnd::Quiet) != 0;
}

void CFileManager::InConstantPressureBCs_Template(TemplateFileReader& in)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    {
        const auto& f = in.Fields(TemplateEnd::Quiet);
        // The top and bottom flags must both be present.
        in.RequireFields(f, 2);
        ExactFlag(f[0], geometry.bTopFlow);
        ExactFlag(f[1], geometry.bBotFlow);
    }
    const auto& flags = in.Values(TemplateEnd::Quiet);
    // Flags beyond the node count are ignored, and nodes beyond the flags given keep their flow.
    const int count = std::min(static_cast<int>(flags.size()), geometry.iNumNodes);
    for (int i = 0; i < count; ++i)
        ExactFlag(flags[i], geometry.Area[i].flow);
}

void CFileManager::FinishProcessingTemplateDefinition()
{
    CReservoirData& rt = *m_rtData;
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    // Selections from an earlier model are cleared, because their indices may not exist now.
    rt.iSelectedEdge = -1;
    rt.iSelectedNode = -1;
    rt.iSelectedLine = -1;
    if (m_templateVersion >= 2)
        for (int s = 0; s < geometry.iNumSubLayers; ++s)
            m_engine->objMaterials.CalculateKD(m_vnData->MaterialProperties.Well[s].dDamageRadius,
                                               s);
    // With two radial regions the region ids, set to r+1 while reading, move up by one to r+2.
    if (geometry.iNumRadialRegions == 2)
        for (int r = 0; r < m_vnData->ReservoirAreal.iNumRegions; ++r)
            ++m_vnData->ReservoirAreal.Regions[r].id;
    // Counted over the read nodes only, from their iType.
    geometry.iNumInternalNodes = static_cast<int32_t>(
        std::count_if(geometry.Area.begin(), geometry.Area.begin() + geometry.iNumNodes,
                      [](const NODE& node) { return node.iType == vn::kInternalNode; }));
    // The outline itself decides its turn sense; an outline without area
    // keeps the counter-clockwise default.
    geometry.iDirection = 2;
    DetermineTurnSense();
}

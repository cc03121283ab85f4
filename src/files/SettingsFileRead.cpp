// The settings file reader: layout "V4.0" and the four older layouts. Every
// count and index the file brings is checked against the layout's limits and
// the model's tables before it is used; a file that breaks them stops the read
// with the error message.
#include "files/CFileManager.h"

#include "base/HostServices.h"
#include "base/MessageTable.h"
#include "base/Platform.h"
#include "base/WholeFile.h"
#include "files/SettingsFileReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace {
constexpr std::string_view kWhite = " \t\r\n\v\f";

// Returns the text without leading and trailing whitespace, and an empty view for blank text: a
// line of "  1 0" followed by a carriage return gives "1 0".
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

// Empties the geometry before a read: no nodes, lines or regions, so that no
// line or region of an earlier model refers to nodes the file does not bring.
void ResetGeometry(VNResData& model)
{
    // Only the counts are zeroed; the node, line and region tables keep their contents, which the
    // readers below overwrite entry by entry.
    VORONEL_GEOMETRY& geometry = model.ResGeometry;
    geometry.iNumNodes = 0;
    geometry.iNumInternalNodes = 0;
    geometry.ArealConfig.iNoLines = 0;
    model.ReservoirAreal.iNumRegions = 0;
}
} // namespace

// Returns false without a message when there is nothing to read, and with the read error, naming
// no kept copy, when the file cannot be loaded.
bool CFileManager::ReadVoronelIniFile()
{
    // Without a page folder there is no settings file: nothing is read from,
    // or kept in, the process's current folder.
    const std::string path = VoronelSetPath();
    std::error_code ec;
    // A failed existence check counts as a missing file; its error code is not reported.
    if (vn::PagePath().empty() || !std::filesystem::exists(path, ec)) {
        ResetGeometry(*m_vnData);
        return false;
    }
    const std::optional<std::string> text = vn::ReadWholeFile(path);
    if (!text) {
        ResetGeometry(*m_vnData);
        ShowReadError(false);
        return false;
    }
    return ReadVoronelIniText(*text);
}

// A stopped read keeps the text as the unreadable copy but shows no message here; a failed read
// keeps it too and shows the read error, which names the copy only when it was written.
bool CFileManager::ReadVoronelIniText(std::string_view text)
{
    bool rewriteSettings = false;
    switch (ReadSettings(text, rewriteSettings)) {
    case ReadOutcome::Stopped:
        KeepUnreadableFile(text);
        return false;
    case ReadOutcome::Failed:
        ShowReadError(KeepUnreadableFile(text));
        return false;
    case ReadOutcome::Complete:
        break;
    }

    // The file holds the plan view: the view is the plan before anything is
    // written again.
    m_rtData->bElevation = false;
    // The files written after a read only refresh what was read: a failure
    // there is reported by the write the host or the user asks for next, so
    // that one failure of a file shows one message.
    m_bQuietWrites = true;
    // The map reader asks for this rewrite; it runs quietly, like the writes below.
    if (rewriteSettings)
        WriteVoronelIniFile();
    m_rtData->bVoronelDataInit = true;
    m_rtData->bVoronelDataValid = true;
    m_engine->objView.AssignColoursToRegionsByIndex();
    m_engine->objUndo.SaveCurrentModel();
    m_engine->objView.ZoomExtents();
    // A failure to write the simulator input leaves the model as read valid.
    WriteInterfaceFile(0);
    m_bQuietWrites = false;
    return true;
}

// Reads the sections in the order the file holds them, each reader taking its lines from the
// shared reader in turn, so the calls must stay in this order. A SettingsReadStop gives Stopped,
// any other std::exception gives Failed, and the model keeps whatever the readers had set before
// the throw.
CFileManager::ReadOutcome CFileManager::ReadSettings(std::string_view text, bool& rewriteSettings)
{
    rewriteSettings = false;
    // The count of internal nodes is among the last items of a file, which
    // older files do not have: it is kept when it fits the nodes read.
    const int internalNodes = m_vnData->ResGeometry.iNumInternalNodes;
    // ResetGeometry zeroes the internal node count, hence the copy taken just above.
    ResetGeometry(*m_vnData);
    try {
        // Tables the host may have dropped come back before anything is read.
        if (m_vnData->ReservoirAreal.Regions.size() < static_cast<std::size_t>(vn::kMaxRegions) ||
            m_vnData->ResGeometry.ArealConfig.Lines.empty()) {
            if (!m_engine->bAllocateReservoirDataArrays())
                return ReadOutcome::Stopped;
        }
        SettingsFileReader in(text);
        if (!InVersion_VoronelIniFile(in))
            return ReadOutcome::Stopped;
        // Checked once the node count is known: with 12 kept and 10 nodes read, the count stays 0.
        if (internalNodes >= 0 && internalNodes <= m_vnData->ResGeometry.iNumNodes)
            m_vnData->ResGeometry.iNumInternalNodes = internalNodes;
        InMainGeometry_VoronelIniFile(in);
        InDamageAndRadialMaterials_VoronelIniFile(in);
        InWellConfiguration_VoronelIniFile(in);
        int xShift = 0;
        int yShift = 0;
        InLegacyData1_VoronelIniFile(in, xShift, yShift);
        InAdditionalLayerDepths_VoronelIniFile(in);
        InTopAndBottomBCs_VoronelIniFile(in);
        // Layouts 5 and above are "V4.0"; the map reader's result says whether the settings file
        // must be written again.
        rewriteSettings = in.Layout() >= 5 ? ReadInMapDataV4_0_VoronelIniFile(in)
                                           : ReadInMapDataPreV4_0_VoronelIniFile(in);
        if (!InRestOfMaterials_VoronelIniFile(in))
            return ReadOutcome::Stopped;
        InRegionTopology_VoronelIniFile(in);
        if (!InInternalBoundaries_VoronelIniFile(in))
            return ReadOutcome::Stopped;
        // Runs after the lines are read, since a region's vertex may name a control point of a
        // line as well as a node.
        CheckRegionVertices();
        InActiveRegionFlags_VoronelIniFile(in);
        InDamageRegionPerms_VoronelIniFile(in);
        InMiscellaneousInfo_VoronelIniFile(in);
    } catch (const SettingsReadStop&) {
        return ReadOutcome::Stopped;
    } catch (const std::exception&) {
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Complete;
}

bool CFileManager::InVersion_VoronelIniFile(SettingsFileReader& in)
{
    const std::optional<std::string_view> first = in.Line();
    // An empty text has no first line: it reads as the oldest layout with no nodes.
    const int layout = first ? SettingsLayoutOf(*first) : 1;
    in.SetLayout(layout);
    m_rtData->iVoronelVersion = layout;
    // The oldest layout has no version line: the node count comes first.
    int nodes = 0;
    if (layout == 1)
        nodes = first ? in.IntField(*first) : 0;
    else
        nodes = in.Int();
    // A count out of range returns false, which ReadSettings turns into Stopped; no message is
    // shown here.
    if (nodes < 0 || nodes > in.Limits().nodes)
        return false;
    m_vnData->ResGeometry.iNumNodes = nodes;
    return true;
}

void CFileManager::InMainGeometry_VoronelIniFile(SettingsFileReader& in)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    geometry.iDirection = in.Int();
    // The two oldest layouts also wrote node lines without the node type.
    const bool shortLinesAllowed = in.Layout() <= 2;
    for (int i = 0; i < geometry.iNumNodes; ++i) {
        const auto& f = in.Fields();
        // A line with the wrong number of fields is passed over, and that node keeps what its slot
        // held before.
        if (f.size() != 11 && !(shortLinesAllowed && f.size() == 10))
            continue;
        // Starting from the slot's current node keeps the members the line does not carry, such as
        // the thicknesses of the deeper sub-layers.
        NODE node = geometry.Area[i];
        node.x = in.DoubleField(f[0]);
        // The y coordinate is scaled by the reader's YFactor, as are the well's y position and
        // each control point's y.
        node.y = in.DoubleField(f[1]) * in.YFactor();
        node.z = in.DoubleField(f[2]);
        node.ptScreen = IPOINT{in.IntField(f[3]), in.IntField(f[4])};
        node.thickness[0] = in.DoubleField(f[5]);
        node.thickness[1] = in.DoubleField(f[6]);
        node.id = in.IntField(f[7]);
        node.flow = in.IntField(f[8]) != 0;
        node.selected = in.IntField(f[9]) != 0;
        // The ten-field lines of the two oldest layouts get type 2.
        node.iType = f.size() == 11 ? in.IntField(f[10]) : 2;
        geometry.Area[i] = node;
    }
    // Slots past the count get id -1, so no id of an earlier model remains there.
    for (int i = geometry.iNumNodes; i < vn::kMaxNodes; ++i)
        geometry.Area[i].id = -1;
    geometry.bDrawn = in.Flag();
    geometry.iStandardShape = in.Int();
}

void CFileManager::InDamageAndRadialMaterials_VoronelIniFile(SettingsFileReader& in)
{
    const int subLayers = in.Int();
    // The count must lie between 1 and the layout's limit; otherwise Require ends the read.
    in.Require(subLayers >= 1 && subLayers <= in.Limits().subLayers, "sub-layer count");
    m_vnData->ResGeometry.iNumSubLayers = subLayers;
    for (int s = 0; s < subLayers; ++s)
        InLayerDamageInfoAndRadial_VoronelIniFile(in, s);
}

namespace {
// Allocates the material table when it does not exist; the near-well values
// already read survive the allocation.
void EnsureMaterialTable(C2DCalculation& engine, VNResData& model)
{
    // A table that already exists is left as it is, values and all.
    if (model.MaterialProperties.Regional.IsAllocated())
        return;
    // Copied out here and written back after the allocation, so whatever the allocation does to
    // the near-well values is undone.
    const auto well = model.MaterialProperties.Well;
    if (!engine.objMaterials.bAllocateMaterialPropertiesDataArrays())
        throw SettingsReadStop("the material table cannot be allocated");
    model.MaterialProperties.Well = well;
}
} // namespace

void CFileManager::InLayerDamageInfoAndRadial_VoronelIniFile(SettingsFileReader& in, int subLayer)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    WELLBORE_MATERIAL_PROPS& well = m_vnData->MaterialProperties.Well[subLayer];
    // An empty line ends the sub-layer.
    const auto& radii = in.Fields();
    if (radii.empty())
        return;
    // A radii line with any other field count is consumed but leaves both values as they were; the
    // same holds for the damage line below.
    if (radii.size() == 2) {
        well.dDamageRadius = in.DoubleField(radii[0]);
        geometry.dRegionWidths[subLayer] = in.DoubleField(radii[1]);
    }
    const auto& damage = in.Fields();
    // An empty damage line also ends the sub-layer, before its radial regions are read.
    if (damage.empty())
        return;
    if (damage.size() == 3) {
        well.dDamagePerm = in.DoubleField(damage[0]);
        well.dMechSkin = in.DoubleField(damage[1]);
        well.dRateSkin = in.DoubleField(damage[2]);
    }
    const int radialRegions = in.Int();
    in.Require(radialRegions == 1 || radialRegions == 2, "radial region count");
    // Each sub-layer writes the same radial region count, so the last sub-layer read decides it.
    geometry.iNumRadialRegions = radialRegions;
    EnsureMaterialTable(*m_engine, *m_vnData);
    for (int m = 0; m < radialRegions; ++m)
        InRegionMaterialProperties_VoronelIniFile(in, subLayer, m);
}

void CFileManager::InRegionMaterialProperties_VoronelIniFile(SettingsFileReader& in, int subLayer,
                                                             int material)
{
    // Each grouped line needs exactly three fields; a line with another count is consumed and
    // leaves its three values unchanged.
    REGIONAL_MATERIAL_PROPS& props = m_vnData->MaterialProperties.Regional(subLayer, material);
    props.dXPrincipalDir = in.Double();
    if (const auto& f = in.Fields(); f.size() == 3) {
        props.dXPerm = in.DoubleField(f[0]);
        props.dYPerm = in.DoubleField(f[1]);
        props.dZPerm = in.DoubleField(f[2]);
    }
    if (const auto& f = in.Fields(); f.size() == 3) {
        props.dPorosity = in.DoubleField(f[0]);
        props.dViscosity = in.DoubleField(f[1]);
        props.dCompressibility = in.DoubleField(f[2]);
    }
    if (const auto& f = in.Fields(); f.size() == 3) {
        props.dFVF = in.DoubleField(f[0]);
        props.dTemperature = in.DoubleField(f[1]);
        props.dPressure = in.DoubleField(f[2]);
    }
}

void CFileManager::InWellConfiguration_VoronelIniFile(SettingsFileReader& in)
{
    WELL_CONFIG& well = m_vnData->WellConfig;
    well.dWellBoreRadius = in.Double();
    if (const auto& f = in.Fields(); f.size() == 3) {
        well.dXPosition = in.DoubleField(f[0]);
        well.dYPosition = in.DoubleField(f[1]) * in.YFactor();
        well.dZPosition = in.DoubleField(f[2]);
    }
    if (const auto& f = in.Fields(); f.size() == 3) {
        well.dAzimuth = in.DoubleField(f[0]);
        well.dDeviation = in.DoubleField(f[1]);
        well.dDip = in.DoubleField(f[2]);
    }
    well.iOrientation = in.Int();
    const int intervals = in.Int();
    // At most kMaxPerforations intervals; the count is set before the intervals are read, so an
    // interval line of the wrong shape keeps that slot's earlier start and end.
    in.Require(intervals >= 0 && intervals <= vn::kMaxPerforations, "open interval count");
    well.iNumPerforations = intervals;
    for (int k = 0; k < intervals; ++k) {
        if (const auto& f = in.Fields(); f.size() == 2) {
            well.perforations[k].dStart = in.DoubleField(f[0]);
            well.perforations[k].dEnd = in.DoubleField(f[1]);
        }
    }
    well.dCompletionsOffset = in.Double();
    if (const auto& f = in.Fields(); f.size() == 3) {
        // The centre goes to the runtime object and the radius to the engine; dSTDAngle follows on
        // its own line.
        const int x = in.IntField(f[0]);
        const int y = in.IntField(f[1]);
        m_rtData->iSTDXCentre = x;
        m_rtData->iSTDYCentre = y;
        m_engine->dSTDRadius = in.DoubleField(f[2]);
    }
    dSTDAngle = in.Double();
}

// The shifts are also handed back through xShift and yShift, which stay as passed in when the line
// does not have two fields.
void CFileManager::InLegacyData1_VoronelIniFile(SettingsFileReader& in, int& xShift, int& yShift)
{
    CReservoirData& rt = *m_rtData;
    if (const auto& f = in.Fields(); f.size() == 2) {
        xShift = in.IntField(f[0]);
        yShift = in.IntField(f[1]);
        rt.iXAxisShift = xShift;
        rt.iYAxisShift = yShift;
    }
    if (const auto& f = in.Fields(); f.size() == 2) {
        // These distances are replaced from the extents in InMiscellaneousInfo_VoronelIniFile.
        rt.dXDistance = in.DoubleField(f[0]);
        rt.dYDistance = in.DoubleField(f[1]);
    }
}

void CFileManager::InAdditionalLayerDepths_VoronelIniFile(SettingsFileReader& in)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    // Sub-layers 0 and 1 came with the node lines; the rest follow node by node, one value per
    // call: 3 nodes and 4 sub-layers read 6 values, node 0's sub-layers 2 and 3 first. With fewer
    // than 3 sub-layers nothing is read.
    for (int i = 0; i < geometry.iNumNodes; ++i)
        for (int k = 2; k < geometry.iNumSubLayers; ++k)
            geometry.Area[i].thickness[k] = in.Double();
}

void CFileManager::InTopAndBottomBCs_VoronelIniFile(SettingsFileReader& in)
{
    // Each flag is true for any value other than 0; without exactly two fields both flags keep
    // their values.
    if (const auto& f = in.Fields(); f.size() == 2) {
        const bool top = in.IntField(f[0]) != 0;
        const bool bottom = in.IntField(f[1]) != 0;
        m_vnData->ResGeometry.bTopFlow = top;
        m_vnData->ResGeometry.bBotFlow = bottom;
    }
}

bool CFileManager::InRestOfMaterials_VoronelIniFile(SettingsFileReader& in)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    // Q is the radial region count of the last sub-layer read; region 0 takes it as its id.
    const int Q = geometry.iNumRadialRegions;

    // Until the topology is read the outline is one region of every node.
    RESERVOIR_REGION& first = areal.Regions[0];
    first.iNumNodes = geometry.iNumNodes;
    first.id = Q;
    for (int i = 0; i < geometry.iNumNodes; ++i)
        first.Nodes[i] = i;
    areal.iNumRegions = 1;

    const int R = in.Int();
    // R regions need R+Q-1 material slots, 4 with Q 2 and R 3, and that total must fit the
    // layout's limit, while R must fit the region table.
    in.Require(R >= 0 && R + Q - 1 <= in.Limits().regions &&
                   R <= static_cast<int>(areal.Regions.size()),
               "region count");
    // The regions are reallocated to R+Q only when the current maximum is too small; a failed
    // reallocation stops the read.
    if (R + Q - 1 > m_rtData->iCurrentMaxRegions && !m_engine->bReAllocRegions(R + Q))
        return false;
    EnsureMaterialTable(*m_engine, *m_vnData);
    // Checked again once the material table exists, against the regions it actually holds.
    in.Require(R + Q - 1 <= m_vnData->MaterialProperties.Regional.Regions(), "region count");
    // Regions not read yet hold no vertices of an earlier model.
    for (int r = 1; r < R; ++r)
        areal.Regions[r].iNumNodes = 0;
    areal.iNumRegions = R;
    // Materials Q to R+Q-2 are read for every sub-layer in turn: with Q 2 and R 3, materials 2 and
    // 3.
    for (int s = 0; s < geometry.iNumSubLayers; ++s)
        for (int m = Q; m < R + Q - 1; ++m)
            InRegionMaterialProperties_VoronelIniFile(in, s, m);
    return true;
}

void CFileManager::InRegionTopology_VoronelIniFile(SettingsFileReader& in)
{
    RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    // Vertices are gathered here first, so a negative vertex stops the read before the region's
    // node list changes; the region's id has already been set by then.
    std::array<int32_t, vn::kMaxRegionNodes> vertices{};
    for (int r = 0; r < areal.iNumRegions; ++r) {
        RESERVOIR_REGION& region = areal.Regions[r];
        region.id = in.Int();
        const int count = in.Int();
        in.Require(count >= 0 && count <= vn::kMaxRegionNodes, "region vertex count");
        // The two oldest layouts kept a further list, which is not used.
        if (in.Layout() <= 2) {
            const int extra = in.Int();
            in.Require(extra >= 0, "count of the unused list");
            for (int k = 0; k < extra; ++k)
                in.RequiredInt();
        }
        const auto& f = in.Fields();
        // Fewer fields than the count stop the read; fields beyond it are ignored.
        in.Require(static_cast<int>(f.size()) >= count, "too few region vertices");
        for (int k = 0; k < count; ++k) {
            vertices[k] = in.IntField(f[k]);
            // Only the lower bound is checked here; the upper one waits for CheckRegionVertices,
            // once the control points are known.
            in.Require(vertices[k] >= 0, "negative region vertex");
        }
        std::copy_n(vertices.begin(), count, region.Nodes.begin());
        region.iNumNodes = count;
    }
}

bool CFileManager::InInternalBoundaries_VoronelIniFile(SettingsFileReader& in)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    AREAL_CONFIG& config = geometry.ArealConfig;
    const int lines = in.Int();
    in.Require(lines >= 0, "line count");
    const int maxControlPoints = in.Limits().controlPoints;
    // iNoLines grows with each line that has a slot, so after a stop it counts only the lines that
    // got one.
    config.iNoLines = 0;
    for (int l = 0; l < lines; ++l) {
        // The table grows as lines are actually read, so that a count the
        // file cannot back does not claim memory.
        if (l >= static_cast<int>(config.Lines.size())) {
            // The table grows by kLineGrowth beyond the larger of the recorded maximum and the
            // table's size; a failed reallocation, or one that still leaves no slot for this line,
            // stops the read.
            const int capacity =
                std::max(m_rtData->iCurrentMaxLines, static_cast<int>(config.Lines.size()));
            if (!m_engine->bReAllocLines(capacity + vn::kLineGrowth) ||
                l >= static_cast<int>(config.Lines.size()))
                return false;
        }
        config.iNoLines = l + 1;
        AREAL_LINE& line = config.Lines[l];
        // A line with fewer than two fields keeps the ends its slot held, and those are checked
        // against the nodes read all the same.
        if (const auto& f = in.Fields(); f.size() >= 2) {
            const int pt1 = in.IntField(f[0]);
            const int pt2 = in.IntField(f[1]);
            line.pt1 = pt1;
            line.pt2 = pt2;
        }
        in.Require(line.pt1 >= 0 && line.pt1 < geometry.iNumNodes && line.pt2 >= 0 &&
                       line.pt2 < geometry.iNumNodes,
                   "line end beyond the nodes");
        const int points = in.Int();
        in.Require(points >= 0 && points <= maxControlPoints, "control point count");
        line.iNumControlPoints = points;
        for (int k = 0; k < points; ++k) {
            // A control point line without exactly three fields leaves that point as it was.
            if (const auto& f = in.Fields(); f.size() == 3) {
                DPOINT& point = line.ControlPoints[k];
                point.x = in.DoubleField(f[0]);
                point.y = in.DoubleField(f[1]) * in.YFactor();
                point.z = in.DoubleField(f[2]);
            }
        }
        // One flag per possible segment of the layout; a layout with fewer
        // segments leaves no flag of an earlier line behind.
        for (int k = 0; k < vn::kSegmentFlags; ++k)
            line.Flags[k] = k <= maxControlPoints ? in.Flag() : false;
    }
    return true;
}

void CFileManager::CheckRegionVertices()
{
    const VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    const AREAL_CONFIG& config = geometry.ArealConfig;
    // Vertex numbers run over the nodes and then over every line's control points: 10 nodes and
    // lines of 3 and 2 points allow 0 to 14.
    int vertices = geometry.iNumNodes;
    for (int l = 0; l < config.iNoLines; ++l)
        vertices += config.Lines[l].iNumControlPoints;
    RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    int bad = -1;
    for (int r = 0; r < areal.iNumRegions; ++r) {
        RESERVOIR_REGION& region = areal.Regions[r];
        const auto end = region.Nodes.begin() + region.iNumNodes;
        // Every region is checked; each one naming a vertex at or past the total is emptied, and
        // only the first of them is reported.
        if (std::find_if(region.Nodes.begin(), end, [vertices](int v) { return v >= vertices; }) !=
            end) {
            // The model keeps no vertex that names nothing.
            region.iNumNodes = 0;
            if (bad < 0)
                bad = r;
        }
    }
    // The message numbers the region from 1, so index 0 reads as region 1.
    if (bad >= 0)
        throw SettingsReadError("region " + std::to_string(bad + 1) +
                                " names a vertex beyond the nodes and control points");
}

void CFileManager::InActiveRegionFlags_VoronelIniFile(SettingsFileReader& in)
{
    const int S = m_vnData->ResGeometry.iNumSubLayers;
    const int Q = m_vnData->ResGeometry.iNumRadialRegions;
    const int R = m_vnData->ReservoirAreal.iNumRegions;
    for (int s = 0; s < S; ++s) {
        const auto& f = in.Fields();
        // An empty line leaves the sub-layer's flags as they are.
        if (f.empty())
            continue;
        // Region k's flag goes to material k+Q-1 and is true only for a field that is exactly "1";
        // missing fields clear the flag: "1 0" with 3 regions gives true, false, false.
        for (int k = 0; k < R; ++k)
            m_vnData->MaterialProperties.Regional(s, k + Q - 1).bActive =
                k < static_cast<int>(f.size()) && f[k] == "1";
    }
}

void CFileManager::InDamageRegionPerms_VoronelIniFile(SettingsFileReader& in)
{
    for (int s = 0; s < m_vnData->ResGeometry.iNumSubLayers; ++s) {
        if (const auto& f = in.Fields(); f.size() == 3) {
            WELLBORE_MATERIAL_PROPS& well = m_vnData->MaterialProperties.Well[s];
            well.dDamagePermX = in.DoubleField(f[0]);
            well.dDamagePermY = in.DoubleField(f[1]);
            well.dDamagePermZ = in.DoubleField(f[2]);
        }
    }
}

void CFileManager::InMiscellaneousInfo_VoronelIniFile(SettingsFileReader& in)
{
    CReservoirData& rt = *m_rtData;
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    rt.bUsingTemplate = in.Flag();
    rt.bUsingInternalRegions = in.Flag();
    if (const auto& f = in.Fields(); f.size() == 2) {
        rt.dXMin = in.DoubleField(f[0]);
        rt.dXMax = in.DoubleField(f[1]);
    }
    if (const auto& f = in.Fields(); f.size() == 2) {
        rt.dYMin = in.DoubleField(f[0]);
        rt.dYMax = in.DoubleField(f[1]);
    }
    // Recomputed from the extents, replacing the distances read earlier.
    rt.dXDistance = rt.dXMax - rt.dXMin;
    rt.dYDistance = rt.dYMax - rt.dYMin;
    // Only layouts up to 4 carry the map's Y range here.
    if (in.Layout() <= 4) {
        if (const auto& f = in.Fields(); f.size() == 2) {
            rt.dMapMinY = in.DoubleField(f[0]);
            rt.dMapMaxY = in.DoubleField(f[1]);
        }
    }
    rt.iFlip = in.Int();
    const int templatePoints = in.Int();
    in.Require(templatePoints >= 0 && templatePoints <= vn::kMaxControlPoints,
               "template control point count");
    rt.iNumTemplateControlPoints = templatePoints;

    // A pair line without exactly two fields is skipped and not counted, so iEliminatedNodes ends
    // equal to the list's length.
    const int pairs = in.Int();
    in.Require(pairs >= 0, "coincident node count");
    rt.EliminatedNodes.clear();
    rt.iEliminatedNodes = 0;
    for (int p = 0; p < pairs; ++p) {
        if (const auto& f = in.Fields(); f.size() == 2) {
            const std::array<int32_t, 2> pair{in.IntField(f[0]), in.IntField(f[1])};
            rt.EliminatedNodes.push_back(pair);
            rt.iEliminatedNodes = static_cast<int32_t>(rt.EliminatedNodes.size());
        }
    }

    // Older files end here; the last three items keep their values, as far as
    // they fit the model read.
    const int materials = geometry.iNumRadialRegions + m_vnData->ReservoirAreal.iNumRegions - 1;
    const auto wellRegionFits = [materials](int region) {
        return region >= 0 && region < std::max(materials, 1);
    };
    // No further line marks an older file.
    if (const std::optional<std::string_view> line = in.Line()) {
        std::vector<std::string_view> flags = vn::bfScan(Trimmed(*line));
        // The refinement flags are taken only when there is one per sub-layer; otherwise the
        // engine's flags stay, but the well region and the internal node count are still read.
        if (static_cast<int>(flags.size()) == geometry.iNumSubLayers) {
            std::array<bool, vn::kMaxSubLayers> refinement{};
            for (std::size_t s = 0; s < flags.size(); ++s)
                refinement[s] = in.IntField(flags[s]) != 0;
            std::copy_n(refinement.begin(), flags.size(),
                        m_engine->objLayers.bVerticalMeshRefinement.begin());
        }
        const int wellRegion = in.Int();
        in.Require(wellRegionFits(wellRegion), "well region");
        rt.iWellRegion = wellRegion;
        const int internalNodes = in.Int();
        in.Require(internalNodes >= 0 && internalNodes <= geometry.iNumNodes,
                   "internal node count");
        geometry.iNumInternalNodes = internalNodes;
    } else if (!wellRegionFits(rt.iWellRegion)) {
        rt.iWellRegion = 0;
    }

    // The older layouts kept the map's extents; the image mapping follows
    // from them and the image's size.
    if (in.Layout() <= 4 && rt.bUsingMap && rt.lMapWidth > 0 && rt.lMapHeight > 0) {
        m_engine->objView.BMP_WOriginX = rt.dMapMinX;
        m_engine->objView.BMP_WOriginY = rt.dMapMaxY;
        m_engine->objView.BMP_ScaleX = std::abs(rt.dMapMaxX - rt.dMapMinX) / rt.lMapWidth;
        m_engine->objView.BMP_ScaleY = std::abs(rt.dMapMaxY - rt.dMapMinY) / rt.lMapHeight;
    }
}

// Writes the text to the unreadable-file path and reports whether that write succeeded.
bool CFileManager::KeepUnreadableFile(std::string_view text) const
{
    return static_cast<bool>(
        vn::ReplaceWholeFile(UnreadableSetPath(), text, vn::TemporaryName::Fixed));
}

void CFileManager::ShowReadError(bool keptCopy) const
{
    // The kept copy's path is added on a second line only when the copy was written.
    std::string text = m_rtData->resManager.Text("ST_ERROR_READ_VORONEL_SET");
    if (keptCopy) {
        text += '\n';
        text += vn::FormatText(m_rtData->resManager.Text("ST_ERROR_UNREADABLE_KEPT"),
                               {UnreadableSetPath()});
    }
    vn::Platform().ShowMessage(text, m_rtData->resManager.Text("ST_GENERAL_STRING4"),
                               vn::MessageButtons::OK, vn::MessageIcon::Error);
}

/*
 * Copies the model and runtime flags into the host's fixed-size records, and reads the host's
 * flags and unit titles back in. Most counts are clamped to the room of the record they go into,
 * and only that many entries are copied. Booleans become 0 or 1, and host text fields are read up
 * to their NUL or their full size. Each Initialise function skips a null record or a missing
 * model.
 */
#include "session/CopyStructures.h"

#include "base/Platform.h"
#include "base/UnitConversion.h"
#include "session/ModuleState.h"

#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// Text of a host field: up to its NUL or the end of its room.
template <std::size_t N> std::string FieldText(const char (&field)[N])
{
    // The search is limited to N bytes, so a field filled to its full room without a NUL yields
    // all N characters.
    const void* nul = std::memchr(field, '\0', N);
    const std::size_t length = nul != nullptr ? static_cast<const char*>(nul) - field : N;
    return std::string(field, length);
}

// Keeps a count within 0 to room. Example: 25 with a room of 20 gives 20, and -3 gives 0.
int32_t Clamp(int32_t value, int32_t room)
{
    return std::clamp<int32_t>(value, 0, room);
}

int32_t AsInt(bool value)
{
    return value ? 1 : 0;
}

void CopyNode(const NODE& node, int subLayers, VN_NODE_SLOT& slot)
{
    slot.iType = node.iType;
    slot.selected = AsInt(node.selected);
    slot.flow = AsInt(node.flow);
    slot.id = node.id;
    slot.ptScreenX = static_cast<int16_t>(node.ptScreen.x);
    slot.ptScreenY = static_cast<int16_t>(node.ptScreen.y);
    slot.x = node.x;
    slot.y = node.y;
    slot.z = node.z;
    // Only the first subLayers thicknesses are copied; the rest of the slot keeps what it held.
    for (int k = 0; k < subLayers; ++k)
        slot.thickness[k] = node.thickness[k];
}

void CopyLine(const AREAL_LINE& line, VN_LINE_SLOT& slot)
{
    slot.pt1 = line.pt1;
    slot.pt2 = line.pt2;
    // There is one more flag than control points. Example: 3 control points copy flags 0 to 3 and
    // points 0 to 2.
    const int32_t points = Clamp(line.iNumControlPoints, VN_MAX_CONTROL_POINTS);
    slot.iNumControlPoints = points;
    // One more segment flag than control points.
    for (int k = 0; k <= points; ++k)
        slot.Flags[k] = AsInt(line.Flags[k]);
    for (int k = 0; k < points; ++k) {
        const DPOINT& point = line.ControlPoints[k];
        slot.ControlPoints[k].x = point.x;
        slot.ControlPoints[k].y = point.y;
        slot.ControlPoints[k].z = point.z;
        slot.ControlPoints[k].id = point.id;
    }
}

void CopyGeometry(const VNResData& model, VORONEL_GEOMETRY_COPY& block)
{
    const VORONEL_GEOMETRY& geometry = model.ResGeometry;
    const int nodes = Clamp(geometry.iNumNodes, VN_MAX_NODES);
    const int subLayers = Clamp(geometry.iNumSubLayers, VN_MAX_SUBLAYERS);
    for (int i = 0; i < nodes; ++i)
        CopyNode(geometry.Area[i], subLayers, block.Area[i]);
    block.iNumNodes = nodes;
    block.iNumInternalNodes = Clamp(geometry.iNumInternalNodes, VN_MAX_NODES);
    block.iDirection = geometry.iDirection;
    block.iNumSubLayers = subLayers;
    block.iNumRadialRegions = geometry.iNumRadialRegions;
    // The region widths are copied in full, whatever the radial region count says.
    std::copy(geometry.dRegionWidths.begin(), geometry.dRegionWidths.end(), block.dRegionWidths);
    block.iStandardShape = geometry.iStandardShape;
    block.bDrawn = AsInt(geometry.bDrawn);
    block.bTopFlow = AsInt(geometry.bTopFlow);
    block.bBotFlow = AsInt(geometry.bBotFlow);
    // A grown line table is truncated to the block's room.
    const AREAL_CONFIG& config = geometry.ArealConfig;
    // The stored count comes from iNoLines, while the lines copied depend on the table's size.
    // Each is capped at VN_MAX_LINES_BLOCK separately.
    block.iNoLines = Clamp(config.iNoLines, VN_MAX_LINES_BLOCK);
    const auto lines = std::min<std::size_t>(config.Lines.size(), VN_MAX_LINES_BLOCK);
    for (std::size_t j = 0; j < lines; ++j)
        CopyLine(config.Lines[j], block.Lines[j]);
}

void CopyWellAndMaterials(const VNResData& model, VORONELSTRUCTS& block)
{
    const WELL_CONFIG& well = model.WellConfig;
    block.iOrientation = well.iOrientation;
    block.dXPosition = well.dXPosition;
    block.dYPosition = well.dYPosition;
    block.dZPosition = well.dZPosition;
    block.dCompletionsOffset = well.dCompletionsOffset;
    block.dDeviation = well.dDeviation;
    block.dDip = well.dDip;
    block.dAzimuth = well.dAzimuth;
    block.dWellBoreRadius = well.dWellBoreRadius;
    // Every perforation slot is copied whatever the count; the count itself is clamped on its own.
    for (int k = 0; k < VN_MAX_PERFORATIONS; ++k) {
        block.perforations[k].dStart = well.perforations[k].dStart;
        block.perforations[k].dEnd = well.perforations[k].dEnd;
    }
    block.iNumPerforations = Clamp(well.iNumPerforations, VN_MAX_PERFORATIONS);
    block.iXPosition = well.iXPosition;
    block.iYPosition = well.iYPosition;

    const MATERIAL_PROPERTIES& materials = model.MaterialProperties;
    // Every sub-layer's wellbore properties are copied, not only the sub-layers in use.
    for (int layer = 0; layer < VN_MAX_SUBLAYERS; ++layer) {
        const WELLBORE_MATERIAL_PROPS& source = materials.Well[layer];
        VN_WELLBORE_MATERIAL_SLOT& slot = block.Well[layer];
        slot.dMechSkin = source.dMechSkin;
        slot.dDamageRadius = source.dDamageRadius;
        slot.dDamagePerm = source.dDamagePerm;
        slot.dDamagePermX = source.dDamagePermX;
        slot.dDamagePermY = source.dDamagePermY;
        slot.dDamagePermZ = source.dDamagePermZ;
        slot.dRateSkin = source.dRateSkin;
    }
    // A table the host dropped carries nothing; its slots keep their bytes.
    const RegionalMaterialTable& regional = materials.Regional;
    // An unallocated table gives 0 regions, so the loop below copies nothing.
    const int regions = regional.IsAllocated() ? std::min(regional.Regions(), VN_MAX_REGIONS) : 0;
    for (int layer = 0; layer < VN_MAX_SUBLAYERS; ++layer) {
        for (int r = 0; r < regions; ++r) {
            const REGIONAL_MATERIAL_PROPS& source = regional(layer, r);
            VN_REGIONAL_MATERIAL_SLOT& slot = block.Regional[layer][r];
            slot.dFVF = source.dFVF;
            slot.dViscosity = source.dViscosity;
            slot.dCompressibility = source.dCompressibility;
            slot.dPressure = source.dPressure;
            slot.dTemperature = source.dTemperature;
            slot.dXPerm = source.dXPerm;
            slot.dYPerm = source.dYPerm;
            slot.dZPerm = source.dZPerm;
            slot.dXPrincipalDir = source.dXPrincipalDir;
            slot.dPorosity = source.dPorosity;
            slot.bActive = AsInt(source.bActive);
        }
    }
}

void CopyRegionsAndPlanes(const VNResData& model, VORONELSTRUCTS& block)
{
    const RESERVOIR_AREAL_REGIONS& areal = model.ReservoirAreal;
    block.iNumRegions = Clamp(areal.iNumRegions, VN_MAX_REGIONS);
    // As with the lines, the stored count and the number of regions copied are capped separately:
    // one from iNumRegions, one from the vector's size.
    const auto regions = std::min<std::size_t>(areal.Regions.size(), VN_MAX_REGIONS);
    for (std::size_t r = 0; r < regions; ++r) {
        const RESERVOIR_REGION& source = areal.Regions[r];
        VN_REGION_SLOT& slot = block.Regions[r];
        slot.id = source.id;
        slot.iNumNodes = Clamp(source.iNumNodes, VN_MAX_REGION_NODES);
        std::copy(source.iColourIndex.begin(), source.iColourIndex.end(), slot.iColourIndex);
        std::copy(source.Nodes.begin(), source.Nodes.end(), slot.Nodes);
    }
    // All VN_MAX_PLANES planes are copied, with their coefficients in the order a, b, c, d.
    for (int k = 0; k < VN_MAX_PLANES; ++k) {
        const PLANE& plane = model.IFPlanes[k];
        block.IFPlanes[k] = VN_PLANE_SLOT{plane.a, plane.b, plane.c, plane.d};
    }
}
} // namespace

// The table is reset before the null check. A missing source therefore leaves an empty table and
// shows an error.
void CopyStructures::UnitTitleCopy(const TITLEDATA_Info* titles)
{
    CUnitConversion::TitleData_VN = TITLEDATA_VNNumDataPrep{};
    if (titles == nullptr) {
        const CResourceManager messages(CResourceManager::kWinFormStrings);
        vn::Platform().ShowMessage(messages.Text("ST_UNIT_CONVERTION"),
                                   messages.Text("ST_GENERAL_STRING4"), vn::MessageButtons::OK,
                                   vn::MessageIcon::Error);
        return;
    }
    TITLEDATA_VNNumDataPrep& table = CUnitConversion::TitleData_VN;
    // The count is copied as given, without clamping.
    table.iNoOfTitles = titles->iNoOfTitles;
    // All 31 entries are converted, whatever the count says.
    for (int i = 0; i < TITLEDATA_VNNumDataPrep::kTitles; ++i) {
        const TITLEDATA_Entry& source = titles->Titles[i];
        TITLE_DATA& title = table.getTitleData[i];
        title.szTitleName = FieldText(source.szTitleName);
        title.szTitleSymbol = FieldText(source.szTitleSymbol);
        title.dLower = source.dLower;
        title.dUpper = source.dUpper;
        title.szUnitName = FieldText(source.szUnitName);
        title.dShift = source.dShift;
        title.dMultiply = source.dMultiply;
        title.szFloatFormat = FieldText(source.szFloatFormat);
        title.szExpFormat = FieldText(source.szExpFormat);
        title.iReserved1 = source.iReserved1;
        title.iReserved2 = source.iReserved2;
    }
}

// Reads the host's flags into the runtime object; any nonzero value counts as true.
void CopyStructures::InitialiseFromVNVars(const VORONELVariables* flags)
{
    if (flags == nullptr || !CFrmMainStatics::ModelExists())
        return;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    rt.bVoronelDataValid = flags->bVoronelDataValid != 0;
    rt.bVoronelDataInit = flags->bVoronelDataInit != 0;
    rt.bDoingVoronel = flags->bDoingVoronel != 0;
    CFrmMainStatics::objC2DCalculation->bDoingVoronelTCX = flags->bDoingVoronelTCX != 0;
    rt.bBatchMode = flags->bBatchMode != 0;
    rt.bgDataToSave = flags->bgDataToSave != 0;
    rt.dSimTime = flags->dSimTime;
}

// Writes the runtime flags out to the host. It also writes the production layer and region, which
// InitialiseFromVNVars does not read; dSimTime is read in but not written back.
void CopyStructures::InitialiseVNVars(VORONELVariables* flags)
{
    if (flags == nullptr || !CFrmMainStatics::ModelExists())
        return;
    const CReservoirData& rt = *CFrmMainStatics::RTData;
    flags->bVoronelDataValid = rt.bVoronelDataValid ? 1 : 0;
    flags->bVoronelDataInit = rt.bVoronelDataInit ? 1 : 0;
    flags->bDoingVoronel = rt.bDoingVoronel ? 1 : 0;
    flags->bDoingVoronelTCX = CFrmMainStatics::objC2DCalculation->bDoingVoronelTCX ? 1 : 0;
    flags->bBatchMode = rt.bBatchMode ? 1 : 0;
    flags->bgDataToSave = rt.bgDataToSave ? 1 : 0;
    flags->iProductionLayer = rt.iProductionLayer;
    flags->iProductionRegion = rt.iProductionRegion;
}

// Fills the geometry block first, then the well and materials, then the regions and planes.
void CopyStructures::InitialiseVNStructs(VORONELSTRUCTS* block)
{
    if (block == nullptr || !CFrmMainStatics::ModelExists())
        return;
    const VNResData& model = *CFrmMainStatics::VNData;
    CopyGeometry(model, block->Geometry);
    CopyWellAndMaterials(model, *block);
    CopyRegionsAndPlanes(model, *block);
}

// Copies only the geometry block.
void CopyStructures::InitialiseRes(VORONEL_GEOMETRY_COPY* block)
{
    if (block == nullptr || !CFrmMainStatics::ModelExists())
        return;
    CopyGeometry(*CFrmMainStatics::VNData, *block);
}

// Only the fluid type is written into the host record.
void CopyStructures::InitialiseReservoirCopy(RESERVOIR_COPY1* record)
{
    if (record == nullptr || !CFrmMainStatics::ModelExists())
        return;
    record->iFluidType = CFrmMainStatics::RTData->iFluidType;
}

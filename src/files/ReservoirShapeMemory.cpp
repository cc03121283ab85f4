// The reservoir shape the host can keep and put back: the outline, the
// regions' node lists, the internal lines, the well's position and the
// editing and view state that goes with them. Materials, layers and planes
// are not part of it.
#include "files/CFileManager.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The runtime object's values that belong to the shape.
struct RuntimeShape {
    // These members carry the same names and types as their counterparts in the runtime object, so
    // CopyRuntimeShape compiles in both directions; a member added here is kept and put back only
    // once CopyRuntimeShape names it too.
    int32_t iXAxisShift, iYAxisShift;
    double dXDistance, dYDistance, dXMin, dXMax, dYMin, dYMax;
    int32_t lMapHeight, lMapWidth;
    bool bShowMap, bUsingMap, bUsingUTM, bVoronelDataValid, bVoronelDataInit, bDoingVoronel,
        bBatchMode, bDrawing, bElevation, bOriginalMutliphaseOption;
    int32_t iCurrentLine, iCurrentMaxLines, iCurrentMaxRegions, iCurrentMaxNodes, iCurrentNode,
        iSelectedNode, iCurrentRegion, iCurrentSubLayer, iLayer, iOldXAxisShift, iOldYAxisShift,
        iNumTemplateControlPoints;
    bool bShowNodeID;
    int32_t iEliminatedNodes;
    bool bDrawingLine, bLineDrawn, bMovingNode, bMovingRes, bMovingXAxis, bMovingYAxis;
};

// Copies the values of the shape between the runtime object and the kept
// copy, in either direction.
template <typename From, typename To> void CopyRuntimeShape(const From& f, To& t)
{
    // Each member is assigned by name, so From and To need only share these names; a runtime value
    // not listed here is neither kept nor put back.
    t.iXAxisShift = f.iXAxisShift;
    t.iYAxisShift = f.iYAxisShift;
    t.dXDistance = f.dXDistance;
    t.dYDistance = f.dYDistance;
    t.dXMin = f.dXMin;
    t.dXMax = f.dXMax;
    t.dYMin = f.dYMin;
    t.dYMax = f.dYMax;
    t.lMapHeight = f.lMapHeight;
    t.lMapWidth = f.lMapWidth;
    t.bShowMap = f.bShowMap;
    t.bUsingMap = f.bUsingMap;
    t.bUsingUTM = f.bUsingUTM;
    t.bVoronelDataValid = f.bVoronelDataValid;
    t.bVoronelDataInit = f.bVoronelDataInit;
    t.bDoingVoronel = f.bDoingVoronel;
    t.bBatchMode = f.bBatchMode;
    t.bDrawing = f.bDrawing;
    t.bElevation = f.bElevation;
    t.bOriginalMutliphaseOption = f.bOriginalMutliphaseOption;
    t.iCurrentLine = f.iCurrentLine;
    t.iCurrentMaxLines = f.iCurrentMaxLines;
    t.iCurrentMaxRegions = f.iCurrentMaxRegions;
    t.iCurrentMaxNodes = f.iCurrentMaxNodes;
    t.iCurrentNode = f.iCurrentNode;
    t.iSelectedNode = f.iSelectedNode;
    t.iCurrentRegion = f.iCurrentRegion;
    t.iCurrentSubLayer = f.iCurrentSubLayer;
    t.iLayer = f.iLayer;
    t.iOldXAxisShift = f.iOldXAxisShift;
    t.iOldYAxisShift = f.iOldYAxisShift;
    t.iNumTemplateControlPoints = f.iNumTemplateControlPoints;
    t.bShowNodeID = f.bShowNodeID;
    t.iEliminatedNodes = f.iEliminatedNodes;
    t.bDrawingLine = f.bDrawingLine;
    t.bLineDrawn = f.bLineDrawn;
    t.bMovingNode = f.bMovingNode;
    t.bMovingRes = f.bMovingRes;
    t.bMovingXAxis = f.bMovingXAxis;
    t.bMovingYAxis = f.bMovingYAxis;
}

// The well's position and open intervals; its derived values stay.
void CopyWellShape(const WELL_CONFIG& f, WELL_CONFIG& t)
{
    // Only these members are put back on restore; every other member of the target keeps its
    // current value, even though the snapshot holds the whole WELL_CONFIG.
    t.iOrientation = f.iOrientation;
    t.dXPosition = f.dXPosition;
    t.dYPosition = f.dYPosition;
    t.dZPosition = f.dZPosition;
    t.dCompletionsOffset = f.dCompletionsOffset;
    t.dDeviation = f.dDeviation;
    t.dDip = f.dDip;
    t.dAzimuth = f.dAzimuth;
    t.dWellBoreRadius = f.dWellBoreRadius;
    t.iNumPerforations = f.iNumPerforations;
    t.perforations = f.perforations;
    t.iXPosition = f.iXPosition;
    t.iYPosition = f.iYPosition;
}

// A region's outline: its number and node list (its colours stay).
struct RegionShape {
    // Nodes holds the whole fixed table, so entries past iNumNodes are kept too and come back
    // unchanged.
    int32_t id;
    int32_t iNumNodes;
    std::array<int32_t, vn::kMaxRegionNodes> Nodes;
};

} // namespace

// One snapshot of the shape, held through m_shapeMemory; a later save replaces it, and a restore
// reads it without dropping it, so the same snapshot can be restored more than once.
struct ReservoirShapeMemory {
    int32_t iNumNodes = 0;
    std::array<NODE, vn::kMaxNodes> Area{};
    int32_t iDirection = 0;
    bool bDrawn = false;
    int32_t iNumRegions = 0;
    std::vector<RegionShape> Regions;
    int32_t iNoLines = 0;
    std::vector<AREAL_LINE> Lines;
    WELL_CONFIG Well;
    RuntimeShape Runtime{};
    std::vector<std::array<int32_t, vn::kNoFlowRowWidth>> NoFlowCPs;
    std::vector<std::array<int32_t, 2>> EliminatedNodes;
    bool bDoingVoronelTCX = false;
    int32_t iProductionLayer = 0;
    int32_t iProductionRegion = 0;
    std::array<bool, vn::kMaxSubLayers> bVerticalMeshRefinement{};
    double dSTDRadius = 0.0;
    bool bShowRegionKey = false;
    double dSTDAngle = 0.0;
};

// iMode 1 saves and 2 restores; any other value, or 2 before any save, changes nothing.
void CFileManager::SaveRestoreReservoirShape(int iMode)
{
    VORONEL_GEOMETRY& geometry = m_vnData->ResGeometry;
    RESERVOIR_AREAL_REGIONS& areal = m_vnData->ReservoirAreal;
    CReservoirData& rt = *m_rtData;
    if (iMode == 1) {
        // The snapshot is filled completely before it replaces the held one, so an exception while
        // copying leaves the earlier snapshot in place.
        auto kept = std::make_shared<ReservoirShapeMemory>();
        kept->iNumNodes = geometry.iNumNodes;
        kept->Area = geometry.Area;
        kept->iDirection = geometry.iDirection;
        kept->bDrawn = geometry.bDrawn;
        kept->iNumRegions = areal.iNumRegions;
        // Every slot of the region table is kept, not only the first iNumRegions, so regions
        // beyond the count come back as they were.
        for (const RESERVOIR_REGION& region : areal.Regions)
            kept->Regions.push_back({region.id, region.iNumNodes, region.Nodes});
        kept->iNoLines = geometry.ArealConfig.iNoLines;
        kept->Lines = geometry.ArealConfig.Lines;
        kept->Well = m_vnData->WellConfig;
        CopyRuntimeShape(rt, kept->Runtime);
        kept->NoFlowCPs = rt.NoFlowCPs;
        // The whole coincident-node map: its count comes back with the
        // runtime values and must not name pairs that were not kept.
        kept->EliminatedNodes = rt.EliminatedNodes;
        // The engine's values are copied into the snapshot, so later edits in the engine do not
        // reach it.
        kept->bDoingVoronelTCX = m_engine->bDoingVoronelTCX;
        kept->iProductionLayer = m_engine->objWell.iProductionLayer;
        kept->iProductionRegion = m_engine->objWell.iProductionRegion;
        kept->bVerticalMeshRefinement = m_engine->objLayers.bVerticalMeshRefinement;
        kept->dSTDRadius = m_engine->dSTDRadius;
        kept->bShowRegionKey = m_engine->bShowRegionKey;
        kept->dSTDAngle = dSTDAngle;
        m_shapeMemory = std::move(kept);
        return;
    }
    if (iMode != 2 || !m_shapeMemory)
        return;
    const ReservoirShapeMemory& kept = *m_shapeMemory;
    geometry.iNumNodes = kept.iNumNodes;
    geometry.Area = kept.Area;
    geometry.iDirection = kept.iDirection;
    geometry.bDrawn = kept.bDrawn;
    areal.iNumRegions = kept.iNumRegions;
    // A table that changed size since the save gets only the common part back: 20 kept regions
    // into a 15-slot table restore the first 15, and into a 25-slot table they leave slots 20 to
    // 24 as they are.
    const std::size_t regions = std::min(kept.Regions.size(), areal.Regions.size());
    for (std::size_t r = 0; r < regions; ++r) {
        areal.Regions[r].id = kept.Regions[r].id;
        areal.Regions[r].iNumNodes = kept.Regions[r].iNumNodes;
        areal.Regions[r].Nodes = kept.Regions[r].Nodes;
    }
    // The kept lines go into a table at least as long as both.
    auto& lines = geometry.ArealConfig.Lines;
    // With 50 current lines and 40 kept, the table stays at 50, the first 40 are overwritten and
    // the last 10 remain behind the restored iNoLines.
    lines.resize(std::max(lines.size(), kept.Lines.size()));
    std::copy(kept.Lines.begin(), kept.Lines.end(), lines.begin());
    geometry.ArealConfig.iNoLines = kept.iNoLines;
    CopyWellShape(kept.Well, m_vnData->WellConfig);
    // CopyRuntimeShape would set the line capacity to the kept value; keeping the larger of the
    // two, 64 now and 32 kept giving 64, holds on to a capacity that grew since the save.
    const int32_t currentMaxLines = rt.iCurrentMaxLines;
    CopyRuntimeShape(kept.Runtime, rt);
    rt.iCurrentMaxLines = std::max(currentMaxLines, kept.Runtime.iCurrentMaxLines);
    rt.NoFlowCPs = kept.NoFlowCPs;
    // Runs only after the lines, their count and the runtime values are all back in place.
    m_engine->objUndo.MatchLineTables();
    // Set after CopyRuntimeShape, so the list matches the restored iEliminatedNodes count.
    rt.EliminatedNodes = kept.EliminatedNodes;
    m_engine->bDoingVoronelTCX = kept.bDoingVoronelTCX;
    m_engine->objWell.iProductionLayer = kept.iProductionLayer;
    m_engine->objWell.iProductionRegion = kept.iProductionRegion;
    m_engine->objLayers.bVerticalMeshRefinement = kept.bVerticalMeshRefinement;
    m_engine->dSTDRadius = kept.dSTDRadius;
    m_engine->bShowRegionKey = kept.bShowRegionKey;
    dSTDAngle = kept.dSTDAngle;
}

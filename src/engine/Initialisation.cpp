#include "engine/C2DCalculation.h"

#include "base/Platform.h"

void C2DCalculation::InitialiseReservoir()
{
    if (!bAllocateReservoirDataArrays())
        return;

    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    for (int i = 0; i < vn::kMaxNodes; ++i) {
        NODE& node = geometry.Area[i];
        // The first three nodes are the default plane-defining nodes.
        node.selected = i < 3;
        node.flow = false;
        node.id = -1;
        node.ptScreen = IPOINT{};
        node.x = 0.0;
        node.y = 0.0;
        node.SetZ(0.0);
        node.thickness.fill(0.0);
        // A row beyond the node count is unused; leaving an old outline type
        // there would make it look like part of the outline.
        node.iType = 0;
    }
    geometry.dRegionWidths.fill(0.0);
    objLayers.bVerticalMeshRefinement.fill(false);

    for (AREAL_LINE& line : geometry.ArealConfig.Lines) {
        line.iNumControlPoints = 0;
        line.pt1 = 0;
        line.pt2 = 0;
        line.Flags.fill(false);
    }

    geometry.ArealConfig.iNoLines = 0;
    VNData->ReservoirAreal.Regions[0].iNumNodes = 0;
    VNData->ReservoirAreal.iNumRegions = 0;
    geometry.iStandardShape = 0;
    geometry.iNumSubLayers = 1;
    geometry.iNumRadialRegions = 1;
    geometry.iNumNodes = 0;
    geometry.iNumInternalNodes = 0;
    geometry.bDrawn = false;
    geometry.bBotFlow = false;
    geometry.bTopFlow = false;
    RTData->bDrawing = false;
    RTData->bLineDrawn = false;
    RTData->bElevation = false;

    // Axis shift: the origin at the centre of the drawing panel.
    RTData->iXAxisShift = (objView.rScreen.right - objView.rScreen.left) / 2;
    RTData->iYAxisShift = (objView.rScreen.bottom - objView.rScreen.top) / 2;

    if (!objWell.bReferenceLayerSetByUser)
        objWell.iProductionLayer = 1;
    objWell.iProductionRegion = 1;
    // The host reads the reference layer and region from the runtime object.
    RTData->iProductionLayer = objWell.iProductionLayer;
    RTData->iProductionRegion = objWell.iProductionRegion;

    RTData->bUsingTemplate = false;
    RTData->bUsingInternalRegions = false;
    RTData->bShowRegionColours = true;
    RTData->bShowNodeID = true;
    RTData->bShowColoursByMaterial = false;
    RTData->iDrawingMode = 7;
    RTData->cPenColor = 0xFFFFFF;
    RTData->iFlip = 0;
    RTData->iZoomLevel = 0;
    RTData->bDrawingAllowed = true;
    RTData->iEliminatedNodes = 0;
    RTData->EliminatedNodes.clear();

    InitialiseVoronelRunMode();
    objMaterials.InitialiseMaterial(true);
    InitialiseWell(true);
}

void C2DCalculation::InitialiseVoronelRunMode()
{
    RTData->bBatchMode = false;
    RTData->iBatchNum = 0;
}

void C2DCalculation::ClearReservoir(bool automatic)
{
    if (!automatic) {
        const std::string text = RTData->resManager.Text("ST_CLEAR_RESERVOIR");
        const std::string caption = RTData->resManager.Text("ST_WARNING");
        if (vn::Platform().ShowMessage(text, caption, vn::MessageButtons::OKCancel,
                                       vn::MessageIcon::None) != vn::MessageAnswer::OK)
            return;
    }
    RTData->bVoronelDataInit = false;
    if (VNData->ResGeometry.bDrawn && RTData->bElevation)
        SetView(1);

    objView.InitUTMSystem();
    InitialiseReservoir();
    // A cleared model has zero materials and a zero wellbore radius rather
    // than the host's values.
    objMaterials.InitialiseMaterial(false);
    InitialiseWell(false);

    RTData->bViewingTemplate = false;
    RTData->ResetView3D();
}

void C2DCalculation::InitialiseWell(bool useHostSettings)
{
    // A model read from the settings file or accepted keeps its well.
    if (RTData->bVoronelDataInit)
        return;
    WELL_CONFIG& well = VNData->WellConfig;
    well.iOrientation = 0;
    well.dXPosition = 0.0;
    well.dYPosition = 0.0;
    well.dZPosition = 0.0;
    well.dCompletionsOffset = 0.0;
    well.dDeviation = 0.0;
    well.dDip = 0.0;
    well.dAzimuth = 0.0;
    well.dWellBoreRadius = (useHostSettings && WelltideReservoirData != nullptr)
                               ? WelltideReservoirData->fWellboreRadius
                               : 0.0;
    well.iNumPerforations = 1;
    for (PERFORATION& perforation : well.perforations)
        perforation = PERFORATION{};
}

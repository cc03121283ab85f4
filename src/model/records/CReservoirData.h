#pragma once

#include "base/MapBitmap.h"
#include "base/MessageTable.h"
#include "model/records/Capacities.h"
#include "model/records/ValueRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct VNResData;

// The runtime object: editing context, view state and the flags exchanged
// with the host. One instance per process.
class CReservoirData {
  public:
    CReservoirData();

    // Removes the last control point being edited on a line (and clears the
    // flag of the segment it closed).
    void Delete_ControlPoint(int line, VNResData& model);
    // Repeats it until the current line, or the given one, has none left.
    void Delete_ControlPoints(VNResData& model);
    void Delete_ControlPoints(int line, VNResData& model);

    // The region palette as Windows colour values 0xBBGGRR (red in the low
    // byte); vn::PaletteRGB gives the drawing colour. Entry 50 (black) marks
    // an inactive region.
    static const std::array<uint32_t, vn::kPaletteSize> ColorArray;

    CResourceManager resManager;

    // Host exchange
    bool bVoronelDataValid = false;
    bool bVoronelDataInit = false;
    bool bDoingVoronel = false;
    bool bBatchMode = false;
    bool bgDataToSave = false;
    double dSimTime = 100.0;
    int32_t iProductionLayer = 0;
    int32_t iProductionRegion = 0;
    int32_t iFluidType = 0;
    int32_t iOriginalFluidType = 0;
    double fInitZFactor = 0.0;
    bool bgMultiphasePseudo = false;
    bool bOriginalMutliphaseOption = false;
    int32_t iLayer = 0;
    bool bTimerOn = false;

    // Batch runs
    int32_t iBatchNum = 0;
    bool bSettingUpBatch = false;

    // Capacities
    int32_t iCurrentMaxLines = vn::kInitialLines;
    int32_t iCurrentMaxRegions = vn::kMaxRegions;
    int32_t iCurrentMaxNodes = vn::kMaxNodes;

    // Editing context
    int32_t iCurrentNode = 0;
    int32_t iSelectedNode = -1;
    int32_t iCurrentLine = 0;
    int32_t iCurrentRegion = 0;
    int32_t iCurrentSubLayer = 0;
    int32_t iWellRegion = 0;
    int32_t iNoLines = 0;
    std::vector<int32_t> iNumControlPoints;                          // one count per line slot
    std::vector<std::array<int32_t, vn::kNoFlowRowWidth>> NoFlowCPs; // one row per line slot
    int32_t iEliminatedNodes = 0;
    // The coincident-node map from a settings file or template: pairs of file
    // node numbers (old number, replacement), iEliminatedNodes of them.
    std::vector<std::array<int32_t, 2>> EliminatedNodes;
    int32_t iFlip = 0;
    int32_t no_external_bnds = 0;

    // Drawing state
    int32_t iDrawingMode = 7;
    int32_t iZoomLevel = 0;
    // Rubber-band colour as 0xRRGGBB: kPenColourWhite or kPenColourRed.
    static constexpr uint32_t kPenColourWhite = 0xFFFFFF;
    static constexpr uint32_t kPenColourRed = 0xFF0000;
    uint32_t cPenColor = kPenColourWhite;
    bool bDrawing = false;
    bool bDrawingAllowed = true;
    bool bShowRegionColours = true;
    bool bShowNodeID = true;
    bool bShowColoursByMaterial = false;
    bool bHiddenMode = false;
    bool bZooming = false;
    bool bPanning = false;
    bool bUsingDirectDraw = false;
    bool bClearReservoir = false;
    int32_t iAlphaBlending = 200;

    // World window
    // The world extents of the plan view, as the settings file keeps them,
    // and their widths.
    void SetExtents(double xMin, double xMax, double yMin, double yMax);
    double dXMin = -2000.0;
    double dXMax = 2000.0;
    double dYMin = -1000.0;
    double dYMax = 1000.0;
    double dXDistance = 4000.0;
    double dYDistance = 2000.0;
    int32_t iXAxisShift = 0;
    int32_t iYAxisShift = 0;
    int32_t iOldXAxisShift = 0;
    int32_t iOldYAxisShift = 0;
    double dOldXMin = 0.0;
    double dOldXMax = 0.0;
    double dOldYMin = 0.0;
    double dOldYMax = 0.0;
    double dOldXDistance = 0.0;
    double dOldYDistance = 0.0;
    int32_t lStartDisplayX = 0;
    int32_t lStartDisplayY = 0;
    // The world extents before the first drag-zoom.
    double dOriginalXMin = 0.0;
    double dOriginalXMax = 0.0;
    double dOriginalYMin = 0.0;
    double dOriginalYMax = 0.0;

    // Interaction: the mouse mode, what is being moved, highlighted or
    // selected, and the line being drawn. An edge is the outline segment from
    // outline node i to node i + 1 (the last one closes back to node 0); a
    // line is an internal line; -1 is none.
    int32_t iMouseMode = 2;
    bool bMovingRes = false;
    bool bMovingNode = false;
    bool bMovingEdge = false;
    bool bMovingLine = false;
    bool bMovingWell = false;
    // True while the model, a node, an edge, a line or the well is dragged.
    bool MovingAnObject() const
    {
        return bMovingRes || bMovingNode || bMovingEdge || bMovingLine || bMovingWell;
    }
    bool bMovingSomething = false;
    bool bHighlightNode = false;
    bool bHighlightEdge = false;
    bool bHighlightWell = false;
    bool bHighlightLine = false;
    bool bSomethingWasHighlighted = false;
    bool bSomethingSelected = false;
    bool bLockXorYMovement = false;
    int32_t iSelectedEdge = -1;
    int32_t iSelectedLine = -1;
    int32_t iSelectedWell = -1;
    bool bDrawingLine = false;
    bool bLineDrawn = false;
    bool bCanBackSpace = false;
    int32_t iMovingNode = -1;
    int32_t iMovingEdge = -1;
    int32_t iMovingLine = -1;
    bool bHighlightAllEdges = false;
    int32_t iHighlightNode = -1;
    int32_t iHighlightEdge = -1;
    int32_t iHighlightLine = -1;
    // An axis was grabbed by bCheckIfXYAxis; the interaction clears them.
    bool bMovingXAxis = false;
    bool bMovingYAxis = false;

    // Mouse interaction
    IPOINT ptStart;
    IPOINT ptEnd;
    IPOINT ptMovementStart;
    IPOINT ptMovementArrowStart;
    IPOINT ptMovementArrowEnd;
    double dXPreMovement = 0.0;
    double dYPreMovement = 0.0;
    double dXWellPreMovement = 0.0;
    double dYWellPreMovement = 0.0;
    double dXFull = 0.0;
    double dYFull = 0.0;
    std::vector<double> dXsPreMovement;
    std::vector<double> dYsPreMovement;
    bool bMovingSlider = false;
    double dCurrSliderX = 0.0;
    double dCurrSliderY = 0.0;

    // Standard shapes
    int32_t iSTDXCentre = 0;
    int32_t iSTDYCentre = 0;

    // Map backdrop
    std::shared_ptr<const MapBitmap> objMapBitmap;
    std::string szMapFileName = "No-map-file";
    int32_t lMapWidth = 0;
    int32_t lMapHeight = 0;
    double dMapMinX = 0.0;
    double dMapMaxX = 0.0;
    double dMapMinY = 0.0;
    double dMapMaxY = 0.0;
    bool bUsingMap = false;
    bool bShowMap = false;
    bool bUsingUTM = true;
    bool bMapCoordsInit = false;
    bool bMapPorted = false;
    bool bMapWindow = false;
    bool bMapRedo = false;
    // True while an imported map waits for the two points of its
    // georeference.
    bool MapAwaitsGeoreference() const { return bMapPorted && !bMapCoordsInit; }
    // A separate native map window does not exist on this platform; the
    // handle stays null and every branch that needs it is skipped.
    void* hMapWnd = nullptr;

    // Templates
    bool bUsingTemplate = false;
    bool bUsingInternalRegions = false;
    bool bViewingTemplate = false;
    bool bTemplatePreview = false;
    int32_t iNumTemplateControlPoints = 0;

    // Settings file
    int32_t iVoronelVersion = 0;

    // 3D view
    // The 3D view's defaults: seen from 45 degrees, no zoom, pan or height,
    // hidden lines shown.
    void ResetView3D();
    bool bElevation = false;
    DPOINT dViewAngle{45.0, 0.0, 0.0, 0};
    double dViewZoom = 0.0;
    double dWellZoom = 1.0;
    double dPanUpDown = 0.0;
    double dPanRightLeft = 0.0;
    double dViewHeight = 0.0;
    int32_t iCsGLViewType = 0;
    bool bCsGLHiddenLineRemoval = false;
};

#pragma once

#include "VNNumDataPrep.h"
#include "model/engine/DrawingPanel.h"
#include "model/records/CReservoirData.h"
#include "model/records/ReservoirShape.h"
#include "model/records/VNResData.h"

#include <array>
#include <string>

// The model engine: owns the model's tables for the whole process and holds
// every operation that changes or tests the model. Its member functions are
// defined in the folder of the subsystem they belong to.
class C2DCalculation {
  public:
    C2DCalculation(RESERVOIR_COPY1* hostRecord, CReservoirData* rtData, VNResData* vnData,
                   IDrawingPanel* panel);
    ~C2DCalculation();
    C2DCalculation(const C2DCalculation&) = delete;
    C2DCalculation& operator=(const C2DCalculation&) = delete;

    // --- Creation, allocation and initialisation --------------------------
    bool CreateReservoir();
    bool bAllocateReservoirDataArrays();
    bool bAllocateMaterialPropertiesDataArrays();
    bool bAllocateCopyReservoirDataArrays(const VORONEL_GEOMETRY& geometry,
                                          const RESERVOIR_AREAL_REGIONS& regions);
    bool bReAllocLines(int newCapacity);
    bool bReAllocRegions(int newCapacity);
    void InitialiseReservoir();
    void InitialiseVoronelRunMode();
    void ClearReservoir(bool automatic);
    void InitialiseWell(bool useHostSettings);
    void FreeReservoirRegions();
    void FreeVoronelData();
    // Keeps the line table, the per-line control-point counts and the no-flow
    // work table at one length (the larger of the table and the capacity),
    // after a line table of another length was assigned into the model.
    void MatchLineTables();
    // Puts a snapshot back into the model and matches the line tables to it.
    bool RestoreModel(const RESERVOIR_SHAPE& snapshot);
    // The drawing panel of a new window and its bounds as the screen.
    void SetDrawingPanel(IDrawingPanel* panel);

    // --- Materials ---------------------------------------------------------
    void InitialiseMaterial(bool useHostValues);
    void CalculateKD(double damageRadius, int subLayer);

    // --- Layers and bounding planes -----------------------------------------
    // Fits every plane through the three selected nodes and derives all node
    // tops and thicknesses from them. Both modes derive at each node's own
    // position (mode 2 is the one used while the simulator input is written).
    bool CalculatePlanes(int mode);
    void DetermineThicknesses(int mode);
    // The height of a plane at a point (the upward frame of NODE::GetZ).
    double PlaneZ(int plane, double x, double y) const;
    double DetermineThicknessAtPoint(double x, double y) const;
    double DetermineThicknessAtWellbore() const;
    void ScaleReservoirThickness(double factor);
    bool InsertLayer(int layer);
    bool RemoveLayer(int layer);
    void CopyAllPropertiesToLayer(int from, int to);
    void ApplyMaterialsToNewLayer();
    // 1-based sub-layer holding the well's reference point (1 when none).
    int32_t GetReferenceLayer();
    int32_t GetReferenceRegion() const;
    // A reference layer typed by the user: kept as the user's choice when it
    // differs from the one the well gives. The default button returns to that.
    void SetReferenceLayerByUser(int32_t layer);
    void SetDefaultReferenceLayer();
    // When the material panel is shown: a stored layer beyond the sub-layers
    // in use falls back to the well's.
    void ValidateReferenceLayer();
    // Before the simulator input is written: the well's layer (unless the
    // user chose one) and the well's region.
    void UpdateReferenceLayerAndRegion();
    // Sets the reference layer and region; the runtime object carries the
    // same values for the host.
    void SetProductionLayerAndRegion(int32_t layer, int32_t region);
    // Dip and strike (degrees) of the base plane of a sub-layer.
    void GetDipAndStrike(double& dip, double& strike, int layer) const;
    // The point where the first open interval starts along the well.
    void GetWellReferencePosition(double& x, double& y, double& z);

    // --- Messages ------------------------------------------------------------
    // Shows a message of the given kind (100-105) and returns the answer.
    bool bHandleError(int iErrorType, const std::string& strMessage);

    // --- View and map ------------------------------------------------------
    void InitUTMSystem();
    void SetView(int view);

    // --- Host ----------------------------------------------------------------
    // The host's installation folder as recorded in the registry, or "".
    std::string GetRunTimeFolder() const;

    // Host record (held by reference) and model references
    RESERVOIR_COPY1* WelltideReservoirData = nullptr;
    CReservoirData* RTData = nullptr;
    VNResData* VNData = nullptr;
    IDrawingPanel* m_pPanel = nullptr;

    // Vertical refinement
    std::array<bool, vn::kMaxSubLayers> bVerticalMeshRefinement{};

    // Material clipboard
    REGIONAL_MATERIAL_PROPS PasteBuf;
    WELLBORE_MATERIAL_PROPS Paste2Buf;

    // Reference layer and region (1-based once set)
    int32_t iProductionLayer = 0;
    int32_t iProductionRegion = 0;
    bool bReferenceLayerSetByUser = false;
    int32_t iCurrentLayer = 0;

    // Screen
    IRECT rScreen;
    IRECT rScreenBMP_Position;
    IRECT rBMP_Portion;
    DRECT rCurrentZoomRectangle;
    bool UseNewMapping = true;
    bool NeedNewGridSpacing = true;
    bool bSetZoomWindow = true;
    double YX_ratio = 1.0;
    bool bLockXYScales = true;
    int32_t iMax = 2147483647;
    int32_t iMin = -2147483647 - 1;
    bool bPrinting = false;

    // Snap grid
    double dSnapGridSpacing = 0.0;
    bool bSnapToGrid = true;

    // Interaction
    int32_t iMouseMode = 2;
    bool bMovingRes = false;
    bool bMovingNode = false;
    bool bMovingEdge = false;
    bool bMovingLine = false;
    bool bMovingWell = false;
    bool bMovingSomething = false;
    bool bHighlightNode = false;
    bool bHighlightEdge = false;
    bool bHighlightWell = false;
    bool bHighlightLine = false;
    bool bSomethingWasHighlighted = false;
    bool bSomethingSelected = false;
    bool bLockXorYMovement = false;
    int32_t iSelectedNode = -1;
    int32_t iSelectedEdge = -1;
    int32_t iSelectedLine = -1;
    int32_t iSelectedWell = -1;
    bool bDrawingLine = false;
    bool bLineDrawn = false;
    bool bCanBackSpace = false;

    // Snapshots
    std::array<RESERVOIR_SHAPE, vn::kSavedModels> SavedModels;
    int32_t iCurrentModel = -1;
    int32_t iMaxModel = -1;
    bool bMaxModelsReached = false;
    bool bSomethingSaved = false;
    bool bInUndoMode = false;

    // Host exchange and region key window
    bool bDoingVoronelTCX = false;
    bool bShowRegionKey = true;
    bool b2DRegionKeyState = false;

    // Standard shape
    double dSTDRadius = 0.0;
};

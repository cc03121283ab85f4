#pragma once

#include "VNNumDataPrep.h"
#include "model/engine/DrawingPanel.h"
#include "model/geometry/RegionVertices.h"
#include "model/records/CReservoirData.h"
#include "model/records/ReservoirShape.h"
#include "model/records/VNResData.h"

#include <array>
#include <optional>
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

    // --- Geometry helpers, hit tests and geometric validity -----------------
    // 2D vector helpers. A missing (null) vector gives the neutral result.
    static double vDotProduct(const VECTOR2D* p, const VECTOR2D* q);
    static double vCrossProduct(const VECTOR2D* p, const VECTOR2D* q);
    static double vVectorMagnitude(const VECTOR2D* p);
    // result := p - q, returned; null when p, q or result is missing.
    static VECTOR2D* vSubtractVectors(const VECTOR2D* p, const VECTOR2D* q, VECTOR2D* result);
    // Length of the part of a perpendicular to b: the distance of the point a
    // from the line through the origin along b. A zero a gives |b|, a zero b
    // gives |a| (the distance to the single point).
    static double vGetLengthOfNormal(const VECTOR2D* a, const VECTOR2D* b);

    // Pointer tests on the pixel positions last computed by the view. The
    // pointer is RTData->ptStart unless a point is passed.
    bool bCheckIfNode();            // stores the node in iCurrentNode
    bool bCheckForClosure() const;  // ptEnd on the first outline node
    bool bCheckIfXYAxis(IPOINT pt); // sets bMovingXAxis / bMovingYAxis
    bool bCheckIfWell() const;      // the well's ends or trajectory
    bool bCheckIfEdge();            // stores the edge's first node in iCurrentNode
    bool bTestForLineHit(IPOINT ptMouse, int& iNode) const;
    bool bCheckIfRegionLine(IPOINT ptMouse, int& iLine) const;
    bool bCheckIfInRegion(); // stores the region (-1 radial zone) in iCurrentRegion
    bool bCheckIfInRadial();

    // Tests in world units.
    bool bCheckIfInReservoir(double dX, double dY, int iMode, int& iPntRegion) const;
    double dGetMinDistance(double dTestX, double dTestY) const;
    static bool bCheckCutsEdge(double xA, double yA, double xB, double yB, double xC, double yC,
                               double xD, double yD, double& dr);
    bool AreNodesPointsOfLine(int iNode1, int iNode2, int& iLineNum) const;
    bool bCheckForStraightLine(int iNode1, int iNode2, int iNode3) const;
    int GetNumberOfSelectedNodes();
    bool bCheckForContinuity();
    // True when every region is convex; appends a text for each other region
    // and writes the turn sense to ResGeometry.iDirection.
    bool bCheckForConvexity(std::string& Error);

    // Fills the scratch with the positions of a region's vertices, position by
    // position (nodes and control points of internal lines). False, with an
    // empty scratch, when an entry names neither a node nor a control point.
    bool MakeAReservoirRegion(REGION_VERTICES& Reservoir, int iRegion) const;
    // Nodes in use (iNumNodes within the table) and outline nodes among them.
    int NodesInUse() const;
    int OutlineNodesInUse() const;

    // An axis was grabbed by bCheckIfXYAxis; the interaction clears them.
    bool bMovingXAxis = false;
    bool bMovingYAxis = false;

    // --- Well (placeholder until the well checks are built) -----------------
    // Screen rectangle of the radial composite zone, or nothing.
    std::optional<IRECT> GetRadialCompositeRect();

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

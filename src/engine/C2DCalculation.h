#pragma once

#include "VNNumDataPrep.h"
#include "model/ModelRefs.h"
#include "model/geometry/CRealPoint.h"
#include "model/geometry/RegionVertices.h"
#include "model/records/CReservoirData.h"
#include "model/records/CheckNode.h"
#include "model/records/ReservoirShape.h"
#include "model/records/VNResData.h"
#include "view2d/core/CViewWindow.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct AXIS_GRID;
struct CheckNode;
struct OpenIntervalFindings;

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
    // Clipboard: 1 copies the material at the current sub-layer and column,
    // 2 pastes it there.
    void CutPasteRegionalMaterials(int mode);
    void CopyRegionMaterials(int layer, int from, int to);
    // Damage zone of a sub-layer: permeability from skin and radius, skin
    // from radius and permeability, radius from skin.
    void CalculateKD(double damageRadius, int subLayer);
    void CalculateSkin(double damageRadius, double damagePerm, int subLayer);
    void CalculateRD(int subLayer);
    // Principal permeability axes in the plane of a sub-layer.
    void CalculateXYPrincipalVect(int subLayer, DPOINT& xAxis, DPOINT& yAxis);
    // Effective horizontal-well permeability of a sub-layer and column.
    double CalculateKBar(int subLayer, int column);
    // Equivalent single-layer parameters: fill set n from the model, copy
    // set n into the host record.
    void SetupComplexParameters(int set);
    void SetupComplex(int set);
    // Exchange with the host's layer records: porosity, pressure and
    // temperature of the current material out, PVT values back in.
    bool SetupPVTData();
    bool GetPVTData(int fluidType);
    // The material tab's host tools after the panel was read: the PVT
    // calculator (true when values came back into the current material), the
    // pseudo-pressure tool (true when it ran; otherwise the layer's values are
    // taken back) and the relative-permeability tool.
    bool RunPVTCalculator();
    bool RunPseudoPressures();
    void RunRelativePermeabilities();
    // The material column of the well: 0 with a radial composite zone,
    // otherwise the region holding the well (unchanged when none holds it).
    void UpdateWellRegion();
    // The material panel's bulk commands: paste the clipboard into every
    // column of the current sub-layer, into every sub-layer of the current
    // column, or everywhere (with the current principal direction); give
    // every column of the sub-layer, or every sub-layer of the column, an
    // activity. The current sub-layer and column stay as they were.
    void PasteToAllRegionsInLayer();
    void PasteToAllLayersInRegion();
    void PasteToEntireReservoir();
    void ApplyActiveStateToLayer(bool active);
    void ApplyActiveStateToSubLayers(bool active);
    // The material branch of the model check; true when it passes.
    bool bCheckMaterialProperties(CheckNode& node);

    // Permeabilities of the well's column in a sub-layer and the effective
    // permeability the well sees there (0 for a degenerate layer or well).
    struct WellPermeability {
        double kx = 0.0;
        double ky = 0.0;
        double kz = 0.0;
        double k = 0.0;
    };
    WellPermeability EffectivePermeabilityAtWell(int layer);
    void SetDirectionalDamagePerms(int layer, const WellPermeability& perm, bool requireBoth);
    bool HasDistinctDamageRadius(double damageRadius) const;

    // --- Used by the main window -----------------------------------------------
    // Placeholder until the undo ring is built (PendingOperations.cpp).
    bool SaveCurrentModel();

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

    // --- Well queries and checks --------------------------------------------
    // Depths are turned into the upward frame of the planes (z = -depth).
    // 0-based sub-layer holding a horizontal well's depth at the heel (0 when
    // none holds it).
    int GetWellSubLayer() const;
    // Sub-layer of a horizontal well's heel: -1 above the top (or exactly on a
    // plane), iNumSubLayers + 1 below the base.
    int GetHorizontalWellAxisLayer() const;
    // True when the horizontal well, from its heel to the end of its open
    // intervals, crosses neither bounding plane of sub-layer k inside the
    // reservoir.
    bool bCheckHorizontalWellWithinLayer(int k) const;
    // Where the axis of a vertical or deviated well meets the base plane;
    // nothing when the base runs parallel to the axis.
    std::optional<CRealPoint> VertWellExitPoint() const;
    // Stores the exit point and penetrated length of a vertical or deviated
    // well and returns the exit's x, y. True when the well leaves through the
    // base below its entry and both ends lie in the same region.
    bool bCheckVertWellSlant(double& dExitX, double& dExitY);
    // The radial composite zone of sub-layer k fits in the region at (x, y).
    bool bCheckRadialComposite(double dX, double dY, int k) const;
    // Screen rectangle of the radial composite zone around the well, or
    // nothing (no zone, or a side beyond the panel).
    std::optional<IRECT> GetRadialCompositeRect() const;
    // Clearance from the region boundary at (x, y): 1.2 times the damage
    // radius of the sub-layer, or 12 times the wellbore radius without one.
    bool bCheckDamageRadius(double dX, double dY, int iSubLayer) const;
    // Open interval i: its start or end lies inside the reservoir (horizontal
    // well) or within the penetrated length (vertical well).
    bool bCheckHorizontalPerforationStart(int i) const;
    bool bCheckHorizontalPerforationEnd(int i) const;
    bool bCheckVerticalPerforationStart(int i) const;
    bool bCheckVerticalPerforationEnd(int i) const;
    // The four tests of open interval i (limits, order, length) with their
    // severity; the model check and the well panel both show them.
    OpenIntervalFindings CheckOpenInterval(int i) const;
    // Fills the well item of the model check with its entries; false when
    // any entry holds an error (warnings leave it passing). The caller marks
    // the well item itself.
    bool bCheckWellConfiguration(CheckNode& wellNode);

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

    // --- View -----------------------------------------------------------------
    // Switches between the plan view (0) and the elevation view (1); the
    // elevation view needs a model that passes the quick geometric check.
    void SetView(int view);

    // Outline nodes and the standard shapes.
    void SetReservoirGeometry(int i, int iX, int iY);
    void SetStandardGeometry(int i, double dX, double dY);
    void SetStandardThickness();
    // The pending standard shape (iStandardShape) on the current window, the
    // well at its centre; false when nodes exist or no shape was made.
    bool CreateStandardShape();
    // Vertex offsets of shape 1..5 (triangle .. octagon) around the centre.
    static std::vector<VECTOR2D> StandardShapeVertices(int iShape, double dRadius);

    // Operations of other subsystems used here.
    int CheckGeometry(std::string& sError);
    void SetWellPosition(double dX, double dY);
    double GetMaxReservoirXDimension() const;
    double GetMaxReservoirYDimension() const;

    // Host record (held by reference) and model references; the subsystems
    // read them through the same ModelRefs.
    ModelRefs Model;
    RESERVOIR_COPY1*& WelltideReservoirData = Model.WelltideReservoirData;
    CReservoirData*& RTData = Model.RTData;
    VNResData*& VNData = Model.VNData;
    IDrawingPanel*& m_pPanel = Model.m_pPanel;

    // Subsystems
    CViewWindow objView{Model};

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

#pragma once

#include "VNNumDataPrep.h"
#include "editing/CHitTests.h"
#include "editing/CModelCheck.h"
#include "editing/CMoveScale.h"
#include "editing/CRegionEditing.h"
#include "model/ModelRefs.h"
#include "model/geometry/CReservoirGeometry.h"
#include "model/records/CReservoirData.h"
#include "model/records/VNResData.h"
#include "model/undo/CUndoRing.h"
#include "physics/CLayers.h"
#include "physics/CMaterials.h"
#include "physics/CWell.h"
#include "view2d/core/CViewWindow.h"

#include <array>
#include <string>
#include <vector>

// The model engine: owns the model's tables for the whole process and the
// subsystems that work on them (the model's geometry, the view window, the
// hit tests, the undo ring, the layers, the well, the materials, the region
// editing, moving and scaling, and the model check), builds, allocates and
// initialises the model, and runs the
// operations that span several subsystems.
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
    bool bReAllocLines(int newCapacity);
    bool bReAllocRegions(int newCapacity);
    void InitialiseReservoir();
    void InitialiseVoronelRunMode();
    void ClearReservoir(bool automatic);
    void InitialiseWell(bool useHostSettings);
    void FreeReservoirRegions();
    void FreeVoronelData();
    // The drawing panel of a new window and its bounds as the screen.
    void SetDrawingPanel(IDrawingPanel* panel);

    // --- Moving and scaling ----------------------------------------------------
    // Ends the drag in progress (objMoveScale.EndMovement) and takes the undo
    // snapshot when the drag changed the model. True when it did.
    bool EndMovement();
    // Scales the model as the model scale dialog asks
    // (objMoveScale.ScaleModel) and takes the undo snapshot when the model
    // changed. True when it did.
    bool ScaleModel(const CMoveScale::ModelScale& request);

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
    // An outline through the given world points, in order, closed and made
    // the model's one region: nodes exactly at the points (no grid, no
    // pixels). False, with nothing changed, when the model has nodes or the
    // points do not make a simple polygon of 3 to 1000 distinct corners.
    bool CreateOutline(const std::vector<VECTOR2D>& points);
    // Vertex offsets of shape 1..5 (triangle .. octagon) around the centre.
    static std::vector<VECTOR2D> StandardShapeVertices(int iShape, double dRadius);

    // Host record (held by reference) and model references; the subsystems
    // read them through the same ModelRefs.
    ModelRefs Model;
    RESERVOIR_COPY1*& WelltideReservoirData = Model.WelltideReservoirData;
    CReservoirData*& RTData = Model.RTData;
    VNResData*& VNData = Model.VNData;
    IDrawingPanel*& m_pPanel = Model.m_pPanel;

    // Subsystems, each holding its own state; a subsystem reaches only the
    // ones built before it.
    CReservoirGeometry objGeometry{Model};
    CUndoRing objUndo{Model};
    CViewWindow objView{Model};
    CHitTests objHitTests{Model, objView, objGeometry};
    CLayers objLayers{Model, objGeometry};
    CWell objWell{Model, objGeometry, objLayers};
    CMaterials objMaterials{Model, objLayers, objWell};
    CRegionEditing objRegionEditing{Model, objView, objGeometry, objHitTests};
    CMoveScale objMoveScale{Model, objView, objGeometry, objLayers, objWell, objRegionEditing};
    CModelCheck objModelCheck{Model, objGeometry, objHitTests, objLayers, objWell, objMaterials};

    // The host's current layer, taken when the window is accepted.
    int32_t iCurrentLayer = 0;

    // Host exchange and region key window
    bool bDoingVoronelTCX = false;
    bool bShowRegionKey = true;
    bool b2DRegionKeyState = false;

    // Standard shape
    double dSTDRadius = 0.0;
};

// The drawing panel's presses, releases, double clicks and wheel turns: each
// turns its event into engine operations and asks for a repaint.
#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/DrawingPanel.h"
#include "ui/PanelModes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QWheelEvent>

using vn::ui::kMaterialTab;
using vn::ui::kMaxDrawnOutlineNodes;
using vn::ui::kModeDraw;
using vn::ui::kModeMove;
using vn::ui::kModePan;
using vn::ui::kModeSelect;
using vn::ui::kModeZoom;
using vn::ui::kWellTab;

namespace {
IPOINT Pixel(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    return IPOINT{p.x(), p.y()};
}
} // namespace

bool CFrmMain::ReservoirPanelEvent(QEvent* event)
{
    // While a message or file dialog is open the panel takes no input.
    if (vn::ModalDialogOpen())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        ReservoirPanel_MouseDown(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a press as well.
        ReservoirPanel_MouseDown(*static_cast<QMouseEvent*>(event));
        ReservoirPanel_MouseDoubleClick(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        ReservoirPanel_MouseMove(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        ReservoirPanel_MouseUp(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Wheel:
        ReservoirPanel_MouseWheel(*static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::KeyPress:
        return tbCtlVoronel_KeyDown(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

void CFrmMain::StartPan(IPOINT pt)
{
    RTData->bPanning = true;
    // A zoom drag turned into a pan leaves no rectangle over the moving view.
    RTData->bZooming = false;
    m_drawingPanel->ClearZoomRectangle();
    iPanLastPointX = pt.x;
    iPanLastPointY = pt.y;
}

void CFrmMain::ReservoirPanel_MouseDown(const QMouseEvent& event)
{
    const IPOINT pt = Pixel(event);
    switch (event.button()) {
    case Qt::MiddleButton:
        StartPan(pt);
        break;
    case Qt::RightButton:
        ReservoirPanel_RightMouseDown(pt, event.modifiers());
        break;
    case Qt::LeftButton:
        ReservoirPanel_LeftMouseDown(pt, event.modifiers());
        break;
    default:
        break;
    }
    SetCursor();
}

void CFrmMain::ReservoirPanel_RightMouseDown(IPOINT pt, Qt::KeyboardModifiers modifiers)
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    // In select mode a region switches its material on or off in the shown
    // sub-layer; the radial zone, when there is one, owns material column 0.
    if (rt.iMouseMode == kModeSelect && !rt.bElevation) {
        rt.ptStart = pt;
        if (engine.objHitTests.bCheckIfInRegion()) {
            const int radial = VNData->ResGeometry.iNumRadialRegions > 1 ? 1 : 0;
            const int column = rt.iCurrentRegion + radial;
            RegionalMaterialTable& materials = VNData->MaterialProperties.Regional;
            if (column >= 0 && column < materials.Regions() && rt.iCurrentSubLayer >= 0 &&
                rt.iCurrentSubLayer < vn::kMaxSubLayers) {
                rt.iCurrentRegion = column;
                REGIONAL_MATERIAL_PROPS& material = materials(rt.iCurrentSubLayer, column);
                material.bActive = !material.bActive;
                engine.objView.AssignRegionColours();
                Repaint();
            }
        }
    }
    engine.objHitTests.bCheckIfXYAxis(pt);
    if (!VNData->ResGeometry.bDrawn && VNData->NodesInUse() > 2)
        CloseReservoir();
    if (modifiers.testFlag(Qt::ControlModifier))
        engine.objView.ResetGraph();
    Repaint();
}

void CFrmMain::ReservoirPanel_LeftMouseDown(IPOINT pt, Qt::KeyboardModifiers modifiers)
{
    CReservoirData& rt = *RTData;
    iMouseState = 2;
    rt.ptStart = pt;
    rt.ptEnd = pt;
    if (!rt.bElevation) {
        switch (rt.iMouseMode) {
        case kModeZoom:
            rt.bZooming = true;
            rt.bPanning = false;
            break;
        case kModePan:
            StartPan(pt);
            break;
        case kModeSelect:
            DoSelectObject(modifiers);
            break;
        case kModeMove:
            DoMoveObject(modifiers);
            break;
        case kModeDraw:
            DoDraw();
            break;
        default:
            break;
        }
    }
    SetCursor();
    Repaint();
    m_drawingPanel->Focus();
}

void CFrmMain::DoDraw()
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    if (RTData->MapAwaitsGeoreference())
        return;
    if (geometry.bDrawn) {
        if (!rt.bElevation)
            rt.bDrawingLine = true;
        return;
    }
    if (!rt.bDrawingAllowed)
        return;
    // The segment starts at the last node; the first press makes node 0.
    if (engine.objHitTests.bCheckForContinuity()) {
        if (VNData->NodesInUse() == 0) {
            engine.SetReservoirGeometry(0, rt.ptStart.x, rt.ptStart.y);
            geometry.iNumNodes = 1;
        }
        m_drawingPanel->SetMarker(rt.ptStart, false);
        rt.bDrawing = true;
        rt.bCanBackSpace = true;
    }
    rt.bLineDrawn = false;
    m_drawingPanel->ClearRubberBand();
}

void CFrmMain::DoSelectObject(Qt::KeyboardModifiers modifiers)
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    if (!VNData->ResGeometry.bDrawn)
        return;
    CHitTests& hits = engine.objHitTests;
    const auto select = [&](int32_t CReservoirData::*which, int index) {
        engine.objView.UnSelectAll();
        rt.bSomethingSelected = true;
        rt.*which = index;
    };
    int line = -1;
    if (hits.bCheckIfWell())
        select(&CReservoirData::iSelectedWell, 1);
    else if (!modifiers.testFlag(Qt::ShiftModifier) && hits.bCheckIfNode())
        select(&CReservoirData::iSelectedNode, rt.iCurrentNode);
    else if (hits.bCheckIfEdge())
        select(&CReservoirData::iSelectedEdge, rt.iCurrentNode);
    else if (hits.bCheckIfRegionLine(rt.ptStart, line))
        select(&CReservoirData::iSelectedLine, line);
}

void CFrmMain::DoMoveObject(Qt::KeyboardModifiers modifiers)
{
    using Moved = CMoveScale::MovedObject;
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    if (!VNData->ResGeometry.bDrawn)
        return;
    CHitTests& hits = engine.objHitTests;
    CMoveScale& mover = engine.objMoveScale;
    const IPOINT press = rt.ptStart;
    int line = -1;
    if (hits.bCheckIfWell()) {
        mover.StartMovement(Moved::Well, 0, press);
    } else if (!modifiers.testFlag(Qt::ShiftModifier) && hits.bCheckIfNode()) {
        mover.StartMovement(modifiers.testFlag(Qt::ControlModifier) ? Moved::Reservoir
                                                                    : Moved::Node,
                            rt.iCurrentNode, press);
    } else if (hits.bCheckIfEdge()) {
        mover.StartMovement(Moved::Edge, rt.iCurrentNode, press);
    } else if (hits.bCheckIfRegionLine(press, line)) {
        rt.iCurrentLine = line;
        mover.StartMovement(Moved::Line, line, press);
    }
}

void CFrmMain::ReservoirPanel_MouseUp(const QMouseEvent& event)
{
    switch (event.button()) {
    case Qt::MiddleButton:
        RTData->bPanning = false;
        break;
    case Qt::RightButton:
        RTData->bMovingXAxis = false;
        RTData->bMovingYAxis = false;
        break;
    case Qt::LeftButton:
        ReservoirPanel_LeftMouseUp();
        break;
    default:
        break;
    }
    SetCursor();
}

void CFrmMain::ReservoirPanel_LeftMouseUp()
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    iMouseState = 1;
    // A drag ends; the engine takes the undo state when it moved something.
    // The node table follows every object but the well.
    const bool moving = rt.MovingAnObject();
    const bool wellOnly = rt.bMovingWell && !rt.bMovingRes;
    if (moving) {
        // The engine draws the frame of the model moved.
        engine.EndMovement();
        if (!wellOnly)
            vn::ui::UpdateNodeLayerDialog();
        EnableUndoButtons();
    }
    rt.bMovingSomething = false;
    rt.bLockXorYMovement = false;

    // A zoom drag given up for a pan leaves no rectangle behind either.
    m_drawingPanel->ClearZoomRectangle();
    if (rt.bZooming) {
        engine.objView.ZoomGraph();
        Repaint();
    }
    rt.bPanning = false;

    if (rt.bDrawing || rt.bDrawingLine)
        EndDrawing();
}

void CFrmMain::EndDrawing()
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const bool internalLine = rt.bDrawingLine;
    rt.bDrawing = false;
    // A click without a movement draws no line either.
    rt.bDrawingLine = false;
    m_drawingPanel->ClearRubberBand();

    bool changed = false;
    bool nodeAdded = false;
    if (rt.bLineDrawn) {
        if (internalLine) {
            if (engine.objRegionEditing.AddArealDefinition(rt.ptStart, rt.ptEnd)) {
                engine.objUndo.SaveCurrentModel();
                vn::ui::UpdateNodeLayerDialog();
                Repaint();
            }
        } else {
            // An outline closed during the stroke (a right press) takes no
            // node from its release.
            const int nodes = VNData->NodesInUse();
            if (nodes < vn::kMaxNodes && !geometry.bDrawn) {
                engine.SetReservoirGeometry(nodes, rt.ptEnd.x, rt.ptEnd.y);
                geometry.iNumNodes = nodes + 1;
                nodeAdded = true;
                changed = true;
            }
        }
    } else if (VNData->NodesInUse() == 1) {
        vn::ui::UpdateNodeLayerDialog();
        Repaint();
        return;
    }

    if (!geometry.bDrawn && !internalLine) {
        if (engine.objHitTests.bCheckForClosure()) {
            // Ending on the first node closes the outline; the node the
            // release has just made there goes again. A click on the first
            // node without a movement made none, and every node stays.
            if (nodeAdded) {
                DropLastOutlineNode();
                changed = false;
            }
            // Like every other way of closing it, an outline closes around
            // three nodes at least.
            if (VNData->NodesInUse() > 2) {
                geometry.bDrawn = true;
                changed = true;
            }
        } else if (VNData->NodesInUse() == kMaxDrawnOutlineNodes) {
            geometry.bDrawn = true;
            changed = true;
        }
        if (changed)
            engine.objUndo.SaveCurrentModel();
        vn::ui::UpdateNodeLayerDialog();
        Repaint();
    }
    // The marker shows where the open outline goes on from; a closed one
    // has none.
    if (geometry.bDrawn)
        m_drawingPanel->ClearMarker();
    else
        m_drawingPanel->SetMarker(rt.ptEnd, true);
}

void CFrmMain::ReservoirPanel_MouseDoubleClick(const QMouseEvent& event)
{
    if (RTData->bElevation)
        return;
    if (event.button() == Qt::RightButton)
        ReservoirPanel_RightMouseDoubleClick(Pixel(event));
    else if (event.button() == Qt::LeftButton)
        ReservoirPanel_LeftMouseDoubleClick(Pixel(event));
}

void CFrmMain::ReservoirPanel_RightMouseDoubleClick(IPOINT pt)
{
    CReservoirData& rt = *RTData;
    rt.ptStart = pt;
    rt.bDrawingLine = false;
    int line = -1;
    if (objC2DCalculation->objHitTests.bCheckIfRegionLine(pt, line)) {
        if (rt.iMouseMode != kModeSelect)
            return;
        rt.iCurrentLine = line;
        // Refuses while a line has control points.
        RemoveRegions();
        return;
    }
    tBtnClear_Click();
}

void CFrmMain::ReservoirPanel_LeftMouseDoubleClick(IPOINT pt)
{
    if (RTData->MapAwaitsGeoreference()) {
        if (RTData->iMouseMode == kModeZoom) {
            const CResourceManager& texts = RTData->resManager;
            vn::Platform().ShowMessage(texts.Text("ST_PANEL_UNZOOM"), texts.Text("ST_WARNING"),
                                       vn::MessageButtons::OK, vn::MessageIcon::Warning);
            return;
        }
        MapCalibrationDoubleClick(pt.x, pt.y);
        return;
    }
    RTData->ptStart = pt;
    EditObject();
}

void CFrmMain::EditObject()
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    if (rt.iMouseMode != kModeSelect)
        return;
    rt.bDrawingLine = false;
    CHitTests& hits = engine.objHitTests;
    int line = -1;
    if (hits.bCheckIfNode()) {
        vn::ui::ShowNodeLayerRow(rt.iCurrentNode);
    } else if (hits.bCheckIfEdge()) {
        BoundaryDialog();
    } else if (hits.bCheckIfRegionLine(rt.ptStart, line)) {
        rt.iCurrentLine = line;
        EditInternalNoFlowBoundaries();
    } else if (hits.bCheckIfWell()) {
        tbCtlVoronel->setCurrentIndex(kWellTab);
    } else if (hits.bCheckIfInRegion()) {
        rt.iCurrentRegion += VNData->ResGeometry.iNumRadialRegions > 1 ? 1 : 0;
        tbCtlVoronel->setCurrentIndex(kMaterialTab);
    }
}

void CFrmMain::ReservoirPanel_MouseWheel(const QWheelEvent& event)
{
    // A sideways turn, or a touchpad's start and end of a scroll, does not
    // zoom.
    if (RTData->bElevation || event.angleDelta().y() == 0)
        return;
    objC2DCalculation->objView.ZoomWheel(event.angleDelta().y());
    Repaint();
}

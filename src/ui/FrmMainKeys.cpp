// The keys of the geometry tab while the drawing panel has the focus:
// Backspace while drawing, Enter and Delete on the selection, and the 3D
// view's function keys.
#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/DrawingPanel.h"
#include "ui/PanelModes.h"

#include <QKeyEvent>
#include <QTabWidget>

#include <algorithm>

using vn::ui::kGeometryTab;
using vn::ui::kMaxDrawnOutlineNodes;
using vn::ui::kModeSelect;
using vn::ui::kWellTab;

namespace {
// A refused key: the message of `textKey` titled `captionKey`, error icon.
void RefuseKey(const CResourceManager& texts, const char* textKey, const char* captionKey)
{
    vn::Platform().ShowMessage(texts.Text(textKey), texts.Text(captionKey), vn::MessageButtons::OK,
                               vn::MessageIcon::Error);
}
} // namespace

bool CFrmMain::tbCtlVoronel_KeyDown(const QKeyEvent& event)
{
    if (tbCtlVoronel->currentIndex() != kGeometryTab)
        return false;
    const int key = event.key();
    // F5 to F9 are the 3D view's commands 17 to 21.
    if (key >= Qt::Key_F5 && key <= Qt::Key_F9)
        return Handle3DKey(5 + (key - Qt::Key_F5));
    // Undo and redo, when no shortcut of the window took the key first.
    if (event.modifiers() == Qt::ControlModifier && (key == Qt::Key_Z || key == Qt::Key_Y)) {
        if (key == Qt::Key_Z)
            UndoKey();
        else
            RedoKey();
        return true;
    }
    switch (key) {
    case Qt::Key_Backspace:
        BackspaceKey();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken in every mode: Enter on the plan never closes the window.
        if (RTData->iMouseMode == kModeSelect)
            EnterKey();
        return true;
    case Qt::Key_Delete:
        if (RTData->iMouseMode == kModeSelect)
            DeleteKey();
        return true;
    default:
        return false;
    }
}

void CFrmMain::DropLastOutlineNode()
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int nodes = VNData->NodesInUse();
    if (nodes == 0)
        return;
    geometry.Area[nodes - 1].id = -1;
    geometry.iNumNodes = nodes - 1;
    if (!VNData->ReservoirAreal.Regions.empty()) {
        RESERVOIR_REGION& outline = VNData->ReservoirAreal.Regions[0];
        outline.iNumNodes = std::max(0, outline.iNumNodes - 1);
    }
}

void CFrmMain::BackspaceKey()
{
    CReservoirData& rt = *RTData;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    rt.bCanBackSpace = true;
    // Only an outline not yet divided into regions is taken back.
    if (VNData->NodesInUse() > 0 && !rt.bUsingTemplate && VNData->ReservoirAreal.iNumRegions == 1) {
        if (geometry.bDrawn) {
            geometry.bDrawn = false;
            if (VNData->NodesInUse() == kMaxDrawnOutlineNodes)
                DropLastOutlineNode();
        } else {
            DropLastOutlineNode();
            if (VNData->NodesInUse() == 1) {
                DropLastOutlineNode();
                rt.bCanBackSpace = false;
            }
        }
        const int nodes = VNData->NodesInUse();
        if (nodes > 0)
            m_drawingPanel->SetMarker(geometry.Area[nodes - 1].ptScreen, true);
        else
            m_drawingPanel->ClearMarker();
        vn::ui::UpdateNodeLayerDialog();
    }
    Repaint();
}

void CFrmMain::EnterKey()
{
    CReservoirData& rt = *RTData;
    const CResourceManager& texts = rt.resManager;
    if (!rt.bSomethingSelected) {
        RefuseKey(texts, "ST_NOOBJECT", "ST_NOTHING_SELECTED");
        return;
    }
    if (rt.iSelectedWell > -1) {
        tbCtlVoronel->setCurrentIndex(kWellTab);
    } else if (rt.iSelectedNode > -1) {
        rt.iCurrentNode = rt.iSelectedNode;
        vn::ui::ShowNodeLayerRow(rt.iCurrentNode);
    } else if (rt.iSelectedEdge > -1) {
        rt.iCurrentNode = rt.iSelectedEdge;
        BoundaryDialog();
    } else if (rt.iSelectedLine > -1) {
        rt.iCurrentLine = rt.iSelectedLine;
        EditInternalNoFlowBoundaries();
    }
}

void CFrmMain::DeleteKey()
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    const CResourceManager& texts = rt.resManager;
    if (!rt.bSomethingSelected) {
        RefuseKey(texts, "ST_NOOBJECT2", "ST_NOTHING_SELECTED");
        return;
    }
    if (rt.iSelectedNode > -1) {
        if (engine.objRegionEditing.DeleteNode(rt.iSelectedNode)) {
            engine.objUndo.SaveCurrentModel();
            vn::ui::UpdateNodeLayerDialog();
            // The deleted node was the selection.
            engine.objView.UnSelectAll();
            Repaint();
        }
    } else if (rt.iSelectedLine > -1) {
        rt.iCurrentLine = rt.iSelectedLine;
        // Refuses while a line has control points.
        RemoveRegions();
        vn::ui::UpdateNodeLayerDialog();
    } else if (rt.iSelectedEdge > -1) {
        RefuseKey(texts, "ST_DELETE3", "ST_INDVALID_SEL");
    }
}

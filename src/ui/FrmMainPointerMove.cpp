// The drawing panel's pointer moves: the rubber band and the edge pan while
// drawing, object and axis drags, zoom and pan drags and the cursor
// read-out. A move changes state and asks for a repaint; the overlays (the
// rubber band, the zoom rectangle) change without a new frame.
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/DrawingPanel.h"
#include "ui/EdgePan.h"
#include "ui/PanelModes.h"
#include "ui/PointerNumbers.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using vn::ui::kModeDraw;
using vn::ui::kModeMove;
using vn::ui::kModeSelect;

void CFrmMain::ReservoirPanel_MouseMove(const QMouseEvent& event)
{
    const CReservoirData& rt = *RTData;
    const QPoint p = event.position().toPoint();
    const IPOINT pt{p.x(), p.y()};
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    bRedraw = false;
    bToolTipStringSet = false;
    m_gestureHint.reset();

    if (rt.bZooming) {
        ProcessZooming_MouseMove(pt);
    } else if (rt.bPanning) {
        ProcessPanning_MouseMove(pt);
    } else if (rt.iMouseMode == kModeDraw) {
        ProcessDrawTooltip_MouseMove(pt);
        if (rt.bDrawing || rt.bDrawingLine) {
            ProcessShift_MouseMove(modifiers);
            ProcessDrawingLine_MouseMove(pt);
            CheckDrawAndPan(pt);
        }
    } else if (rt.iMouseMode == kModeMove) {
        ProcessShift_MouseMove(modifiers);
        ProcessMoveTooltip_MouseMove(pt, modifiers);
        ProcessMovingObject_MouseMove(pt);
    } else if (rt.iMouseMode == kModeSelect) {
        ProcessSelectTooltip_MouseMove(pt);
    }

    if (bRedraw)
        Repaint();
    m_drawingPanel->setToolTip(QString::fromStdString(strToolTipString));
    OutputCoordinates_MouseMove(pt);
    SetCheckCursorHint();
}

void CFrmMain::ProcessShift_MouseMove(Qt::KeyboardModifiers modifiers)
{
    if (!RTData->bZooming)
        RTData->bLockXorYMovement = modifiers == Qt::ShiftModifier;
}

void CFrmMain::ProcessDrawingLine_MouseMove(IPOINT pt)
{
    CReservoirData& rt = *RTData;
    rt.ptEnd = pt;
    // Locked, the line keeps to the axis it runs closer to.
    if (rt.bLockXorYMovement) {
        const int64_t dx = std::llabs(int64_t{rt.ptEnd.x} - rt.ptStart.x);
        const int64_t dy = std::llabs(int64_t{rt.ptEnd.y} - rt.ptStart.y);
        if (dx > dy)
            rt.ptEnd.y = rt.ptStart.y;
        else
            rt.ptEnd.x = rt.ptStart.x;
    }
    m_drawingPanel->SetRubberBand(rt.ptStart, rt.ptEnd);
    rt.bLineDrawn = true;

    // Without a node under the pointer the tooltip tells the line's length.
    if (!bToolTipStringSet) {
        const CViewWindow& view = objC2DCalculation->objView;
        const double dx = view.DLength2WLengthX(rt.ptEnd.x - rt.ptStart.x);
        const double dy = view.DLength2WLengthY(rt.ptEnd.y - rt.ptStart.y);
        strToolTipString = vn::ui::ShortDisplayValue(vn::kTitleLength, std::hypot(dx, dy));
    }
}

void CFrmMain::CheckDrawAndPan(IPOINT pt)
{
    const CReservoirData& rt = *RTData;
    const std::vector<vn::ui::PanStep> steps = vn::ui::EdgePanSteps(
        rt.ptStart, rt.ptEnd, m_drawingPanel->width(), m_drawingPanel->height());
    for (const vn::ui::PanStep& step : steps)
        PanDrawBy(step.dx, step.dy, pt);
    if (!steps.empty())
        m_drawingPanel->SetRubberBand(rt.ptStart, rt.ptEnd);
}

void CFrmMain::PanDrawBy(int iDX, int iDY, IPOINT pt)
{
    CViewWindow& view = objC2DCalculation->objView;
    CReservoirData& rt = *RTData;
    // The line's start stays on its node as the view moves under it.
    rt.ptStart.x = vn::ui::PanPixels(static_cast<double>(rt.ptStart.x) - iDX);
    rt.ptStart.y = vn::ui::PanPixels(static_cast<double>(rt.ptStart.y) - iDY);
    // The window moves with the pointer, the picture against it.
    view.PanZoomRectangle(-iDX, -iDY);
    iPanLastPointX = pt.x;
    iPanLastPointY = pt.y;
    bRedraw = true;
}

void CFrmMain::ProcessMovingObject_MouseMove(IPOINT pt)
{
    C2DCalculation& engine = *objC2DCalculation;
    CReservoirData& rt = *RTData;
    const bool moving = rt.MovingAnObject();
    if (moving) {
        // A position that leaves the object where it was (the same grid
        // point, a step off the panel) draws no new frame.
        const double xBefore = rt.dXFull;
        const double yBefore = rt.dYFull;
        engine.objMoveScale.MoveObject(pt);
        strToolTipString = MovingTooltip();
        if (rt.dXFull != xBefore || rt.dYFull != yBefore) {
            bRedraw = true;
            vn::ui::UpdateNodeLayerDialog();
        }
        return;
    }
    const int width = m_drawingPanel->width();
    const int height = m_drawingPanel->height();
    if (width <= 0 || height <= 0)
        return;
    // An axis grabbed by a right press follows the pointer within the panel.
    if (rt.bMovingYAxis) {
        rt.iXAxisShift = std::clamp(pt.x, 0, width);
        rt.dXMin = -(static_cast<double>(rt.iXAxisShift) / width) * rt.dXDistance;
        rt.dXMax = rt.dXDistance + rt.dXMin;
        bRedraw = true;
    } else if (rt.bMovingXAxis) {
        rt.ptStart = pt;
        rt.iYAxisShift = std::clamp(pt.y, 0, height);
        rt.dYMin = -(static_cast<double>(height - rt.iYAxisShift) / height) * rt.dYDistance;
        rt.dYMax = rt.dYDistance + rt.dYMin;
        bRedraw = true;
    }
}

void CFrmMain::ProcessZooming_MouseMove(IPOINT pt)
{
    // The rectangle is an overlay on the frame already drawn.
    RTData->ptEnd = pt;
    m_drawingPanel->SetZoomRectangle(RTData->ptStart, pt);
}

void CFrmMain::ProcessPanning_MouseMove(IPOINT pt)
{
    objC2DCalculation->objView.PanZoomRectangle(pt.x - iPanLastPointX, pt.y - iPanLastPointY);
    iPanLastPointX = pt.x;
    iPanLastPointY = pt.y;
    bRedraw = true;
}

void CFrmMain::OutputCoordinates_MouseMove(IPOINT pt)
{
    if (RTData->MapAwaitsGeoreference()) {
        txtX->setText(QString::fromStdString(RTData->resManager.Text("ST_PANEL_READOUT_SCALE")));
        txtY->setText(QString::fromStdString(RTData->resManager.Text("ST_PANEL_READOUT_NOT_SET")));
        return;
    }
    double x = 0.0;
    double y = 0.0;
    objC2DCalculation->objView.Trans2World(pt.x, pt.y, x, y);
    txtX->setText(QString::fromStdString(vn::ui::ShortDisplayValue(vn::kTitleLength, x)));
    txtY->setText(QString::fromStdString(vn::ui::ShortDisplayValue(vn::kTitleLength, y)));
}

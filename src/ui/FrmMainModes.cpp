// The drawing panel's mouse modes: their toolbar buttons, cursors and hints.
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/DrawingPanel.h"
#include "ui/PanelCursors.h"

#include <QAction>
#include <QLabel>

using vn::ui::PanelCursor;
using vn::ui::PanelCursorShape;

namespace {
constexpr int kSelect = 1;
constexpr int kDraw = 2;
constexpr int kZoom = 3;
constexpr int kPan = 4;
constexpr int kMove = 5;
} // namespace

bool CFrmMain::MapAwaitsGeoreference() const
{
    return RTData->bMapPorted && !RTData->bMapCoordsInit;
}

void CFrmMain::SetMouseMode(int iMode)
{
    RTData->iMouseMode = iMode;
    RTData->bSomethingSelected = false;
    SetCheckCursorHint();
}

void CFrmMain::tBtnSelect_Click()
{
    SetMouseMode(kSelect);
}

void CFrmMain::tBtnMove_Click()
{
    SetMouseMode(kMove);
}

void CFrmMain::tBtnDraw_Click()
{
    SetMouseMode(RTData->iMouseMode == kDraw ? kSelect : kDraw);
}

void CFrmMain::tBtnZoom_Click()
{
    if (RTData->bPanning) {
        SetCheckCursorHint();
        return;
    }
    SetMouseMode(RTData->iMouseMode == kZoom ? kSelect : kZoom);
}

void CFrmMain::tBtnPan_Click()
{
    if (RTData->bZooming) {
        SetCheckCursorHint();
        return;
    }
    SetMouseMode(RTData->iMouseMode == kPan ? kSelect : kPan);
}

std::string CFrmMain::ModeHint() const
{
    const CResourceManager& texts = RTData->resManager;
    if (RTData->bElevation)
        return texts.Text("ST_PANEL_HINT_3D");
    switch (RTData->iMouseMode) {
    case kSelect:
        return texts.Text("ST_PANEL_HINT_SELECT");
    case kDraw:
        return texts.Text(RTData->bCanBackSpace ? "ST_PANEL_HINT_DRAW_BACKSPACE"
                                                : "ST_PANEL_HINT_DRAW");
    case kZoom:
        return texts.Text("ST_PANEL_HINT_ZOOM");
    case kPan:
        return texts.Text("ST_PANEL_HINT_PAN");
    case kMove:
        return texts.Text("ST_PANEL_HINT_MOVE");
    default:
        return {};
    }
}

void CFrmMain::SetHint(const std::string& strHint)
{
    lblHints->setText(QString::fromStdString(strHint));
}

void CFrmMain::SetCheckCursorHint()
{
    // The buttons show their checks even while the window has not been
    // shown; an action's check does not toggle on its own.
    const int mode = RTData->iMouseMode;
    const std::array<std::pair<QAction*, int>, 5> buttons{{{tBtnSelect, kSelect},
                                                           {tBtnDraw, kDraw},
                                                           {tBtnZoom, kZoom},
                                                           {tBtnPan, kPan},
                                                           {tBtnMove, kMove}}};
    for (const auto& [button, buttonMode] : buttons)
        button->setChecked(buttonMode == mode);

    QCursor cursor = RTData->bElevation ? QCursor(Qt::ArrowCursor) : vn::ui::ModeCursor(mode);
    // Where the user still has to place the map's reference points, drawing,
    // selecting and moving show the cross.
    if (!RTData->bElevation && MapAwaitsGeoreference() &&
        (mode == kDraw || mode == kSelect || mode == kMove))
        cursor = QCursor(Qt::CrossCursor);
    if (RTData->bPanning)
        cursor = PanelCursorShape(PanelCursor::Pan);
    m_drawingPanel->setCursor(cursor);
    SetHint(m_gestureHint ? *m_gestureHint : ModeHint());
}

void CFrmMain::SetCursor()
{
    if (RTData->bElevation) {
        m_drawingPanel->setCursor(Qt::ArrowCursor);
        return;
    }
    QCursor cursor = vn::ui::ModeCursor(RTData->iMouseMode);
    if (RTData->bPanning)
        cursor = PanelCursorShape(PanelCursor::Pan);
    else if (RTData->bZooming)
        cursor = PanelCursorShape(PanelCursor::Zoom);
    m_drawingPanel->setCursor(cursor);
}

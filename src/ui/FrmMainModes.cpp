// The drawing panel's mouse modes: their toolbar buttons, cursors and hints.
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/DrawingPanel.h"
#include "ui/PanelCursors.h"
#include "ui/PanelModes.h"

#include <QAction>
#include <QLabel>

using vn::ui::kModeDraw;
using vn::ui::kModeMove;
using vn::ui::kModePan;
using vn::ui::kModeSelect;
using vn::ui::kModeZoom;

using vn::ui::PanelCursor;
using vn::ui::PanelCursorShape;

// Every mode change goes through here: it stores the mode, drops any selection, clears the drawing
// marker, then lets SetCheckCursorHint bring the toolbar checks, the cursor and the hint in line
// with the new mode.
void CFrmMain::SetMouseMode(int iMode)
{
    RTData->iMouseMode = iMode;
    RTData->bSomethingSelected = false;
    // The drawing marker belongs to the stroke of the mode left.
    m_drawingPanel->ClearMarker();
    SetCheckCursorHint();
}

void CFrmMain::tBtnSelect_Click()
{
    SetMouseMode(kModeSelect);
}

void CFrmMain::tBtnMove_Click()
{
    SetMouseMode(kModeMove);
}

void CFrmMain::tBtnDraw_Click()
{
    // The draw button toggles: pressed in draw mode it returns to select, and from any other mode
    // it enters draw.
    SetMouseMode(RTData->iMouseMode == kModeDraw ? kModeSelect : kModeDraw);
}

void CFrmMain::tBtnZoom_Click()
{
    // A zoom click during a pan drag keeps the mode; re-applying the checks, cursor and hint shows
    // the unchanged mode's state again.
    if (RTData->bPanning) {
        SetCheckCursorHint();
        return;
    }
    SetMouseMode(RTData->iMouseMode == kModeZoom ? kModeSelect : kModeZoom);
}

void CFrmMain::tBtnPan_Click()
{
    // The same refusal as for zoom: while a zoom drag is running the pan button changes nothing
    // but the shown checks, cursor and hint.
    if (RTData->bZooming) {
        SetCheckCursorHint();
        return;
    }
    SetMouseMode(RTData->iMouseMode == kModePan ? kModeSelect : kModePan);
}

// The elevation view has one hint for every mode; in draw mode bCanBackSpace picks the variant of
// the draw hint, and a mode outside the five yields an empty string, which leaves the hint label
// blank.
std::string CFrmMain::ModeHint() const
{
    const CResourceManager& texts = RTData->resManager;
    if (RTData->bElevation)
        return texts.Text("ST_PANEL_HINT_3D");
    switch (RTData->iMouseMode) {
    case kModeSelect:
        return texts.Text("ST_PANEL_HINT_SELECT");
    case kModeDraw:
        return texts.Text(RTData->bCanBackSpace ? "ST_PANEL_HINT_DRAW_BACKSPACE"
                                                : "ST_PANEL_HINT_DRAW");
    case kModeZoom:
        return texts.Text("ST_PANEL_HINT_ZOOM");
    case kModePan:
        return texts.Text("ST_PANEL_HINT_PAN");
    case kModeMove:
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
    // Each action is paired with its mode, so at most one ends up checked; a mode outside the five
    // unchecks them all.
    const std::array<std::pair<QAction*, int>, 5> buttons{{{tBtnSelect, kModeSelect},
                                                           {tBtnDraw, kModeDraw},
                                                           {tBtnZoom, kModeZoom},
                                                           {tBtnPan, kModePan},
                                                           {tBtnMove, kModeMove}}};
    for (const auto& [button, buttonMode] : buttons)
        button->setChecked(buttonMode == mode);

    // The cursor is chosen in layers: the arrow in elevation or the mode's cursor, then the cross
    // while the map awaits georeferencing, and last the pan cursor during any pan drag, which wins
    // even in elevation.
    QCursor cursor = RTData->bElevation ? QCursor(Qt::ArrowCursor) : vn::ui::ModeCursor(mode);
    // Where the user still has to place the map's reference points, drawing,
    // selecting and moving show the cross.
    if (!RTData->bElevation && RTData->MapAwaitsGeoreference() &&
        (mode == kModeDraw || mode == kModeSelect || mode == kModeMove))
        cursor = QCursor(Qt::CrossCursor);
    if (RTData->bPanning)
        cursor = PanelCursorShape(PanelCursor::Pan);
    m_drawingPanel->setCursor(cursor);
    // A gesture hint set by a tooltip handler on this move replaces the mode's hint, and an empty
    // one blanks the label.
    SetHint(m_gestureHint ? *m_gestureHint : ModeHint());
}

// A lighter refresh than SetCheckCursorHint for presses and releases: it leaves checks and hint
// alone, has no georeference cross, shows the zoom cursor during a zoom drag, and keeps the arrow
// in elevation even while panning.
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

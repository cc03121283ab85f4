#pragma once

class C2DCalculation;
class CDrawingPanel;
class QWidget;

// The boundary dialogs of the main window, each shown modally over `owner`.
// Without a user (VNNUMDATAPREP_NONINTERACTIVE=1) neither opens and nothing
// changes.
namespace vn::ui {
// How the internal no-flow dialog ended.
enum class NoFlowOutcome {
    // Without a user or without internal lines nothing opened.
    NotOpened,
    Cancelled,
    Accepted,
    // Delete Line deleted a line; the undo state is saved already.
    LineDeleted,
};
// The internal no-flow dialog on RTData->iCurrentLine; `panel` shows the
// slider marker and may be null.
NoFlowOutcome OpenInternalNoFlowDialog(C2DCalculation& engine, CDrawingPanel* panel,
                                       QWidget* owner);
// The boundary conditions dialog on the outline edge RTData->iCurrentNode.
void OpenBoundaryConditionsDialog(C2DCalculation& engine, QWidget* owner);
} // namespace vn::ui

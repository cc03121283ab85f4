#pragma once

// The boundary dialogs of the main window, each shown modally over the
// window that holds the engine's drawing panel. Without a user
// (VNNUMDATAPREP_NONINTERACTIVE=1) neither opens and nothing changes.
namespace vn::ui {
// The internal no-flow dialog on RTData->iCurrentLine; true when the user
// pressed OK (or deleted the line from it).
bool OpenInternalNoFlowDialog();
// The boundary conditions dialog on the outline edge RTData->iCurrentNode.
void OpenBoundaryConditionsDialog();
} // namespace vn::ui

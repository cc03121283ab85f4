/*
 * Opens each boundary dialog modally on the stack and reports how it closed. Both return at once
 * without a user, and the no-flow dialog also does so when the geometry has no internal lines.
 */
#include "ui/BoundaryDialogs.h"

#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmBoundaryParamaterConfig.h"
#include "ui/CFrmInternalNoFlow.h"

namespace vn::ui {
NoFlowOutcome OpenInternalNoFlowDialog(C2DCalculation& engine, CDrawingPanel* panel, QWidget* owner)
{
    if (vn::NonInteractive() || engine.VNData->ResGeometry.ArealConfig.iNoLines <= 0)
        return NoFlowOutcome::NotOpened;
    CFrmInternalNoFlow dialog(engine, panel, owner);
    if (dialog.exec() != QDialog::Accepted)
        return NoFlowOutcome::Cancelled;
    // A deleted line counts ahead of a plain accept, so the caller knows the undo state is saved
    // already.
    return dialog.LineDeleted() ? NoFlowOutcome::LineDeleted : NoFlowOutcome::Accepted;
}

void OpenBoundaryConditionsDialog(C2DCalculation& engine, QWidget* owner)
{
    if (vn::NonInteractive())
        return;
    CFrmBoundaryParamaterConfig dialog(engine, owner);
    dialog.exec();
}
} // namespace vn::ui

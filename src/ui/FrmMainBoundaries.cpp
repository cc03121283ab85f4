// The boundary dialogs from the main window: the no-flow segments of the
// internal lines and the outline's boundary conditions.
#include "engine/C2DCalculation.h"
#include "model/records/ReservoirShape.h"
#include "ui/BoundaryDialogs.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"

void CFrmMain::EditInternalNoFlowBoundaries()
{
    C2DCalculation& engine = *objC2DCalculation;
    const RESERVOIR_SHAPE snapshot(*VNData);
    switch (vn::ui::OpenInternalNoFlowDialog(engine, m_drawingPanel, this)) {
    case vn::ui::NoFlowOutcome::Accepted:
        engine.objUndo.SaveCurrentModel();
        break;
    case vn::ui::NoFlowOutcome::Cancelled:
        engine.objUndo.RestoreModel(snapshot);
        break;
    case vn::ui::NoFlowOutcome::NotOpened:
    case vn::ui::NoFlowOutcome::LineDeleted:
        break;
    }
    Repaint();
}

void CFrmMain::BoundaryDialog()
{
    vn::ui::OpenBoundaryConditionsDialog(*objC2DCalculation, this);
    vn::ui::UpdateNodeLayerDialog();
    Repaint();
}

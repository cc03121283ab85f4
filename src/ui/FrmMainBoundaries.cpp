// The boundary dialogs from the main window: the no-flow segments of the
// internal lines and the outline's boundary conditions.
#include "engine/C2DCalculation.h"
#include "model/records/ReservoirShape.h"
#include "ui/BoundaryDialogs.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"

void CFrmMain::EditInternalNoFlowBoundaries()
{
    const RESERVOIR_SHAPE snapshot(*VNData);
    if (vn::ui::OpenInternalNoFlowDialog()) {
        objC2DCalculation->objUndo.SaveCurrentModel();
    } else {
        objC2DCalculation->objUndo.RestoreModel(snapshot);
    }
    Repaint();
}

void CFrmMain::BoundaryDialog()
{
    vn::ui::OpenBoundaryConditionsDialog();
    vn::ui::UpdateNodeLayerDialog();
    Repaint();
}

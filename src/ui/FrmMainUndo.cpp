// Undo and redo in the window: the toolbar buttons and the keys walk the
// engine's undo ring; a step that changed the model is shown at once.
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/PanelModes.h"

#include <QAction>
#include <QTabWidget>

void CFrmMain::btnUndo_Click()
{
    if (!objC2DCalculation->objUndo.GetLastModel())
        return;
    vn::ui::UpdateNodeLayerDialog();
    Repaint();
}

void CFrmMain::bntRedo_Click()
{
    if (!objC2DCalculation->objUndo.GetNextModel())
        return;
    vn::ui::UpdateNodeLayerDialog();
    Repaint();
}

void CFrmMain::UndoKey()
{
    if (tbCtlVoronel->currentIndex() == vn::ui::kGeometryTab)
        btnUndo_Click();
}

void CFrmMain::RedoKey()
{
    if (tbCtlVoronel->currentIndex() == vn::ui::kGeometryTab)
        bntRedo_Click();
}

void CFrmMain::EnableUndoButtons()
{
    if (objC2DCalculation == nullptr || tBtnUndo == nullptr)
        return;
    tBtnUndo->setEnabled(objC2DCalculation->objUndo.CanUndo());
    tBtnRedo->setEnabled(objC2DCalculation->objUndo.CanRedo());
}

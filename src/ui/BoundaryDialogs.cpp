#include "ui/BoundaryDialogs.h"

#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "session/ModuleState.h"
#include "ui/CFrmBoundaryParamaterConfig.h"
#include "ui/CFrmInternalNoFlow.h"
#include "ui/DrawingPanel.h"

namespace vn::ui {
namespace {
// The panel the engine draws on, when it is a window's.
CDrawingPanel* EnginePanel(C2DCalculation& engine)
{
    return dynamic_cast<CDrawingPanel*>(engine.m_pPanel);
}

QWidget* Owner(CDrawingPanel* panel)
{
    return panel != nullptr ? panel->window() : nullptr;
}
} // namespace

bool OpenInternalNoFlowDialog()
{
    C2DCalculation* engine = CFrmMainStatics::objC2DCalculation.get();
    if (engine == nullptr || vn::NonInteractive() ||
        engine->VNData->ResGeometry.ArealConfig.iNoLines <= 0)
        return false;
    CDrawingPanel* panel = EnginePanel(*engine);
    CFrmInternalNoFlow dialog(*engine, panel, Owner(panel));
    return dialog.exec() == QDialog::Accepted;
}

void OpenBoundaryConditionsDialog()
{
    C2DCalculation* engine = CFrmMainStatics::objC2DCalculation.get();
    if (engine == nullptr || vn::NonInteractive())
        return;
    CFrmBoundaryParamaterConfig dialog(*engine, Owner(EnginePanel(*engine)));
    dialog.exec();
}
} // namespace vn::ui

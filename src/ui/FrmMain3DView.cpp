// The main window's side of the 3D view: the 3D button, switching between
// the plan and 3D, the controls each shows, the display types of the menu and
// the 3D toolbar.
#include "base/MessageTable.h"
#include "base/Platform.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmMain.h"
#include "ui/DrawingPanel.h"
#include "view3d/C3DCalculation.h"
#include "view3d/C3DScene.h"
#include "view3d/Offscreen3D.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include <string>

namespace {
// These are the arguments to the engine's SetView that switch it to the plan view and to the
// elevation view.
constexpr int kToPlan = 2;
constexpr int kToElevation = 3;
// This is the picture size Render3DToImage uses when the caller gives no positive width and
// height.
constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;
} // namespace

void CFrmMain::btn3D_Click()
{
    // Elevation is checked again after SetView, because the engine may leave it unset; in that
    // case nothing else changes.
    if (!RTData->bElevation) {
        // The engine refuses, with its message, a model without thicknesses.
        objC2DCalculation->SetView(kToElevation);
        if (!RTData->bElevation)
            return;
        TurnOn3DView();
    } else {
        objC2DCalculation->SetView(kToPlan);
        TurnOff3DView();
    }
    Switch2DControls();
}

void CFrmMain::TurnOn3DView()
{
    // The 3D widget is made once and reused; each later switch only updates its save path and
    // places it over the drawing panel.
    if (objC3DCalculation == nullptr)
        objC3DCalculation = new C3DCalculation(*objC2DCalculation, m_strPagePath, ResBackPanel);
    objC3DCalculation->strSavePath = m_strPagePath;
    objC3DCalculation->setGeometry(m_drawingPanel->geometry());
    objC3DCalculation->setEnabled(true);
    // The context is initialised before the widget is shown, raised over the panel and given the
    // focus for key input.
    objC3DCalculation->InitGLContext();
    objC3DCalculation->show();
    objC3DCalculation->raise();
    objC3DCalculation->setFocus();
    btn3D->setText("2D");
}

void CFrmMain::TurnOff3DView()
{
    toolStrip2->hide();
    toolStrip1->show();
    if (objC3DCalculation != nullptr)
        objC3DCalculation->hide();
    Repaint();
    btn3D->setText("3D");
}

void CFrmMain::SwitchTo2D()
{
    // This does nothing when the plan is already shown.
    if (!RTData->bElevation)
        return;
    objC2DCalculation->SetView(kToPlan);
    TurnOff3DView();
    Switch2DControls();
}

void CFrmMain::Switch2DControls()
{
    const bool plan = !RTData->bElevation;
    lblNorth->setVisible(plan);
    lblEast->setVisible(plan);
    MouseXYPanel->setVisible(plan);
    C2DCalculation& engine = *objC2DCalculation;
    if (!plan) {
        // The region key belongs to the plan: it comes back as it was.
        engine.b2DRegionKeyState = engine.bShowRegionKey;
        engine.bShowRegionKey = false;
    } else {
        engine.bShowRegionKey = engine.b2DRegionKeyState;
        activateWindow();
    }
    Toggle2DControls();
}

void CFrmMain::Toggle2DControls()
{
    const bool plan = !RTData->bElevation;
    tbrZoomX->setEnabled(plan);
    // The Y zoom stays disabled while the scales are locked, even in the plan.
    tbrZoomY->setEnabled(plan && !ckbLockScales->isChecked());
    numLayerView->setVisible(plan);
    lblSubLayer->setVisible(plan);
    toolStrip2->setVisible(!plan);
    toolStrip1->setVisible(plan);
    lblHints->setVisible(plan);
    if (plan) {
        setCursor(Qt::ArrowCursor);
        CFrmMain_Resize();
    }
}

void CFrmMain::Set3DViewType(int type)
{
    RTData->iCsGLViewType = type;
    // In 3D the widget is hidden, reinitialised and shown again to pick up the new type; in the
    // plan the type is only stored, and the 3D view is entered unless a thickness is missing.
    if (RTData->bElevation) {
        objC3DCalculation->hide();
        objC3DCalculation->InitGLContext();
        objC3DCalculation->show();
        return;
    }
    if (!MissingThickness())
        btn3D_Click();
}

bool CFrmMain::MissingThickness()
{
    std::string errors;
    // Only the missing-thickness result shows the warning and returns true; any other geometry
    // result lets the switch go ahead.
    if (objC2DCalculation->objModelCheck.CheckGeometry(errors) != CModelCheck::kMissingThickness)
        return false;
    const CResourceManager& texts = RTData->resManager;
    vn::Platform().ShowMessage(texts.Text("MESSAGE9"), texts.Text("ST_INFO_MSG"),
                               vn::MessageButtons::OK, vn::MessageIcon::Warning);
    return true;
}

bool CFrmMain::Handle3DKey(int functionKeyNumber)
{
    // The key goes to the 3D view only in elevation and only when the widget exists; otherwise the
    // result is false.
    return RTData->bElevation && objC3DCalculation != nullptr &&
           objC3DCalculation->HandleFunctionKey(functionKeyNumber);
}

QImage CFrmMain::Dump3DScreen()
{
    if (objC3DCalculation == nullptr || !RTData->bElevation)
        return {};
    return objC3DCalculation->Dump3DScreen();
}

QImage CFrmMain::Render3DToImage(int type, bool hiddenLines, int width, int height)
{
    if (!isVisible())
        show();
    // Pending events, such as the show above, are handled before the thickness check and the
    // render.
    QApplication::processEvents();
    if (MissingThickness())
        return {};
    // The view type and the hidden-line setting are written to RTData for this render and stay set
    // afterwards.
    RTData->iCsGLViewType = type;
    RTData->bCsGLHiddenLineRemoval = hiddenLines;
    // Both sizes must be positive; a width of 1024 with a height of 0 gives 800×600.
    const bool sized = width > 0 && height > 0;
    return vn::view3d::Render3DPicture(*objC2DCalculation, sized ? width : kPictureWidth,
                                       sized ? height : kPictureHeight);
}

void CFrmMain::Connect3DToolbar()
{
    const QList<QAction*> actions = toolStrip2->actions();
    // Actions whose names start with "tBtn3D" get consecutive step numbers from kFirstStep, in
    // toolbar order; other actions use no number, so reordering the toolbar renumbers the steps.
    int step = vn::view3d::kFirstStep;
    for (QAction* action : actions) {
        if (action->objectName().isEmpty() || !action->objectName().startsWith("tBtn3D"))
            continue;
        const int mine = step++;
        // A click performs the step once; holding the button repeats it.
        connect(action, &QAction::triggered, this, [this, mine] {
            if (objC3DCalculation != nullptr)
                objC3DCalculation->Handle3DEvents(mine);
        });
        // Only actions shown as tool buttons get the press and release handlers that set and clear
        // the step's flag.
        auto* button = qobject_cast<QToolButton*>(toolStrip2->widgetForAction(action));
        if (button == nullptr)
            continue;
        connect(button, &QToolButton::pressed, this, [this, mine] {
            if (objC3DCalculation != nullptr)
                objC3DCalculation->Toggle3DFlags(mine, true);
        });
        connect(button, &QToolButton::released, this, [this, mine] {
            if (objC3DCalculation != nullptr)
                objC3DCalculation->Toggle3DFlags(mine, false);
        });
    }
    connect(mnuTransparent, &QAction::triggered, this,
            [this] { Set3DViewType(C3DScene::kTransparentView); });
    connect(mnuOpaque, &QAction::triggered, this, [this] { Set3DViewType(C3DScene::kOpaqueView); });
    connect(mnuHiddenLinesRemoved, &QAction::triggered, this, [this] {
        // The hidden-line flag is set before Set3DViewType, which may rebuild the view.
        RTData->bCsGLHiddenLineRemoval = true;
        Set3DViewType(C3DScene::kWireFrameView);
    });
    connect(mnuHiddenLinesShown, &QAction::triggered, this, [this] {
        RTData->bCsGLHiddenLineRemoval = false;
        Set3DViewType(C3DScene::kWireFrameView);
    });
    connect(btn3D, &QPushButton::clicked, this, &CFrmMain::btn3D_Click);
}

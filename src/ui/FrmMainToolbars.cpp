// The main window's toolbars and context menu, and the connection of every
// control to its handler.
#include "base/HandleError.h"
#include "base/MessageTable.h"
#include "base/Platform.h"
#include "ui/CFrmAnnonateWindow.h"
#include "ui/CFrmMain.h"
#include "ui/CFrmRadialConfiguration.h"
#include "ui/CFrmRegionDelete.h"

#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"

#include "base/UnitConversion.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/DrawingPanel.h"
#include "ui/PanelModes.h"
#include "ui/ToolIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using vn::ui::ToolGlyph;
using vn::ui::ToolIcon;

namespace {
// Adds an action whose text and tooltip are both the tip. The object name lets the action be found
// by name later.
QAction* Tool(QToolBar* strip, const char* name, const QIcon& icon, const QString& tip)
{
    QAction* action = strip->addAction(icon, tip);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    return action;
}

// Only items made checkable show a check mark. InitialiseMenu sets the marks on those items each
// time the menu opens.
QAction* Item(QMenu* menu, const char* name, const QString& text, bool checkable = false)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

// Both the submenu and the action that opens it get the same object name, so either can be found
// by it.
QMenu* SubMenu(QMenu* menu, const char* name, const QString& text)
{
    QMenu* sub = menu->addMenu(text);
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    sub->setToolTipsVisible(true);
    return sub;
}

// Creates a toolbar owned by the parent, with 24×24 icons by default. Callers may override the
// size afterwards.
QToolBar* Strip(QWidget* parent, const char* name, const QString& tip, Qt::Orientation orientation)
{
    auto* strip = new QToolBar(parent);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setOrientation(orientation);
    strip->setIconSize(QSize(24, 24));
    strip->setToolTip(tip);
    return strip;
}
} // namespace

void CFrmMain::BuildToolbars()
{
    // The context menu must exist first, because both User Menu buttons attach objContextMenu as
    // their drop-down.
    BuildContextMenu();

    // 2D toolbar.
    toolStrip1 = Strip(this, "toolStrip1", "2D Toolbar", Qt::Horizontal);
    tBtnClear = Tool(toolStrip1, "tBtnClear", ToolIcon(ToolGlyph::New), "Clear/New Reservoir");
    tBtnClear->setText("New");
    // These three arrays are parallel: index i names, labels and draws the same shape. The loop
    // runs over tBtnShapes.size(), so the arrays must hold at least that many entries.
    // ConnectControls later passes i + 1, giving Triangle 1 through Octagon 5.
    const std::array<const char*, 5> shapeNames{"tBtnTriangle", "tBtnRectangle", "tBtnPentagon",
                                                "tBtnHexagon", "tBtnOctagon"};
    const std::array<const char*, 5> shapeTips{"Triangle", "Rectangle", "Pentagon", "Hexagon",
                                               "Octagon"};
    const std::array<ToolGlyph, 5> shapeGlyphs{ToolGlyph::Triangle, ToolGlyph::Square,
                                               ToolGlyph::Pentagon, ToolGlyph::Hexagon,
                                               ToolGlyph::Octagon};
    for (std::size_t i = 0; i < tBtnShapes.size(); ++i)
        tBtnShapes[i] = Tool(toolStrip1, shapeNames[i], ToolIcon(shapeGlyphs[i]), shapeTips[i]);
    toolStrip1->addSeparator();
    tBtnImportTemplate =
        Tool(toolStrip1, "tBtnImportTemplate", ToolIcon(ToolGlyph::Template), "Import Template");
    tBtnImportMap = Tool(toolStrip1, "tBtnImportMap", ToolIcon(ToolGlyph::Map), "Import Map");
    tBtnRadialRegion =
        Tool(toolStrip1, "tBtnRadialRegion", ToolIcon(ToolGlyph::Radial), "Radial Region");
    // InstantPopup opens the context menu on any click of the button, not just on an arrow.
    auto* userMenu = new QToolButton(toolStrip1);
    userMenu->setObjectName("tBtnUserMenu");
    userMenu->setIcon(ToolIcon(ToolGlyph::Menu));
    userMenu->setToolTip("User Menu");
    userMenu->setMenu(objContextMenu);
    userMenu->setPopupMode(QToolButton::InstantPopup);
    toolStrip1->addWidget(userMenu);
    tBtnNodeLayerConfig = Tool(toolStrip1, "tBtnNodeLayerConfig", ToolIcon(ToolGlyph::NodeLayer),
                               "Node and Layer Configuration");
    tBtnPrint = Tool(toolStrip1, "tBtnPrint", ToolIcon(ToolGlyph::Printer), "Printer");

    // 3D toolbar: shown with the 3D view only.
    toolStrip2 = Strip(this, "toolStrip2", "3D Toolbar", Qt::Horizontal);
    // One row per 3D button. A non-zero tag letter is drawn with the glyph to tell apart buttons
    // sharing a glyph: Plus with 'T', 'R' or 'W' marks thickness, reservoir or well zoom. '\0'
    // gives the plain glyph.
    struct Step {
        const char* name;
        const char* tip;
        ToolGlyph glyph;
        char tag;
    };
    static const Step steps[] = {
        {"tBtn3DThicknessIn", "Reservoir Thickness Zoom In", ToolGlyph::Plus, 'T'},
        {"tBtn3DThicknessOut", "Reservoir Thickness Zoom Out", ToolGlyph::Minus, 'T'},
        {"tBtn3DZoomIn", "Reservoir Zoom In", ToolGlyph::Plus, 'R'},
        {"tBtn3DZoomOut", "Reservoir Zoom Out", ToolGlyph::Minus, 'R'},
        {"tBtn3DWellZoomIn", "Well Zoom In", ToolGlyph::Plus, 'W'},
        {"tBtn3DWellZoomOut", "Well Zoom Out", ToolGlyph::Minus, 'W'},
        {"tBtn3DRotateUp", "Rotate Up", ToolGlyph::ArrowUp, 'R'},
        {"tBtn3DRotateDown", "Rotate Down", ToolGlyph::ArrowDown, 'R'},
        {"tBtn3DRotateZLeft", "Rotate Z Left", ToolGlyph::RotateLeft, 'Z'},
        {"tBtn3DRotateZRight", "Rotate Z right", ToolGlyph::RotateRight, 'Z'},
        {"tBtn3DRotateLeft", "Rotate Left", ToolGlyph::RotateLeft, '\0'},
        {"tBtn3DRotateRight", "Rotate Right", ToolGlyph::RotateRight, '\0'},
        {"tBtn3DPanUp", "Pan Up", ToolGlyph::ArrowUp, '\0'},
        {"tBtn3DPanDown", "Pan Down", ToolGlyph::ArrowDown, '\0'},
        {"tBtn3DPanLeft", "Pan Left", ToolGlyph::ArrowLeft, '\0'},
        {"tBtn3DPanRight", "Pan Right", ToolGlyph::ArrowRight, '\0'},
    };
    // The 3D actions are not stored in members. They can be reached only through the strip or by
    // their object names.
    for (const Step& step : steps)
        Tool(toolStrip2, step.name,
             step.tag != '\0' ? ToolIcon(step.glyph, QChar::fromLatin1(step.tag))
                              : ToolIcon(step.glyph),
             step.tip);
    auto* userMenu3D = new QToolButton(toolStrip2);
    userMenu3D->setObjectName("tBtnUserMenu3D");
    userMenu3D->setIcon(ToolIcon(ToolGlyph::Menu));
    userMenu3D->setToolTip("User Menu");
    userMenu3D->setMenu(objContextMenu);
    userMenu3D->setPopupMode(QToolButton::InstantPopup);
    toolStrip2->addWidget(userMenu3D);
    // The 3D strip starts hidden, and the plan view is the starting view.
    toolStrip2->setVisible(false);

    // Draw toolbar, left of the drawing panel.
    toolStrip3 = Strip(this, "toolStrip3", "Draw Toolbar", Qt::Vertical);
    // The vertical draw strip overrides Strip's 24-pixel icons with smaller ones.
    toolStrip3->setIconSize(QSize(20, 20));
    tBtnSelect = Tool(toolStrip3, "tBtnSelect", ToolIcon(ToolGlyph::Select), "Select");
    tBtnMove = Tool(toolStrip3, "tBtnMove", ToolIcon(ToolGlyph::Move), "Move");
    tBtnDraw = Tool(toolStrip3, "tBtnDraw", ToolIcon(ToolGlyph::Draw), "Draw");
    tBtnScale = Tool(toolStrip3, "tBtnScale", ToolIcon(ToolGlyph::Scale), "Scale Model");
    tBtnUndo = Tool(toolStrip3, "tBtnUndo", ToolIcon(ToolGlyph::Undo), "Undo");
    tBtnRedo = Tool(toolStrip3, "tBtnRedo", ToolIcon(ToolGlyph::Redo), "Redo");
    toolStrip3->addSeparator();
    tBtnZoom = Tool(toolStrip3, "tBtnZoom", ToolIcon(ToolGlyph::Zoom), "Zoom");
    tBtnPan = Tool(toolStrip3, "tBtnPan", ToolIcon(ToolGlyph::Pan), "Pan");
    tBtnZoomExtents =
        Tool(toolStrip3, "tBtnZoomExtents", ToolIcon(ToolGlyph::ZoomExtents), "ZoomExtents");
    // The five mouse-mode actions can be checked, and draw mode is checked at start.
    for (QAction* mode : {tBtnSelect, tBtnMove, tBtnDraw, tBtnZoom, tBtnPan})
        mode->setCheckable(true);
    tBtnDraw->setChecked(true);
}

void CFrmMain::BuildContextMenu()
{
    // The menu has submenus for display options and plain items for reservoir actions. Only the
    // colour, drawing-mode, pen and key items are checkable.
    objContextMenu = new QMenu(this);
    objContextMenu->setObjectName("objContextMenu");
    objContextMenu->setToolTipsVisible(true);

    QMenu* sketch = SubMenu(objContextMenu, "mnuSketchDisplay", "Sketch Display");
    mnuPlan = Item(sketch, "mnuPlan", "Plan");
    QMenu* solid = SubMenu(sketch, "mnuSolidElevation", "Solid Elevation");
    mnuTransparent = Item(solid, "mnuTransparent", "Transparent");
    mnuOpaque = Item(solid, "mnuOpaque", "Opaque");
    QMenu* wire = SubMenu(sketch, "mnuWireElevation", "Wire Elevation");
    mnuHiddenLinesRemoved = Item(wire, "mnuHiddenLinesRemoved", "Hidden Lines Removed");
    mnuHiddenLinesShown = Item(wire, "mnuHiddenLinesShown", "Hidden Lines Shown");

    QMenu* map = SubMenu(objContextMenu, "mnuMapDisplay", "Map Display");
    mnuMapShow = Item(map, "mnuMapShow", "Show");
    mnuMapNoShow = Item(map, "mnuMapNoShow", "No Show");

    QMenu* colours = SubMenu(objContextMenu, "mnuRegionColours", "Region Colours");
    mnuColoursOff = Item(colours, "mnuColoursOff", "Off", true);
    mnuColoursByIndex = Item(colours, "mnuColoursByIndex", "By Region Index", true);
    mnuColoursByMaterial = Item(colours, "mnuColoursByMaterial", "By Material Properties", true);

    QMenu* drawing = SubMenu(objContextMenu, "mnuDrawingMode", "Drawing Mode");
    mnuBlend = Item(drawing, "mnuBlend", "Blend", true);
    mnuOverwrite = Item(drawing, "mnuOverwrite", "Overwrite", true);

    QMenu* pen = SubMenu(objContextMenu, "mnuPenColour", "Pen Colour");
    mnuPenWhite = Item(pen, "mnuPenWhite", "White", true);
    mnuPenRed = Item(pen, "mnuPenRed", "Red", true);

    QMenu* scales = SubMenu(objContextMenu, "mnuGraphScales", "Graph Scales");
    mnuZoomExtents = Item(scales, "mnuZoomExtents", "Zoom Extents");

    QMenu* key = SubMenu(objContextMenu, "mnuKeyWindow", "Key Window");
    mnuKeyHide = Item(key, "mnuKeyHide", "Hide", true);
    mnuKeyShow = Item(key, "mnuKeyShow", "Show", true);

    mnuCloseReservoir = Item(objContextMenu, "mnuCloseReservoir", "Close Reservoir");
    mnuClearReservoir = Item(objContextMenu, "mnuClearReservoir", "Clear Reservoir");
    mnuBoundaryDialog = Item(objContextMenu, "mnuBoundaryDialog", "Boundary Dialog");
    mnuRemoveRegions = Item(objContextMenu, "mnuRemoveRegions", "Remove Regions");
    mnuInternalNoFlow = Item(objContextMenu, "mnuInternalNoFlow", "Internal No Flow Boundaries");
    mnuSaveTemplate = Item(objContextMenu, "mnuSaveTemplate", "Save Template File");
    mnuCancel = Item(objContextMenu, "mnuCancel", "Cancel");
}

void CFrmMain::ConnectControls()
{
    // The first connections cover the dialog buttons and the tab change.
    connect(btnOK, &QPushButton::clicked, this, &CFrmMain::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &CFrmMain::btnCancel_Click);
    connect(tbCtlVoronel, &QTabWidget::currentChanged, this,
            &CFrmMain::tbCtlVoronel_SelectedIndexChanged);
    // F1 opens the help of the current tab wherever the focus is in the
    // window, a text box or a spin box included.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // This shortcut belongs to the window, so F1 is caught whichever child control holds the
    // focus.
    connect(helpKey, &QShortcut::activated, this, &CFrmMain::ShowTopicHelp);

    // Model-check tab.
    connect(tvModelCheck, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { tvModelCheck_NodeMouseClick(node); });
    // The lambdas drop the column argument that the tree's click signals carry, leaving the
    // handlers only the item.
    connect(tvModelCheck, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { tvModelCheck_NodeMouseDoubleClick(node); });

    // Geometry tab.
    connect(numLayerView, &QSpinBox::valueChanged, this, &CFrmMain::numLayerView_ValueChanged);
    connect(chkSnap, &QCheckBox::toggled, this, &CFrmMain::chkSnap_CheckedChanged);
    connect(txtSnapGridSpacing, &QLineEdit::textChanged, this,
            &CFrmMain::txtSnapGridSpacing_TextChanged);
    connect(ckbLockScales, &QCheckBox::toggled, this, &CFrmMain::ckbLockScales_CheckedChanged);
    // Press, drag and release work together. Begin fixes the starting point, each value zooms and
    // repaints, and release snaps back to 50 with signals blocked. For example, dragging to 70
    // calls ZoomSliderX(70); release then sets 50 silently, with no zoom, so the next drag starts
    // from the middle again.
    connect(tbrZoomX, &QSlider::sliderPressed, this,
            [this] { objC2DCalculation->objView.BeginZoomSliderX(); });
    connect(tbrZoomX, &QSlider::valueChanged, this, [this](int value) {
        objC2DCalculation->objView.ZoomSliderX(value);
        Repaint();
    });
    connect(tbrZoomX, &QSlider::sliderReleased, this, [this] {
        const QSignalBlocker block(tbrZoomX);
        tbrZoomX->setValue(50);
    });
    // The Y slider follows the same press, drag and release steps as X.
    connect(tbrZoomY, &QSlider::sliderPressed, this,
            [this] { objC2DCalculation->objView.BeginZoomSliderY(); });
    connect(tbrZoomY, &QSlider::valueChanged, this, [this](int value) {
        objC2DCalculation->objView.ZoomSliderY(value);
        Repaint();
    });
    connect(tbrZoomY, &QSlider::sliderReleased, this, [this] {
        const QSignalBlocker block(tbrZoomY);
        tbrZoomY->setValue(50);
    });

    // Well tab.
    connect(rbOrientationVertical, &QRadioButton::toggled, this,
            &CFrmMain::rbOrientationVertical_CheckedChanged);
    connect(numDropCompletion, &QSpinBox::valueChanged, this,
            &CFrmMain::numDropCompletion_ValueChanged);

    // Material tab.
    connect(rdOil, &QRadioButton::toggled, this, [this](bool on) {
        // Each fluid button passes its own index: oil 0, gas 1, condensate 2. The guard stops the
        // button losing its check from calling FluidTypeChanged a second time.
        if (on)
            FluidTypeChanged(0);
    });
    connect(rdGas, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FluidTypeChanged(1);
    });
    connect(rdCondensate, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FluidTypeChanged(2);
    });
    connect(txtMECHSKINEDIT, &QLineEdit::textChanged, this, &CFrmMain::txtMECHSKINEDIT_TextChanged);
    connect(txtDAMAGERADEDIT, &QLineEdit::textChanged, this,
            &CFrmMain::txtDAMAGERADEDIT_TextChanged);
    // All four permeability edits share one handler. Each passes its own edit, a number, and the
    // REGIONAL_MATERIAL_PROPS member the text is written to.
    connect(txtPERMXEDIT, &QLineEdit::textChanged, this,
            [this] { PermeabilityTextChanged(txtPERMXEDIT, 7, &REGIONAL_MATERIAL_PROPS::dXPerm); });
    connect(txtPERMYEDIT, &QLineEdit::textChanged, this,
            [this] { PermeabilityTextChanged(txtPERMYEDIT, 7, &REGIONAL_MATERIAL_PROPS::dYPerm); });
    connect(txtPERMZEDIT, &QLineEdit::textChanged, this,
            [this] { PermeabilityTextChanged(txtPERMZEDIT, 7, &REGIONAL_MATERIAL_PROPS::dZPerm); });
    connect(txtPRINCIPALEDIT, &QLineEdit::textChanged, this, [this] {
        PermeabilityTextChanged(txtPRINCIPALEDIT, 22, &REGIONAL_MATERIAL_PROPS::dXPrincipalDir);
    });
    connect(chkREGIONACTIVE, &QCheckBox::toggled, this, &CFrmMain::chkREGIONACTIVE_CheckedChanged);
    connect(numLAYERSPIN, &QSpinBox::valueChanged, this, &CFrmMain::numLAYERSPIN_ValueChanged);
    connect(numREGIONSPIN, &QSpinBox::valueChanged, this, &CFrmMain::numREGIONSPIN_ValueChanged);
    connect(numREFLAYERSPIN, &QSpinBox::valueChanged, this,
            &CFrmMain::numREFLAYERSPIN_ValueChanged);
    connect(btnDefRefLayer, &QPushButton::clicked, this, &CFrmMain::btnDefRefLayer_Click);
    connect(checkBox3, &QCheckBox::toggled, this, &CFrmMain::checkBox3_CheckedChanged);
    connect(btnCut, &QPushButton::clicked, this, &CFrmMain::btnCut_Click);
    connect(btnPaste, &QPushButton::clicked, this, &CFrmMain::btnPaste_Click);
    connect(btnCopy, &QPushButton::clicked, this, &CFrmMain::btnCopy_Click);
    connect(btnPasteAllLayersInRegion, &QPushButton::clicked, this,
            &CFrmMain::btnPasteAllLayersInRegion_Click);
    connect(btnPASTEALLRES, &QPushButton::clicked, this, &CFrmMain::btnPASTEALLRES_Click);
    connect(btnCopyActivateToLayer, &QPushButton::clicked, this,
            &CFrmMain::btnCopyActivateToLayer_Click);
    connect(btnCopyToAllSublayers, &QPushButton::clicked, this,
            &CFrmMain::btnCopyToAllSublayers_Click);
    connect(btnPVT, &QPushButton::clicked, this, &CFrmMain::btnPVT_Click);
    connect(btnPseudoPressure, &QPushButton::clicked, this, &CFrmMain::btnPseudoPressure_Click);
    connect(btnRelPerm, &QPushButton::clicked, this, &CFrmMain::btnRelPerm_Click);

    // Run-mode tab.
    connect(chkHidden, &QCheckBox::toggled, this, &CFrmMain::chkHidden_CheckedChanged);
    connect(rbGbModeSingleRun, &QRadioButton::toggled, this,
            &CFrmMain::rbGbModeSingleRun_CheckedChanged);
    connect(rbGbModeBatch, &QRadioButton::toggled, this, &CFrmMain::rbGbModeBatch_CheckedChanged);
    connect(btnStartNewBatch, &QPushButton::clicked, this, &CFrmMain::btnStartNewBatch_Click);
    connect(btnExtendBatchSetup, &QPushButton::clicked, this, &CFrmMain::btnExtendBatchSetup_Click);
    connect(btnEndBatchSetup, &QPushButton::clicked, this, &CFrmMain::btnEndBatchSetup_Click);
    connect(txtBatchName, &QLineEdit::textChanged, this, &CFrmMain::txtBatchName_TextChanged);
    connect(btnSaveWtdFile, &QPushButton::clicked, this, &CFrmMain::btnSaveWtdFile_Click);

    // Toolbars.
    connect(tBtnClear, &QAction::triggered, this, &CFrmMain::tBtnClear_Click);
    // i is captured by value, so each shape action passes its own 1-based number.
    for (std::size_t i = 0; i < tBtnShapes.size(); ++i)
        connect(tBtnShapes[i], &QAction::triggered, this,
                [this, i] { StandardShapeButtonEvent(static_cast<int>(i) + 1); });
    connect(tBtnRadialRegion, &QAction::triggered, this, &CFrmMain::tBtnRadialRegion_Click);
    connect(tBtnNodeLayerConfig, &QAction::triggered, this, &CFrmMain::tBtnNodeLayerConfig_Click);
    // The Import Map action opens the image import handler.
    connect(tBtnImportMap, &QAction::triggered, this, &CFrmMain::tBtnImportImage_Click);
    connect(tBtnPrint, &QAction::triggered, this, &CFrmMain::tBtnPrint_Click);
    connect(tBtnImportTemplate, &QAction::triggered, this, &CFrmMain::ImportTemplate);
    connect(tBtnZoomExtents, &QAction::triggered, this, &CFrmMain::tBtnZoomExtents_Click);
    connect(tBtnSelect, &QAction::triggered, this, &CFrmMain::tBtnSelect_Click);
    connect(tBtnMove, &QAction::triggered, this, &CFrmMain::tBtnMove_Click);
    connect(tBtnDraw, &QAction::triggered, this, &CFrmMain::tBtnDraw_Click);
    connect(tBtnZoom, &QAction::triggered, this, &CFrmMain::tBtnZoom_Click);
    connect(tBtnPan, &QAction::triggered, this, &CFrmMain::tBtnPan_Click);
    // The Undo and Redo buttons call btnUndo_Click and bntRedo_Click. Ctrl+Z and Ctrl+Y call the
    // separate UndoKey and RedoKey.
    connect(tBtnUndo, &QAction::triggered, this, &CFrmMain::btnUndo_Click);
    connect(tBtnRedo, &QAction::triggered, this, &CFrmMain::bntRedo_Click);
    auto* undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(undoKey, &QShortcut::activated, this, &CFrmMain::UndoKey);
    auto* redoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this);
    connect(redoKey, &QShortcut::activated, this, &CFrmMain::RedoKey);
    connect(tBtnScale, &QAction::triggered, this, &CFrmMain::tBtnScale_Click);

    // Context menu.
    connect(objContextMenu, &QMenu::aboutToShow, this, &CFrmMain::InitialiseMenu);
    // The context menu refreshes its checks and enabled states before each showing, so these items
    // only change state, and the next opening reflects it.
    connect(mnuPlan, &QAction::triggered, this, [this] {
        SwitchTo2D();
        Repaint();
    });
    // Show marks the map both in use and visible. No Show only hides it, leaving bUsingMap set.
    connect(mnuMapShow, &QAction::triggered, this, [this] {
        RTData->bUsingMap = true;
        RTData->bShowMap = true;
        Repaint();
    });
    connect(mnuMapNoShow, &QAction::triggered, this, [this] {
        RTData->bShowMap = false;
        Repaint();
    });
    connect(mnuColoursOff, &QAction::triggered, this, &CFrmMain::RegionColoursOff);
    connect(mnuColoursByIndex, &QAction::triggered, this, &CFrmMain::RegionColoursByIndex);
    connect(mnuColoursByMaterial, &QAction::triggered, this, &CFrmMain::RegionColoursByMaterial);
    // Blend and Overwrite write a drawing mode (7 or 13) and an alpha (200 or 255). InitialiseMenu
    // treats every mode other than 7 as Overwrite.
    connect(mnuBlend, &QAction::triggered, this, [this] {
        RTData->iDrawingMode = 7;
        RTData->iAlphaBlending = 200;
        Repaint();
    });
    connect(mnuOverwrite, &QAction::triggered, this, [this] {
        RTData->iDrawingMode = 13;
        RTData->iAlphaBlending = 255;
        Repaint();
    });
    // Pen colours are 0xRRGGBB values and set no repaint. The menu shows Red checked for any value
    // other than white.
    connect(mnuPenWhite, &QAction::triggered, this, [this] { RTData->cPenColor = 0xFFFFFF; });
    connect(mnuPenRed, &QAction::triggered, this, [this] { RTData->cPenColor = 0xFF0000; });
    connect(mnuZoomExtents, &QAction::triggered, this,
            [this] { objC2DCalculation->objView.DoGraphScalesAuto(); });
    // Hide and Show set both key flags and redraw only the key window, not the plan.
    connect(mnuKeyHide, &QAction::triggered, this, [this] {
        objC2DCalculation->bShowRegionKey = false;
        objC2DCalculation->b2DRegionKeyState = false;
        objKeyWindow->DrawAnnotWnd();
    });
    connect(mnuKeyShow, &QAction::triggered, this, [this] {
        objC2DCalculation->bShowRegionKey = true;
        objC2DCalculation->b2DRegionKeyState = true;
        objKeyWindow->DrawAnnotWnd();
    });
    connect(mnuCloseReservoir, &QAction::triggered, this, &CFrmMain::CloseReservoir);
    connect(mnuClearReservoir, &QAction::triggered, this, &CFrmMain::tBtnClear_Click);
    connect(mnuRemoveRegions, &QAction::triggered, this, &CFrmMain::RemoveRegions);
    connect(mnuInternalNoFlow, &QAction::triggered, this, &CFrmMain::EditInternalNoFlowBoundaries);
    connect(mnuBoundaryDialog, &QAction::triggered, this, &CFrmMain::BoundaryDialog);
    connect(mnuSaveTemplate, &QAction::triggered, this, &CFrmMain::SaveTemplate);
    // Cancel only closes the menu.
    connect(mnuCancel, &QAction::triggered, objContextMenu, &QMenu::hide);
    // The 3D toolbar's buttons are connected last.
    Connect3DToolbar();
}

void CFrmMain::InitialiseMenu()
{
    // Every value here is read fresh each time the menu opens, so the menu always matches the
    // model as it is then.
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const CReservoirData& rt = *RTData;
    const C2DCalculation& engine = *objC2DCalculation;
    const bool closed = geometry.bDrawn;
    const bool elevation = rt.bElevation;
    const int nodes = engine.VNData->NodesInUse();
    const int regions = VNData->ReservoirAreal.iNumRegions;

    // The elevation views need a closed outline. Plan is offered only while an elevation is
    // showing.
    for (QAction* item : {mnuTransparent, mnuOpaque, mnuHiddenLinesRemoved, mnuHiddenLinesShown})
        item->setEnabled(closed);
    mnuPlan->setEnabled(elevation);

    // Both map items stay off unless a map was imported. Then only the opposite of the current
    // state is offered, and an elevation turns both off again. Example: a map imported and shown
    // in the plan enables No Show only.
    mnuMapShow->setEnabled(false);
    mnuMapNoShow->setEnabled(false);
    if (rt.bMapPorted) {
        mnuMapNoShow->setEnabled(rt.bShowMap);
        mnuMapShow->setEnabled(!rt.bShowMap);
    }
    if (elevation) {
        mnuMapShow->setEnabled(false);
        mnuMapNoShow->setEnabled(false);
    }

    mnuBoundaryDialog->setEnabled(closed);
    // Removing regions needs more than one region and no internal regions. The no-flow editor
    // needs only more than one region.
    mnuRemoveRegions->setEnabled(regions > 1 && !rt.bUsingInternalRegions);
    mnuInternalNoFlow->setEnabled(regions > 1);

    // Exactly one of the three colour items is checked, according to the two colour flags.
    mnuColoursOff->setChecked(!rt.bShowRegionColours);
    mnuColoursByIndex->setChecked(rt.bShowRegionColours && !rt.bShowColoursByMaterial);
    mnuColoursByMaterial->setChecked(rt.bShowRegionColours && rt.bShowColoursByMaterial);
    mnuKeyHide->setChecked(!engine.bShowRegionKey);
    mnuKeyShow->setChecked(engine.bShowRegionKey);
    mnuBlend->setChecked(rt.iDrawingMode == 7);
    mnuOverwrite->setChecked(rt.iDrawingMode != 7);
    mnuPenWhite->setChecked(rt.cPenColor == 0xFFFFFF);
    mnuPenRed->setChecked(rt.cPenColor != 0xFFFFFF);

    // Close needs an open outline of at least three nodes, the same test CloseReservoir makes.
    // Clear needs any node.
    mnuCloseReservoir->setEnabled(!closed && nodes > 2);
    mnuClearReservoir->setEnabled(nodes > 0);
    mnuSaveTemplate->setEnabled(objCFileManager->TemplateCanBeSaved());
}

void CFrmMain::RegionColoursOff()
{
    // Plain outlines and index colours show node IDs. Colouring by material hides them.
    RTData->bShowRegionColours = false;
    RTData->bShowColoursByMaterial = false;
    RTData->bShowNodeID = true;
    Repaint();
}

void CFrmMain::RegionColoursByIndex()
{
    RTData->bShowRegionColours = true;
    RTData->bShowColoursByMaterial = false;
    RTData->bShowNodeID = true;
    // Colours are assigned before the repaint, so the plan draws with the new ones.
    objC2DCalculation->objView.AssignColoursToRegionsByIndex();
    Repaint();
}

void CFrmMain::RegionColoursByMaterial()
{
    RTData->bShowRegionColours = true;
    RTData->bShowColoursByMaterial = true;
    RTData->bShowNodeID = false;
    objC2DCalculation->objView.AssignColoursToRegionsByMaterial();
    Repaint();
}

void CFrmMain::StandardShapeButtonEvent(int iShape)
{
    C2DCalculation& engine = *objC2DCalculation;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    // Shapes are only made on an empty model. Otherwise the call returns without even a repaint.
    if (geometry.iNumNodes != 0)
        return;
    // The shape number is set only around CreateStandardShape and reset to 0 afterwards, whether
    // or not a shape was made.
    geometry.iStandardShape = iShape;
    // A left press at (0, 0) on the drawing panel, in draw mode and in the
    // plan, draws the shape; nothing while an imported map awaits its
    // georeference.
    RTData->ptStart = IPOINT{0, 0};
    RTData->ptEnd = IPOINT{0, 0};
    const bool awaitingMap = RTData->MapAwaitsGeoreference();
    bool made = false;
    // All of these must hold: draw mode, the plan view, no map awaiting georeference, no closed
    // outline, and drawing allowed.
    if (engine.RTData->iMouseMode == vn::ui::kModeDraw && !RTData->bElevation && !awaitingMap &&
        !geometry.bDrawn && RTData->bDrawingAllowed) {
        engine.objView.PreparePaint();
        made = engine.CreateStandardShape();
        engine.RTData->bLineDrawn = false;
    }
    geometry.iStandardShape = 0;
    // Only a made shape is saved for undo, fitted to the view and shown in the node dialog.
    if (made) {
        engine.objUndo.SaveCurrentModel();
        engine.objView.ZoomExtents();
        vn::ui::UpdateNodeLayerDialog();
    }
    Repaint();
}

void CFrmMain::tBtnClear_Click()
{
    C2DCalculation& engine = *objC2DCalculation;
    // The model is cleared only when bHandleError returns true for code 104. Clearing also drops
    // the imported map and its coordinates, so a new model starts without them. The repaint runs
    // either way.
    if (bHandleError(104, RTData->resManager.Text("MESSAGE3"))) {
        SwitchTo2D();
        engine.ClearReservoir(true);
        engine.objUndo.SaveCurrentModel();
        RTData->bMapPorted = false;
        RTData->objMapBitmap.reset();
        RTData->bMapCoordsInit = false;
        m_drawingPanel->ClearMarker();
        vn::ui::UpdateNodeLayerDialog();
    }
    Repaint();
}

void CFrmMain::RemoveRegions()
{
    // Regions are not offered for deletion when RefusedForControlPoints says so. In that case
    // nothing is repainted.
    if (CFrmRegionDelete::RefusedForControlPoints(*objC2DCalculation))
        return;
    CFrmRegionDelete dialog(*objC2DCalculation, this);
    dialog.exec();
    Repaint();
}

void CFrmMain::OpenRadialRegionDialog()
{
    // Without a user the dialog could only be cancelled: nothing changes.
    if (vn::NonInteractive())
        return;
    CFrmRadialConfiguration dialog(*objC2DCalculation, this);
    dialog.exec();
    Repaint();
}

void CFrmMain::tBtnRadialRegion_Click()
{
    // Both radial and node-layer configuration are blocked while an imported map awaits its
    // georeference.
    if (RTData->MapAwaitsGeoreference())
        return;
    // A well with orientation 1 cannot take a radial region. Error 100 is reported instead of
    // opening the dialog.
    if (VNData->WellConfig.iOrientation == 1) {
        bHandleError(100, RTData->resManager.Text("ST_VORONEL_NORADCOMPOSITE_HOR"));
        return;
    }
    OpenRadialRegionDialog();
}

void CFrmMain::tBtnNodeLayerConfig_Click()
{
    if (RTData->MapAwaitsGeoreference())
        return;
    vn::ui::OpenNodeLayerDialog();
}

void CFrmMain::tBtnZoomExtents_Click()
{
    // Zoom Extents on the toolbar fits the whole model. The Graph Scales menu item calls
    // DoGraphScalesAuto instead.
    objC2DCalculation->objView.ZoomExtents();
    Repaint();
}

void CFrmMain::CloseReservoir()
{
    // A right press at (0, 0): an open outline of more than two nodes closes.
    C2DCalculation& engine = *objC2DCalculation;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    // The undo snapshot is taken after bDrawn is set, so undo returns to the closed outline. Fewer
    // than three nodes, or an outline already closed, changes nothing.
    if (!geometry.bDrawn && engine.VNData->NodesInUse() > 2) {
        geometry.bDrawn = true;
        engine.objUndo.SaveCurrentModel();
        engine.objView.ZoomExtents();
        m_drawingPanel->ClearMarker();
    }
    Repaint();
}

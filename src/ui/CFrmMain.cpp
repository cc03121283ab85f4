// The main window's life cycle: construction, load, OK, Cancel, closing and
// tab switching.
#include "ui/CFrmMain.h"

#include "engine/C2DCalculation.h"
#include "ui/PanelModes.h"
#include "ui/UnitConversionWidgets.h"

#include "base/MessageTable.h"
#include "base/Platform.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "session/AcceptCancel.h"
#include "session/LoadPageModel.h"
#include "ui/CFrmAnnonateWindow.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/DrawingPanel.h"
#include "ui/PanelValues.h"
#include "view3d/C3DCalculation.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <exception>

namespace {
// The window's designed size: a back panel that gives the drawing panel its
// base width.
constexpr int kDefaultWidth = 880;
constexpr int kDefaultHeight = 700;
} // namespace

CFrmMain::CFrmMain(RESERVOIR_COPY1* record, QWidget* parent) : QDialog(parent)
{
    setObjectName("CFrmMain");
    setWindowTitle("Voronel Data Preparation");
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setFont(QFont(QStringLiteral("Carlito"), 11));

    BuildControls();
    // The texts are localised as soon as the controls exist, so that the
    // window speaks the user's language before it is shown.
    LocaliseTexts();
    m_iCurrentHelpid = HelpTopicOfTab(tbCtlVoronel->currentIndex());

    ConstructModel(record, m_drawingPanel);
    objKeyWindow = new CFrmAnnonateWindow(*objC2DCalculation, m_drawingPanel);
    objCFrmNodeLayerConfig = new CFrmNodeLayerConfig(
        *objC2DCalculation,
        [this] {
            SetUpViewLayer();
            Repaint();
        },
        this);
    m_fInitZFactor = RTData->fInitZFactor;
    bMaterialPropertiesChanged = false;
    bWellConfigurationChanged = false;

    ConnectControls();
    resize(kDefaultWidth, kDefaultHeight);
    CFrmMain_Resize();
    m_iFormClosing = 0;
}

CFrmMain::~CFrmMain()
{
    // The engine outlives the window: it must not keep the panel.
    if (objC2DCalculation && objC2DCalculation->m_pPanel == m_drawingPanel)
        objC2DCalculation->SetDrawingPanel(nullptr);
}

int CFrmMain::ShowDialog()
{
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CFrmMain::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_bLoaded)
        CFrmMain_Load();
}

void CFrmMain::CFrmMain_Load()
{
    m_bLoaded = true;
    // 1. The window's font; every control inherits it.
    setFont(QFont(QStringLiteral("Carlito"), 11));

    // 2. The texts of the culture are in place since the construction.

    // 3. The snap spacing, written by the window itself.
    bTextChanged = true;
    txtSnapGridSpacing->setText("10");
    bTextChanged = false;

    // 4. Both read-out labels take the length unit.
    vn::DisplayParameterValue(vn::kTitleLength, txtX, lblXYUnit, 0.0);
    vn::DisplayParameterValue(vn::kTitleLength, txtX, lblXYUnitY, 0.0);
    vn::DisplayParameterValue(vn::kTitleLength, txtSnapGridSpacing, lblSnapUnit,
                              objC2DCalculation->objView.dSnapGridSpacing);
    txtX->clear();

    // 5. The runs in the batch.
    txtBatchRuns->setText(QString::fromStdString(RTData->resManager.Text("ST_VORONEL_GEN_23") +
                                                 std::to_string(RTData->iBatchNum)));

    // 6. The map system, the reservoir, the scales and the page's settings.
    vn::LoadPageModel();
    C2DCalculation& engine = *objC2DCalculation;
    SaveRestoreBatchSetting(2);

    // 7.
    SetUpViewLayer();
    chkHidden->setChecked(RTData->bHiddenMode);

    // 8. A new grid spacing and locked 1:1 scales.
    engine.objView.NeedNewGridSpacing = true;
    ckbLockScales->setChecked(true);
    engine.objView.bLockXYScales = true;
    engine.objView.YX_ratio = 1.0;
    CFrmMain_Resize();
    // 9. The view follows the loaded model; the mode shows its button,
    // cursor and hint.
    Repaint();
    SetCheckCursorHint();
}

void CFrmMain::LocaliseTexts()
{
    // Outside "en-US" the designed texts give way to the culture's.
    if (!CultureNeedsLocalisation())
        return;
    vn::LoadResourceString(this, "CFrmMain");
    // A toolbar shows its items' tool-tips; the overflow menu of a toolbar
    // too narrow for its items shows their texts, localised from the same
    // entry.
    for (QToolBar* strip : {toolStrip1, toolStrip2, toolStrip3})
        for (QAction* item : strip->actions()) {
            LoadResourceString(item, 1, "CFrmMain");
            LoadResourceString(item, 2, "CFrmMain");
        }
    for (QAction* item : objContextMenu->actions()) {
        LoadResourceString(item, 2, "CFrmMain");
        QMenu* sub = item->menu();
        if (sub == nullptr)
            continue;
        const int type = sub->objectName() == "mnuSketchDisplay" ? 3 : 6;
        for (QAction* subItem : sub->actions()) {
            LoadResourceString(subItem, type, "CFrmMain");
            if (QMenu* leaves = subItem->menu()) {
                const int leafType = leaves->objectName() == "mnuSolidElevation" ? 4 : 5;
                for (QAction* leaf : leaves->actions())
                    LoadResourceString(leaf, leafType, "CFrmMain");
            }
        }
    }
}

void CFrmMain::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    CFrmMain_Resize();
}

bool CFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == ResBackPanel)
        CFrmMain_Resize();
    if (watched == m_drawingPanel && ReservoirPanelEvent(event))
        return true;
    if (event->type() == QEvent::KeyPress && watched == tvModelCheck &&
        ModelCheckKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void CFrmMain::SetUpViewLayer()
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    CReservoirData& rt = *RTData;
    const QSignalBlocker block(numLayerView);
    if (geometry.iNumNodes > 0) {
        const int maximum = VNData->SubLayersInUse();
        numLayerView->setRange(1, maximum);
        numLayerView->setEnabled(maximum != 1);
        if (rt.iCurrentSubLayer < 0)
            rt.iCurrentSubLayer = 0;
        numLayerView->setValue(rt.iCurrentSubLayer + 1);
    } else {
        numLayerView->setRange(1, 1);
        numLayerView->setValue(1);
    }
    // A model without sub-layers keeps sub-layer 0 rather than -1.
    if (geometry.iNumSubLayers > 0 && rt.iCurrentSubLayer >= geometry.iNumSubLayers) {
        rt.iCurrentSubLayer = geometry.iNumSubLayers - 1;
        Repaint();
    }
}

void CFrmMain::numLayerView_ValueChanged(int value)
{
    if (value - 1 != RTData->iCurrentSubLayer) {
        RTData->iCurrentSubLayer = value - 1;
        Repaint();
    }
}

void CFrmMain::chkSnap_CheckedChanged(bool checked)
{
    objC2DCalculation->objView.bSnapToGrid = checked;
    if (checked)
        txtSnapGridSpacing_TextChanged();
    Repaint();
}

void CFrmMain::txtSnapGridSpacing_TextChanged()
{
    C2DCalculation& engine = *objC2DCalculation;
    // A text that gives no value is marked and leaves the spacing in force.
    const std::optional<double> spacing = vn::ui::TypedValue(txtSnapGridSpacing, vn::kTitleLength);
    if (!spacing)
        return;
    if (*spacing > 0.0) {
        engine.objView.dSnapGridSpacing = *spacing;
    } else {
        // A zero or negative spacing is refused: the box gets the spacing
        // in force back.
        const bool wasWriting = bTextChanged;
        bTextChanged = true;
        txtSnapGridSpacing->setText(QString::fromStdString(CUnitConversion::DisplayStringValue(
            vn::kTitleLength, engine.objView.dSnapGridSpacing)));
        bTextChanged = wasWriting;
    }
    if (!bTextChanged)
        Repaint();
}

void CFrmMain::ckbLockScales_CheckedChanged(bool checked)
{
    C2DCalculation& engine = *objC2DCalculation;
    engine.objView.SetLockXYScales(checked);
    for (QWidget* w :
         std::initializer_list<QWidget*>{tbrZoomY, lblZoomYMinus, lblZoomYPlus, lblScaleY})
        w->setVisible(!checked);
    if (checked)
        engine.objView.YX_ratio = 1.0;
    Repaint();
}

void CFrmMain::SaveRestoreBatchSetting(int iMode)
{
    // Mode 2: batch mode off and no batch name.
    if (iMode != 2)
        return;
    RTData->bBatchMode = false;
    txtBatchName->clear();
}

void CFrmMain::Repaint()
{
    EnableUndoButtons();
    if (objC2DCalculation && objC2DCalculation->m_pPanel == m_drawingPanel)
        objC2DCalculation->objView.DoPaint();
    else if (m_drawingPanel != nullptr)
        m_drawingPanel->Refresh();
}

void CFrmMain::tbCtlVoronel_SelectedIndexChanged(int index)
{
    try {
        SwitchTo2D();
        if (m_iLastSelectedTab == vn::ui::kWellTab)
            GetWellParameters();
        else if (m_iLastSelectedTab == vn::ui::kMaterialTab)
            GetMaterialParameters();

        m_iCurrentHelpid = HelpTopicOfTab(index);
        switch (index) {
        case vn::ui::kGeometryTab:
            objC2DCalculation->objView.AssignRegionColours();
            SetUpViewLayer();
            CFrmMain_Resize();
            break;
        case vn::ui::kWellTab:
            DisplayWellParameters();
            break;
        case vn::ui::kMaterialTab:
            SetUpMaterialSpinners();
            DisplayMaterialParameters();
            UpdateRateSkinBox();
            break;
        case vn::ui::kModelCheckTab:
            DisplayModelCheck();
            break;
        default:
            break;
        }
        m_iLastSelectedTab = index;
    } catch (const std::exception&) {
        vn::Platform().ShowMessage("An Error occured while performing the task", "",
                                   vn::MessageButtons::OK, vn::MessageIcon::None);
    }
}

void CFrmMain::SetUpMaterialSpinners()
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    CReservoirData& rt = *RTData;
    C2DCalculation& engine = *objC2DCalculation;
    const QSignalBlocker blockLayer(numLAYERSPIN);
    const QSignalBlocker blockRegion(numREGIONSPIN);
    const QSignalBlocker blockReference(numREFLAYERSPIN);
    if (geometry.iNumNodes > 0 && geometry.iNumSubLayers > 0) {
        const int layers = VNData->SubLayersInUse();
        numLAYERSPIN->setRange(1, layers);
        numLAYERSPIN->setEnabled(layers != 1);
        const int columns = VNData->MaterialColumnsInUse();
        numREGIONSPIN->setRange(1, columns);
        numREGIONSPIN->setEnabled(columns != 1);
        numREFLAYERSPIN->setRange(1, layers);
        if (rt.iCurrentSubLayer < 0)
            rt.iCurrentSubLayer = 0;
        if (rt.iCurrentRegion < 0)
            rt.iCurrentRegion = 0;
        engine.objWell.ValidateReferenceLayer();
        numLAYERSPIN->setValue(rt.iCurrentSubLayer + 1);
        numREGIONSPIN->setValue(rt.iCurrentRegion + 1);
        numREFLAYERSPIN->setValue(engine.objWell.bReferenceLayerSetByUser
                                      ? engine.objWell.iProductionLayer
                                      : engine.objWell.GetReferenceLayer());
    } else {
        for (QSpinBox* spin : {numLAYERSPIN, numREGIONSPIN, numREFLAYERSPIN}) {
            spin->setRange(1, 1);
            spin->setValue(1);
        }
        numLAYERSPIN->setEnabled(false);
        numREGIONSPIN->setEnabled(false);
    }
}

void CFrmMain::btnOK_Click()
{
    // 1. The panels into the model.
    GetWellParameters();
    GetMaterialParameters();
    objC2DCalculation->objView.ResetGraph();
    // 2, 3 and 5: files, marks and the host record. A file that could not be
    // written has shown its error; the window stays open.
    if (!vn::AcceptModel())
        return;
    // 4.
    if (RTData->bSettingUpBatch)
        AddRunToBatch();
    RTData->bTimerOn = false;
    m_iFormClosing = 1;
    // 6. The window closes unless a batch is being set up.
    if (RTData->bSettingUpBatch)
        return;
    objKeyWindow->bMainFormClosed = true;
    accept();
    // Closing after OK.
    SaveRestoreBatchSetting(2);
    vn::FinishAccept();
}

bool CFrmMain::SaveChanges()
{
    GetWellParameters();
    GetMaterialParameters();
    objC2DCalculation->objView.ResetGraph();
    if (!vn::AcceptModel())
        return false;
    if (RTData->bSettingUpBatch)
        AddRunToBatch();
    RTData->bTimerOn = false;
    return true;
}

void CFrmMain::btnCancel_Click()
{
    reject();
}

void CFrmMain::reject()
{
    // Escape acts as Cancel, but not while Cancel is disabled (batch set-up).
    if (!btnCancel->isEnabled())
        return;
    SaveRestoreBatchSetting(2);
    if (objC3DCalculation != nullptr)
        objC3DCalculation->CsGLDelete();
    vn::CancelModel();
    m_iFormClosing = 2;
    objKeyWindow->bMainFormClosed = true;
    QDialog::reject();
}

void CFrmMain::closeEvent(QCloseEvent* event)
{
    if (m_iFormClosing == 0) {
        SwitchTo2D();
        const vn::MessageAnswer answer = vn::Platform().ShowMessage(
            RTData->resManager.Text("MESSAGE10"), RTData->resManager.Text("ST_GENERAL_STRING2"),
            vn::MessageButtons::YesNo, vn::MessageIcon::Question);
        // A save whose files could not be written keeps the window open:
        // the error has been shown and nothing is lost.
        if (answer == vn::MessageAnswer::Yes && !SaveChanges()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    objKeyWindow->bMainFormClosed = true;
    // The close box is neither OK nor Cancel: the window just ends.
    if (isVisible())
        QDialog::done(QDialog::Rejected);
}

QImage CFrmMain::RenderToImage(int tab)
{
    if (!isVisible())
        show();
    if (tab >= 0 && tab < tbCtlVoronel->count())
        tbCtlVoronel->setCurrentIndex(tab);
    QApplication::processEvents();
    CFrmMain_Resize();
    QApplication::processEvents();
    return grab().toImage();
}

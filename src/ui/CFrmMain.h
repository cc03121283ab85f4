#pragma once

#include "session/ModuleState.h"

#include "editing/CModelCheck.h"

#include "base/StringTables.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <string>
#include <string_view>

class C3DCalculation;
class CDrawingPanel;
class CFrmAnnonateWindow;
class CFrmNodeLayerConfig;
class CFrmMapCoordinates;
class CFrmModelScale;
class CFrmReviewMsgBox;
class QAction;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWheelEvent;
class QPlainTextEdit;

// The module's main window, shown modally by the host. It inherits the
// process-wide model and the host's values as statics. Its parts live in
// several files: the controls and their layout (FrmMainLayout.cpp), the life
// cycle (CFrmMain.cpp), the well panel, the material panel and its commands,
// the toolbars and the context menu, printing and help.
class CFrmMain final : public QDialog, public CFrmMainStatics {
    Q_OBJECT
  public:
    // Builds the window and, on first use, the model; the host record is kept
    // by reference (by the first construction).
    explicit CFrmMain(RESERVOIR_COPY1* record, QWidget* parent = nullptr);
    ~CFrmMain() override;

    // Runs the window modally: 1 after OK, 2 after Cancel or close.
    int ShowDialog();

    CDrawingPanel* DrawingPanel() const { return m_drawingPanel; }
    // The region key over the drawing panel.
    CFrmAnnonateWindow* KeyWindow() const { return objKeyWindow; }

    // Localises one tool-bar or menu item from the string table
    // `strBaseName` (key: the item's name + ".Text"). Type 1 replaces the
    // item's tooltip, when it has one; types 2 to 6 (menu items and the items
    // of its submenus) replace its text, when it is not empty.
    static void LoadResourceString(QAction* Control, int iCtrlType, std::string_view strBaseName,
                                   vn::StringTableSource objAssembly = nullptr);

    // --- Panels: values between the boxes and the model -----------------------
    void GetWellParameters();
    void DisplayWellParameters();
    void GetMaterialParameters();
    void DisplayMaterialParameters();
    void SetMaterialParametersColours(const REGIONAL_MATERIAL_PROPS& pMaterial, int iLayer);
    void DisplayWellboreDamageTextboxes();
    void EnableMaterialParametersTextboxes();
    void DisableMaterialParametersTextboxes();
    void ToggleWellBoreOpenIntervalTextBox(int iCompletions);
    // Marks the well tab's entries whose checks fail, errors and warnings in
    // their own colours.
    void MarkWellEntries();
    void SetUpViewLayer();
    // The context menu's enabling and check marks.
    void InitialiseMenu();
    // Opens the help window modally on a file or address; without a user
    // (VNNUMDATAPREP_NONINTERACTIVE=1) writes "Help: <path>" to standard error
    // instead.
    void ShowHelp(const std::string& strHelpPath);
    // The page of a help topic (415 geometry, 416 well, 417 materials, 418
    // run mode) in the help folder under the host's run-time folder.
    std::string HelpTopicPath(int iTopic) const;
    // The help topic of a tab; the model check, which has no page of its
    // own, opens the geometry page.
    static int HelpTopicOfTab(int tab);
    // Opens the help of the current tab (the F1 key, wherever the focus is).
    void ShowTopicHelp();
    // Prints through the system print dialog; PrintTo draws the pages onto
    // a printer the caller has set up (false when nothing could be drawn).
    void tBtnPrint_Click();
    bool PrintTo(QPrinter& printer);
    // The plan as the printout shows it: the whole frame on a white
    // background with the region key over it when the key is shown.
    QImage PrintImage();
    // Loads the window if it has not been shown, selects a tab and renders
    // the whole window into an image of its current size.
    QImage RenderToImage(int tab);
    // --- Model check (FrmMainModelCheck.cpp) ---------------------------------
    // Runs every check and shows the tree; true when the model is valid.
    bool DisplayModelCheck();
    // The host's check before the simulator runs: the tree's verdict in the
    // valid mark (a failing model brings the "Model Check" tab forward), then
    // the simulator input and settings files are written whatever it is. A
    // file that cannot be written clears the mark and gives false.
    bool CheckAllParameters();
    // The tree last shown.
    const ModelCheckTree& LastModelCheck() const { return m_modelCheck; }

    // The save path of closing with the close box: the steps of OK without
    // closing. False when a file could not be written.
    bool SaveChanges();
    // Loads the window if it has not been shown, replays an editing script
    // on its model and, when every line applied, saves the page as OK does.
    // Returns 0 saved, 1 refused or not saved, 2 malformed, with a report.
    int RunEditScript(const std::string& script, std::string& report);
    // Templates (FrmMainTemplates.cpp). The menu's save asks for the file;
    // the import asks before a drawn model is replaced, then offers the two
    // template dialogs, and gives everything back when the user cancels.
    void SaveTemplate();
    void ImportTemplate();
    // Without a user: writes the model as the template `path` (true when
    // written), or reads the template `path` into the model as the import
    // does and saves the page as OK does (0 saved, 1 not read or not saved,
    // with a report).
    bool SaveTemplateTo(const std::string& path);
    int ImportTemplateFrom(const std::string& path, std::string& report);

    // --- 3D view (FrmMain3DView.cpp) ----------------------------------------
    // The "3D" button: into the 3D view (refused while a sub-layer has no
    // thickness) or back to the plan ("2D").
    void btn3D_Click();
    // The display menu's choice: 4 transparent, 3 opaque, 2 wire frame.
    // Rebuilds the 3D view, or switches to it from the plan.
    void Set3DViewType(int type);
    // The keys F5 to F9 (their number) while the 3D view is shown; false
    // when the key does nothing here.
    bool Handle3DKey(int functionKeyNumber);
    // The 3D view's frame, for printing; null without the view.
    QImage Dump3DScreen();
    // Loads the window if it has not been shown and renders the 3D view of
    // its model off screen in display type `type`; null when a sub-layer has
    // no thickness (its message shown) or no OpenGL context can be made.
    QImage Render3DToImage(int type, bool hiddenLines, int width, int height);
    C3DCalculation* View3D() const { return objC3DCalculation; }

    int iCurrentHelpid() const { return m_iCurrentHelpid; }
    int iFormClosing() const { return m_iFormClosing; }
    int iLastSelectedTab() const { return m_iLastSelectedTab; }

    // --- Map backdrop (FrmMainMap.cpp) ------------------------------------------
    // The map calibration gesture: a left double click at a panel pixel while
    // an imported map awaits its georeference. The coordinates dialog takes
    // the point; after the second one the view shows the georeferenced map.
    void MapCalibrationDoubleClick(int x, int y);
    // Asks for an image file and makes it the map awaiting its georeference.
    // A file that cannot be read is reported and leaves the map as it was.
    void ImportMapImage();
    // The import button: the map options with a map loaded, else an import.
    void tBtnImportImage_Click();
    // A new hint box on how to georeference, at the window's centre offset by
    // 30 pixels; the previous one closes.
    void OpenCFrmReviewMsgBox();
    void CloseCFrmReviewMsgBox();
    // The coordinates dialog of the gesture (made at the first double click
    // after an import) and the hint box while it is open; null otherwise.
    CFrmMapCoordinates* MapCoordinatesDialog() const { return m_frmMapCoordinates; }
    CFrmReviewMsgBox* ReviewMsgBox() const;

  protected:
    // Cancel and Escape.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // --- Building (FrmMainLayout.cpp, FrmMainToolbars.cpp) --------------------
    void BuildControls();
    QWidget* BuildGeometryTab();
    QWidget* BuildWellTab();
    QWidget* BuildMaterialTab();
    QWidget* BuildRunModeTab();
    QWidget* BuildModelCheckTab();
    void BuildToolbars();
    void BuildContextMenu();
    void ConnectControls();
    QLineEdit* NumberBox(const char* name);
    // Places the drawing panel and the controls around it in the back panel.
    void CFrmMain_Resize();

    // --- Life cycle (CFrmMain.cpp) -------------------------------------------
    void CFrmMain_Load();
    void LocaliseTexts();
    void btnOK_Click();
    void btnCancel_Click();
    void tbCtlVoronel_SelectedIndexChanged(int index);
    void SetUpMaterialSpinners();
    void SaveRestoreBatchSetting(int iMode);
    // Leaves the elevation view when it is shown.
    void SwitchTo2D();
    void TurnOn3DView();
    void TurnOff3DView();
    void Switch2DControls();
    void Toggle2DControls();
    void Connect3DToolbar();
    // The geometry check's missing thickness, with its message.
    bool MissingThickness();
    void Repaint();

    // --- Geometry tab --------------------------------------------------------
    void numLayerView_ValueChanged(int value);
    void chkSnap_CheckedChanged(bool checked);
    void txtSnapGridSpacing_TextChanged();
    void ckbLockScales_CheckedChanged(bool checked);

    // --- Well tab (FrmMainWellPanel.cpp) ----------------------------------------
    void rbOrientationVertical_CheckedChanged();
    void numDropCompletion_ValueChanged(int value);

    // --- Material tab (FrmMainMaterialPanel.cpp) --------------------------------
    void FluidTypeChanged(int iFluidType);
    void txtMECHSKINEDIT_TextChanged();
    void txtDAMAGERADEDIT_TextChanged();
    // kx, ky, kz (title 7) and the principal X-axis direction (title 22).
    void PermeabilityTextChanged(QLineEdit* box, int iTitle,
                                 double REGIONAL_MATERIAL_PROPS::*field);
    void chkREGIONACTIVE_CheckedChanged();
    void numLAYERSPIN_ValueChanged(int value);
    void numREGIONSPIN_ValueChanged(int value);
    void numREFLAYERSPIN_ValueChanged(int value);
    void btnDefRefLayer_Click();
    void checkBox3_CheckedChanged(bool checked);
    void chkHidden_CheckedChanged(bool checked);

    // --- Run mode and batch set-up (FrmMainRunMode.cpp) -------------------------
    void rbGbModeSingleRun_CheckedChanged(bool checked);
    void rbGbModeBatch_CheckedChanged(bool checked);
    void btnStartNewBatch_Click();
    void btnExtendBatchSetup_Click();
    void btnEndBatchSetup_Click();
    void txtBatchName_TextChanged(const QString& text);
    void btnSaveWtdFile_Click();
    // The batch step of OK and of saving on close: adds a run and shows the
    // count.
    void AddRunToBatch();
    // OK reads "Add to Batch" and Cancel is off while a set-up is running.
    void ShowBatchSetup(bool settingUp);
    void UpdateRateSkinBox();
    // The well's material column for the damage group.
    int WellRegionForDamage() const;

    // --- Material commands (FrmMainMaterialCommands.cpp) ------------------------
    void btnCut_Click();
    void btnPaste_Click();
    void btnCopy_Click();
    void btnPasteAllLayersInRegion_Click();
    void btnPASTEALLRES_Click();
    void btnCopyActivateToLayer_Click();
    void btnCopyToAllSublayers_Click();
    void btnPVT_Click();
    void btnPseudoPressure_Click();
    void btnRelPerm_Click();

    // --- Model-check tree (FrmMainModelCheck.cpp) ------------------------------
    // A click shows the item's explanation and remembers the item; a double
    // click, or Enter on the remembered item, leads from a failed leaf to
    // where it is mended.
    void tvModelCheck_NodeMouseClick(QTreeWidgetItem* node);
    void tvModelCheck_NodeMouseDoubleClick(QTreeWidgetItem* node);
    void tvModelCheck_NodeDblClk_OR_Enter(QTreeWidgetItem* node);
    // True for a group (an item with children), which leads nowhere.
    static bool bNotCheckNode(const QTreeWidgetItem* node);
    // True for an item without the cross.
    static bool bNoErrorAtCheckNode(const QTreeWidgetItem* node);
    // A leaf of the material branch makes its sub-layer and region current.
    void SelectMaterialOfCheckNode(QTreeWidgetItem* node);
    // Enter in the tree; true when the key was taken.
    bool ModelCheckKey(QKeyEvent* event);

    // --- Toolbars and menu (FrmMainToolbars.cpp) -------------------------------
    void StandardShapeButtonEvent(int iShape);
    void tBtnClear_Click();
    void tBtnRadialRegion_Click();
    // Shows the node and layer window, unless an imported map awaits its
    // georeference.
    void tBtnNodeLayerConfig_Click();
    void tBtnZoomExtents_Click();
    // Opens the model scale dialog (made on first use) modally on the model's
    // current values (FrmMainScale.cpp).
    void tBtnScale_Click();
    void RegionColoursOff();
    void RegionColoursByIndex();
    void RegionColoursByMaterial();
    void CloseReservoir();
    // "Remove Regions": the region delete dialog for the current line, unless
    // a line has control points.
    void RemoveRegions();
    // The radial region dialog, modal; the plan is repainted afterwards.
    void OpenRadialRegionDialog();
    // "Internal No Flow Boundaries": the no-flow dialog on a snapshot of the
    // model's shape; OK saves an undo state, anything else puts the snapshot
    // back.
    void EditInternalNoFlowBoundaries();
    // "Boundary Dialog": the boundary conditions dialog, then the node and
    // layer window and the panel are refreshed.
    void BoundaryDialog();

    // --- Drawing panel: modes, pointer gestures and keys ---------------------
    // (FrmMainModes.cpp, FrmMainMouse.cpp, FrmMainPointerMove.cpp,
    // FrmMainPointerTips.cpp, FrmMainKeys.cpp)
    // The mode buttons: Select and Move set their mode, Draw, Zoom and Pan
    // toggle theirs with Select; each clears the selection.
    void tBtnSelect_Click();
    void tBtnMove_Click();
    void tBtnDraw_Click();
    void tBtnZoom_Click();
    void tBtnPan_Click();
    void SetMouseMode(int iMode);
    // The mode's button checked, its cursor and its hint.
    void SetCheckCursorHint();
    // The cursor alone: the mode's, or the pan or zoom cursor of a drag.
    void SetCursor();
    void SetHint(const std::string& strHint);
    std::string ModeHint() const;
    // The panel's pointer and key events; true when taken.
    bool ReservoirPanelEvent(QEvent* event);
    void ReservoirPanel_MouseDown(const QMouseEvent& event);
    void ReservoirPanel_RightMouseDown(IPOINT pt, Qt::KeyboardModifiers modifiers);
    void ReservoirPanel_LeftMouseDown(IPOINT pt, Qt::KeyboardModifiers modifiers);
    void ReservoirPanel_MouseMove(const QMouseEvent& event);
    void ReservoirPanel_MouseUp(const QMouseEvent& event);
    void ReservoirPanel_LeftMouseUp();
    void ReservoirPanel_MouseDoubleClick(const QMouseEvent& event);
    void ReservoirPanel_RightMouseDoubleClick(IPOINT pt);
    void ReservoirPanel_LeftMouseDoubleClick(IPOINT pt);
    void ReservoirPanel_MouseWheel(const QWheelEvent& event);
    void StartPan(IPOINT pt);
    // The press of each mode and the left double click of select mode.
    void DoDraw();
    void DoSelectObject(Qt::KeyboardModifiers modifiers);
    void DoMoveObject(Qt::KeyboardModifiers modifiers);
    void EditObject();
    // The release that ends a drawn segment or line.
    void EndDrawing();
    // Takes the last outline node out of the model (Backspace, and the node
    // a release made on the first node).
    void DropLastOutlineNode();
    // The steps of a pointer move.
    void ProcessShift_MouseMove(Qt::KeyboardModifiers modifiers);
    void ProcessDrawTooltip_MouseMove(IPOINT pt);
    void ProcessDrawingLine_MouseMove(IPOINT pt);
    void CheckDrawAndPan(IPOINT pt);
    void PanDrawBy(int iDX, int iDY, IPOINT pt);
    void ProcessMoveTooltip_MouseMove(IPOINT pt, Qt::KeyboardModifiers modifiers);
    void ProcessMovingObject_MouseMove(IPOINT pt);
    void ProcessSelectTooltip_MouseMove(IPOINT pt);
    void ProcessZooming_MouseMove(IPOINT pt);
    void ProcessPanning_MouseMove(IPOINT pt);
    void OutputCoordinates_MouseMove(IPOINT pt);
    // The moved object's reference point and distance, while something moves.
    std::string MovingTooltip() const;
    // A region's number as the user sees it.
    int RegionNumber(int iRegion) const;
    // The keys of the geometry tab; true when the key was taken.
    bool tbCtlVoronel_KeyDown(const QKeyEvent& event);
    void BackspaceKey();
    void EnterKey();
    void DeleteKey();

    // --- Undo and redo (FrmMainUndo.cpp) -----------------------------------------
    // Step back or forward through the undo ring and show the result.
    void btnUndo_Click();
    void bntRedo_Click();
    // The keys Ctrl+Z and Ctrl+Y, which act only on the geometry tab.
    void UndoKey();
    void RedoKey();
    // Undo and Redo are enabled while they would step.
    void EnableUndoButtons();

    // --- Controls ----------------------------------------------------------
    CFrmMapCoordinates* m_frmMapCoordinates = nullptr;
    QPointer<CFrmReviewMsgBox> m_frmReviewMsgBox;
    CDrawingPanel* m_drawingPanel = nullptr;
    CFrmModelScale* m_frmModelScale = nullptr;
    CFrmAnnonateWindow* objKeyWindow = nullptr;
    // The node and layer window, made with the window and kept while it lives.
    CFrmNodeLayerConfig* objCFrmNodeLayerConfig = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSaveWtdFile = nullptr;
    QTabWidget* tbCtlVoronel = nullptr;

    // Geometry tab
    QToolBar* toolStrip1 = nullptr;
    QToolBar* toolStrip2 = nullptr;
    QToolBar* toolStrip3 = nullptr;
    QWidget* ResBackPanel = nullptr;
    QWidget* MouseXYPanel = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLabel* lblXYUnit = nullptr;
    QLabel* lblXYUnitY = nullptr;
    QSlider* tbrZoomX = nullptr;
    QLabel* lblZoomXMinus = nullptr;
    QLabel* lblZoomXPlus = nullptr;
    QLabel* lblZoom = nullptr;
    QSlider* tbrZoomY = nullptr;
    QLabel* lblZoomYMinus = nullptr;
    QLabel* lblZoomYPlus = nullptr;
    QLabel* lblScaleY = nullptr;
    QCheckBox* ckbLockScales = nullptr;
    QCheckBox* chkSnap = nullptr;
    QLineEdit* txtSnapGridSpacing = nullptr;
    QLabel* lblSnapUnit = nullptr;
    QLabel* lblSubLayer = nullptr;
    QSpinBox* numLayerView = nullptr;
    QPushButton* btn3D = nullptr;
    C3DCalculation* objC3DCalculation = nullptr;
    QLabel* lblNorth = nullptr;
    QLabel* lblEast = nullptr;
    QLabel* lblHints = nullptr;

    // Toolbar items
    QAction* tBtnClear = nullptr;
    std::array<QAction*, 5> tBtnShapes{};
    QAction* tBtnImportTemplate = nullptr;
    QAction* tBtnImportMap = nullptr;
    QAction* tBtnRadialRegion = nullptr;
    QAction* tBtnNodeLayerConfig = nullptr;
    QAction* tBtnPrint = nullptr;
    QAction* tBtnSelect = nullptr;
    QAction* tBtnMove = nullptr;
    QAction* tBtnDraw = nullptr;
    QAction* tBtnScale = nullptr;
    QAction* tBtnUndo = nullptr;
    QAction* tBtnRedo = nullptr;
    QAction* tBtnZoom = nullptr;
    QAction* tBtnPan = nullptr;
    QAction* tBtnZoomExtents = nullptr;

    // Context menu
    QMenu* objContextMenu = nullptr;
    QAction* mnuPlan = nullptr;
    QAction* mnuTransparent = nullptr;
    QAction* mnuOpaque = nullptr;
    QAction* mnuHiddenLinesRemoved = nullptr;
    QAction* mnuHiddenLinesShown = nullptr;
    QAction* mnuMapShow = nullptr;
    QAction* mnuMapNoShow = nullptr;
    QAction* mnuColoursOff = nullptr;
    QAction* mnuColoursByIndex = nullptr;
    QAction* mnuColoursByMaterial = nullptr;
    QAction* mnuBlend = nullptr;
    QAction* mnuOverwrite = nullptr;
    QAction* mnuPenWhite = nullptr;
    QAction* mnuPenRed = nullptr;
    QAction* mnuZoomExtents = nullptr;
    QAction* mnuKeyHide = nullptr;
    QAction* mnuKeyShow = nullptr;
    QAction* mnuCloseReservoir = nullptr;
    QAction* mnuClearReservoir = nullptr;
    QAction* mnuBoundaryDialog = nullptr;
    QAction* mnuRemoveRegions = nullptr;
    QAction* mnuInternalNoFlow = nullptr;
    QAction* mnuSaveTemplate = nullptr;
    QAction* mnuCancel = nullptr;

    // Well tab
    QRadioButton* rbOrientationHorizontal = nullptr;
    QRadioButton* rbOrientationVertical = nullptr;
    QLineEdit* txtXCOORD = nullptr;
    QLineEdit* txtYCOORD = nullptr;
    QLineEdit* txtZCOORD = nullptr;
    QLineEdit* txtMDOFFSET = nullptr;
    QLineEdit* txtDEVIATION = nullptr;
    QLineEdit* txtDIP = nullptr;
    QLineEdit* txtAZIMUTH = nullptr;
    QLineEdit* txtWELLRADIUS = nullptr;
    QLabel* label5 = nullptr;
    std::array<QLabel*, 8> lblWellUnits{};
    QSpinBox* numDropCompletion = nullptr;
    std::array<QLineEdit*, 6> txtStart{};
    std::array<QLineEdit*, 6> txtEnd{};
    std::array<QLabel*, 6> lblOpenIntervals{};

    // Material tab
    QSpinBox* numLAYERSPIN = nullptr;
    QSpinBox* numREGIONSPIN = nullptr;
    QCheckBox* chkVERTICALMESHREFINE = nullptr;
    QRadioButton* rdOil = nullptr;
    QRadioButton* rdGas = nullptr;
    QRadioButton* rdCondensate = nullptr;
    QLineEdit* txtFVFEDIT = nullptr;
    QLineEdit* txtVISCEDIT = nullptr;
    QLineEdit* txtCOMPEDIT = nullptr;
    QLineEdit* txtTEMPEDIT = nullptr;
    QLineEdit* txtPRESSEDIT = nullptr;
    QCheckBox* checkBox3 = nullptr;
    QLineEdit* txtPOROSITYEDIT = nullptr;
    QLineEdit* txtPERMXEDIT = nullptr;
    QLineEdit* txtPERMYEDIT = nullptr;
    QLineEdit* txtPERMZEDIT = nullptr;
    QLineEdit* txtPRINCIPALEDIT = nullptr;
    QGroupBox* groupBox3 = nullptr;
    QLineEdit* txtMECHSKINEDIT = nullptr;
    QLineEdit* txtRATESKINEDIT = nullptr;
    QLineEdit* txtDAMAGERADEDIT = nullptr;
    QLineEdit* txtDAMAGEPERMEDIT = nullptr;
    QCheckBox* chkREGIONACTIVE = nullptr;
    QPushButton* btnCopyActivateToLayer = nullptr;
    QPushButton* btnCopyToAllSublayers = nullptr;
    QSpinBox* numREFLAYERSPIN = nullptr;
    QPushButton* btnDefRefLayer = nullptr;
    QPushButton* btnCut = nullptr;
    QPushButton* btnPaste = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnPasteAllLayersInRegion = nullptr;
    QPushButton* btnPASTEALLRES = nullptr;
    QPushButton* btnPVT = nullptr;
    QPushButton* btnPseudoPressure = nullptr;
    QPushButton* btnRelPerm = nullptr;

    // Run-mode tab
    QRadioButton* rbGbModeSingleRun = nullptr;
    QRadioButton* rbGbModeBatch = nullptr;
    QCheckBox* chkHidden = nullptr;
    QLineEdit* txtBatchName = nullptr;
    QLineEdit* txtBatchRuns = nullptr;
    QPushButton* btnStartNewBatch = nullptr;
    QPushButton* btnExtendBatchSetup = nullptr;
    QPushButton* btnEndBatchSetup = nullptr;

    // Model-check tab
    QTreeWidget* tvModelCheck = nullptr;
    QPlainTextEdit* txtModelErrorInfo = nullptr;

    // --- State -------------------------------------------------------------
    // Drawing panel: 2 while the left button is down, 1 after its release;
    // whether a pan or zoom drag or a hover asks for a repaint; the last pan
    // point; the panel's tooltip and the hint of the gesture under the
    // pointer (none: the mode's hint).
    int iMouseState = 1;
    bool bRedraw = false;
    int iPanLastPointX = 0;
    int iPanLastPointY = 0;
    std::string strToolTipString;
    bool bToolTipStringSet = false;
    std::optional<std::string> m_gestureHint;
    ModelCheckTree m_modelCheck;
    // The model-check item last clicked, for the Enter key.
    QTreeWidgetItem* tnSelectedNode = nullptr;
    int m_iLastSelectedTab = 0;
    int m_iCurrentHelpid = 417;
    // 0 while open, 1 after OK, 2 after Cancel.
    int m_iFormClosing = 0;
    bool bTextChanged = false;
    bool bMaterialPropertiesChanged = false;
    bool bWellConfigurationChanged = false;
    // The host's initial Z factor, kept for the fluid checks.
    double m_fInitZFactor = 0.0;
    bool m_bLoaded = false;
    // The panels were shown since they were last read.
    bool m_bWellDisplayed = false;
    bool m_bMaterialDisplayed = false;
    // Set while the window writes the material or well boxes itself.
    bool m_bDisplaying = false;
};

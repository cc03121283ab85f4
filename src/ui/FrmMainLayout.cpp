// The main window's controls and the layout of the plan view's back panel.
#include "ui/CFrmMain.h"

#include "engine/C2DCalculation.h"

#include "base/MessageTable.h"

#include "ui/DrawingPanel.h"
#include "ui/FrmMainLayoutRules.h"
#include "ui/PanelValues.h"
#include "ui/VerticalLabel.h"
#include "view3d/C3DCalculation.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Builds the main window's five tabs and its OK/Cancel row in code, then places the plan view's
// controls by hand whenever the window is resized. Each Build method creates named widgets, stores
// them in CFrmMain members and arranges them with Qt layouts, helped by small factories for
// labels, buttons, spinners and RowGrid group boxes. Every widget gets an object name.
// ResBackPanel has no layout: CFrmMain_Resize asks LayOutBackPanel for the drawing panel's
// rectangle and sets the geometry of the read-out, zoom sliders, labels and draw toolbar around
// it. BuildControls must run before CFrmMain_Resize can do anything, since Resize returns while
// ResBackPanel is null.
QLabel* Label(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A group box with a grid of rows "caption  box  unit".
struct RowGrid {
    QGroupBox* group;
    QGridLayout* grid;
    // The next free grid row. Add advances it, and callers that place a spanning widget use row++
    // themselves so that later Add calls land below that widget.
    int row = 0;

    // Caption in column 0, box in column 1, unit in column 2; with a null unit, column 2 of that
    // row stays empty.
    void Add(QLabel* caption, QWidget* box, QLabel* unit)
    {
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        if (unit != nullptr)
            grid->addWidget(unit, row, 2);
        ++row;
    }
};

// Column 1 takes the spare width so the boxes grow. Column 2 is kept at least 70 wide so units
// line up; groups with no unit column set it back to 0. The returned RowGrid starts at row 0.
RowGrid Group(QWidget* parent, const char* name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 70);
    return {group, grid};
}

// Auto-default is off, so Enter does not go to whichever button has the focus; only btnOK is made
// the default, in BuildControls.
QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The range starts at 1 to 1 with value 1; whoever needs more must widen it, as BuildWellTab does
// for numDropCompletion.
QSpinBox* Spinner(QWidget* parent, const char* name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(1, 1);
    spin->setValue(1);
    spin->setMinimumWidth(60);
    return spin;
}
} // namespace

// The box is created as a child of the window, not of a page. Adding it to a layout reparents it
// to that layout's widget, and the X/Y read-out boxes are moved with setParent instead. Callers
// may override the minimum width of 110.
QLineEdit* CFrmMain::NumberBox(const char* name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(110);
    vn::ui::WatchTypedText(box);
    return box;
}

// The tab indices follow the order of addTab: geometry 0, well 1, materials 2, run mode 3, model
// check 4. HelpTopicOfTab maps indices 0 to 3 to help topics and sends the model check (4) to
// topic 415, the geometry page, so reordering tabs changes which help opens.
void CFrmMain::BuildControls()
{
    tbCtlVoronel = new QTabWidget(this);
    tbCtlVoronel->setObjectName("tbCtlVoronel");
    tbCtlVoronel->addTab(BuildGeometryTab(), "Reservoir Geometry");
    tbCtlVoronel->addTab(BuildWellTab(), "Well Configuration");
    tbCtlVoronel->addTab(BuildMaterialTab(), "Material Properties");
    tbCtlVoronel->addTab(BuildRunModeTab(), "Run Mode");
    tbCtlVoronel->addTab(BuildModelCheckTab(), "Model Check");

    btnOK = Button(this, "btnOK", "OK");
    btnOK->setDefault(true);
    btnCancel = Button(this, "btnCancel", "Cancel");
    btnSaveWtdFile = Button(this, "btnSaveWtdFile", "Save As Wtd File...");
    // Shown only while a batch is being set up.
    btnSaveWtdFile->setVisible(false);
    // Disabled as well as hidden, so it cannot be triggered until something turns it back on.
    btnSaveWtdFile->setEnabled(false);
    for (QPushButton* button : {btnOK, btnCancel})
        button->setMinimumWidth(90);

    // Save sits alone at the left; the stretch pushes OK and Cancel to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSaveWtdFile);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // Stretch 1 gives the tab widget all spare height; the button row keeps its natural height.
    layout->addWidget(tbCtlVoronel, 1);
    layout->addLayout(buttons);
}

QWidget* CFrmMain::BuildGeometryTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("tabReservoirGeometry");

    // toolStrip1, toolStrip2 and toolStrip3 are used right after this call, so it must have
    // created them.
    BuildToolbars();

    // Snap grid, sub-layer and view switch beside the toolbars.
    chkSnap = new QCheckBox("Snap ON", page);
    chkSnap->setObjectName("chkSnap");
    chkSnap->setChecked(true);
    // The later setMinimumWidth(60) replaces NumberBox's 110, and the maximum of 80 keeps the box
    // narrow in the top row.
    txtSnapGridSpacing = NumberBox("txtSnapGridSpacing");
    txtSnapGridSpacing->setMinimumWidth(60);
    txtSnapGridSpacing->setMaximumWidth(80);
    lblSnapUnit = Label(page, "lblSnapUnit", "ft");
    lblSubLayer = Label(page, "lblSubLayer", "Sub Layer");
    numLayerView = Spinner(page, "numLayerView");
    btn3D = Button(page, "btn3D", "3D");

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(toolStrip1);
    top->addWidget(toolStrip2);
    top->addStretch(1);
    top->addWidget(chkSnap);
    top->addWidget(txtSnapGridSpacing);
    top->addWidget(lblSnapUnit);
    top->addSpacing(12);
    top->addWidget(lblSubLayer);
    top->addWidget(numLayerView);
    top->addSpacing(12);
    top->addWidget(btn3D);

    // The back panel has no layout; its children are placed only by CFrmMain_Resize. Its events,
    // like the drawing panel's, go through the window's event filter.
    ResBackPanel = new QWidget(page);
    ResBackPanel->setObjectName("ResBackPanel");
    ResBackPanel->setMinimumSize(300, 250);
    ResBackPanel->installEventFilter(this);

    m_drawingPanel = new CDrawingPanel(ResBackPanel);
    m_drawingPanel->setObjectName("ReservoirPanel");
    m_drawingPanel->installEventFilter(this);
    // Hovering highlights and explains what lies under the pointer.
    m_drawingPanel->setMouseTracking(true);
    // The draw toolbar is moved onto the back panel so that step 6 of CFrmMain_Resize can place it
    // beside the drawing panel.
    toolStrip3->setParent(ResBackPanel);

    MouseXYPanel = new QWidget(ResBackPanel);
    MouseXYPanel->setObjectName("MouseXYPanel");
    txtX = NumberBox("txtX");
    txtY = NumberBox("txtY");
    // The boxes leave the window for the read-out panel before its layout is built. They show
    // coordinates set by code, so typing is blocked, and the 80 to 100 width replaces NumberBox's
    // minimum of 110.
    for (QLineEdit* box : {txtX, txtY}) {
        box->setParent(MouseXYPanel);
        box->setReadOnly(true);
        box->setMinimumWidth(80);
        box->setMaximumWidth(100);
    }
    lblXYUnit = Label(MouseXYPanel, "lblXYUnit", "ft");
    lblXYUnitY = Label(MouseXYPanel, "lblXYUnitY", "ft");
    auto* readout = new QHBoxLayout(MouseXYPanel);
    readout->setContentsMargins(0, 0, 0, 0);
    readout->addWidget(Label(MouseXYPanel, "lblX", "X"));
    readout->addWidget(txtX);
    readout->addWidget(lblXYUnit);
    readout->addSpacing(10);
    readout->addWidget(Label(MouseXYPanel, "lblY", "Y"));
    readout->addWidget(txtY);
    readout->addWidget(lblXYUnitY);

    tbrZoomX = new QSlider(Qt::Horizontal, ResBackPanel);
    tbrZoomX->setObjectName("tbrZoomX");
    tbrZoomY = new QSlider(Qt::Vertical, ResBackPanel);
    tbrZoomY->setObjectName("tbrZoomY");
    // Both sliders run 0 to 100 and start at 50, the middle.
    for (QSlider* slider : {tbrZoomX, tbrZoomY}) {
        slider->setRange(0, 100);
        slider->setValue(50);
    }
    lblZoomXMinus = Label(ResBackPanel, "lblZoomXMinus", "-");
    lblZoomXPlus = Label(ResBackPanel, "lblZoomXPlus", "+");
    lblZoom = Label(ResBackPanel, "lblZoom", "Zoom");
    lblZoomYMinus = Label(ResBackPanel, "lblZoomYMinus", "-");
    lblZoomYPlus = Label(ResBackPanel, "lblZoomYPlus", "+");
    lblScaleY = new VerticalLabel("Scale  Y", ResBackPanel);
    lblScaleY->setObjectName("lblScaleY");
    ckbLockScales = new QCheckBox("1:1 Y/X Scale Ratio", ResBackPanel);
    ckbLockScales->setObjectName("ckbLockScales");
    // Checked to match the hidden Y slider below: with the scales locked only the X slider shows.
    ckbLockScales->setChecked(true);
    lblNorth = Label(ResBackPanel, "lblNorth", "North");
    lblEast = Label(ResBackPanel, "lblEast", "East");
    lblHints = Label(ResBackPanel, "lblHints", "Hint:");
    // The scales start locked: the Y slider stays hidden until unlocked.
    for (QWidget* w :
         std::initializer_list<QWidget*>{tbrZoomY, lblZoomYMinus, lblZoomYPlus, lblScaleY})
        w->setVisible(false);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(ResBackPanel, 1);
    return page;
}

QWidget* CFrmMain::BuildWellTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("tabWellConfiguration");

    auto* orientation = new QGroupBox("Orientation", page);
    orientation->setObjectName("grpOrientation");
    rbOrientationHorizontal = new QRadioButton("Horizontal", orientation);
    rbOrientationHorizontal->setObjectName("rbOrientationHorizontal");
    rbOrientationVertical = new QRadioButton("Vertical/Slanted", orientation);
    rbOrientationVertical->setObjectName("rbOrientationVertical");
    // Vertical/Slanted is the default; both buttons share the Orientation group, so Qt makes them
    // one choice.
    rbOrientationVertical->setChecked(true);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(rbOrientationVertical);
    orientationLayout->addWidget(rbOrientationHorizontal);
    orientationLayout->addStretch(1);

    RowGrid geometry = Group(page, "grpWellGeometry", "Well Geometry");
    txtXCOORD = NumberBox("txtXCOORD");
    txtYCOORD = NumberBox("txtYCOORD");
    txtZCOORD = NumberBox("txtZCOORD");
    txtMDOFFSET = NumberBox("txtMDOFFSET");
    txtDEVIATION = NumberBox("txtDEVIATION");
    txtDIP = NumberBox("txtDIP");
    txtAZIMUTH = NumberBox("txtAZIMUTH");
    txtWELLRADIUS = NumberBox("txtWELLRADIUS");
    label5 = Label(page, "label5", "MD to Top of Reservoir");
    // Two parallel arrays of eight: entry i gives the object name and unit text of
    // lblWellUnits[i], and the Add calls below use them in the same order. For example, index 4
    // becomes lblDeviationUnit showing "degrees" beside txtDEVIATION.
    const std::array<const char*, 8> unitNames{"lblXUnit",       "lblYUnit",         "lblZUnit",
                                               "lblMDUnit",      "lblDeviationUnit", "lblDipUnit",
                                               "lblAzimuthUnit", "lblRadiusUnit"};
    const std::array<const char*, 8> units{"ft",      "ft",      "ft",      "ft",
                                           "degrees", "degrees", "degrees", "ft"};
    for (std::size_t i = 0; i < unitNames.size(); ++i)
        lblWellUnits[i] = Label(page, unitNames[i], units[i]);
    geometry.Add(Label(page, "lblXCoord", "X Co-ordinate"), txtXCOORD, lblWellUnits[0]);
    geometry.Add(Label(page, "lblYCoord", "Y Co-ordinate"), txtYCOORD, lblWellUnits[1]);
    geometry.Add(Label(page, "lblZCoord", "Z Co-ordinate (depth)"), txtZCOORD, lblWellUnits[2]);
    geometry.Add(label5, txtMDOFFSET, lblWellUnits[3]);
    geometry.Add(Label(page, "lblDeviation", "Deviation from Vertical"), txtDEVIATION,
                 lblWellUnits[4]);
    geometry.Add(Label(page, "lblDip", "Dip from Horizontal"), txtDIP, lblWellUnits[5]);
    geometry.Add(Label(page, "lblAzimuth", "Azimuth (clock-wise from North)"), txtAZIMUTH,
                 lblWellUnits[6]);
    geometry.Add(Label(page, "lblWellRadius", "Wellbore Radius"), txtWELLRADIUS, lblWellUnits[7]);

    auto* intervals = new QGroupBox("Open Intervals(MD)", page);
    intervals->setObjectName("grpOpenIntervals");
    // Row 0 holds the count, row 1 the Start/End headers, interval i (from 0) row i + 2, the note
    // the row after the last interval, and an empty stretching row below that.
    auto* grid = new QGridLayout(intervals);
    numDropCompletion = Spinner(intervals, "numDropCompletion");
    // From one interval up to vn::kMaxPerforations, one per row of boxes built below.
    numDropCompletion->setRange(1, vn::kMaxPerforations);
    // The count is chosen with the arrows only.
    if (auto* typing = numDropCompletion->findChild<QLineEdit*>())
        typing->setReadOnly(true);
    grid->addWidget(Label(intervals, "lblCompletions", "Number of open intervals"), 0, 0, 1, 2);
    grid->addWidget(numDropCompletion, 0, 2);
    grid->addWidget(Label(intervals, "lblStart", "Start"), 1, 1);
    grid->addWidget(Label(intervals, "lblEnd", "End"), 1, 2);
    // Names and captions count from 1: for i = 0 the row is 2 with "Interval 1", txtStart1,
    // txtEnd1 and lblOpenInterval1. Every interval's boxes exist even when the count shows fewer.
    for (int i = 0; i < vn::kMaxPerforations; ++i) {
        const std::string n = std::to_string(i + 1);
        grid->addWidget(
            Label(intervals, ("lblInterval" + n).c_str(), "Interval " + QString::fromStdString(n)),
            i + 2, 0);
        txtStart[i] = NumberBox(("txtStart" + n).c_str());
        txtEnd[i] = NumberBox(("txtEnd" + n).c_str());
        lblOpenIntervals[i] = Label(intervals, ("lblOpenInterval" + n).c_str(), "ft");
        grid->addWidget(txtStart[i], i + 2, 1);
        grid->addWidget(txtEnd[i], i + 2, 2);
        grid->addWidget(lblOpenIntervals[i], i + 2, 3);
    }
    grid->addWidget(Label(intervals, "lblMDNote", "All distances are measured depths."),
                    vn::kMaxPerforations + 2, 0, 1, 4);
    grid->setColumnMinimumWidth(3, 40);
    grid->setRowStretch(vn::kMaxPerforations + 3, 1);

    // Orientation spans both columns on top; the two groups below share the width equally, and the
    // stretching row 2 keeps them at the top.
    auto* layout = new QGridLayout(page);
    layout->addWidget(orientation, 0, 0, 1, 2);
    layout->addWidget(geometry.group, 1, 0);
    layout->addWidget(intervals, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget* CFrmMain::BuildMaterialTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("tabMaterialProperties");

    RowGrid current = Group(page, "grpCurrent", "Current Region/Layer");
    // This group has no unit column, so the 70 pixel minimum from Group is removed.
    current.grid->setColumnMinimumWidth(2, 0);
    numLAYERSPIN = Spinner(page, "numLAYERSPIN");
    numREGIONSPIN = Spinner(page, "numREGIONSPIN");
    chkVERTICALMESHREFINE = new QCheckBox("Vertical mesh refinement", page);
    chkVERTICALMESHREFINE->setObjectName("chkVERTICALMESHREFINE");
    current.Add(Label(page, "lblLayerSpin", "Sub Layer"), numLAYERSPIN, nullptr);
    current.Add(Label(page, "lblRegionSpin", "Region"), numREGIONSPIN, nullptr);
    // The check box spans caption and box columns on its own row.
    current.grid->addWidget(chkVERTICALMESHREFINE, current.row++, 0, 1, 2);

    RowGrid fluid = Group(page, "grpFluid", "Fluid");
    rdOil = new QRadioButton("Oil", page);
    rdOil->setObjectName("rdOil");
    rdGas = new QRadioButton("Gas", page);
    rdGas->setObjectName("rdGas");
    rdCondensate = new QRadioButton("Condensate", page);
    rdCondensate->setObjectName("rdCondensate");
    // Oil is the default. The three buttons are reparented to the Fluid group when the layout
    // takes them, so Qt makes them one choice.
    rdOil->setChecked(true);
    auto* types = new QHBoxLayout;
    types->addWidget(rdOil);
    types->addWidget(rdGas);
    types->addWidget(rdCondensate);
    types->addStretch(1);
    // The fluid type row spans all three columns, and row++ keeps the Add rows below it.
    fluid.grid->addLayout(types, fluid.row++, 0, 1, 3);
    txtFVFEDIT = NumberBox("txtFVFEDIT");
    txtVISCEDIT = NumberBox("txtVISCEDIT");
    txtCOMPEDIT = NumberBox("txtCOMPEDIT");
    txtTEMPEDIT = NumberBox("txtTEMPEDIT");
    txtPRESSEDIT = NumberBox("txtPRESSEDIT");
    fluid.Add(Label(page, "lblFVF", "FVF"), txtFVFEDIT, Label(page, "lblFVFUnit", "RB/STB"));
    fluid.Add(Label(page, "lblVisc", "Viscosity"), txtVISCEDIT, Label(page, "lblViscUnit", "cp"));
    fluid.Add(Label(page, "lblComp", "Total Compressibility"), txtCOMPEDIT,
              Label(page, "lblCompUnit", "psi-1"));
    fluid.Add(Label(page, "lblTemp", "Temperature"), txtTEMPEDIT,
              Label(page, "lblTempUnit", "deg F"));
    fluid.Add(Label(page, "lblPress", "Pressure"), txtPRESSEDIT,
              Label(page, "lblPressUnit", "psia"));
    checkBox3 = new QCheckBox("Multiphase pseudo-pressure method ", page);
    checkBox3->setObjectName("checkBox3");
    fluid.grid->addWidget(checkBox3, fluid.row++, 0, 1, 3);

    RowGrid formation = Group(page, "grpFormation", "Formation");
    txtPOROSITYEDIT = NumberBox("txtPOROSITYEDIT");
    txtPERMXEDIT = NumberBox("txtPERMXEDIT");
    txtPERMYEDIT = NumberBox("txtPERMYEDIT");
    txtPERMZEDIT = NumberBox("txtPERMZEDIT");
    txtPRINCIPALEDIT = NumberBox("txtPRINCIPALEDIT");
    formation.Add(Label(page, "lblPorosity", "Porosity"), txtPOROSITYEDIT,
                  Label(page, "lblPorosityUnit", "decimal fraction"));
    formation.Add(Label(page, "lblPermX", "kx"), txtPERMXEDIT, Label(page, "lblPermXUnit", "md"));
    formation.Add(Label(page, "lblPermY", "ky"), txtPERMYEDIT, Label(page, "lblPermYUnit", "md"));
    formation.Add(Label(page, "lblPermZ", "kz"), txtPERMZEDIT, Label(page, "lblPermZUnit", "md"));
    formation.Add(Label(page, "lblPrincipal", "Principal X-axis direction"), txtPRINCIPALEDIT,
                  Label(page, "lblPrincipalUnit", "degrees"));
    // Word wrap lets the note span the three columns without widening the group.
    auto* label28 = Label(page, "label28",
                          "kx lies along the principal X-axis, measured clockwise from North; "
                          "ky lies at right angles to it.");
    label28->setWordWrap(true);
    formation.grid->addWidget(label28, formation.row++, 0, 1, 3);

    // The group is kept in the groupBox3 member so other code can show or hide it.
    RowGrid damage = Group(page, "groupBox3", "Wellbore Damage");
    groupBox3 = damage.group;
    // Hiding the group must not move the groups below it.
    QSizePolicy keep = groupBox3->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    groupBox3->setSizePolicy(keep);
    txtMECHSKINEDIT = NumberBox("txtMECHSKINEDIT");
    txtRATESKINEDIT = NumberBox("txtRATESKINEDIT");
    txtDAMAGERADEDIT = NumberBox("txtDAMAGERADEDIT");
    txtDAMAGEPERMEDIT = NumberBox("txtDAMAGEPERMEDIT");
    // The damage permeability follows from skin and radius.
    txtDAMAGEPERMEDIT->setReadOnly(true);
    // The empty unit label still fills column 2 so the row lines up with the others.
    damage.Add(Label(page, "lblMechSkin", "Mechanical skin (S)"), txtMECHSKINEDIT,
               Label(page, "lblMechSkinUnit", ""));
    damage.Add(Label(page, "lblRateSkin", "Rate-dependent skin (D)"), txtRATESKINEDIT,
               Label(page, "lblRateSkinUnit", "1/(Mscf/day)"));
    damage.Add(Label(page, "lblDamageRad", "Damaged-zone radius (Rd)"), txtDAMAGERADEDIT,
               Label(page, "lblDamageRadUnit", "ft"));
    damage.Add(Label(page, "lblDamagePerm", "Damaged-zone permeability (Kd)"), txtDAMAGEPERMEDIT,
               Label(page, "lblDamagePermUnit", "md"));

    auto* activate = new QGroupBox("Activate", page);
    activate->setObjectName("grpActivate");
    chkREGIONACTIVE = new QCheckBox("Region is active", activate);
    chkREGIONACTIVE->setObjectName("chkREGIONACTIVE");
    // Regions start active.
    chkREGIONACTIVE->setChecked(true);
    btnCopyActivateToLayer = Button(activate, "btnCopyActivateToLayer", "Apply to entire layer");
    btnCopyToAllSublayers = Button(activate, "btnCopyToAllSublayers", "Apply to Sub Layers");
    auto* activateLayout = new QVBoxLayout(activate);
    activateLayout->addWidget(chkREGIONACTIVE);
    activateLayout->addWidget(btnCopyActivateToLayer);
    activateLayout->addWidget(btnCopyToAllSublayers);

    RowGrid reference = Group(page, "grpNonDim", "Non-dimensionalisation");
    // No unit column here either, so the minimum width goes back to 0.
    reference.grid->setColumnMinimumWidth(2, 0);
    numREFLAYERSPIN = Spinner(page, "numREFLAYERSPIN");
    btnDefRefLayer = Button(page, "btnDefRefLayer", "Default");
    reference.Add(Label(page, "lblRefLayer", "Reference layer"), numREFLAYERSPIN, nullptr);
    // The Default button sits under the spinner, in the box column, on its own row.
    reference.grid->addWidget(btnDefRefLayer, reference.row++, 1);

    // Object names and captions do not match: btnCut shows "Copy", btnCopy shows "Paste to all
    // regions in layer". Anything that finds these buttons by name must use the names as written.
    auto* commands = new QGroupBox("Copy and Paste", page);
    commands->setObjectName("grpCommands");
    btnCut = Button(commands, "btnCut", "Copy");
    btnPaste = Button(commands, "btnPaste", "Paste");
    btnCopy = Button(commands, "btnCopy", "Paste to all regions in layer");
    btnPasteAllLayersInRegion =
        Button(commands, "btnPasteAllLayersInRegion", "Paste to all layers in region");
    btnPASTEALLRES = Button(commands, "btnPASTEALLRES", "Paste to entire reservoir");
    auto* commandLayout = new QVBoxLayout(commands);
    for (QPushButton* b : {btnCut, btnPaste, btnCopy, btnPasteAllLayersInRegion, btnPASTEALLRES})
        commandLayout->addWidget(b);

    auto* host = new QGroupBox("Fluid Tools", page);
    host->setObjectName("grpHostTools");
    btnPVT = Button(host, "btnPVT", "PVT Calculator");
    btnPseudoPressure = Button(host, "btnPseudoPressure", "Pseudopressure..");
    btnRelPerm = Button(host, "btnRelPerm", "Relative Permeability");
    auto* hostLayout = new QVBoxLayout(host);
    for (QPushButton* b : {btnPVT, btnPseudoPressure, btnRelPerm})
        hostLayout->addWidget(b);

    // Left and middle columns share the spare width; the button column, with stretch 0, keeps its
    // natural width.
    auto* left = new QVBoxLayout;
    left->addWidget(current.group);
    left->addWidget(fluid.group);
    left->addWidget(reference.group);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(formation.group);
    middle->addWidget(groupBox3);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(activate);
    right->addWidget(commands);
    right->addWidget(host);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(right, 0);
    return page;
}

QWidget* CFrmMain::BuildRunModeTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("tabRunMode");

    auto* mode = new QGroupBox("Mode", page);
    mode->setObjectName("grpMode");
    rbGbModeSingleRun = new QRadioButton("Single Run", mode);
    rbGbModeSingleRun->setObjectName("rbGbModeSingleRun");
    // Single run is the default, which is why the batch controls start disabled below.
    rbGbModeSingleRun->setChecked(true);
    rbGbModeBatch = new QRadioButton("Batch", mode);
    rbGbModeBatch->setObjectName("rbGbModeBatch");
    chkHidden = new QCheckBox("Hidden", mode);
    chkHidden->setObjectName("chkHidden");
    auto* modeLayout = new QVBoxLayout(mode);
    modeLayout->addWidget(rbGbModeSingleRun);
    modeLayout->addWidget(rbGbModeBatch);
    modeLayout->addWidget(chkHidden);

    auto* batch = new QGroupBox("Batch Control", page);
    batch->setObjectName("grpBatchControl");
    txtBatchName = new QLineEdit(batch);
    txtBatchName->setObjectName("txtBatchName");
    txtBatchRuns = new QLineEdit(batch);
    txtBatchRuns->setObjectName("txtBatchRuns");
    // The runs box is read-only: it shows what code writes into it.
    txtBatchRuns->setReadOnly(true);
    btnStartNewBatch = Button(batch, "btnStartNewBatch", "Start New Batch Setup");
    btnExtendBatchSetup = Button(batch, "btnExtendBatchSetup", "Extend Existing Batch Setup");
    btnEndBatchSetup = Button(batch, "btnEndBatchSetup", "End Batch Setup");
    auto* batchLayout = new QGridLayout(batch);
    batchLayout->addWidget(Label(batch, "lblBatchName", "Batch Name"), 0, 0);
    batchLayout->addWidget(txtBatchName, 0, 1);
    batchLayout->addWidget(txtBatchRuns, 1, 0, 1, 2);
    batchLayout->addWidget(btnStartNewBatch, 2, 0, 1, 2);
    batchLayout->addWidget(btnExtendBatchSetup, 3, 0, 1, 2);
    batchLayout->addWidget(btnEndBatchSetup, 4, 0, 1, 2);
    // Single run: the batch controls wait for the "Batch" mode.
    for (QWidget* w : std::initializer_list<QWidget*>{txtBatchName, btnStartNewBatch,
                                                      btnExtendBatchSetup, btnEndBatchSetup})
        w->setEnabled(false);

    auto* layout = new QGridLayout(page);
    layout->addWidget(mode, 0, 0);
    layout->addWidget(batch, 0, 1);
    layout->setColumnStretch(0, 1);
    // The batch column gets twice the spare width of the mode column.
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 1);
    return page;
}

QWidget* CFrmMain::BuildModelCheckTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("tabModelCheck");
    tvModelCheck = new QTreeWidget(page);
    tvModelCheck->setObjectName("tvModelCheck");
    tvModelCheck->setHeaderHidden(true);
    // The tree's events go through the window's event filter, like the drawing panel's.
    tvModelCheck->installEventFilter(this);
    auto* details = new QGroupBox("Details", page);
    details->setObjectName("grpDetails");
    txtModelErrorInfo = new QPlainTextEdit(details);
    txtModelErrorInfo->setObjectName("txtModelErrorInfo");
    txtModelErrorInfo->setReadOnly(true);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(txtModelErrorInfo);
    auto* layout = new QHBoxLayout(page);
    // Tree and details share the width 3 to 2.
    layout->addWidget(tvModelCheck, 3);
    layout->addWidget(details, 2);
    return page;
}

void CFrmMain::CFrmMain_Resize()
{
    // Nothing is placed while minimized, before the back panel exists, or with no model loaded.
    if (isMinimized() || ResBackPanel == nullptr || !ModelExists())
        return;
    // The previous update state is saved and restored rather than forced back on, so a caller that
    // had already switched updates off keeps them off.
    const bool wasUpdating = updatesEnabled();
    setUpdatesEnabled(false);
    // LayOutBackPanel gets the back panel's size and the draw toolbar's width and returns p.panel,
    // the drawing panel's rectangle, which every step below places controls around.
    const vn::ui::BackPanelLayout p = vn::ui::LayOutBackPanel(
        ResBackPanel->width(), ResBackPanel->height(), toolStrip3->sizeHint().width());

    // 1. The drawing panel, and the 3D view in its place.
    m_drawingPanel->setGeometry(p.panel);
    // The 3D view, when it exists, covers the same rectangle as the 2D panel.
    if (objC3DCalculation != nullptr)
        objC3DCalculation->setGeometry(p.panel);
    // 2. The cursor read-out, centred over the panel.
    const QSize readout = MouseXYPanel->sizeHint();
    // Centred over the panel: with a panel at left 40 and width 600 and a read-out 200 wide, x is
    // 40 + (600 - 200) / 2 = 240; the top is the fixed kReadoutTop.
    MouseXYPanel->setGeometry(p.panel.left() + (p.panel.width() - readout.width()) / 2,
                              vn::ui::kReadoutTop, readout.width(), readout.height());
    // 3. The engine's screen is the panel.
    if (objC2DCalculation && objC2DCalculation->m_pPanel == m_drawingPanel)
        objC2DCalculation->objView.rScreen = m_drawingPanel->Bounds();

    // 4. Beneath the panel: zoom slider centred in the window, the lock box
    // right-aligned with the panel, the hint line left-aligned with it.
    const int y = p.panel.bottom() + 1 + vn::ui::kRowGap;
    // One height for the whole row, the taller of the slider and the lock box, so they line up.
    const int rowHeight =
        std::max(tbrZoomX->sizeHint().height(), ckbLockScales->sizeHint().height());
    const int sliderWidth = vn::ui::kZoomSliderWidth;
    // The window's centre is mapped into back panel coordinates, so the slider is centred on the
    // window, not on the panel. If the back panel starts 14 pixels in and the window is 1000 wide,
    // windowCentre is 486; with a slider 200 wide, sliderLeft is 386.
    const int windowCentre = ResBackPanel->mapFrom(this, QPoint(width() / 2, 0)).x();
    const int sliderLeft = windowCentre - sliderWidth / 2;
    tbrZoomX->setGeometry(sliderLeft, y, sliderWidth, rowHeight);
    const QSize sign = lblZoomXMinus->sizeHint();
    // The minus sign sits 4 pixels left of the slider and 5 pixels above the row.
    lblZoomXMinus->setGeometry(sliderLeft - sign.width() - 4, y - 5, sign.width(), sign.height());
    lblZoomXPlus->setGeometry(sliderLeft + sliderWidth + 4, y - 5, lblZoomXPlus->sizeHint().width(),
                              sign.height());
    const QSize zoom = lblZoom->sizeHint();
    // The Zoom label ends 6 pixels before the minus sign.
    lblZoom->setGeometry(lblZoomXMinus->x() - zoom.width() - 6, y, zoom.width(), rowHeight);
    const QSize lock = ckbLockScales->sizeHint();
    // right() + 1 - width puts the lock box's right edge on the panel's right edge.
    ckbLockScales->setGeometry(p.panel.right() + 1 - lock.width(), y, lock.width(), rowHeight);
    // The hint line ends 10 pixels before whichever of the Zoom label and the lock box starts
    // further left; max(0) keeps its width from going negative on a narrow panel.
    const int hintRight = std::min(lblZoom->x(), ckbLockScales->x()) - 10;
    lblHints->setGeometry(p.panel.left(), y, std::max(0, hintRight - p.panel.left()), rowHeight);

    // 5. The vertical slider right of the panel, centred on it.
    const int sliderX = p.panel.right() + 1 + vn::ui::kSliderGap;
    // The slider is 120 pixels shorter than the panel but at least 40. For a panel 400 high it is
    // 280 high, starting (400 - 280) / 2 = 60 below the panel's top.
    const int ySliderHeight = std::max(40, p.panel.height() - 120);
    const int ySliderTop = p.panel.top() + (p.panel.height() - ySliderHeight) / 2;
    const int ySliderWidth = tbrZoomY->sizeHint().width();
    tbrZoomY->setGeometry(sliderX, ySliderTop, ySliderWidth, ySliderHeight);
    const QSize ySign = lblZoomYMinus->sizeHint();
    lblZoomYMinus->setGeometry(sliderX + (ySliderWidth - ySign.width()) / 2,
                               ySliderTop - ySign.height() - 2, ySign.width(), ySign.height());
    // The plus sign sits under the slider, 3 pixels further left than the centred minus sign.
    lblZoomYPlus->setGeometry(sliderX + (ySliderWidth - ySign.width()) / 2 - 3,
                              ySliderTop + ySliderHeight + 2, lblZoomYPlus->sizeHint().width(),
                              ySign.height());
    const QSize scale = lblScaleY->sizeHint();
    // The vertical Scale Y label is just right of the slider, centred on its height.
    lblScaleY->setGeometry(sliderX + ySliderWidth + 2,
                           ySliderTop + (ySliderHeight - scale.height()) / 2, scale.width(),
                           scale.height());
    const QSize north = lblNorth->sizeHint();
    // North at the top and East at the bottom, both in the column right of the panel, with the Y
    // slider between them.
    lblNorth->setGeometry(sliderX, p.panel.top(), north.width(), north.height());
    const QSize east = lblEast->sizeHint();
    lblEast->setGeometry(sliderX, p.panel.bottom() + 1 - east.height(), east.width(),
                         east.height());

    // 6. The draw toolbar left of the panel, top-aligned with it.
    const QSize tools = toolStrip3->sizeHint();
    // The toolbar's right edge is kToolbarGap left of the panel. Its height is clipped to the
    // panel's, so a short panel cuts it off instead of letting it hang below.
    toolStrip3->setGeometry(p.panel.left() - vn::ui::kToolbarGap - tools.width(), p.panel.top(),
                            tools.width(), std::min(tools.height(), p.panel.height()));
    // Raised so the read-out stays above its siblings, such as the drawing panel, where they
    // overlap.
    MouseXYPanel->raise();
    setUpdatesEnabled(wasUpdating);

    // 7.
    SetUpViewLayer();
}

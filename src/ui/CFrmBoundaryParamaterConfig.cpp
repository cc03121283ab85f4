/*
 * Builds the boundary condition dialog, which edits private copies of the flags. The constructor
 * copies one flag per outline edge plus the top and bottom flags, and clamps the shared current
 * edge into range. The radio buttons write only to the copies. The stepper moves the current edge,
 * and ShowEdge refreshes the text and buttons. Only btnOK_Click writes the copies back to the
 * geometry.
 */
#include "ui/CFrmBoundaryParamaterConfig.h"

#include "base/MessageTable.h"
#include "engine/C2DCalculation.h"
#include "ui/SmallDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QRadioButton* NamedRadio(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QRadioButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A panel of its own for a pair of buttons, so that each pair is exclusive.
QWidget* Pair(QWidget* parent, const char* name, QRadioButton*& pressure, const char* pressureName,
              QRadioButton*& noFlow, const char* noFlowName)
{
    // Qt makes radio buttons exclusive only among siblings. Without these panels, all six buttons
    // in groupBox1 would form one group, and checking a top flag would uncheck the edge flag.
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    pressure = NamedRadio(panel, pressureName, "Constant Pressure");
    noFlow = NamedRadio(panel, noFlowName, "No Flow");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pressure);
    row->addWidget(noFlow);
    return panel;
}

// Checks the button of a condition (true: constant pressure).
void Show(bool constantPressure, QRadioButton* pressure, QRadioButton* noFlow)
{
    (constantPressure ? pressure : noFlow)->setChecked(true);
}
} // namespace

CFrmBoundaryParamaterConfig::CFrmBoundaryParamaterConfig(C2DCalculation& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine)
{
    vn::ui::SetUpSmallDialog(this, "CFrmBoundaryParamaterConfig", "Boundary Condition");
    groupBox1 = new QGroupBox(this);
    groupBox1->setObjectName("groupBox1");
    txtNodesList = new QLineEdit(groupBox1);
    txtNodesList->setObjectName("txtNodesList");
    txtNodesList->setReadOnly(true);
    numericUpDown1 = new QSpinBox(groupBox1);
    numericUpDown1->setObjectName("numericUpDown1");
    QWidget* panel3 =
        Pair(groupBox1, "panel3", rbConstantPressure, "rbConstantPressure", rbNoFlow, "rbNoFlow");
    lblReservoirTop = vn::ui::NamedLabel(groupBox1, "lblReservoirTop", "Reservoir Top");
    QWidget* panel1 =
        Pair(groupBox1, "panel1", rbTopBoundaryConstantPressure, "rbTopBoundaryConstantPressure",
             rbTopBoundaryNoFlow, "rbTopBoundaryNoFlow");
    lblReservoirBottom = vn::ui::NamedLabel(groupBox1, "lblReservoirBottom", "Reservoir Bottom");
    QWidget* panel2 =
        Pair(groupBox1, "panel2", rbBottomBoundaryConstantPressure,
             "rbBottomBoundaryConstantPressure", rbBottomBoundaryNoFlow, "rbBottomBoundaryNoFlow");
    auto* grid = new QGridLayout(groupBox1);
    grid->addWidget(txtNodesList, 0, 0);
    grid->addWidget(numericUpDown1, 0, 1);
    grid->addWidget(panel3, 1, 0, 1, 2);
    grid->addWidget(lblReservoirTop, 2, 0, 1, 2);
    grid->addWidget(panel1, 3, 0, 1, 2);
    grid->addWidget(lblReservoirBottom, 4, 0, 1, 2);
    grid->addWidget(panel2, 5, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groupBox1);
    layout->addLayout(vn::ui::OkCancelRow(this, btnOK, btnCancel));
    vn::ui::FinishSmallDialog(this, "CFrmBoundaryParamaterConfig");

    // The copy of the conditions.
    const VORONEL_GEOMETRY& geometry = engine.VNData->ResGeometry;
    // For example, 12 nodes with 4 internal give 8 edges, and Area is read for indices 0 to 7
    // only.
    const int edges = OutlineNodes();
    CopyReservoirArea.resize(static_cast<std::size_t>(edges));
    for (int i = 0; i < edges; ++i)
        CopyReservoirArea[i] = geometry.Area[i].flow;
    m_bTopFlow = geometry.bTopFlow;
    m_bBotFlow = geometry.bBotFlow;
    int& current = engine.RTData->iCurrentNode;
    // Keeps the index inside the copy, so ShowEdge and the lambdas never index past it. A stale 10
    // with 8 edges becomes 7, and with no edges the range is 0 to 0.
    current = std::clamp(current, 0, std::max(edges - 1, 0));

    // Only the direction of a change of the stepper counts.
    numericUpDown1->setRange(-geometry.iNumNodes, geometry.iNumNodes);
    numericUpDown1->setValue(1);
    iPreNumValue = 1;
    // Runs before the toggled lambdas are connected, so checking the buttons here writes nothing
    // into the copy.
    ShowEdge();
    Show(m_bTopFlow, rbTopBoundaryConstantPressure, rbTopBoundaryNoFlow);
    Show(m_bBotFlow, rbBottomBoundaryConstantPressure, rbBottomBoundaryNoFlow);

    connect(numericUpDown1, &QSpinBox::valueChanged, this,
            &CFrmBoundaryParamaterConfig::numericUpDown1_ValueChanged);
    // Only the button that becomes checked writes, so a click sets the current edge's flag once.
    // The empty check covers a model with no outline edges.
    connect(rbConstantPressure, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !CopyReservoirArea.empty())
            CopyReservoirArea[m_engine.RTData->iCurrentNode] = true;
    });
    connect(rbNoFlow, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !CopyReservoirArea.empty())
            CopyReservoirArea[m_engine.RTData->iCurrentNode] = false;
    });
    // Only the constant-pressure buttons are connected, because checking No Flow unchecks them and
    // that writes false.
    connect(rbTopBoundaryConstantPressure, &QRadioButton::toggled, this,
            [this](bool checked) { m_bTopFlow = checked; });
    connect(rbBottomBoundaryConstantPressure, &QRadioButton::toggled, this,
            [this](bool checked) { m_bBotFlow = checked; });
    connect(btnOK, &QPushButton::clicked, this, &CFrmBoundaryParamaterConfig::btnOK_Click);
    connect(txtNodesList, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
}

// The difference is clamped, so a negative count gives 0 and nothing is indexed.
int CFrmBoundaryParamaterConfig::OutlineNodes() const
{
    const VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    return std::clamp(geometry.iNumNodes - geometry.iNumInternalNodes, 0, vn::kMaxNodes);
}

// With no edges the text and buttons keep their state. The label uses 1-based node numbers and
// wraps the last edge to node 1: with 8 edges and i = 7, it shows 8 and 1.
void CFrmBoundaryParamaterConfig::ShowEdge()
{
    const int edges = OutlineNodes();
    if (edges == 0)
        return;
    const int i = m_engine.RTData->iCurrentNode;
    txtNodesList->setText(QString::fromStdString(
        vn::FormatText(m_engine.RTData->resManager.Text("ST_EDGE_NODES"),
                       {std::to_string(i + 1), std::to_string((i + 1) % edges + 1)})));
    // Checking a button here fires its toggled lambda, but that lambda writes back the same value.
    Show(CopyReservoirArea[i], rbConstantPressure, rbNoFlow);
}

// Moves one edge per change whatever the step size, and stops at both ends without wrapping.
void CFrmBoundaryParamaterConfig::numericUpDown1_ValueChanged(int value)
{
    int& current = m_engine.RTData->iCurrentNode;
    if (value < iPreNumValue) {
        if (current > 0)
            --current;
    } else if (current < OutlineNodes() - 1) {
        ++current;
    }
    ShowEdge();
    // Remembered even when the edge did not move, so the next direction is judged from the value
    // shown.
    iPreNumValue = value;
}

// The size of the copy, fixed in the constructor, bounds the write-back, and OK is the only path
// that changes the model.
void CFrmBoundaryParamaterConfig::btnOK_Click()
{
    VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    for (std::size_t i = 0; i < CopyReservoirArea.size(); ++i)
        geometry.Area[i].flow = CopyReservoirArea[i];
    geometry.bTopFlow = m_bTopFlow;
    geometry.bBotFlow = m_bBotFlow;
    accept();
}

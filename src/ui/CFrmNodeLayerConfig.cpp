// The node and layer window: its controls, the refill of its table and the
// main window's ways of showing it.
#include "ui/CFrmNodeLayerConfig.h"

#include "ui/NodeLayerGridModel.h"
#include "ui/UnitConversionWidgets.h"

#include "base/MessageTable.h"
#include "engine/C2DCalculation.h"
#include "model/records/Capacities.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The window Current returns. The constructor sets it, and the destructor clears it only while it
// still points to that window, so destroying an older window does not lose a newer one.
CFrmNodeLayerConfig* g_current = nullptr;

// The designed widths of the fixed columns; each thickness column is 75.
constexpr int kFixedWidths[] = {125, 50, 75, 75, 75, 120};
constexpr int kThicknessWidth = 75;

QPushButton* Button(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without auto-default no button becomes the dialog's default, so Enter pressed while editing
    // a cell does not click one.
    button->setAutoDefault(false);
    return button;
}
} // namespace

CFrmNodeLayerConfig::CFrmNodeLayerConfig(C2DCalculation& engine, std::function<void()> mainChanged,
                                         QWidget* parent)
    : QDialog(parent), m_engine(engine), m_mainChanged(std::move(mainChanged))
{
    setObjectName("CFrmNodeLayerConfig");
    // Qt::Tool makes a tool window that stays above its parent. Together with setModal(false), the
    // user can keep working in the main window while it is open.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(
        CResourceManager("CFrmNodeLayerConfig").Text("CFrmNodeLayerConfig.Text")));
    setFont(QFont(QStringLiteral("Carlito"), 11));
    setModal(false);
    BuildControls();
    if (CultureNeedsLocalisation())
        vn::LoadResourceString(this, "CFrmNodeLayerConfig");
    // The window follows its main window out of sight.
    if (parent != nullptr)
        parent->installEventFilter(this);
    // The newest window becomes Current, replacing any earlier one, so the vn::ui calls reach this
    // one from now on.
    g_current = this;
    // The table is filled now only when the model already has nodes; otherwise it starts empty.
    if (m_engine.VNData->NodesInUse() > 0)
        Update(true, 0, 0);
}

CFrmNodeLayerConfig::~CFrmNodeLayerConfig()
{
    if (g_current == this)
        g_current = nullptr;
}

CFrmNodeLayerConfig* CFrmNodeLayerConfig::Current()
{
    return g_current;
}

void CFrmNodeLayerConfig::BuildControls()
{
    m_grid = new CNodeLayerGridModel(m_engine, this);
    // The grid model hands each finished cell edit back to CellEdited, and its bool result tells
    // the model whether anything was stored.
    m_grid->onEdit = [this](int row, int column, const QString& text) {
        return CellEdited(row, column, text);
    };
    dataGridView1 = new QTableView(this);
    dataGridView1->setObjectName("dataGridView1");
    dataGridView1->setModel(m_grid);
    dataGridView1->setSelectionMode(QAbstractItemView::SingleSelection);
    dataGridView1->setSortingEnabled(false);
    dataGridView1->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    dataGridView1->verticalHeader()->hide();
    dataGridView1->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* header = dataGridView1->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setMinimumHeight(62); // three lines of a wrapped header
    header->setSectionResizeMode(QHeaderView::Interactive);
    SetColumnWidths();
    // Columns inserted for new sub-layers would otherwise keep the default width. Reapplying
    // widths on columnsInserted keeps every thickness column at 75.
    connect(m_grid, &QAbstractItemModel::columnsInserted, this,
            &CFrmNodeLayerConfig::SetColumnWidths);
    connect(dataGridView1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { CellClick(index.row(), index.column()); });
    connect(dataGridView1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { CellDoubleClick(index.row(), index.column()); });
    // Following currentChanged rather than clicks also records cells reached with the keyboard.
    connect(dataGridView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { RecordCell(index); });

    lblNumberOfSubLayers = new QLabel("Number of Sub Layers", this);
    lblNumberOfSubLayers->setObjectName("lblNumberOfSubLayers");
    numericUpDown1 = new QSpinBox(this);
    numericUpDown1->setObjectName("numericUpDown1");
    numericUpDown1->setRange(1, vn::kMaxSubLayers);
    numericUpDown1->setValue(1);
    // A count typed digit by digit is taken when it is complete: "12" must
    // not pass through 1 sub-layer on the way.
    numericUpDown1->setKeyboardTracking(false);
    connect(numericUpDown1, &QSpinBox::valueChanged, this,
            &CFrmNodeLayerConfig::numericUpDown1_ValueChanged);

    btnApplyThickness = Button(this, "btnApplyThickness", "Apply &Thickness to all Nodes");
    btnZValue = Button(this, "btnZValue", "Apply &Z value to all Nodes");
    btnInsertLayer = Button(this, "btnInsertLayer", "Insert Layer");
    btnRemoveLayer = Button(this, "btnRemoveLayer", "Remove Layer");
    btnHide = Button(this, "btnHide", "&OK");
    connect(btnApplyThickness, &QPushButton::clicked, this,
            &CFrmNodeLayerConfig::btnApplyThickness_Click);
    connect(btnZValue, &QPushButton::clicked, this, &CFrmNodeLayerConfig::btnZValue_Click);
    connect(btnInsertLayer, &QPushButton::clicked, this,
            &CFrmNodeLayerConfig::btnInsertLayer_Click);
    connect(btnRemoveLayer, &QPushButton::clicked, this,
            &CFrmNodeLayerConfig::btnRemoveLayer_Click);
    connect(btnHide, &QPushButton::clicked, this, &QWidget::hide);

    auto* layers = new QHBoxLayout;
    layers->addWidget(lblNumberOfSubLayers);
    layers->addWidget(numericUpDown1);
    layers->addSpacing(12);
    layers->addWidget(btnInsertLayer);
    layers->addWidget(btnRemoveLayer);
    layers->addStretch();
    auto* apply = new QHBoxLayout;
    apply->addWidget(btnApplyThickness);
    apply->addWidget(btnZValue);
    apply->addStretch();
    apply->addWidget(btnHide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dataGridView1, 1);
    layout->addLayout(layers);
    layout->addLayout(apply);
    resize(800, 420);
}

// Columns before kFirstThickness take their width from kFixedWidths by index and later ones 75.
// Indexing needs kFirstThickness to be at most the six entries of kFixedWidths.
void CFrmNodeLayerConfig::SetColumnWidths()
{
    const int columns = m_grid->columnCount();
    for (int column = 0; column < columns; ++column)
        dataGridView1->setColumnWidth(column, column < CNodeLayerGridModel::kFirstThickness
                                                  ? kFixedWidths[column]
                                                  : kThicknessWidth);
}

void CFrmNodeLayerConfig::Update(bool bRefresh, int iMoveCheck, int iNodeNum)
{
    // The table's own change signals must not start another fill.
    if (bPopulatingDataGrid)
        return;
    bPopulatingDataGrid = true;
    // The guard resets the flag on every return below, including the early ones, so a later Update
    // is never locked out.
    const struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{bPopulatingDataGrid};

    const int nodes = m_engine.VNData->NodesInUse();
    // Without nodes the table is empty and back to one sub-layer.
    if (nodes == 0) {
        // Zero rows first; DeleteColumns then cuts the table to one thickness column and sets the
        // spinner back to 1.
        m_grid->SetShape(0, m_grid->ThicknessColumns());
        DeleteColumns();
        return;
    }
    if (bRefresh) {
        // A model reporting no sub-layers still gets one thickness column, matching the spinner's
        // minimum of 1.
        const int layers = std::max(m_engine.VNData->SubLayersInUse(), 1);
        m_grid->SetShape(nodes, layers);
        // The blocker keeps this setValue from running numericUpDown1_ValueChanged, so a refill is
        // not taken for a user's change of the count.
        const QSignalBlocker block(numericUpDown1);
        numericUpDown1->setValue(layers);
        EnableLayerButtons();
    }
    // An iNodeNum outside the table ends the call after any reshape, skipping the plane fit and
    // the cell refresh. Node 0 of a one-row table proceeds; node 1 of it returns here.
    if (iNodeNum < 0 || iNodeNum >= m_grid->rowCount())
        return;
    // The planes are refit before any cell is shown, so cells that depend on the planes show the
    // refit values.
    m_engine.objLayers.CalculatePlanes(1, CLayers::FitReport::Silent);
    const int lastRow = m_grid->rowCount() - 1;
    // Mode 1 refreshes only the x and y cells of row iNodeNum, mode 2 the x to z columns of every
    // row, and any other mode the whole table.
    switch (iMoveCheck) {
    case 1:
        m_grid->ShowCells(iNodeNum, iNodeNum, CNodeLayerGridModel::kX, CNodeLayerGridModel::kY);
        break;
    case 2:
        m_grid->ShowCells(0, lastRow, CNodeLayerGridModel::kX, CNodeLayerGridModel::kZ);
        break;
    default:
        m_grid->ShowCells(0, lastRow, 0, m_grid->columnCount() - 1);
        break;
    }
    RestoreCurrentCell();
}

void CFrmNodeLayerConfig::RestoreCurrentCell()
{
    if (m_grid->rowCount() == 0)
        return;
    // Clamping keeps the remembered cell inside the table after rows or columns were removed. For
    // example, row 9 of a table now five rows long becomes row 4.
    iCurrentRowNum = std::clamp(iCurrentRowNum, 0, m_grid->rowCount() - 1);
    iCurrentColNum = std::clamp(iCurrentColNum, 0, m_grid->columnCount() - 1);
    const QModelIndex cell = m_grid->index(iCurrentRowNum, iCurrentColNum);
    // ClearAndSelect makes the cell both the current cell and the only selected one.
    if (dataGridView1->currentIndex() != cell)
        dataGridView1->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

void CFrmNodeLayerConfig::RecordCell(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    iCurrentRowNum = index.row();
    iCurrentColNum = index.column();
    // A z cell updates dCurrentZVal and a sub-layer thickness cell updates dCurrentVal. Other
    // columns leave both unchanged, so each keeps its last such reading.
    if (iCurrentColNum == CNodeLayerGridModel::kZ)
        dCurrentZVal = m_grid->DisplayValue(iCurrentRowNum, iCurrentColNum);
    else if (CNodeLayerGridModel::SubLayerOfColumn(iCurrentColNum) >= 0)
        dCurrentVal = m_grid->DisplayValue(iCurrentRowNum, iCurrentColNum);
}

void CFrmNodeLayerConfig::ShowRow(int iNode)
{
    // A negative node keeps the remembered cell; OpenNodeLayerDialog relies on this to show the
    // window without moving the selection.
    if (iNode >= 0) {
        iCurrentRowNum = iNode;
        iCurrentColNum = CNodeLayerGridModel::kX;
    }
    show();
    raise();
    activateWindow();
    // The full refill ends in RestoreCurrentCell, which clamps the new row into the table and
    // selects it.
    Update(true, 0, 0);
}

void CFrmNodeLayerConfig::DeleteColumns()
{
    // Keeps every row and cuts the table to a single thickness column.
    m_grid->SetShape(m_grid->rowCount(), 1);
    const QSignalBlocker block(numericUpDown1);
    numericUpDown1->setValue(1);
    EnableLayerButtons();
}

void CFrmNodeLayerConfig::EnableLayerButtons()
{
    // With every sub-layer in use there is no room to insert another.
    btnInsertLayer->setEnabled(m_engine.VNData->ResGeometry.iNumSubLayers < vn::kMaxSubLayers);
}

void CFrmNodeLayerConfig::closeEvent(QCloseEvent* event)
{
    // The window lives as long as the main window: closing only hides it.
    event->ignore();
    hide();
}

bool CFrmNodeLayerConfig::eventFilter(QObject* watched, QEvent* event)
{
    // The constructor installs this filter on the parent, so hiding the parent hides this tool
    // window too. Every event still goes on to the base filter.
    if (watched == parent() && event->type() == QEvent::Hide)
        hide();
    return QDialog::eventFilter(watched, event);
}

// --- The main window's calls ------------------------------------------------

namespace vn::ui {
void OpenNodeLayerDialog()
{
    // Each of these calls does nothing while no window exists.
    if (CFrmNodeLayerConfig* dialog = CFrmNodeLayerConfig::Current())
        dialog->ShowRow(-1);
}

void UpdateNodeLayerDialog()
{
    if (CFrmNodeLayerConfig* dialog = CFrmNodeLayerConfig::Current())
        dialog->Update(true, 0, 0);
}

void ShowNodeLayerRow(int iNode)
{
    if (CFrmNodeLayerConfig* dialog = CFrmNodeLayerConfig::Current())
        dialog->ShowRow(iNode);
}
} // namespace vn::ui

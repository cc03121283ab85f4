#pragma once

#include <QDialog>

#include <functional>

class C2DCalculation;
class CNodeLayerGridModel;
class QLabel;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QTableView;

// "Configure Reservoir Node and Layer": a tool window beside the main window
// with one row per node. The user edits x, y, the top and the sub-layer
// thicknesses, picks the three nodes the layer planes run through, toggles
// the boundary condition of outline nodes and sets, inserts or removes
// sub-layers. The main window makes one with itself; closing only hides it.
// Every completed change is saved as an undo state.
class CFrmNodeLayerConfig final : public QDialog {
  public:
    // `mainChanged` brings the main window up to date after a change made
    // here (its sub-layer spinner and the plan).
    CFrmNodeLayerConfig(C2DCalculation& engine, std::function<void()> mainChanged,
                        QWidget* parent = nullptr);
    ~CFrmNodeLayerConfig() override;

    // The window of the main window open now; null when there is none.
    static CFrmNodeLayerConfig* Current();

    // Refills the table. (true, 0, 0) after any change of nodes or layers;
    // (_, 1, i) for node i only; (false, 2, 0) for every node's coordinates
    // after the whole reservoir moved. Each refill refits the planes without
    // a message: it follows every pointer move of a drag.
    void Update(bool bRefresh, int iMoveCheck, int iNodeNum);
    // Shows the window on the x cell of node `iNode`.
    void ShowRow(int iNode);
    // Back to one thickness column and one sub-layer in the spinner.
    void DeleteColumns();

    // --- What the user does (NodeLayerEdits.cpp) ---------------------------
    // A click on a cell makes it current; in the first column it picks or
    // un-picks the node for the planes.
    void CellClick(int row, int column);
    void CellDoubleClick(int row, int column);
    // A finished edit; false when nothing was stored.
    bool CellEdited(int row, int column, const QString& text);
    void btnApplyThickness_Click();
    void btnZValue_Click();
    void btnInsertLayer_Click();
    void btnRemoveLayer_Click();
    void numericUpDown1_ValueChanged(int value);

    CNodeLayerGridModel* Grid() const { return m_grid; }

    QTableView* dataGridView1 = nullptr;
    QLabel* lblNumberOfSubLayers = nullptr;
    QSpinBox* numericUpDown1 = nullptr;
    QPushButton* btnApplyThickness = nullptr;
    QPushButton* btnZValue = nullptr;
    QPushButton* btnInsertLayer = nullptr;
    QPushButton* btnRemoveLayer = nullptr;
    QPushButton* btnHide = nullptr;

    // The cell last clicked or edited, and the last top and thickness read
    // from one, in display units.
    int iCurrentColNum = 0;
    int iCurrentRowNum = 0;
    double dCurrentVal = 0.0;
    double dCurrentZVal = 0.0;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void SetColumnWidths();
    // Makes the remembered cell, clamped into the table, current and selected.
    void RestoreCurrentCell();
    // Records the current cell and the value it shows.
    void RecordCell(const QModelIndex& index);
    // The plane pick of a click in the first column.
    void PickNode(int row);
    // Whether three nodes are picked and stand in one line.
    bool PickedNodesInLine() const;
    // The end of every change: the refill, an undo state, the main window and
    // the plan.
    void ChangeDone();
    // The sub-layer of the current cell; -1, after telling the user to pick
    // one (the message `pickKey`), when the cell is no thickness cell.
    int CurrentSubLayer(const char* pickKey) const;
    // Gives every node the value of the sub-layer column (or the top) shown
    // in display units.
    void ApplyToAllNodes(int column, double displayValue);
    void SetSubLayerCount(int count);
    void EnableLayerButtons();

    C2DCalculation& m_engine;
    std::function<void()> m_mainChanged;
    CNodeLayerGridModel* m_grid = nullptr;
    bool bPopulatingDataGrid = false;
};

// The node and layer window of the main window open now, for the steps that
// do not hold it: shown and brought to the front, refilled after the nodes or
// layers changed (quietly, also during drags), and shown on a node's row.
namespace vn::ui {
void OpenNodeLayerDialog();
void UpdateNodeLayerDialog();
void ShowNodeLayerRow(int iNode);
} // namespace vn::ui

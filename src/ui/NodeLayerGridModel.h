#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>

class C2DCalculation;

// The table of the node and layer window: one row per node, with its plane
// pick, number, x, y, top, boundary condition and one column per sub-layer
// thickness. Cells read the model whenever the view asks, so a refill only
// has to say which cells changed. An edit is handed to `onEdit`, which
// decides whether and how it is stored.
class CNodeLayerGridModel final : public QAbstractTableModel {
  public:
    enum Column {
        kPick = 0,
        kNode = 1,
        kX = 2,
        kY = 3,
        kZ = 4,
        kBoundary = 5,
        kFirstThickness = 6
    };

    explicit CNodeLayerGridModel(C2DCalculation& engine, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Gives the table `rows` rows and `thicknessColumns` thickness columns
    // (at least one), inserting or removing only what differs.
    void SetShape(int rows, int thicknessColumns);
    // The cells of rows first..last and columns first..last show anew.
    void ShowCells(int firstRow, int lastRow, int firstColumn, int lastColumn);
    int ThicknessColumns() const { return m_thicknessColumns; }

    // The sub-layer a column shows the thickness of; -1 for other columns.
    static int SubLayerOfColumn(int column);
    // The column's name: "Column", "Node", "x", ... "Sub_Layer_2_Thickness".
    static QString ColumnName(int column);
    // Whether the cell takes typed values: x and y always, the top and the
    // thicknesses of a node picked for the planes.
    bool IsEditable(int row, int column) const;
    // The value a number cell shows, in display units and rounded to two
    // decimals; 0 for other cells.
    double DisplayValue(int row, int column) const;
    // A value in display units as the table writes it: two decimals in the
    // user's regional settings.
    static QString NumberText(double displayValue);
    // The unit title of a number column (length for x, the top and the
    // thicknesses, title 6 for y); 0 for other columns.
    static int TitleOfColumn(int column);

    // Called with the typed text of a finished edit; returns whether it was
    // stored.
    std::function<bool(int row, int column, const QString& text)> onEdit;

  private:
    bool IsNode(int row) const;
    QVariant CellText(int row, int column) const;
    QVariant Background(int row, int column) const;
    QVariant Foreground(int row, int column) const;

    C2DCalculation& m_engine;
    int m_rows = 0;
    int m_thicknessColumns = 1;
};

/*
 * Serves the node and layer table to a Qt view straight from the engine's node array: each data
 * call reads VNData at that moment, so nothing is cached, and the cells that must be redrawn after
 * a model change are given to ShowCells. SetShape changes the row and column counts inside Qt's
 * begin/end insert and remove calls. Roles are split among helpers for text, background and
 * foreground, which assume data() has already checked the row. Headers come from the form's text
 * table, with built or fixed fallbacks. An edit is passed to onEdit only when its text differs
 * from what the cell shows.
 */
#include "ui/NodeLayerGridModel.h"

#include "ui/CheckIcons.h"

#include "base/MessageTable.h"
#include "base/NumberText.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "engine/C2DCalculation.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <cmath>

namespace {
// Background for cells that cannot be typed in.
const QColor kReadOnlyBackground(0xD3, 0xD3, 0xD3); // light grey
// Text colour of an outline node's boundary cell when its flow flag is set.
const QColor kConstantPressure(0xFF, 0xA5, 0x00);   // orange

// Indexed by the Column values 0 through 5; the names form the header lookup keys, and the headers
// are the fallback texts.
const char* const kFixedColumnNames[] = {"Column", "Node", "x", "y", "z", "Boundary_Condition"};
const char* const kFixedHeaders[] = {
    "Used in calculations for planes", "Node", "x", "y", "z", "Boundary Condition"};

// Looks the key up in the form's own table and returns the fallback when the key is absent.
std::string FormText(const std::string& key, const std::string& fallback)
{
    const CResourceManager table("CFrmNodeLayerConfig");
    return table.GetString(key).value_or(fallback);
}

std::string WinFormText(const char* key)
{
    // Texts shared across forms, such as boundary condition and sub-layer words.
    return CResourceManager(CResourceManager::kWinFormStrings).Text(key);
}
} // namespace

CNodeLayerGridModel::CNodeLayerGridModel(C2DCalculation& engine, QObject* parent)
    : QAbstractTableModel(parent), m_engine(engine)
{
}

int CNodeLayerGridModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int CNodeLayerGridModel::columnCount(const QModelIndex& parent) const
{
    // With three sub-layers this gives 6 + 3 = 9 columns.
    return parent.isValid() ? 0 : kFirstThickness + m_thicknessColumns;
}

void CNodeLayerGridModel::SetShape(int rows, int thicknessColumns)
{
    // Negative rows become 0, and there is always at least one thickness column.
    rows = std::max(rows, 0);
    thicknessColumns = std::max(thicknessColumns, 1);
    // Each count changes between the matching begin and end calls, so the view never sees a count
    // that disagrees with the notification. Going from 5 to 3 rows removes rows 3 and 4.
    if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    } else if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }
    // Going from 1 to 3 thickness columns, first is 7 and wanted is 9, so columns 7 and 8 are
    // inserted.
    const int first = kFirstThickness + m_thicknessColumns;
    const int wanted = kFirstThickness + thicknessColumns;
    if (wanted < first) {
        beginRemoveColumns({}, wanted, first - 1);
        m_thicknessColumns = thicknessColumns;
        endRemoveColumns();
    } else if (wanted > first) {
        beginInsertColumns({}, first, wanted - 1);
        m_thicknessColumns = thicknessColumns;
        endInsertColumns();
    }
}

void CNodeLayerGridModel::ShowCells(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    // Last bounds are clamped to the table, so callers may pass columnCount() - 1 or more; an
    // empty table returns without emitting.
    lastRow = std::min(lastRow, m_rows - 1);
    lastColumn = std::min(lastColumn, columnCount() - 1);
    if (firstRow > lastRow || firstColumn > lastColumn)
        return;
    emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
}

int CNodeLayerGridModel::SubLayerOfColumn(int column)
{
    // Column 6 is sub-layer 0 and column 8 is sub-layer 2.
    return column >= kFirstThickness ? column - kFirstThickness : -1;
}

QString CNodeLayerGridModel::ColumnName(int column)
{
    if (column >= 0 && column < kFirstThickness)
        return QString::fromLatin1(kFixedColumnNames[column]);
    // The layer number in the name is 1-based: column 7 gives 2.
    return QString::fromStdString(WinFormText("ST_SUB_LAYER2") +
                                  std::to_string(SubLayerOfColumn(column) + 1) +
                                  WinFormText("ST_THICKNESS2"));
}

int CNodeLayerGridModel::TitleOfColumn(int column)
{
    // Title 0 marks the pick, node and boundary columns as non-numeric, and the edit path refuses
    // them.
    if (column == kY)
        return vn::kTitleLengthY;
    if (column == kX || column == kZ || column >= kFirstThickness)
        return vn::kTitleLength;
    return 0;
}

bool CNodeLayerGridModel::IsNode(int row) const
{
    // Rows past the nodes in use count as non-nodes, even when the table still has them.
    return row >= 0 && row < m_rows && row < m_engine.VNData->NodesInUse();
}

bool CNodeLayerGridModel::IsEditable(int row, int column) const
{
    if (!IsNode(row))
        return false;
    // x and y of any node in use can always be typed; the pick, node and boundary columns never
    // can.
    if (column == kX || column == kY)
        return true;
    const bool layerCell = column == kZ || (column >= kFirstThickness && column < columnCount());
    return layerCell && m_engine.VNData->ResGeometry.Area[row].selected;
}

double CNodeLayerGridModel::DisplayValue(int row, int column) const
{
    // Non-node rows, non-number columns and columns past the end give 0.
    if (!IsNode(row) || TitleOfColumn(column) == 0 || column >= columnCount())
        return 0.0;
    const NODE& node = m_engine.VNData->ResGeometry.Area[row];
    double internal = 0.0;
    switch (column) {
    case kX:
        internal = node.x;
        break;
    case kY:
        internal = node.y;
        break;
    case kZ:
        internal = node.z;
        break;
    default:
        internal = node.thickness[static_cast<std::size_t>(SubLayerOfColumn(column))];
        break;
    }
    const double shown = CUnitConversion::fConvertInternalToUserUnit(
        CUnitConversion::bGetTitleData(TitleOfColumn(column)), internal);
    // Rounded to two decimals in display units: 3.14159 shows as 3.14.
    return std::round(shown * 100.0) / 100.0;
}

QString CNodeLayerGridModel::NumberText(double displayValue)
{
    // Infinite or NaN values show as an empty cell.
    if (!std::isfinite(displayValue))
        return {};
    return QString::fromStdString(vn::FormatUserFixed(displayValue, 2));
}

QVariant CNodeLayerGridModel::CellText(int row, int column) const
{
    // The row is read without a bounds check; data() has already checked it with IsNode.
    const NODE& node = m_engine.VNData->ResGeometry.Area[row];
    // Node numbers are 1-based.
    if (column == kNode)
        return row + 1;
    if (column == kBoundary) {
        // Only outline nodes show a boundary condition; the flow flag picks which text.
        if (node.iType != vn::kOutlineNode)
            return QString();
        return QString::fromStdString(
            WinFormText(node.flow ? "ST_CONSTANT_PRESSURE" : "ST_NO_FLOW"));
    }
    if (TitleOfColumn(column) != 0)
        return NumberText(DisplayValue(row, column));
    return {};
}

QVariant CNodeLayerGridModel::Background(int row, int column) const
{
    // No brush for x and y leaves the view's default background.
    if (column == kX || column == kY)
        return {};
    // The top and the thicknesses of a picked node can be typed: they stand
    // out in white.
    const bool layerCell = column == kZ || column >= kFirstThickness;
    if (layerCell && m_engine.VNData->ResGeometry.Area[row].selected)
        return QBrush(Qt::white);
    // Pick, node and boundary cells, and layer cells of unpicked nodes, are grey.
    return QBrush(kReadOnlyBackground);
}

QVariant CNodeLayerGridModel::Foreground(int row, int column) const
{
    const NODE& node = m_engine.VNData->ResGeometry.Area[row];
    if (column == kBoundary && node.iType == vn::kOutlineNode)
        return QBrush(node.flow ? kConstantPressure : QColor(Qt::black));
    // A thickness that is not above zero, including 0, a negative value or NaN, is drawn in red.
    if (column >= kFirstThickness &&
        !(node.thickness[static_cast<std::size_t>(SubLayerOfColumn(column))] > 0.0))
        return QBrush(Qt::red);
    return {};
}

QVariant CNodeLayerGridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    // One guard covers every role, so the helpers below can index the node array directly.
    if (!index.isValid() || !IsNode(row) || column >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return CellText(row, column);
    case Qt::DecorationRole:
        // The pick icon reuses the check images: Passed when the node is picked, Failed when it is
        // not.
        if (column == kPick)
            return vn::ui::CheckIcon(m_engine.VNData->ResGeometry.Area[row].selected
                                         ? CheckImage::Passed
                                         : CheckImage::Failed);
        return {};
    case Qt::BackgroundRole:
        return Background(row, column);
    case Qt::ForegroundRole:
        return Foreground(row, column);
    case Qt::TextAlignmentRole:
        // The pick column is centred, numbers and node numbers are right-aligned, and the boundary
        // text is left-aligned.
        if (column == kPick)
            return int(Qt::AlignCenter);
        return TitleOfColumn(column) != 0 || column == kNode
                   ? int(Qt::AlignRight | Qt::AlignVCenter)
                   : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CNodeLayerGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections are left to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::string key = ColumnName(section).toStdString() + ".HeaderText";
    // Fixed columns take the form's text for the key, falling back to kFixedHeaders.
    if (section < kFirstThickness)
        return QString::fromStdString(FormText(key, kFixedHeaders[section]));
    const int layer = SubLayerOfColumn(section) + 1;
    const std::string built = WinFormText("ST_SUB_LAYER1") + " " + std::to_string(layer) + " " +
                              WinFormText("ST_THICKNESS1");
    // Only the first sub-layer header can come from the form's table; the others are always built
    // from the shared texts.
    return QString::fromStdString(layer == 1 ? FormText(key, built) : built);
}

Qt::ItemFlags CNodeLayerGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is enabled and selectable; only cells IsEditable allows are also editable.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsEditable(index.row(), index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool CNodeLayerGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // With no onEdit set, no edit is stored.
    if (role != Qt::EditRole || !index.isValid() || !onEdit)
        return false;
    // The editor commits on Enter, Tab or leaving the cell even when nothing
    // was typed: the text the cell shows is rounded, and storing it back would
    // move the value the user never touched.
    const QString text = value.toString();
    // The comparison is on exact text: a value of 12.3456 shows "12.35", and committing that
    // unchanged text is refused, while "12.350" is passed on.
    if (text == CellText(index.row(), index.column()).toString())
        return false;
    // onEdit's result tells the view whether the value was stored.
    return onEdit(index.row(), index.column(), text);
}

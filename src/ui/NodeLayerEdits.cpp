// What the user does in the node and layer window: picking the plane nodes,
// typing values, applying one value to every node, the boundary condition
// and the sub-layer count, insertion and removal. Each completed change ends
// in an undo state.
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/NodeLayerGridModel.h"

#include "base/MessageTable.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "base/UnitConversion.h"
#include "engine/C2DCalculation.h"

#include <QSignalBlocker>
#include <QSpinBox>

#include <array>
#include <cmath>

namespace {
using Grid = CNodeLayerGridModel;

void ShowUncaptioned(const CReservoirData& rt, const char* key)
{
    vn::Platform().ShowMessage(rt.resManager.Text(key), "", vn::MessageButtons::OK,
                               vn::MessageIcon::None);
}

void ShowError(const CReservoirData& rt, std::string_view key)
{
    vn::Platform().ShowMessage(rt.resManager.Text(key), rt.resManager.Text("ST_GENERAL_STRING4"),
                               vn::MessageButtons::OK, vn::MessageIcon::Error);
}

// Where a number column keeps its value at a node.
double& StoredValue(NODE& node, int column)
{
    switch (column) {
    case Grid::kX:
        return node.x;
    case Grid::kY:
        return node.y;
    case Grid::kZ:
        return node.z;
    default:
        return node.thickness[static_cast<std::size_t>(Grid::SubLayerOfColumn(column))];
    }
}
} // namespace

bool CFrmNodeLayerConfig::PickedNodesInLine() const
{
    const std::array<int, 3> chosen = m_engine.objGeometry.GetSelectedNodes();
    return chosen[2] >= 0 &&
           m_engine.objHitTests.bCheckForStraightLine(chosen[0], chosen[1], chosen[2]);
}

void CFrmNodeLayerConfig::ChangeDone()
{
    Update(true, 0, 0);
    m_engine.objUndo.SaveCurrentModel();
    if (m_mainChanged)
        m_mainChanged();
}

void CFrmNodeLayerConfig::CellClick(int row, int column)
{
    if (row < 0 || row >= m_grid->rowCount() || column < 0)
        return;
    iCurrentRowNum = row;
    iCurrentColNum = column;
    RecordCell(m_grid->index(row, column));
    if (column == Grid::kPick)
        PickNode(row);
}

void CFrmNodeLayerConfig::PickNode(int row)
{
    VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    NODE& node = geometry.Area[row];
    // Three nodes at most: a fourth is ignored until one of them is un-picked.
    if (m_engine.objGeometry.GetNumberOfSelectedNodes() >= 3 && !node.selected)
        return;
    node.selected = !node.selected;
    if (PickedNodesInLine()) {
        ShowError(*m_engine.RTData, "ST_VORONEL_RES_ERR_22");
        node.selected = false;
        m_grid->ShowCells(row, row, 0, m_grid->columnCount() - 1);
        return;
    }
    ChangeDone();
}

void CFrmNodeLayerConfig::CellDoubleClick(int row, int column)
{
    if (column != Grid::kBoundary || row < 0 || row >= m_engine.VNData->NodesInUse())
        return;
    NODE& node = m_engine.VNData->ResGeometry.Area[row];
    if (node.iType != vn::kOutlineNode)
        return;
    // The outline edge that starts at this node changes its condition.
    node.flow = !node.flow;
    ChangeDone();
}

bool CFrmNodeLayerConfig::CellEdited(int row, int column, const QString& text)
{
    const int title = Grid::TitleOfColumn(column);
    if (title == 0 || row < 0 || row >= m_engine.VNData->NodesInUse())
        return false;
    // A cell that may not be typed in shows its value again.
    if (!m_grid->IsEditable(row, column)) {
        Update(true, 0, 0);
        return false;
    }
    const CUnitConversion::TypedValue typed =
        CUnitConversion::ReadTypedValue(text.toStdString(), title);
    if (!typed.value && typed.faultKey == CUnitConversion::kTooLargeKey) {
        ShowError(*m_engine.RTData, typed.faultKey);
        Update(true, 0, 0);
        return false;
    }
    // Text that is no number counts as 0.
    const double value = typed.value.value_or(0.0);
    NODE& node = m_engine.VNData->ResGeometry.Area[row];
    double& stored = StoredValue(node, column);
    const double before = stored;
    stored = value;
    // A plane node moved into line with the other two would leave the planes
    // without a fit: refused as a pick in line is.
    if ((column == Grid::kX || column == Grid::kY) && node.selected && PickedNodesInLine()) {
        stored = before;
        ShowError(*m_engine.RTData, "ST_VORONEL_RES_ERR_22");
        Update(true, 0, 0);
        return false;
    }
    iCurrentRowNum = row;
    iCurrentColNum = column;
    // The control points on the lines through a moved node move with them, as
    // when the node is dragged.
    if (column == Grid::kX || column == Grid::kY)
        m_engine.objRegionEditing.UpdateControlPoints();
    const double shown =
        CUnitConversion::fConvertInternalToUserUnit(CUnitConversion::bGetTitleData(title), value);
    if (column == Grid::kZ)
        dCurrentZVal = shown;
    else if (Grid::SubLayerOfColumn(column) >= 0)
        dCurrentVal = shown;
    // With three nodes picked the refill fits the planes to the new value.
    ChangeDone();
    return true;
}

void CFrmNodeLayerConfig::ApplyToAllNodes(int column, double displayValue)
{
    // The value as the table shows it: two decimals.
    const double value = CUnitConversion::fConvertUserToInternalUnit(
        CUnitConversion::bGetTitleData(Grid::TitleOfColumn(column)),
        std::round(displayValue * 100.0) / 100.0);
    VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    for (int i = 0; i < m_engine.VNData->NodesInUse(); ++i)
        StoredValue(geometry.Area[i], column) = value;
    ChangeDone();
}

void CFrmNodeLayerConfig::btnApplyThickness_Click()
{
    // The value the current cell shows now, whatever changed the model since
    // it was clicked (an undo, a drag).
    RecordCell(m_grid->index(iCurrentRowNum, iCurrentColNum));
    if (Grid::SubLayerOfColumn(iCurrentColNum) < 0 || iCurrentColNum >= m_grid->columnCount() ||
        !(dCurrentVal > 0.0) || m_engine.VNData->NodesInUse() == 0)
        return;
    ApplyToAllNodes(iCurrentColNum, dCurrentVal);
}

void CFrmNodeLayerConfig::btnZValue_Click()
{
    RecordCell(m_grid->index(iCurrentRowNum, iCurrentColNum));
    if (iCurrentColNum != Grid::kZ || m_engine.VNData->NodesInUse() == 0)
        return;
    ApplyToAllNodes(Grid::kZ, dCurrentZVal);
}

void CFrmNodeLayerConfig::numericUpDown1_ValueChanged(int value)
{
    if (bPopulatingDataGrid)
        return;
    if (m_engine.VNData->NodesInUse() > 1) {
        SetSubLayerCount(value);
        return;
    }
    // Sub-layers need a model: the spinner steps back.
    if (value > 1) {
        const QSignalBlocker block(numericUpDown1);
        numericUpDown1->setValue(value - 1);
    }
}

void CFrmNodeLayerConfig::SetSubLayerCount(int count)
{
    VORONEL_GEOMETRY& geometry = m_engine.VNData->ResGeometry;
    const int old = geometry.iNumSubLayers;
    if (count == old || count < 1 || count > vn::kMaxSubLayers)
        return;
    // Each new sub-layer takes the materials of the current one.
    for (int layers = old + 1; layers <= count; ++layers) {
        geometry.iNumSubLayers = layers;
        m_engine.objLayers.ApplyMaterialsToNewLayer();
    }
    geometry.iNumSubLayers = count;
    ChangeDone();
}

int CFrmNodeLayerConfig::CurrentSubLayer(const char* pickKey) const
{
    const int layer = Grid::SubLayerOfColumn(iCurrentColNum);
    if (layer >= 0 && iCurrentColNum < m_grid->columnCount())
        return layer;
    ShowUncaptioned(*m_engine.RTData, pickKey);
    return -1;
}

void CFrmNodeLayerConfig::btnInsertLayer_Click()
{
    const int layer = CurrentSubLayer("ST_PICKLAYER1");
    if (layer < 0 || !m_engine.objLayers.InsertLayer(layer))
        return;
    ChangeDone();
}

void CFrmNodeLayerConfig::btnRemoveLayer_Click()
{
    const int layer = CurrentSubLayer("ST_PICKLAYER2");
    if (layer < 0)
        return;
    if (m_engine.VNData->ResGeometry.iNumSubLayers <= 1) {
        ShowUncaptioned(*m_engine.RTData, "ST_CANNOTREMOVELAYER");
        return;
    }
    if (!m_engine.objLayers.RemoveLayer(layer))
        return;
    ChangeDone();
}

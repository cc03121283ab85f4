// The node and layer window through its widgets: plane picks, typed values,
// colours, applying a value to every node, the sub-layer count, inserting and
// removing sub-layers, the boundary condition, hiding, the refill during a
// drag, and the planes that reach the simulator input file.
#include "FrmMainFixture.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/CheckIcons.h"
#include "ui/NodeLayerGridModel.h"

#include "base/UnitConversion.h"
#include "base/UnitTitles.h"

#include <QPainter>
#include <QTableView>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {
using Grid = CNodeLayerGridModel;
// Text expected whenever three picked nodes would lie on one line.
constexpr const char* kStraightLine =
    "The selected points are in a straight line. Choose a different node.";

// Fixture driving the node and layer dialog through its table view and grid model.
class FrmNodeLayerConfigTest : public FrmMainFixture {
  protected:
    // A closed outline whose first three nodes lie on the bottom edge, with
    // flat planes 100 apart below a top at depth 1000 and no node picked.
    void FivePointModel(int layers)
    {
        // Nodes 0, 1 and 2 lie at (0, 0), (50, 0) and (100, 0), all on one line, which the
        // straight-line check needs.
        Outline({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
        // Clears any pick the outline left, so tests start with none.
        for (NODE& node : model().ResGeometry.Area)
            node.selected = false;
        FlatLayers(layers);
        // Lowering each plane's d by 1000 keeps the 100 spacing and makes the table show z
        // "1000.00".
        for (PLANE& plane : model().IFPlanes)
            plane.d -= 1000.0;
        engine().objLayers.DetermineThicknesses(1);
        // The model as loaded: the first state undo can return to.
        engine().objUndo.SaveCurrentModel();
        // The table is filled before showing. Processing events lays out the view, so visualRect
        // gives real cell positions for the clicks.
        Dialog()->Update(true, 0, 0);
        Dialog()->show();
        QApplication::processEvents();
    }
    // The dialog is found by object name, so every call returns the same object.
    CFrmNodeLayerConfig* Dialog() const { return Find<CFrmNodeLayerConfig>("CFrmNodeLayerConfig"); }
    QTableView* View() const { return Dialog()->dataGridView1; }
    Grid* Table() const { return Dialog()->Grid(); }
    QModelIndex Cell(int row, int column) const { return Table()->index(row, column); }
    QString Text(int row, int column) const { return Cell(row, column).data().toString(); }

    // A mouse click in a cell, as the user makes it.
    void Click(int row, int column) const
    {
        // Scrolling first places the cell's centre inside the viewport before the click.
        View()->scrollTo(Cell(row, column));
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          View()->visualRect(Cell(row, column)).center());
    }
    // The events of a real double click: a click, then the second press.
    void DoubleClick(int row, int column) const
    {
        Click(row, column);
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {},
                           View()->visualRect(Cell(row, column)).center());
    }
    // A finished edit of a cell, as the view's editor commits it.
    bool TypeInto(int row, int column, const QString& text) const
    {
        // Bypasses the view's editor. The result is setData's: false when the value is refused or
        // unchanged.
        return Table()->setData(Cell(row, column), text, Qt::EditRole);
    }
    static bool ShowsTick(const QModelIndex& cell)
    {
        // QIcon has no equality, so the rendered 16-pixel images of the cell's icon and the Passed
        // icon are compared.
        const QIcon shown = cell.data(Qt::DecorationRole).value<QIcon>();
        return shown.pixmap(16).toImage() ==
               vn::ui::CheckIcon(CheckImage::Passed).pixmap(16).toImage();
    }
    std::vector<int> Picked() const
    {
        std::vector<int> picked;
        // Indices of selected nodes, ascending.
        for (int i = 0; i < model().ResGeometry.iNumNodes; ++i)
            if (model().ResGeometry.Area[i].selected)
                picked.push_back(i);
        return picked;
    }
    std::vector<QString> Column(int column) const
    {
        std::vector<QString> texts;
        for (int row = 0; row < Table()->rowCount(); ++row)
            texts.push_back(Text(row, column));
        return texts;
    }
};
} // namespace

TEST_F(FrmNodeLayerConfigTest, ShowsEveryNodeWithItsValuesAndBuiltHeaders)
{
    FivePointModel(2);
    // A node with flow set reads "Constant Pressure" in orange; the others read "No-flow" in
    // black.
    model().ResGeometry.Area[3].flow = true;
    Dialog()->Update(true, 0, 0);
    ASSERT_EQ(Table()->rowCount(), 5);
    // Six fixed columns plus one thickness column per sub-layer, 2 here.
    ASSERT_EQ(Table()->columnCount(), 8);
    const char* const headers[] = {"Used in calculations for planes",
                                   "Node",
                                   "x",
                                   "y",
                                   "z",
                                   "Boundary Condition",
                                   "Sub Layer 1 Thickness",
                                   "Sub Layer 2 Thickness"};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(Table()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headers[column]);
    // ColumnName is the header with underscores for spaces.
    EXPECT_EQ(Grid::ColumnName(7), "Sub_Layer_2_Thickness");
    EXPECT_EQ(Text(3, Grid::kNode), "4");
    // Numbers show with two decimals.
    EXPECT_EQ(Text(3, Grid::kX), "100.00");
    EXPECT_EQ(Text(3, Grid::kZ), "1000.00");
    EXPECT_EQ(Text(3, 7), "100.00");
    EXPECT_EQ(Text(3, Grid::kBoundary), "Constant Pressure");
    EXPECT_EQ(Text(2, Grid::kBoundary), "No-flow");
    EXPECT_EQ(Cell(3, Grid::kBoundary).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0xFF, 0xA5, 0x00));
    EXPECT_EQ(Cell(2, Grid::kBoundary).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::black));
    EXPECT_FALSE(ShowsTick(Cell(0, Grid::kPick)));
    EXPECT_EQ(Dialog()->numericUpDown1->value(), 2);
    EXPECT_EQ(Dialog()->windowTitle(), "Configure Reservoir Node and Layer");
}

TEST_F(FrmNodeLayerConfigTest, PicksAtMostThreeNodesThatDoNotLieOnALine)
{
    FivePointModel(1);
    // Two picks never form a line, so no message.
    Click(0, Grid::kPick);
    Click(1, Grid::kPick);
    EXPECT_EQ(Picked(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(ShowsTick(Cell(1, Grid::kPick)));
    EXPECT_TRUE(platform.messages.empty());

    // Node 2 lies on the line through nodes 0 and 1.
    Click(2, Grid::kPick);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kStraightLine);
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    EXPECT_EQ(Picked(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(ShowsTick(Cell(2, Grid::kPick)));

    platform.messages.clear();
    Click(3, Grid::kPick);
    EXPECT_EQ(Picked(), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(ShowsTick(Cell(3, Grid::kPick)));
    // A fourth pick does nothing; un-picking one of the three works.
    Click(4, Grid::kPick);
    EXPECT_EQ(Picked(), (std::vector<int>{0, 1, 3}));
    Click(1, Grid::kPick);
    EXPECT_EQ(Picked(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmNodeLayerConfigTest, PickedNodesAloneTakeTopsAndThicknessesWhichRefitThePlanes)
{
    FivePointModel(2);
    for (int node : {0, 2, 3})
        Click(node, Grid::kPick);
    ASSERT_EQ(Picked(), (std::vector<int>{0, 2, 3}));
    // Thickness cells are editable and white only in picked rows; unpicked rows are light grey and
    // read-only, while x stays editable everywhere.
    const Qt::ItemFlags unpicked = Table()->flags(Cell(1, 6));
    EXPECT_FALSE(unpicked.testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(Table()->flags(Cell(1, Grid::kX)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(Table()->flags(Cell(0, 6)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(Cell(0, 6).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_EQ(Cell(1, 6).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xD3, 0xD3, 0xD3));

    // A thickness typed for an unpicked node is undone at once.
    EXPECT_FALSE(TypeInto(1, 6, "55"));
    EXPECT_EQ(Text(1, 6), "100.00");
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[1].thickness[0], 100.0);

    // Node 3 picked: its thickness tilts the base of sub-layer 1, and node
    // 4, between it and node 0, follows.
    EXPECT_TRUE(TypeInto(3, 6, "300"));
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[3].thickness[0], 300.0);
    // The base plane through nodes 0 (0, 0) and 2 (100, 0) at 100 and node 3 (100, 100) at 300 is
    // thickness = 100 + 2·y. Node 4 at y 100 gets 300, and node 1 at y 0 keeps 100.
    EXPECT_NEAR(model().ResGeometry.Area[4].thickness[0], 300.0, 1e-9);
    EXPECT_NEAR(model().ResGeometry.Area[1].thickness[0], 100.0, 1e-9);
    // dCurrentVal holds the value just accepted.
    EXPECT_DOUBLE_EQ(Dialog()->dCurrentVal, 300.0);
    // The top through node 0 at 900 and nodes 2 and 3 at 1000 becomes z = 900 + x.
    EXPECT_TRUE(TypeInto(0, Grid::kZ, "900"));
    // The top now rises towards node 0: node 1 lies half-way.
    EXPECT_NEAR(model().ResGeometry.Area[1].z, 950.0, 1e-9);
    EXPECT_EQ(Text(1, Grid::kZ), "950.00");
    // Text that is no number counts as 0.
    EXPECT_TRUE(TypeInto(4, Grid::kX, "abc"));
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[4].x, 0.0);
    // A number beyond the range of values is refused with the reason.
    EXPECT_FALSE(TypeInto(4, Grid::kY, "1e300"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    // The refused y stays 100.
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[4].y, 100.0);
}

TEST_F(FrmNodeLayerConfigTest, ACellLeftAsItShowsKeepsItsUnroundedValue)
{
    FivePointModel(1);
    model().ResGeometry.Area[4].x = 12.3456;
    model().ResGeometry.Area[4].thickness[0] = 99.996;
    Dialog()->Update(true, 0, 0);
    engine().objUndo.SaveCurrentModel();
    const int saved = engine().objUndo.iCurrentModel;
    ASSERT_EQ(Text(4, Grid::kX), "12.35");
    // Committing the shown text does not count as a change: "12.35" keeps 12.3456, and "100.00"
    // keeps 99.996. Each call returns false.
    EXPECT_FALSE(TypeInto(4, Grid::kX, Text(4, Grid::kX)));
    EXPECT_FALSE(TypeInto(4, 6, Text(4, 6)));
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[4].x, 12.3456);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[4].thickness[0], 99.996);
    // Nothing changed, so undo took no state.
    EXPECT_EQ(engine().objUndo.iCurrentModel, saved);
    // Typed, the same cell takes the new value.
    EXPECT_TRUE(TypeInto(4, Grid::kX, "12.3"));
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[4].x, 12.3);
}

TEST_F(FrmNodeLayerConfigTest, ThicknessesNotAboveZeroShowInRed)
{
    FivePointModel(1);
    const struct {
        double thickness;
        bool red;
    } cases[] = {{10.0, false}, {0.004, false}, {0.0, true}, {-5.0, true}};
    for (const auto& c : cases) {
        model().ResGeometry.Area[2].thickness[0] = c.thickness;
        Dialog()->Update(false, 1, 2);
        // A cell that is not red may have no foreground at all, so validity is tested first.
        const QVariant colour = Cell(2, 6).data(Qt::ForegroundRole);
        EXPECT_EQ(colour.isValid() && colour.value<QBrush>().color() == QColor(Qt::red), c.red)
            << c.thickness;
    }
}

TEST_F(FrmNodeLayerConfigTest, ApplyGivesEveryNodeTheCurrentValueButNotAThicknessOfZero)
{
    FivePointModel(2);
    model().ResGeometry.Area[1].thickness[1] = 0.0;
    model().ResGeometry.Area[2].thickness[1] = 42.5;
    Dialog()->Update(true, 0, 0);
    const bool couldUndo = engine().objUndo.CanUndo();

    // Row 1's value in sub-layer 2 is 0. Apply then changes no node and adds no undo state.
    Click(1, 7);
    Dialog()->btnApplyThickness->click();
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[2].thickness[1], 42.5);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[3].thickness[1], 100.0);
    EXPECT_EQ(engine().objUndo.CanUndo(), couldUndo);

    // Row 2's 42.5 goes to all five nodes and is undoable.
    Click(2, 7);
    Dialog()->btnApplyThickness->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(model().ResGeometry.Area[i].thickness[1], 42.5) << i;
    EXPECT_TRUE(engine().objUndo.CanUndo());

    // The top is applied from the z column, whatever its sign.
    model().ResGeometry.Area[4].z = -20.0;
    Click(4, Grid::kZ);
    Dialog()->btnZValue->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(model().ResGeometry.Area[i].z, -20.0) << i;
    // From another column the button does nothing.
    model().ResGeometry.Area[0].z = 7.0;
    Click(0, Grid::kX);
    Dialog()->btnZValue->click();
    // With the x column current the z button leaves node 1 at −20.
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[1].z, -20.0);
}

TEST_F(FrmNodeLayerConfigTest, ApplyTakesTheValueTheCellShowsWhenPressed)
{
    FivePointModel(2);
    Click(2, 7);
    Click(3, Grid::kZ);
    // The model changes under the clicked cells (an undo, a drag): the
    // buttons apply what the cells show now.
    model().ResGeometry.Area[2].thickness[1] = 42.5;
    model().ResGeometry.Area[3].z = 950.0;
    Dialog()->Update(true, 0, 0);
    // The z button applies 950, the value the cell shows when pressed, not the 1000 it showed when
    // clicked.
    Dialog()->btnZValue->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(model().ResGeometry.Area[i].z, 950.0) << i;
    Click(2, 7);
    model().ResGeometry.Area[2].thickness[1] = 12.25;
    Dialog()->Update(true, 0, 0);
    Dialog()->btnApplyThickness->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(model().ResGeometry.Area[i].thickness[1], 12.25) << i;
}

TEST_F(FrmNodeLayerConfigTest, TypedCoordinatesMoveTheControlPointsAndKeepThePlaneNodesApart)
{
    // The two-region square: line 0 runs from node 1 (50, 0) to node 4
    // (50, 100) with a control point halfway.
    TwoRegionSquare();
    FlatLayers(1);
    AREAL_LINE& line = model().ResGeometry.ArealConfig.Lines[0];
    line.iNumControlPoints = 1;
    line.ControlPoints[0] = DPOINT{50.0, 50.0, 0.5, 0};
    Dialog()->Update(true, 0, 0);
    Dialog()->show();
    // Node 4 moves from (50, 100) to (70, 100), so the halfway point goes to ((50 + 70) / 2, (0 +
    // 100) / 2) = (60, 50).
    ASSERT_TRUE(TypeInto(4, Grid::kX, "70"));
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[4].x, 70.0);
    EXPECT_DOUBLE_EQ(line.ControlPoints[0].x, 60.0);
    EXPECT_DOUBLE_EQ(line.ControlPoints[0].y, 50.0);

    // Nodes 0 (0, 0), 1 (50, 0) and 3 (100, 100) fit the planes: node 3
    // typed onto the bottom edge would put them in one line.
    for (int node = 0; node < model().NodesInUse(); ++node)
        model().ResGeometry.Area[node].selected = node == 0 || node == 1 || node == 3;
    Dialog()->Update(true, 0, 0);
    platform.messages.clear();
    // Refused: y stays 100 and the cell shows its old value again, the same as node 4's.
    EXPECT_FALSE(TypeInto(3, Grid::kY, "0"));
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[3].y, 100.0);
    EXPECT_EQ(Text(3, Grid::kY), Text(4, Grid::kY));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kStraightLine);
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    // Off the line it is taken.
    EXPECT_TRUE(TypeInto(3, Grid::kY, "80"));
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[3].y, 80.0);
}

TEST_F(FrmNodeLayerConfigTest, ACountTypedDigitByDigitIsTakenWhole)
{
    FivePointModel(3);
    for (int layer = 0; layer < 3; ++layer)
        Material(layer, 0).dPorosity = 0.1 * (layer + 1);
    rt().iCurrentSubLayer = 0;
    QSpinBox* count = Dialog()->numericUpDown1;
    count->setFocus();
    count->selectAll();
    // keyClicks types "1" then "2"; the count is taken only on Return, as 12.
    QTest::keyClicks(count, "12");
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 12);
    // Passing through one sub-layer would have copied sub-layer 0 over these.
    EXPECT_DOUBLE_EQ(Material(1, 0).dPorosity, 0.2);
    EXPECT_DOUBLE_EQ(Material(2, 0).dPorosity, 0.3);
}

TEST_F(FrmNodeLayerConfigTest, TheSubLayerCountAddsAndRemovesColumnsAndCopiesMaterials)
{
    FivePointModel(3);
    ASSERT_TRUE(model().MaterialProperties.Regional.IsAllocated());
    for (int layer = 0; layer < 3; ++layer)
        Material(layer, 0).dPorosity = 0.1 * (layer + 1);
    // Sub-layer 1 is the source: growing from 2 to 3 gives the new sub-layer 2 porosity 0.2,
    // sub-layer 1's.
    rt().iCurrentSubLayer = 1;

    // Shrinking from 3 to 2 drops one column, leaving 8, and is undoable.
    Dialog()->numericUpDown1->setValue(2);
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 2);
    EXPECT_EQ(Table()->columnCount(), 8);
    EXPECT_TRUE(engine().objUndo.CanUndo());

    Dialog()->numericUpDown1->setValue(3);
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 3);
    EXPECT_EQ(Table()->columnCount(), 9);
    EXPECT_DOUBLE_EQ(Material(2, 0).dPorosity, 0.2);
    // The layer-view spinner's maximum follows the count.
    EXPECT_EQ(Find<QSpinBox>("numLayerView")->maximum(), 3);

    // Clearing the reservoir empties the table; without a model the spinner
    // steps back.
    platform.answers = {vn::MessageAnswer::Yes};
    Action("mnuClearReservoir")->trigger();
    EXPECT_EQ(Table()->rowCount(), 0);
    // The count falls back to 1, so six fixed columns plus one.
    EXPECT_EQ(Table()->columnCount(), 7);
    EXPECT_EQ(Dialog()->numericUpDown1->value(), 1);
    Dialog()->numericUpDown1->setValue(2);
    // With no model a larger count is refused.
    EXPECT_EQ(Dialog()->numericUpDown1->value(), 1);
}

TEST_F(FrmNodeLayerConfigTest, InsertAndRemoveNeedAThicknessColumnAndKeepWithinTheTable)
{
    FivePointModel(1);
    struct Case {
        QPushButton* button;
        const char* text;
    };
    const Case needColumn[] = {
        {Dialog()->btnInsertLayer,
         "You must pick a layer above which you wish to insert an additional layer. Please "
         "click on a cell in the column corresponding to the layer."},
        {Dialog()->btnRemoveLayer, "You must pick a layer to remove. Please click on a cell in "
                                   "the column corresponding to the layer."}};
    // With the x column current, neither button acts. Each shows its pick-a-layer text with an
    // empty caption.
    Click(0, Grid::kX);
    for (const Case& c : needColumn) {
        platform.messages.clear();
        c.button->click();
        ASSERT_EQ(platform.messages.size(), 1u) << c.text;
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].caption, "");
    }
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 1);

    platform.messages.clear();
    Click(0, 6);
    // The only sub-layer cannot go.
    Dialog()->btnRemoveLayer->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "This layer cannot be removed.");
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 1);

    platform.messages.clear();
    // Inserting above sub-layer 1 puts a new first sub-layer of thickness 0 in front; the old one
    // moves to index 1 with its 100.
    Dialog()->btnInsertLayer->click();
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 2);
    EXPECT_EQ(Table()->columnCount(), 8);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[0].thickness[0], 0.0);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[0].thickness[1], 100.0);
    // The insertion is one undo step.
    ASSERT_TRUE(engine().objUndo.GetLastModel());
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 1);
    ASSERT_TRUE(engine().objUndo.GetNextModel());
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 2);
    // The dialog is refilled after the redo so the table matches the model before clicking.
    vn::ui::UpdateNodeLayerDialog();
    Click(0, 6);
    Dialog()->btnRemoveLayer->click();
    // Removing reverses the insert: index 0 gets 100 back and index 1 becomes 0.
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, 1);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[0].thickness[0], 100.0);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[0].thickness[1], 0.0);
    EXPECT_TRUE(platform.messages.empty());

    // With every sub-layer in use there is no room to insert one.
    Dialog()->numericUpDown1->setValue(vn::kMaxSubLayers);
    EXPECT_EQ(model().ResGeometry.iNumSubLayers, vn::kMaxSubLayers);
    EXPECT_FALSE(Dialog()->btnInsertLayer->isEnabled());
    Dialog()->numericUpDown1->setValue(vn::kMaxSubLayers - 1);
    EXPECT_TRUE(Dialog()->btnInsertLayer->isEnabled());
}

TEST_F(FrmNodeLayerConfigTest, ADoubleClickTogglesTheBoundaryOfOutlineNodesOnly)
{
    Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // An internal node at (50, 50) is appended as row 4.
    NODE& inner = model().ResGeometry.Area[model().ResGeometry.iNumNodes++];
    inner = NODE{};
    inner.iType = vn::kInternalNode;
    inner.x = 50;
    inner.y = 50;
    FlatLayers(1);
    engine().objUndo.SaveCurrentModel();
    Dialog()->Update(true, 0, 0);
    Dialog()->show();
    QApplication::processEvents();

    // The double click sets flow and records an undo state; a second double click clears it.
    DoubleClick(1, Grid::kBoundary);
    EXPECT_TRUE(model().ResGeometry.Area[1].flow);
    EXPECT_EQ(Text(1, Grid::kBoundary), "Constant Pressure");
    ASSERT_TRUE(engine().objUndo.CanUndo());
    DoubleClick(1, Grid::kBoundary);
    EXPECT_FALSE(model().ResGeometry.Area[1].flow);

    // The internal node shows no boundary text and ignores the double click.
    DoubleClick(4, Grid::kBoundary);
    EXPECT_FALSE(model().ResGeometry.Area[4].flow);
    EXPECT_EQ(Text(4, Grid::kBoundary), "");

    // The states are the loaded model, the first toggle and the second toggle, so one undo returns
    // to flow set.
    ASSERT_TRUE(engine().objUndo.GetLastModel());
    EXPECT_TRUE(model().ResGeometry.Area[1].flow);
}

TEST_F(FrmNodeLayerConfigTest, ClosingHidesTheWindowAndTheToolbarShowsItAgain)
{
    FivePointModel(1);
    CFrmNodeLayerConfig* dialog = Dialog();
    // Closing only hides: the same object is found afterwards.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Dialog(), dialog);
    Action("tBtnNodeLayerConfig")->trigger();
    EXPECT_TRUE(dialog->isVisible());
    dialog->btnHide->click();
    EXPECT_FALSE(dialog->isVisible());

    // Showing a node's row makes its x cell current.
    vn::ui::ShowNodeLayerRow(3);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(View()->currentIndex(), Cell(3, Grid::kX));
    // The window leaves with the main window.
    window->hide();
    EXPECT_FALSE(dialog->isVisible());

    // While an imported map awaits its georeference the button does nothing.
    window->show();
    rt().bMapPorted = true;
    rt().bMapCoordsInit = false;
    Action("tBtnNodeLayerConfig")->trigger();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FrmNodeLayerConfigTest, RefillsDuringADragRaiseNoMessageAndKeepEveryTop)
{
    FivePointModel(1);
    for (int node : {0, 3, 4})
        Click(node, Grid::kPick);
    // The top through nodes 0 (0, 0) and 4 (0, 100) at 1000 and node 3 (100, 100) at 1200 is z =
    // 1000 + 2·x, so node 1 at x 50 shows 1100.00.
    TypeInto(3, Grid::kZ, "1200");
    const std::vector<QString> tops = Column(Grid::kZ);
    ASSERT_EQ(tops[1], "1100.00");

    // The whole reservoir dragged by node 3, refilled on each pointer move.
    C2DCalculation& e = engine();
    IPOINT press;
    // Node 3's model point (100, 100) is turned into the screen position the drag starts from.
    e.objView.Trans2Screen(100, 100, press.x, press.y);
    ASSERT_TRUE(e.objMoveScale.StartMovement(CMoveScale::MovedObject::Reservoir, 3, press));
    for (int step = 1; step <= 3; ++step) {
        e.objMoveScale.MoveObject(IPOINT{press.x + 10 * step, press.y + 7 * step});
        // The table is refilled after each move, as during a drag.
        Dialog()->Update(false, 2, 0);
    }
    EXPECT_NE(model().ResGeometry.Area[0].x, 0.0);
    // The whole reservoir moved, yet every top reads as before.
    EXPECT_EQ(Column(Grid::kZ), tops);
    // The x column shows the moved value as NumberText formats it.
    EXPECT_EQ(Text(0, Grid::kX), Grid::NumberText(model().ResGeometry.Area[0].x));

    // Picked nodes that a drag brings onto one line: the refill says nothing.
    model().ResGeometry.Area[4].x = model().ResGeometry.Area[3].x;
    model().ResGeometry.Area[0].x = model().ResGeometry.Area[3].x;
    vn::ui::UpdateNodeLayerDialog();
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmNodeLayerConfigTest, TypedTopAndThicknessReachTheSimulatorInputOnOk)
{
    // The sample settings file is copied in and loaded; it is expected to leave three picked
    // nodes.
    std::filesystem::copy_file(VN_RESOURCES_DIR "/../examples/page/voronel.set",
                               page / "voronel.set");
    ASSERT_TRUE(CFrmMainStatics::objCFileManager->ReadVoronelIniFile());
    vn::ui::UpdateNodeLayerDialog();
    const std::vector<int> picked = Picked();
    ASSERT_EQ(picked.size(), 3u);
    const int node = picked[1];
    const auto before = std::make_unique<VNResData>(model());
    // The new top and thickness are the shown values plus 25 and 12.5, in display units.
    const double top = Table()->DisplayValue(node, Grid::kZ) + 25.0;
    const double thickness = Table()->DisplayValue(node, 7) + 12.5;

    // The same change set up in code: the values in internal units, planes
    // fitted for writing.
    const TITLE_DATA& length = CUnitConversion::bGetTitleData(vn::kTitleLength);
    auto expected = std::make_unique<VNResData>(*before);
    expected->ResGeometry.Area[node].z = CUnitConversion::fConvertUserToInternalUnit(length, top);
    expected->ResGeometry.Area[node].thickness[1] =
        CUnitConversion::fConvertUserToInternalUnit(length, thickness);
    // The planes are fitted on the expected model, kept, and the model is restored so the dialog
    // starts from the loaded state.
    model() = *expected;
    ASSERT_TRUE(engine().objLayers.CalculatePlanes(2));
    const std::array<PLANE, vn::kMaxPlanes> planes = model().IFPlanes;
    model() = *before;
    vn::ui::UpdateNodeLayerDialog();

    Dialog()->show();
    // ShowDialog runs its own loop. The timer types both values and presses OK inside it.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(TypeInto(node, Grid::kZ, Grid::NumberText(top)));
        ASSERT_TRUE(TypeInto(node, 7, Grid::NumberText(thickness)));
        Find<QPushButton>("btnOK")->click();
    });
    // OK ends the dialog with 1, and the simulator input data.set has been written by then.
    ASSERT_EQ(window->ShowDialog(), 1);

    std::ifstream file(page / "data.set");
    ASSERT_TRUE(file.good());
    std::vector<std::array<double, 4>> written;
    // After each line starting "(Sub Layer ", the next two lines hold a plane's four numbers: the
    // top, then the base.
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("(Sub Layer ", 0) != 0)
            continue;
        for (int k = 0; k < 2 && std::getline(file, line); ++k) {
            std::istringstream numbers(line);
            std::array<double, 4> plane{};
            numbers >> plane[0] >> plane[1] >> plane[2] >> plane[3];
            written.push_back(plane);
        }
    }
    const int layers = before->ResGeometry.iNumSubLayers;
    ASSERT_EQ(written.size(), static_cast<std::size_t>(2 * layers));
    const TITLE_DATA& simLength = CUnitConversion::bGetTitleData(vn::kTitleSimLength);
    for (int k = 0; k < layers; ++k)
        for (int side = 0; side < 2; ++side) {
            // Sub-layer k's top is plane k and its base plane k + 1, so a plane shared by
            // neighbours is written twice.
            const PLANE& want = planes[static_cast<std::size_t>(k + side)];
            const auto& got = written[static_cast<std::size_t>(2 * k + side)];
            EXPECT_NEAR(got[0], want.a, 1e-4) << k;
            EXPECT_NEAR(got[1], want.b, 1e-4) << k;
            EXPECT_NEAR(got[2], want.c, 1e-4) << k;
            // The fourth number is −d in the simulator's length unit.
            EXPECT_NEAR(got[3], CUnitConversion::fConvertInternalToUserUnit(simLength, -want.d),
                        1e-3)
                << k;
        }
    // The change reached the planes: the base of sub-layer 2 moved.
    EXPECT_GT(std::fabs(planes[2].d - before->IFPlanes[2].d) +
                  std::fabs(planes[2].a - before->IFPlanes[2].a) +
                  std::fabs(planes[2].b - before->IFPlanes[2].b),
              1e-3);
}

TEST_F(FrmNodeLayerConfigTest, ScreenshotBesideThePlanView)
{
    std::filesystem::copy_file(VN_RESOURCES_DIR "/../examples/page/voronel.set",
                               page / "voronel.set");
    ASSERT_TRUE(CFrmMainStatics::objCFileManager->ReadVoronelIniFile());
    // A picked node without its third sub-layer: that base plane tilts and
    // shows thicknesses that are not positive in red.
    model().ResGeometry.Area[0].thickness[2] = 0.0;
    engine().objView.ZoomExtents();
    engine().objView.DoPaint();
    vn::ui::ShowNodeLayerRow(2);
    QApplication::processEvents();
    // Column 8 is sub-layer 3's thickness: 6 fixed columns plus 2. Node 0's 0 shows red.
    EXPECT_EQ(Cell(0, 8).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(View()->currentIndex(), Cell(2, Grid::kX));
    const QImage plan = window->RenderToImage(0);
    const QImage grid = Dialog()->grab().toImage();
    // The plan view and the dialog are placed side by side on white, as high as the taller one.
    QImage both(plan.width() + grid.width(), std::max(plan.height(), grid.height()),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, plan);
    painter.drawImage(plan.width(), 0, grid);
    painter.end();
    std::filesystem::create_directories(VN_SCREENSHOT_DIR);
    EXPECT_TRUE(both.save(VN_SCREENSHOT_DIR "/node_layer_dialog.png"));
}

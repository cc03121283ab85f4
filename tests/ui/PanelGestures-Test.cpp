// The drawing panel driven by pointer, wheel and key events as the user makes
// them: drawing, closing, selecting, dragging, zooming, panning, hovering and
// the keys of the geometry tab.
#include "FrmMainFixture.h"
#include "PanelInput.h"
#include "ui/CFrmNodeLayerConfig.h"
#include "ui/NodeLayerGridModel.h"
#include "ui/PanelModes.h"

#include <QTableView>
#include <QTest>

#include <cmath>
#include <functional>

namespace {
// Fixture for the panel tests. The event helpers forward to a PanelInput bound to the main
// window's drawing panel. The other helpers build a model, fit it to the panel and convert between
// world points and panel pixels. engine(), model(), rt(), platform, Action, Find, Box and the
// model builders come from FrmMainFixture.
class PanelGesturesTest : public FrmMainFixture {
  protected:
    // Reads the panel from the window on each call rather than keeping a copy.
    CDrawingPanel* Panel() const { return window->DrawingPanel(); }

    // Each event helper forwards to the input member. A button defaults to the left one and
    // modifiers default to none, so a plain call is an unmodified left-button event.
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) const
    {
        input.Press(p, button, modifiers);
    }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) const
    {
        input.Release(p, button, modifiers);
    }
    void MoveTo(QPoint p, Qt::KeyboardModifiers modifiers = {}) const
    {
        input.MoveTo(p, modifiers);
    }
    void Stroke(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) const
    {
        input.Stroke(from, to, modifiers);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) const { input.Key(key, modifiers); }
    void Wheel(int delta) const { input.Wheel(delta); }

    // A closed outline through world corners, shown across the panel.
    void ShownOutline(const std::vector<std::pair<double, double>>& corners)
    {
        // The model is built first, then fitted and painted, then saved into the undo history.
        // Later CanUndo checks therefore reflect only the gesture under test.
        Outline(corners);
        ShowWholeModel();
        engine().objUndo.SaveCurrentModel();
    }
    void ShownTwoRegions()
    {
        // The two-region square gives each test six nodes and two regions, which the delete,
        // editor and right-click tests count on.
        TwoRegionSquare();
        ShowWholeModel();
        engine().objUndo.SaveCurrentModel();
    }
    static void ShowWholeModel()
    {
        // ZoomExtents must come before DoPaint so the paint uses the fitted view. Pixel and
        // NodePixel read that view afterwards.
        engine().objView.ZoomExtents();
        engine().objView.DoPaint();
    }
    // Draws an open outline of three nodes with two strokes; the third node's
    // pixel is the returned one, the first two lie at kFirst and kSecond.
    static constexpr QPoint kFirst{150, 120};
    static constexpr QPoint kSecond{350, 120};
    // The lone Press places the first node at kFirst. Each Stroke then ends a segment on a new
    // node, so the outline is left open with three nodes and the pointer on the third.
    QPoint DrawThreeNodes() const
    {
        const QPoint third(350, 300);
        Press(kFirst);
        Stroke(kFirst, kSecond);
        Stroke(kSecond, third);
        return third;
    }
    // The panel pixel of a world point in the view shown.
    static QPoint Pixel(double x, double y)
    {
        // Trans2Screen fills its two integer out-parameters, so the world point comes back rounded
        // to whole pixels.
        int px = 0;
        int py = 0;
        engine().objView.Trans2Screen(x, y, px, py);
        return QPoint(px, py);
    }
    static QPoint NodePixel(int node)
    {
        // Uses the screen position stored on the node rather than transforming its world
        // coordinates, so it matches the node's pixel as last drawn. Node indices here are
        // zero-based, while tooltips and hints number nodes from 1.
        const IPOINT p = model().ResGeometry.Area[node].ptScreen;
        return QPoint(p.x, p.y);
    }
    // Counts nodes in use, which Backspace and Delete reduce even when array slots remain.
    static int Nodes() { return model().NodesInUse(); }
    QString Tooltip() const { return Panel()->toolTip(); }
    QString Hint() const { return Find<QLabel>("lblHints")->text(); }
    // Triggers the toolbar action by object name. Draw, Zoom and Pan toggle back to Select when
    // triggered in their own mode, so the mode reached depends on the current one.
    void Mode(const char* button) const { Action(button)->trigger(); }

    // Initialised from Panel() in a member initializer. This works because the base fixture, and
    // with it the window, is constructed before any member of this class.
    PanelInput input{Panel()};
};

TEST_F(PanelGesturesTest, ModeButtonsSetTheModeItsButtonCursorAndHint)
{
    // The mode numbers in the table below are 1 select, 2 draw, 3 zoom, 4 pan and 5 move. The
    // window opens in draw mode.
    ASSERT_EQ(rt().iMouseMode, 2);
    EXPECT_EQ(Hint(), "Mode: Draw");
    EXPECT_EQ(Panel()->cursor().hotSpot(), QPoint(2, 28));
    const struct {
        const char* button;
        int mode;
        const char* hint;
        Qt::CursorShape shape;
        QPoint hotSpot;
    } steps[] = {
        {"tBtnSelect",
         1,
         "Mode: Left click to select well bore, node, line, or reservoir",
         Qt::ArrowCursor,
         {}},
        {"tBtnDraw", 2, "Mode: Draw", Qt::BitmapCursor, {2, 28}},
        // Draw, Zoom and Pan toggle with Select.
        {"tBtnDraw",
         1,
         "Mode: Left click to select well bore, node, line, or reservoir",
         Qt::ArrowCursor,
         {}},
        {"tBtnZoom", 3, "Mode: Zoom (Left button down & drag)", Qt::BitmapCursor, {11, 11}},
        {"tBtnZoom",
         1,
         "Mode: Left click to select well bore, node, line, or reservoir",
         Qt::ArrowCursor,
         {}},
        {"tBtnPan", 4, "Mode: Pan (Left button down & drag)", Qt::BitmapCursor, {0, 0}},
        {"tBtnMove",
         5,
         "Mode: Move well bore, node, line, or reservoir (CTRL + Move Node)",
         Qt::BitmapCursor,
         {6, 2}},
        {"tBtnPan", 4, "Mode: Pan (Left button down & drag)", Qt::BitmapCursor, {0, 0}},
        {"tBtnPan",
         1,
         "Mode: Left click to select well bore, node, line, or reservoir",
         Qt::ArrowCursor,
         {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " -> " + std::to_string(step.mode));
        // Sets the selection flag before every switch so each step shows that changing mode clears
        // it.
        rt().bSomethingSelected = true;
        Mode(step.button);
        EXPECT_EQ(rt().iMouseMode, step.mode);
        EXPECT_FALSE(rt().bSomethingSelected);
        // All five buttons stay enabled after every switch. Exactly one is checked: the step's
        // button, or Select when the step toggled back to mode 1.
        for (const char* button : {"tBtnSelect", "tBtnDraw", "tBtnZoom", "tBtnPan", "tBtnMove"}) {
            EXPECT_TRUE(Action(button)->isEnabled()) << button;
            // A toggle back to select checks the select button.
            const std::string checked = step.mode == 1 ? "tBtnSelect" : step.button;
            EXPECT_EQ(Action(button)->isChecked(), checked == button) << button;
        }
        EXPECT_EQ(Hint().toStdString(), step.hint);
        const QCursor cursor = Panel()->cursor();
        EXPECT_EQ(cursor.shape(), step.shape);
        // Only bitmap cursors are compared by pixmap size and hot spot. The arrow cursor has
        // neither.
        if (step.shape == Qt::BitmapCursor) {
            EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
            EXPECT_EQ(cursor.hotSpot(), step.hotSpot);
        }
    }
}

TEST_F(PanelGesturesTest, ZoomAndPanRefuseEachOtherWhileTheirDragRuns)
{
    // The middle press happens in the starting draw mode. While that pan runs, the Zoom action is
    // refused: the mode stays 2 and Draw stays checked.
    const QPoint centre(Panel()->width() / 2, Panel()->height() / 2);
    // A middle press pans in any mode.
    Press(centre, Qt::MiddleButton);
    ASSERT_TRUE(rt().bPanning);
    Mode("tBtnZoom");
    EXPECT_EQ(rt().iMouseMode, 2);
    EXPECT_TRUE(Action("tBtnDraw")->isChecked());
    EXPECT_FALSE(Action("tBtnZoom")->isChecked());
    Release(centre, Qt::MiddleButton);
    EXPECT_FALSE(rt().bPanning);

    // In zoom mode a left press starts a zoom drag. The Pan action is then refused in turn, so the
    // mode stays 3 until the release.
    Mode("tBtnZoom");
    Press(centre);
    ASSERT_TRUE(rt().bZooming);
    Mode("tBtnPan");
    EXPECT_EQ(rt().iMouseMode, 3);
    Release(centre);
    EXPECT_FALSE(rt().bZooming);
}

TEST_F(PanelGesturesTest, ShiftLocksAStrokeToTheAxisItRunsCloserTo)
{
    const struct {
        double degrees;
        bool horizontal;
    } cases[] = {{30.0, true}, {60.0, false}, {150.0, true}, {-120.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const QPoint start(Panel()->width() / 2, Panel()->height() / 2);
        // The end lies 120 px from the centre at the given angle. The y offset is negated because
        // panel y grows downwards. For 30 degrees the offset is (104, -60), so x dominates and the
        // stroke locks horizontal. For -120 degrees it is (-60, 104), so y dominates and it locks
        // vertical.
        const double angle = c.degrees * M_PI / 180.0;
        const QPoint end = start + QPoint(static_cast<int>(std::lround(120 * std::cos(angle))),
                                          -static_cast<int>(std::lround(120 * std::sin(angle))));
        Press(start);
        // A press on an empty model makes the first node by itself.
        ASSERT_EQ(Nodes(), 1);
        MoveTo(end, Qt::ShiftModifier);
        EXPECT_TRUE(Panel()->HasRubberBand());
        Release(end, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_FALSE(Panel()->HasRubberBand());
        ASSERT_EQ(Nodes(), 2);
        const NODE& first = model().ResGeometry.Area[0];
        const NODE& second = model().ResGeometry.Area[1];
        if (c.horizontal) {
            // The locked coordinate is compared exactly in world units, so the second node copies
            // it rather than landing near it.
            EXPECT_EQ(second.y, first.y);
            EXPECT_NE(second.x, first.x);
        } else {
            EXPECT_EQ(second.x, first.x);
            EXPECT_NE(second.y, first.y);
        }
        // Backspace twice takes both nodes back.
        Key(Qt::Key_Backspace);
        // The model is empty again, so the next case starts from the same centre pixel with no
        // nodes.
        EXPECT_EQ(Nodes(), 0);
    }
}

TEST_F(PanelGesturesTest, APressAndReleaseOnOnePixelAddsNoNode)
{
    const QPoint a(200, 150);
    const QPoint b(320, 150);
    // The first press makes the first node; a click without a movement
    // afterwards adds none.
    Press(a);
    // The first click only creates node one. The second click on the same pixel has no movement,
    // so it adds nothing.
    Release(a);
    EXPECT_EQ(Nodes(), 1);
    Press(a);
    Release(a);
    EXPECT_EQ(Nodes(), 1);
    Stroke(a, b);
    EXPECT_EQ(Nodes(), 2);
    // A press and release at a new pixel without a move between them also adds no node, even away
    // from the last node.
    Press(QPoint(260, 260));
    Release(QPoint(260, 260));
    EXPECT_EQ(Nodes(), 2);
    EXPECT_FALSE(model().ResGeometry.bDrawn);
}

TEST_F(PanelGesturesTest, TheTwentiethNodeClosesTheOutlineAndBackspaceReopensIt)
{
    const QPoint centre(Panel()->width() / 2, Panel()->height() / 2);
    // The twenty corners sit on a circle whose radius is a third of the panel's shorter side, 18
    // degrees apart. Only corners 0 to 19 are visited and the stroke never returns to corner 0.
    const int radius = std::min(Panel()->width(), Panel()->height()) / 3;
    const auto corner = [&](int k) {
        const double a = 2.0 * M_PI * k / 20.0;
        return centre + QPoint(static_cast<int>(radius * std::cos(a)),
                               static_cast<int>(radius * std::sin(a)));
    };
    Press(corner(0));
    for (int k = 1; k < 20; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(model().ResGeometry.bDrawn);
        Stroke(corner(k - 1), corner(k));
        // After the stroke to corner 19 the count reaches 20, and that alone closes the outline.
        EXPECT_EQ(Nodes(), k + 1);
    }
    EXPECT_TRUE(model().ResGeometry.bDrawn);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].iNumNodes, 20);
    EXPECT_EQ(Hint(), "Mode: Draw - Backspace to delete last line");

    Key(Qt::Key_Backspace);
    EXPECT_FALSE(model().ResGeometry.bDrawn);
    EXPECT_EQ(Nodes(), 19);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].iNumNodes, 19);
    // Backspace reopens the outline and frees the last slot, which is marked by id -1.
    EXPECT_EQ(model().ResGeometry.Area[19].id, -1);
    Key(Qt::Key_Backspace);
    // After the second Backspace the last node in use is corner 17, so the next stroke starts
    // there.
    EXPECT_EQ(Nodes(), 18);
    // Drawing goes on from the last node.
    Stroke(corner(17), corner(18));
    EXPECT_EQ(Nodes(), 19);
    EXPECT_FALSE(model().ResGeometry.bDrawn);
}

TEST_F(PanelGesturesTest, EndingOnTheFirstNodeOrARightPressClosesTheOutline)
{
    for (const bool rightPress : {false, true}) {
        SCOPED_TRACE(rightPress);
        const QPoint c = DrawThreeNodes();
        ASSERT_EQ(Nodes(), 3);
        if (rightPress) {
            // The right press is at a pixel away from every node, so where it happens does not
            // matter for closing.
            Press(QPoint(10, 10), Qt::RightButton);
            Release(QPoint(10, 10), Qt::RightButton);
        } else {
            // Ending the stroke on the first node closes the outline without adding a fourth node.
            // Both ways leave three nodes in the region.
            Stroke(c, kFirst);
        }
        EXPECT_TRUE(model().ResGeometry.bDrawn);
        EXPECT_EQ(Nodes(), 3);
        EXPECT_EQ(model().ReservoirAreal.Regions[0].iNumNodes, 3);
        EXPECT_TRUE(engine().objUndo.CanUndo());
        // Start again on an empty model.
        platform.answers = {vn::MessageAnswer::Yes};
        Action("tBtnClear")->trigger();
        ASSERT_EQ(Nodes(), 0);
    }
}

TEST_F(PanelGesturesTest, NoOutlineClosesAroundFewerThanThreeNodes)
{
    const QPoint a(150, 120);
    const QPoint b(350, 120);
    Press(a);
    Stroke(a, b);
    ASSERT_EQ(Nodes(), 2);
    // Back onto the first node: no flat outline of two nodes.
    Stroke(b, a);
    EXPECT_FALSE(model().ResGeometry.bDrawn);
    EXPECT_EQ(Nodes(), 2);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].iNumNodes, 2);
}

TEST_F(PanelGesturesTest, ARightPressDuringAStrokeClosesTheOutlineAndTheReleaseAddsNothing)
{
    const QPoint c = DrawThreeNodes();
    ASSERT_EQ(Nodes(), 3);
    // This press starts a new segment from the third node. The right press closes the outline
    // while the left button is still held.
    Press(c);
    MoveTo(QPoint(200, 320));
    Press(QPoint(200, 320), Qt::RightButton);
    Release(QPoint(200, 320), Qt::RightButton);
    ASSERT_TRUE(model().ResGeometry.bDrawn);
    // The left release that finishes the interrupted stroke must not add a node to the closed
    // outline.
    Release(QPoint(200, 320));
    EXPECT_EQ(Nodes(), 3);
    EXPECT_EQ(model().ReservoirAreal.Regions[0].iNumNodes, 3);
    // The closed outline is the state undo keeps.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(model().ResGeometry.bDrawn);
    EXPECT_EQ(Nodes(), 3);
}

TEST_F(PanelGesturesTest, TheDrawingMarkerShowsOnlyWhileAnOutlineIsOpenInDrawMode)
{
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"closed by a right press",
         [this] {
             Press(QPoint(10, 10), Qt::RightButton);
             Release(QPoint(10, 10), Qt::RightButton);
         }},
        {"closed on the first node", [this] { Stroke(QPoint(350, 300), kFirst); }},
        {"another mode", [this] { Action("tBtnSelect")->trigger(); }},
        {"cleared",
         [this] {
             platform.answers = {vn::MessageAnswer::Yes};
             Action("tBtnClear")->trigger();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The select case leaves the panel in select mode, so draw mode is restored before each
        // case. The marker only shows in draw mode.
        if (rt().iMouseMode != vn::ui::kModeDraw)
            Action("tBtnDraw")->trigger();
        ASSERT_EQ(rt().iMouseMode, vn::ui::kModeDraw);
        DrawThreeNodes();
        ASSERT_EQ(Nodes(), 3);
        EXPECT_TRUE(Panel()->HasMarker());
        c.end();
        EXPECT_FALSE(Panel()->HasMarker());
        // Start again on an empty model.
        platform.answers = {vn::MessageAnswer::Yes};
        // Every case, including the one that already cleared, ends with a clear so the next case
        // draws on an empty model.
        Action("tBtnClear")->trigger();
        ASSERT_EQ(Nodes(), 0);
    }
}

TEST_F(PanelGesturesTest, TheNodeTableFollowsBackspaceAndStandardShapes)
{
    const auto rows = [this] {
        // Reads the row count of the node and layer window's grid model each time it is called.
        return Find<CFrmNodeLayerConfig>("CFrmNodeLayerConfig")->Grid()->rowCount();
    };
    DrawThreeNodes();
    ASSERT_EQ(rows(), 3);
    // The grid drops a row as soon as Backspace removes the node.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Nodes(), 2);
    EXPECT_EQ(rows(), 2);

    // The reservoir is reset and its scale restored before the rectangle shape is applied. The
    // grid then shows the rectangle's four nodes.
    engine().InitialiseReservoir();
    engine().objView.ResetReservoirScale();
    Action("tBtnRectangle")->trigger();
    ASSERT_EQ(Nodes(), 4);
    EXPECT_EQ(rows(), 4);
}

TEST_F(PanelGesturesTest, ARightPressInSelectModeSwitchesTheRegionInTheShownSubLayerOnly)
{
    ShownTwoRegions();
    FlatLayers(2);
    Mode("tBtnSelect");
    rt().iCurrentSubLayer = 1;
    // World point (75, 50) lies in region 1, the right half of the square. Sub-layer 1 is made
    // current so the toggle can be told apart from sub-layer 0.
    const QPoint right = Pixel(75, 50);
    ASSERT_TRUE(Material(1, 1).bActive);
    Press(right, Qt::RightButton);
    Release(right, Qt::RightButton);
    // Only the entry for the shown sub-layer and the clicked region flips. The same region in
    // sub-layer 0 and region 0 in sub-layer 1 keep their state.
    EXPECT_FALSE(Material(1, 1).bActive);
    EXPECT_TRUE(Material(0, 1).bActive);
    EXPECT_TRUE(Material(1, 0).bActive);
    EXPECT_EQ(rt().iCurrentRegion, 1);
    // A second right press flips the entry back, so the press toggles rather than only switching
    // off.
    Press(right, Qt::RightButton);
    Release(right, Qt::RightButton);
    EXPECT_TRUE(Material(1, 1).bActive);

    // In draw mode the press does not switch anything.
    Mode("tBtnDraw");
    Press(right, Qt::RightButton);
    Release(right, Qt::RightButton);
    EXPECT_TRUE(Material(1, 1).bActive);
}

TEST_F(PanelGesturesTest, MoveModeOffersTheNodeOrWithCtrlTheWholeModel)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Mode("tBtnMove");
    // Node 2 is the world corner (1000, 1000). Its hover texts number it as Node 3.
    const QPoint node = NodePixel(2);
    MoveTo(node);
    EXPECT_TRUE(rt().bHighlightNode);
    EXPECT_EQ(rt().iHighlightNode, 2);
    EXPECT_EQ(Tooltip(), "Left button to Drag & Drop Node 3");
    EXPECT_EQ(Hint(), "Press CTRL to drag entire reservoir");

    // Holding Ctrl over the same node swaps the node highlight for the highlight of every edge,
    // and the hint goes empty.
    MoveTo(node, Qt::ControlModifier);
    EXPECT_TRUE(rt().bHighlightAllEdges);
    EXPECT_FALSE(rt().bHighlightNode);
    EXPECT_EQ(Tooltip(), "Left button to Drag entire reservoir");
    EXPECT_EQ(Hint(), "");

    // Dragged with Ctrl, every node and the well move alike.
    const std::vector<NODE> before(model().ResGeometry.Area.begin(),
                                   model().ResGeometry.Area.begin() + 4);
    const double wellX = model().WellConfig.dXPosition;
    Stroke(node, node + QPoint(60, 0), Qt::ControlModifier);
    // The shift is measured on node 0, not on the dragged node 2. Every node, and the well's x
    // position, must then show the same shift while y stays unchanged.
    const double dx = model().ResGeometry.Area[0].x - before[0].x;
    EXPECT_GT(dx, 0.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(model().ResGeometry.Area[i].x - before[i].x, dx) << i;
        EXPECT_DOUBLE_EQ(model().ResGeometry.Area[i].y, before[i].y) << i;
    }
    EXPECT_DOUBLE_EQ(model().WellConfig.dXPosition - wellX, dx);
    // The move flag is cleared on release, and the move leaves an undo state.
    EXPECT_FALSE(rt().bMovingSomething);
    EXPECT_TRUE(engine().objUndo.CanUndo());
}

TEST_F(PanelGesturesTest, FromInsideAnEdgeTheRegionIsOfferedNotTheEdge)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // A point on the bottom edge, world (500, 0). As the expected tooltips show, a negative pixel
    // offset lands inside the square and a positive one outside it.
    const QPoint onEdge = Pixel(500, 0);
    const struct {
        const char* button;
        QPoint offset;
        const char* tooltip;
    } cases[] = {
        {"tBtnMove", {0, -2}, "Region 1"},
        {"tBtnMove", {0, 2}, "Left button to Drag & Drop Edge 1"},
        {"tBtnSelect", {0, -2}, "Double click to edit Region 1"},
        {"tBtnSelect", {0, 2}, "Double click to edit Edge 1"},
        {"tBtnSelect", {0, -200}, "Double click to edit Region 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tooltip);
        Mode(c.button);
        // Two pixels inside the edge the region is offered. Two pixels outside, the edge is
        // offered, as Edge 1.
        MoveTo(onEdge + c.offset);
        EXPECT_EQ(Tooltip().toStdString(), c.tooltip);
    }
    // A node in select mode: its tooltip and a hint of its own, until the
    // pointer leaves it.
    MoveTo(NodePixel(2));
    EXPECT_EQ(Tooltip(), "Double click to edit Node 3");
    EXPECT_EQ(Hint(), "Click Node 3 to select.");
    EXPECT_TRUE(rt().bHighlightNode);
    // World (500, 500) is inside the square and away from every node, so the hint returns to the
    // select-mode text and the node highlight goes.
    MoveTo(Pixel(500, 500));
    EXPECT_EQ(Hint(), "Mode: Left click to select well bore, node, line, or reservoir");
    EXPECT_FALSE(rt().bHighlightNode);
    // Off the model nothing is offered or highlighted.
    MoveTo(Pixel(500, 1100));
    EXPECT_EQ(Tooltip(), "");
    EXPECT_FALSE(rt().bHighlightEdge);
}

TEST_F(PanelGesturesTest, KeysWithNothingSelectedSayWhatToClick)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Mode("tBtnSelect");
    const struct {
        int key;
        const char* text;
    } cases[] = {
        {Qt::Key_Delete, "No object was selected. Please click on a node or interior line."},
        {Qt::Key_Return,
         "No object was selected. Please click on a node, line, edge or well bore."},
        {Qt::Key_Enter, "No object was selected. Please click on a node, line, edge or well bore."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform.messages.clear();
        // Delete and Return give different texts because Delete only applies to a node or an
        // interior line, while Return also applies to an edge or a well bore.
        Key(c.key);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].caption, "Nothing selected");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
        // No key with nothing selected changes the model.
        EXPECT_EQ(Nodes(), 4);
    }
    // Enter on the plan never closes the window, whatever the mode.
    Mode("tBtnDraw");
    platform.messages.clear();
    Key(Qt::Key_Return);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window->isVisible());
    // In draw mode Return shows no message, and the window stays open with no close in progress.
    EXPECT_EQ(window->iFormClosing(), 0);
}

TEST_F(PanelGesturesTest, DeleteActsOnTheSelectionAndUndoBringsItBack)
{
    ShownTwoRegions();
    Mode("tBtnSelect");
    // An outline edge cannot be deleted.
    const QPoint edge = (NodePixel(2) + NodePixel(3)) / 2;
    Press(edge);
    Release(edge);
    ASSERT_EQ(rt().iSelectedEdge, 2);
    Key(Qt::Key_Delete);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Cannot delete an exterior edge.");
    EXPECT_EQ(platform.messages[0].caption, "Invalid Selection");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
    // The refused delete keeps all six nodes.
    EXPECT_EQ(Nodes(), 6);

    // A corner node goes, with an undo state.
    platform.messages.clear();
    const QPoint corner = NodePixel(3);
    Press(corner);
    Release(corner);
    ASSERT_EQ(rt().iSelectedNode, 3);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(Nodes(), 5);
    // Deleting the node clears the selection, so a second Delete would find nothing.
    EXPECT_EQ(rt().iSelectedNode, -1);
    EXPECT_FALSE(rt().bSomethingSelected);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Nodes(), 6);
    // One undo restores both the node and the split into two regions.
    EXPECT_EQ(model().ReservoirAreal.iNumRegions, 2);
}

TEST_F(PanelGesturesTest, EnterAndDoubleClicksOpenTheEditorOfWhatIsClicked)
{
    ShownTwoRegions();
    Mode("tBtnSelect");
    auto* nodeLayer = Find<CFrmNodeLayerConfig>("CFrmNodeLayerConfig");
    const struct {
        const char* what;
        QPoint at;
        bool doubleClick;
        int tab;
        int nodeRow;             // the node and layer window's row shown, or -1
        const char* dialogTitle; // the modal dialog that opens, or none
    } cases[] = {
        {"node, Enter", NodePixel(1), false, 0, 1, nullptr},
        {"edge, Enter", (NodePixel(2) + NodePixel(3)) / 2, false, 0, -1, "Boundary Condition"},
        {"node, double click", NodePixel(3), true, 0, 3, nullptr},
        {"region, double click", Pixel(75, 30), true, 2, -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the first tab with the node and layer window hidden. Whatever the
        // gesture opens can then be seen.
        SelectTab(0);
        nodeLayer->hide();
        QString opened;
        if (c.dialogTitle != nullptr)
            CloseTheDialogThatOpens(opened);
        if (c.doubleClick) {
            QTest::mouseDClick(Panel(), Qt::LeftButton, {}, c.at);
        } else {
            // For the Enter cases the click selects the object first, and Return then opens its
            // editor.
            Press(c.at);
            Release(c.at);
            Key(Qt::Key_Return);
        }
        EXPECT_EQ(Find<QTabWidget>("tbCtlVoronel")->currentIndex(), c.tab);
        EXPECT_EQ(opened, QString(c.dialogTitle));
        EXPECT_EQ(nodeLayer->isVisible(), c.nodeRow >= 0);
        if (c.nodeRow >= 0) {
            EXPECT_EQ(nodeLayer->dataGridView1->currentIndex().row(), c.nodeRow);
        }
        if (c.tab == 2) {
            // World point (75, 30) lies in the right region, so its double click makes region 1
            // current as well as switching to tab 2.
            EXPECT_EQ(rt().iCurrentRegion, 1);
        }
        EXPECT_TRUE(platform.messages.empty());
    }
}

TEST_F(PanelGesturesTest, ARightDoubleClickRemovesTheLineOrClearsTheReservoir)
{
    ShownTwoRegions();
    // Line 0 runs from node 1 to node 4 at x = 50.
    const QPoint onLine = Pixel(50, 70);
    const struct {
        const char* what;
        const char* button;
        QPoint at;
        bool controlPoints;
        const char* message;
    } cases[] = {
        {"off the lines", "tBtnSelect", Pixel(75, 50), false, "Clear reservoir geometry setup"},
        {"off the lines, draw mode", "tBtnDraw", Pixel(75, 50), false,
         "Clear reservoir geometry setup"},
        {"a line with control points", "tBtnSelect", onLine, true,
         "Must delete control points before deleting regions."},
        {"a line in move mode", "tBtnMove", onLine, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Select is triggered first because Draw and the other mode buttons toggle back to Select
        // when triggered in their own mode. Starting each case from Select makes the case's button
        // land in its mode.
        Mode("tBtnSelect");
        if (std::string(c.button) != "tBtnSelect")
            Mode(c.button);
        // Sets the line's control point count directly so that one case can hit the rule against
        // deleting regions bounded by a line with control points.
        model().ResGeometry.ArealConfig.Lines[0].iNumControlPoints = c.controlPoints ? 1 : 0;
        platform.messages.clear();
        // Answers No to the clear question, so the model keeps its six nodes and two regions in
        // every case.
        platform.answers = {vn::MessageAnswer::No};
        QTest::mouseDClick(Panel(), Qt::RightButton, {}, c.at);
        if (c.message == nullptr) {
            // In move mode a right double click on the line shows no message and changes nothing.
            EXPECT_TRUE(platform.messages.empty());
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.message);
        }
        EXPECT_EQ(Nodes(), 6);
        EXPECT_EQ(model().ReservoirAreal.iNumRegions, 2);
    }
}

TEST_F(PanelGesturesTest, DrawModeNamesTheNodeALineStartsFromOrGoesTo)
{
    const QPoint a(200, 150);
    const QPoint b(330, 150);
    Press(a);
    Stroke(a, b);
    // Hovering the first node while no segment is being drawn names it as a start.
    MoveTo(a);
    EXPECT_EQ(Tooltip(), "From Node 1");
    EXPECT_TRUE(rt().bHighlightNode);
    // While a segment is drawn: the node it would end on, or its length.
    Press(b);
    MoveTo(a);
    EXPECT_EQ(Tooltip(), "To Node 1");
    MoveTo(QPoint(330, 250));
    // From the pixel of the node the segment starts on.
    const QPoint from = NodePixel(1);
    // The tooltip length is the pixel offset from the start node, scaled per axis into world
    // units. It is truncated, not rounded, to two decimals. A length of 12.3456 becomes
    // trunc(1234.56) / 100 = 12.34 and is then printed with up to 15 significant digits.
    const double length = std::hypot((330 - from.x()) * engine().objView.CurrentScaleX,
                                     (250 - from.y()) * engine().objView.CurrentScaleY);
    ASSERT_GT(length, 0.0);
    EXPECT_EQ(Tooltip(), QString::number(std::trunc(length * 100) / 100, 'g', 15));
    EXPECT_FALSE(rt().bHighlightNode);
    // Releasing away from any node ends the segment on a new third node.
    Release(QPoint(330, 250));
    EXPECT_EQ(Nodes(), 3);
}

TEST_F(PanelGesturesTest, WhileAMapAwaitsItsReferenceNothingIsDrawnAndTheReadOutSaysSo)
{
    // A ported map whose reference coordinates are not yet set. In this state the panel takes no
    // drawing input.
    rt().bMapPorted = true;
    rt().bMapCoordsInit = false;
    const QPoint p(200, 150);
    MoveTo(p);
    // The two read-out boxes show a notice instead of the pointer's world position.
    EXPECT_EQ(Box("txtX")->text(), "Scale");
    EXPECT_EQ(Box("txtY")->text(), "Not Set");
    EXPECT_EQ(Panel()->cursor().shape(), Qt::CrossCursor);
    Stroke(p, p + QPoint(100, 0));
    EXPECT_EQ(Nodes(), 0);

    // A double click in zoom mode is refused with a warning.
    Mode("tBtnZoom");
    // Zoom mode is entered after the map state is set. The double click that would set the map
    // reference is refused with a warning instead.
    QTest::mouseDClick(Panel(), Qt::LeftButton, {}, p);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "You must un-click ZOOM mode before continuing");
    EXPECT_EQ(platform.messages[0].caption, "Warning");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
}

TEST_F(PanelGesturesTest, AnAxisGrabbedByARightPressFollowsThePointerInMoveMode)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Mode("tBtnMove");
    // The pixel column of the y axis. A right press on it anywhere down the panel grabs the axis
    // in move mode.
    const QPoint axis(rt().iXAxisShift, Panel()->height() / 3);
    Press(axis, Qt::RightButton);
    ASSERT_TRUE(rt().bMovingYAxis);
    // The visible x span before the move. Moving the axis must shift the range without changing
    // its width.
    const double span = rt().dXDistance;
    MoveTo(QPoint(Panel()->width() / 4, axis.y()));
    EXPECT_EQ(rt().iXAxisShift, Panel()->width() / 4);
    // With x = 0 drawn a quarter of the way across, the view starts about a quarter span left of
    // zero. A span of 1200 gives dXMin of about -300. The 1% tolerance covers pixel rounding.
    EXPECT_NEAR(rt().dXMin, -span / 4, span * 0.01);
    EXPECT_NEAR(rt().dXMax - rt().dXMin, span, 1e-9 * span);
    // Beyond the panel it stops at the border.
    MoveTo(QPoint(Panel()->width() + 90, axis.y()));
    // The axis column is clamped to the panel width, so the view stops moving at the border.
    EXPECT_EQ(rt().iXAxisShift, Panel()->width());
    Release(QPoint(Panel()->width() + 90, axis.y()), Qt::RightButton);
    EXPECT_FALSE(rt().bMovingYAxis);
}

TEST_F(PanelGesturesTest, TheWheelZoomsByNineTenthsEitherWay)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    const struct {
        int delta;
        double factor;
    } cases[] = {{120, 0.9},
                 {-120, 1.0 / 0.9},
                 {-120, 1.0 / 0.9},
                 {120, 0.9},
                 // A turn without vertical movement (sideways, a touchpad's
                 // start or end) leaves the view.
                 {0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        const double x = engine().objView.CurrentScaleX;
        const double y = engine().objView.CurrentScaleY;
        Wheel(c.delta);
        EXPECT_NEAR(engine().objView.CurrentScaleX / x, c.factor, 1e-9);
        EXPECT_NEAR(engine().objView.CurrentScaleY / y, c.factor, 1e-9);
    }
}

TEST_F(PanelGesturesTest, AZoomDragShowsItsRectangleAndZoomsToIt)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Mode("tBtnZoom");
    const QPoint a = Pixel(100, 900);
    const QPoint b = Pixel(600, 200);
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    // Both corners are converted to world coordinates before the drag because the zoom changes the
    // transform. Using the rounded pixels also keeps the expected values exact, not approximate.
    engine().objView.Trans2World(a.x(), a.y(), x1, y1);
    engine().objView.Trans2World(b.x(), b.y(), x2, y2);
    const QImage frame = Panel()->Frame();
    Press(a);
    MoveTo(b);
    EXPECT_TRUE(Panel()->HasZoomRectangle());
    EXPECT_EQ(Panel()->cursor().hotSpot(), QPoint(11, 11));
    Release(b);
    EXPECT_FALSE(Panel()->HasZoomRectangle());
    // Pixel a is the upper-left point's partner with the larger world y, so the new view runs from
    // a's x to b's x and from b's y up to a's y.
    EXPECT_NEAR(rt().dXMin, x1, 1e-9);
    EXPECT_NEAR(rt().dXMax, x2, 1e-9);
    EXPECT_NEAR(rt().dYMin, y2, 1e-9);
    EXPECT_NEAR(rt().dYMax, y1, 1e-9);

    // A middle press during a zoom drag turns it into a pan: the rectangle
    // goes at once, and stays gone with the release.
    Press(a);
    MoveTo(b);
    ASSERT_TRUE(Panel()->HasZoomRectangle());
    // A middle press while the zoom drag runs drops the rectangle at once.
    Press(b, Qt::MiddleButton);
    EXPECT_FALSE(Panel()->HasZoomRectangle());
    Release(b, Qt::MiddleButton);
    // The left release after the pan must not bring the rectangle back or zoom to it.
    Release(b);
    EXPECT_FALSE(Panel()->HasZoomRectangle());
}

TEST_F(PanelGesturesTest, APanDragMovesTheViewWithThePointer)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    const struct {
        const char* how;
        Qt::MouseButton button;
    } cases[] = {{"pan mode", Qt::LeftButton}, {"middle button", Qt::MiddleButton}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Pan mode drags with the left button. The middle button pans from select mode too.
        Mode(c.button == Qt::LeftButton ? "tBtnPan" : "tBtnSelect");
        const DRECT before = engine().objView.rCurrentZoomRectangle;
        const double sx = engine().objView.CurrentScaleX;
        const double sy = engine().objView.CurrentScaleY;
        const QPoint from(200, 200);
        Press(from, c.button);
        // Only the net movement of (+40, -30) pixels counts. The stop on the way must not add to
        // it.
        MoveTo(from + QPoint(20, 10));
        MoveTo(from + QPoint(40, -30));
        Release(from + QPoint(40, -30), c.button);
        const DRECT& after = engine().objView.rCurrentZoomRectangle;
        // The view moves against the pointer. 40 pixels right shifts the x range by -40 scale
        // units, and 30 pixels up lowers the top by 30 scale units, so the model follows the
        // pointer. Tolerances scale with the pixel size.
        EXPECT_NEAR(after.left - before.left, -40 * sx, 1e-6 * sx);
        EXPECT_NEAR(after.right - before.right, -40 * sx, 1e-6 * sx);
        EXPECT_NEAR(after.top - before.top, -30 * sy, 1e-6 * sy);
        EXPECT_FALSE(rt().bPanning);
    }
}

TEST_F(PanelGesturesTest, DrawingPastTheBorderPansAlongTheLine)
{
    const int w = Panel()->width();
    const int h = Panel()->height();
    const struct {
        const char* stroke;
        QPoint start;
        QPoint end;
        Qt::KeyboardModifiers keys;
        int panX;
        int panY;
    } cases[] = {
        {"vertical, below", {w / 2, h - 40}, {w / 2, h + 25}, {}, 0, 25},
        {"vertical, above", {w / 2, 40}, {w / 2, -15}, {}, 0, -15},
        {"horizontal, right", {w - 50, h / 2}, {w + 30, h / 2 + 9}, Qt::ShiftModifier, 30, 0},
        {"horizontal, left", {50, h / 2}, {-20, h / 2}, {}, -20, 0},
        {"slope 1/2, right", {w - 100, h / 2}, {w + 20, h / 2 + 60}, {}, 20, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stroke);
        platform.answers = {vn::MessageAnswer::Yes};
        // Each case starts on an empty model with a fresh paint. The rectangle and scales recorded
        // next then belong to the view the stroke starts in.
        Action("tBtnClear")->trigger();
        engine().objView.DoPaint();
        const DRECT before = engine().objView.rCurrentZoomRectangle;
        const double sx = engine().objView.CurrentScaleX;
        const double sy = engine().objView.CurrentScaleY;
        Press(c.start);
        // The pan equals the overshoot along the line. From (w-100, h/2) to (w+20, h/2+60) the
        // slope is 60/120 = 1/2, and 20 pixels past the right border pans 20 in x and 10 in y.
        // With Shift the horizontal lock removes the 9-pixel y offset, so only x pans.
        MoveTo(c.end, c.keys);
        const DRECT& after = engine().objView.rCurrentZoomRectangle;
        EXPECT_NEAR(after.left - before.left, c.panX * sx, 1e-6 * sx);
        EXPECT_NEAR(after.right - before.right, c.panX * sx, 1e-6 * sx);
        // A downward pan in pixels moves both y bounds down by the same amount in world units,
        // hence the negated panY.
        EXPECT_NEAR(after.bottom - before.bottom, -c.panY * sy, 1e-6 * sy);
        EXPECT_NEAR(after.top - before.top, -c.panY * sy, 1e-6 * sy);
        // The line's start follows its node.
        EXPECT_EQ(rt().ptStart.x, c.start.x() - c.panX);
        EXPECT_EQ(rt().ptStart.y, c.start.y() - c.panY);
        // The release ends each stroke so the next case starts with no drag running.
        Release(c.end, Qt::LeftButton, c.keys);
    }
}

TEST_F(PanelGesturesTest, DraggingAPlaneNodeIntoLineShowsNoMessageOnTheWay)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // Nodes 0, 2 and 3 fit the layer planes; node 3 is dragged onto the line
    // through the other two.
    for (const int node : {0, 2, 3})
        model().ResGeometry.Area[node].selected = true;
    Mode("tBtnMove");
    const QPoint from = NodePixel(3);
    const QPoint to = Pixel(500, 500);
    Press(from);
    for (int step = 1; step <= 8; ++step)
        MoveTo(from + (to - from) * step / 8);
    EXPECT_TRUE(rt().bMovingNode);
    // During the drag the tooltip adds the distance moved after the position.
    EXPECT_TRUE(Tooltip().contains("\n Distance: ")) << Tooltip().toStdString();
    Release(to);
    EXPECT_TRUE(platform.messages.empty());
    const NODE& moved = model().ResGeometry.Area[3];
    // A 10-unit tolerance allows for the pixel-to-world rounding of the drop point.
    EXPECT_NEAR(moved.x, 500.0, 10.0);
    EXPECT_NEAR(moved.y, 500.0, 10.0);
    EXPECT_FALSE(rt().bMovingNode);
    EXPECT_TRUE(engine().objUndo.CanUndo());
}

TEST_F(PanelGesturesTest, ADragShowsThePositionAndDistanceInShortNumbers)
{
    ShownOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Mode("tBtnMove");
    const QPoint from = NodePixel(2);
    Press(from);
    MoveTo(from + QPoint(-37, 23));
    const NODE& node = model().ResGeometry.Area[2];
    // The distance is measured from the node's start, the world corner (1000, 1000).
    const double distance = std::hypot(node.x - 1000.0, node.y - 1000.0);
    ASSERT_GT(distance, 0.0);
    const auto shortText = [](double v) {
        // Cuts the text two characters after the point without rounding, and leaves text with no
        // point as it is. 1234.5678 becomes "1234.56", and 1000 stays "1000".
        QString text = QString::number(v, 'g', 15);
        const int point = text.indexOf('.');
        return point < 0 ? text : text.left(point + 3);
    };
    EXPECT_EQ(Tooltip(),
              shortText(node.x) + ", " + shortText(node.y) + "\n Distance: " + shortText(distance));
    Release(from + QPoint(-37, 23));
    // The read-out shows the pointer's world position, cut the same way.
    MoveTo(QPoint(123, 77));
    double x = 0.0, y = 0.0;
    // After the release the read-out follows the pointer, converted with the current view.
    engine().objView.Trans2World(123, 77, x, y);
    EXPECT_EQ(Box("txtX")->text(), shortText(x));
    EXPECT_EQ(Box("txtY")->text(), shortText(y));
}

TEST_F(PanelGesturesTest, AZeroOrNegativeSnapSpacingGivesTheBoxThePreviousSpacing)
{
    QLineEdit* box = Box("txtSnapGridSpacing");
    // Sets a valid spacing first, so there is a previous value to fall back on.
    Type(box, "25");
    ASSERT_DOUBLE_EQ(engine().objView.dSnapGridSpacing, 25.0);
    for (const char* typed : {"0", "-5", "-0.001"}) {
        SCOPED_TRACE(typed);
        // Zero, a negative whole number and a small negative fraction are all rejected. The box
        // shows 25 again and the stored spacing stays 25.
        Type(box, typed);
        EXPECT_EQ(box->text(), "25");
        EXPECT_DOUBLE_EQ(engine().objView.dSnapGridSpacing, 25.0);
    }
}

} // namespace

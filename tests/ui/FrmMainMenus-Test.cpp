// The context menu and the 2D toolbar.
#include "FrmMainFixture.h"

#include <QMenu>

namespace {
// Exercises the context menu and the 2D toolbar through the fixture, checking the runtime and
// engine flags each action sets and the checked and enabled states the menu shows. The tests call
// OpenMenu before reading checked or enabled states, and after each change to the model. Geometry
// items are tried against outlines drawn by Outline, with its flag choosing a closed or open
// outline, and confirmations are answered through platform.answers and read back from
// platform.messages. The shape buttons are tried on an engine reset before each shape.
class FrmMainMenusTest : public FrmMainFixture {
  protected:
    // Emitting the signal directly runs what is connected to it without showing the menu.
    void OpenMenu() { Find<QMenu>("objContextMenu")->aboutToShow(); }
};
} // namespace

TEST_F(FrmMainMenusTest, ColouringByMaterialHidesTheNodeLabels)
{
    struct Case {
        const char* item;
        bool colours;
        bool byMaterial;
        bool nodeLabels;
    };
    // The cases run in order on one window; the second by-material case shows the choice works
    // again after colours were turned off.
    const Case cases[] = {
        {"mnuColoursByMaterial", true, true, false},
        {"mnuColoursOff", false, false, true},
        {"mnuColoursByMaterial", true, true, false},
        {"mnuColoursByIndex", true, false, true},
    };
    for (const Case& c : cases) {
        Action(c.item)->trigger();
        EXPECT_EQ(rt().bShowRegionColours, c.colours) << c.item;
        EXPECT_EQ(rt().bShowColoursByMaterial, c.byMaterial) << c.item;
        EXPECT_EQ(rt().bShowNodeID, c.nodeLabels) << c.item;
        // The menu is refreshed before each check, so the radio-style items must reflect the flags
        // just set.
        OpenMenu();
        EXPECT_TRUE(Action(c.item)->isChecked()) << c.item;
    }
}

TEST_F(FrmMainMenusTest, DrawingModePenColourAndKeyWindow)
{
    // Overwrite and blend each set both the drawing mode and the alpha, 255 for overwrite and 200
    // for blend.
    Action("mnuOverwrite")->trigger();
    EXPECT_EQ(rt().iDrawingMode, 13);
    EXPECT_EQ(rt().iAlphaBlending, 255);
    Action("mnuBlend")->trigger();
    EXPECT_EQ(rt().iDrawingMode, 7);
    EXPECT_EQ(rt().iAlphaBlending, 200);
    Action("mnuPenRed")->trigger();
    // The pen colour is stored as a 24-bit RGB value, 0xFF0000 for red.
    EXPECT_EQ(rt().cPenColor, 0xFF0000u);
    OpenMenu();
    EXPECT_TRUE(Action("mnuPenRed")->isChecked());
    EXPECT_FALSE(Action("mnuPenWhite")->isChecked());
    Action("mnuPenWhite")->trigger();
    EXPECT_EQ(rt().cPenColor, 0xFFFFFFu);
    // Hiding the key clears both key flags, and showing it sets both.
    Action("mnuKeyHide")->trigger();
    EXPECT_FALSE(engine().bShowRegionKey);
    EXPECT_FALSE(engine().b2DRegionKeyState);
    Action("mnuKeyShow")->trigger();
    EXPECT_TRUE(engine().bShowRegionKey);
    EXPECT_TRUE(engine().b2DRegionKeyState);
}

TEST_F(FrmMainMenusTest, MenuItemsFollowTheOutline)
{
    // With no outline, the reservoir and map items are all disabled.
    OpenMenu();
    EXPECT_FALSE(Action("mnuCloseReservoir")->isEnabled());
    EXPECT_FALSE(Action("mnuClearReservoir")->isEnabled());
    EXPECT_FALSE(Action("mnuPlan")->isEnabled());
    EXPECT_FALSE(Action("mnuMapShow")->isEnabled());
    EXPECT_FALSE(Action("mnuMapNoShow")->isEnabled());

    // The false flag leaves the outline open, which enables close and clear.
    Outline({{0, 0}, {100, 0}, {100, 100}}, false);
    OpenMenu();
    EXPECT_TRUE(Action("mnuCloseReservoir")->isEnabled());
    EXPECT_TRUE(Action("mnuClearReservoir")->isEnabled());

    // Closing marks the geometry drawn, so close is disabled on the next refresh.
    Action("mnuCloseReservoir")->trigger();
    EXPECT_TRUE(model().ResGeometry.bDrawn);
    OpenMenu();
    EXPECT_FALSE(Action("mnuCloseReservoir")->isEnabled());

    // An imported map that is shown can be hidden, and then shown again.
    rt().bMapPorted = true;
    rt().bShowMap = true;
    OpenMenu();
    EXPECT_TRUE(Action("mnuMapNoShow")->isEnabled());
    EXPECT_FALSE(Action("mnuMapShow")->isEnabled());
    Action("mnuMapNoShow")->trigger();
    EXPECT_FALSE(rt().bShowMap);
    OpenMenu();
    EXPECT_TRUE(Action("mnuMapShow")->isEnabled());
}

TEST_F(FrmMainMenusTest, TheThreeDItemsAreAvailableOnAClosedOutline)
{
    // The true flag gives a closed outline, on which the 3D items are enabled.
    Outline({{0, 0}, {100, 0}, {100, 100}}, true);
    OpenMenu();
    for (const char* name : {"mnuTransparent", "mnuOpaque", "mnuHiddenLinesRemoved",
                             "mnuHiddenLinesShown", "tBtn3DZoomIn", "tBtn3DPanRight"}) {
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
        EXPECT_FALSE(Action(name)->toolTip().endsWith("(not available yet)")) << name;
    }
    EXPECT_TRUE(Find<QPushButton>("btn3D")->isEnabled());
}

TEST_F(FrmMainMenusTest, ClearReservoirAsksOnceAndClearsOnYes)
{
    Outline({{0, 0}, {100, 0}, {100, 100}}, true);
    // Answering No must leave the three nodes in place.
    platform.answers = {vn::MessageAnswer::No};
    Action("mnuClearReservoir")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Clear reservoir geometry setup");
    EXPECT_EQ(platform.messages[0].caption, "Confirm");
    EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::YesNo);
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Question);
    EXPECT_EQ(model().ResGeometry.iNumNodes, 3);

    platform.messages.clear();
    platform.answers = {vn::MessageAnswer::Yes};
    rt().bMapPorted = true;
    // The toolbar button asks the same single question, and Yes clears the nodes, the drawn mark
    // and the imported-map flag.
    Action("tBtnClear")->trigger(); // "New" does the same
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(model().ResGeometry.iNumNodes, 0);
    EXPECT_FALSE(model().ResGeometry.bDrawn);
    EXPECT_FALSE(rt().bMapPorted);
}

TEST_F(FrmMainMenusTest, ShapeButtonsDrawAStandardShapeOnlyOnAnEmptyModel)
{
    const std::pair<const char*, int> shapes[] = {
        {"tBtnTriangle", 3}, {"tBtnRectangle", 4}, {"tBtnPentagon", 5},
        {"tBtnHexagon", 6},  {"tBtnOctagon", 8},
    };
    for (const auto& [button, corners] : shapes) {
        // Each pass starts from an empty engine with its scale reset, since shapes are drawn only
        // on an empty model.
        engine().InitialiseReservoir();
        engine().objView.ResetReservoirScale();
        Action(button)->trigger();
        EXPECT_EQ(model().ResGeometry.iNumNodes, corners) << button;
        EXPECT_TRUE(model().ResGeometry.bDrawn) << button;
        // After drawing, the shape is held as plain nodes and iStandardShape is back to 0.
        EXPECT_EQ(model().ResGeometry.iStandardShape, 0) << button;
    }
    // With nodes in the model a shape button does nothing.
    const double x = model().ResGeometry.Area[0].x;
    Action("tBtnTriangle")->trigger();
    EXPECT_EQ(model().ResGeometry.iNumNodes, 8);
    EXPECT_DOUBLE_EQ(model().ResGeometry.Area[0].x, x);
}

TEST_F(FrmMainMenusTest, RadialRegionIsRefusedForAHorizontalWell)
{
    model().WellConfig.iOrientation = 1;
    Action("tBtnRadialRegion")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    // The text, trailing space included, must match exactly.
    EXPECT_EQ(platform.messages[0].text,
              "Cannot create a radial composite zone for the horizontal wellbore case. ");
}

TEST_F(FrmMainMenusTest, ToolbarsNameThemselves)
{
    EXPECT_EQ(Find<QWidget>("toolStrip1")->toolTip(), "2D Toolbar");
    EXPECT_EQ(Find<QWidget>("toolStrip3")->toolTip(), "Draw Toolbar");
    EXPECT_EQ(Action("tBtnClear")->toolTip(), "Clear/New Reservoir");
    // The third toolbar is hidden at start and the draw tool is checked.
    EXPECT_FALSE(Find<QWidget>("toolStrip2")->isVisible());
    EXPECT_TRUE(Action("tBtnDraw")->isChecked());
}

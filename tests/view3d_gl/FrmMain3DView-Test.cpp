// The main window's side of the 3D view: the 3D button and its refusal, the
// controls of each view, the display types, the toolbar, the keys, the
// mouse, saving and printing the picture.
#include "GLFixture.h"
#include "ui/DrawingPanel.h"
#include "view3d/C3DCalculation.h"

#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <QToolBar>

#include <filesystem>

namespace {

// Each test starts from the two-region coloured square with the main window open; widgets are
// found by object name, and the 3D view is reached through the window and may not exist yet.
class FrmMain3DViewTest : public GLFixture {
  protected:
    void SetUp() override
    {
        ColouredSquare();
        // Lets queued events run so the window is shown and laid out before a test clicks or
        // measures anything.
        QApplication::processEvents();
    }
    QPushButton* Button3D() const { return Find<QPushButton>("btn3D"); }
    C3DCalculation* View() const { return window->View3D(); }
    // Renders the view once, as its repaint does.
    void Draw() const
    {
        ASSERT_NE(View(), nullptr);
        // Grabbing the framebuffer renders the view, so tests call this before reading the scene's
        // polygons; a null image means nothing was rendered.
        EXPECT_FALSE(View()->grabFramebuffer().isNull());
    }
    // A sub-layer thickness of node 0 that is missing.
    static void MissingThickness()
    {
        // ColouredSquare gave every node a thickness of 100; this marks node 0 selected and zeroes
        // its top sub-layer, which both the 3D button and the opaque type then refuse.
        NODE& node = model().ResGeometry.Area[0];
        node.selected = true;
        node.thickness[0] = 0.0;
    }
};

TEST_F(FrmMain3DViewTest, TheButtonSwitchesBetweenThePlanAndThreeD)
{
    // Turned on first so the test can see that entering 3D turns the region key off and leaving
    // turns it back on.
    engine().bShowRegionKey = true;
    Button3D()->click();
    ASSERT_TRUE(rt().bElevation);
    // Every node has a thickness here, so no thickness message may appear.
    for (const auto& m : platform.messages)
        EXPECT_EQ(m.text.find("thickness"), std::string::npos) << m.text;
    EXPECT_EQ(Button3D()->text(), "2D");
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->isVisible());
    EXPECT_TRUE(Find<QToolBar>("toolStrip2")->isVisible());
    EXPECT_FALSE(Find<QToolBar>("toolStrip1")->isVisible());
    EXPECT_FALSE(Find<QWidget>("lblNorth")->isVisible());
    EXPECT_FALSE(Find<QWidget>("numLayerView")->isVisible());
    EXPECT_FALSE(engine().bShowRegionKey);
    // The view takes the drawing panel's place, also after a resize.
    EXPECT_EQ(View()->geometry(), window->DrawingPanel()->geometry());
    // Growing the window by 40 by 30 checks that the view follows the panel's new geometry instead
    // of keeping its first size.
    window->resize(window->width() + 40, window->height() + 30);
    QApplication::processEvents();
    EXPECT_EQ(View()->geometry(), window->DrawingPanel()->geometry());
    Draw();
    EXPECT_GT(View()->Scene().PolygonCount(), 0);

    // A second click leaves 3D and restores the plan's toolbar, north label and region key.
    Button3D()->click();
    EXPECT_FALSE(rt().bElevation);
    EXPECT_EQ(Button3D()->text(), "3D");
    EXPECT_FALSE(View()->isVisible());
    EXPECT_FALSE(Find<QToolBar>("toolStrip2")->isVisible());
    EXPECT_TRUE(Find<QToolBar>("toolStrip1")->isVisible());
    EXPECT_TRUE(Find<QWidget>("lblNorth")->isVisible());
    EXPECT_TRUE(engine().bShowRegionKey);
}

TEST_F(FrmMain3DViewTest, AMissingThicknessKeepsThePlan)
{
    struct Case {
        const char* name;
        std::function<void(CFrmMain&)> act;
        const char* text;
    };
    const Case cases[] = {
        {"3D button", [this](CFrmMain&) { Button3D()->click(); },
         "Must define reservoir thicknesses for elevation view"},
        {"Opaque", [](CFrmMain& w) { w.Set3DViewType(3); },
         "Sub Layer thickness must be greater than zero for elevation view"},
    };
    MissingThickness();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the messages first, so exactly one warning is expected from each of the
        // two entry points, each with its own wording.
        platform.messages.clear();
        c.act(*window);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].caption, "Information");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
        EXPECT_FALSE(rt().bElevation);
        EXPECT_EQ(Button3D()->text(), "3D");
        // The view may not have been created when the first refusal comes, so either null or
        // hidden passes.
        EXPECT_TRUE(View() == nullptr || !View()->isVisible());
    }
}

TEST_F(FrmMain3DViewTest, TheDisplayMenuSetsTheTypeAndRebuildsTheScene)
{
    struct Case {
        const char* item;
        int type;
        bool hiddenLines;
        int sideType;
    };
    // Types 4, 3 and 2 are transparent, opaque and the wire frame; only the transparent type
    // stipples the sides, and the two hidden-line items share type 2, differing only in the flag.
    const Case cases[] = {
        {"mnuTransparent", 4, false, C3DScene::kStippledFace},
        {"mnuOpaque", 3, false, C3DScene::kNormalFace},
        {"mnuHiddenLinesRemoved", 2, true, C3DScene::kNormalFace},
        {"mnuHiddenLinesShown", 2, false, C3DScene::kNormalFace},
    };
    // The loop never returns to the plan, so every item after the first is triggered while already
    // in 3D.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Action(c.item)->trigger(); // from the plan it switches to 3D
        ASSERT_TRUE(rt().bElevation);
        EXPECT_EQ(rt().iCsGLViewType, c.type);
        EXPECT_EQ(rt().bCsGLHiddenLineRemoval, c.hiddenLines);
        Draw();
        const POLYGON* top = View()->Scene().Polygons();
        ASSERT_NE(top, nullptr);
        // The list's second polygon is taken as a side face, whose type tells the stippled sides
        // from the normal ones.
        EXPECT_EQ(top->next->iType, c.sideType);
    }
    // "Plan" goes back.
    Action("mnuPlan")->trigger();
    EXPECT_FALSE(rt().bElevation);
    EXPECT_FALSE(View()->isVisible());
}

TEST_F(FrmMain3DViewTest, ToolbarButtonsKeysAndMouseMoveTheCamera)
{
    Button3D()->click();
    ASSERT_TRUE(rt().bElevation);
    // Each toolbar action is a single step, so each expected value is the view state after one
    // rotate, pan or thickness change.
    Action("tBtn3DRotateUp")->trigger();
    EXPECT_DOUBLE_EQ(rt().dViewAngle.x, 44.0);
    Action("tBtn3DPanRight")->trigger();
    EXPECT_DOUBLE_EQ(rt().dPanRightLeft, -1.0);
    Action("tBtn3DThicknessIn")->trigger();
    EXPECT_DOUBLE_EQ(rt().dViewHeight, 0.05);

    // F7 and F8 in the view; F5 through the window's entry for its key handler.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(View(), Qt::Key_F7);
    // Many more presses are sent than a single step would need; the checked values are where the
    // field of view ends up.
    EXPECT_DOUBLE_EQ(View()->dFOV, 80.0);
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(View(), Qt::Key_F8);
    EXPECT_DOUBLE_EQ(View()->dFOV, 25.0);
    // Handle3DKey reports whether it used the key: 5 is taken and turns the z angle, 4 is
    // declined.
    EXPECT_TRUE(window->Handle3DKey(5));
    EXPECT_DOUBLE_EQ(rt().dViewAngle.z, 1.0);
    EXPECT_FALSE(window->Handle3DKey(4));

    // A left drag of 10 pixels to the right.
    const double angleY = rt().dViewAngle.y;
    // Press, move and release go straight to the view, with the left button held during the move;
    // the 10-pixel move to the right must add exactly 10 to the y angle.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50),
                      View()->mapToGlobal(QPointF(50, 50)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(View(), &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 50), View()->mapToGlobal(QPointF(60, 50)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(View(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(60, 50),
                        View()->mapToGlobal(QPointF(60, 50)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(View(), &release);
    EXPECT_DOUBLE_EQ(rt().dViewAngle.y, angleY + 10.0);

    // Back in the plan the keys do nothing.
    Button3D()->click();
    // Once the plan is back, Handle3DKey declines key 7 as well.
    EXPECT_FALSE(window->Handle3DKey(7));
}

TEST_F(FrmMain3DViewTest, FNineSavesThePictureAndPrintingUsesIt)
{
    Button3D()->click();
    ASSERT_TRUE(rt().bElevation);
    Draw();
    const std::filesystem::path saved = page / "temp.jpeg";
    // F9 writes temp.jpeg into the page folder, so any earlier copy is removed to be sure this
    // press made the file.
    std::filesystem::remove(saved);
    platform.messages.clear();
    QTest::keyClick(View(), Qt::Key_F9);
    ASSERT_TRUE(std::filesystem::exists(saved));
    for (const auto& m : platform.messages)
        ADD_FAILURE() << m.caption << ": " << m.text;
    const QImage picture(QString::fromStdString(saved.string()));
    // The saved picture holds the view's device pixels: its widget size times the pixel ratio.
    EXPECT_EQ(picture.size(), View()->size() * View()->devicePixelRatio());

    const QImage frame = window->Dump3DScreen();
    ASSERT_FALSE(frame.isNull());
    // Region colours, not an empty frame.
    int blue = 0;
    // Every fourth pixel in each direction is sampled; more than ten strongly blue ones show
    // region 0's colour in the dumped frame.
    for (int y = 0; y < frame.height(); y += 4)
        for (int x = 0; x < frame.width(); x += 4)
            blue += QColor(frame.pixel(x, y)).blue() > 200 && QColor(frame.pixel(x, y)).red() < 40;
    EXPECT_GT(blue, 10);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path pdf = page / "print.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    EXPECT_TRUE(window->PrintTo(printer));
    // PrintTo must report success, and a PDF above 1000 bytes is taken to mean the picture went
    // into it.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(FrmMain3DViewTest, APictureThatCannotBeSavedIsSaidSo)
{
    Button3D()->click();
    ASSERT_TRUE(rt().bElevation);
    Draw();
    // A folder that does not exist, ending in a separator, so the message shows the folder
    // followed directly by the file name.
    const std::string folder = (page / "missing" / "").string();
    View()->strSavePath = folder;
    platform.messages.clear();
    QTest::keyClick(View(), Qt::Key_F9);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The picture could not be saved as " + folder + "temp.jpeg.");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
}

TEST_F(FrmMain3DViewTest, HoldingAToolbarButtonArmsTheRepeatUntilItIsReleased)
{
    Button3D()->click();
    ASSERT_TRUE(rt().bElevation);
    auto* strip = Find<QToolBar>("toolStrip2");
    QWidget* rotateUp = strip->widgetForAction(Action("tBtn3DRotateUp"));
    ASSERT_NE(rotateUp, nullptr);
    // Pressing the rotate-up button arms the view's repeat with button 7, and releasing it clears
    // the repeat and sets the button back to -1.
    QTest::mousePress(rotateUp, Qt::LeftButton);
    EXPECT_TRUE(View()->PressState().Active());
    EXPECT_EQ(View()->PressState().Button(), 7);
    QTest::mouseRelease(rotateUp, Qt::LeftButton);
    EXPECT_FALSE(View()->PressState().Active());
    EXPECT_EQ(View()->PressState().Button(), -1);
    // The click itself was one step.
    EXPECT_DOUBLE_EQ(rt().dViewAngle.x, 44.0);
}

TEST_F(FrmMain3DViewTest, CancelFreesTheSceneAndHidingStopsTheRepeat)
{
    Button3D()->click();
    ASSERT_TRUE(rt().bElevation);
    Draw();
    // Arms the repeat directly with button 7, as holding the rotate-up button does.
    View()->Toggle3DFlags(7, true);
    EXPECT_TRUE(View()->PressState().Active());
    Button3D()->click(); // hidden: the repeat ends
    EXPECT_FALSE(View()->PressState().Active());
    // Back in 3D the scene is drawn again, so it has polygons before CsGLDelete empties it.
    Button3D()->click();
    Draw();
    EXPECT_GT(View()->Scene().PolygonCount(), 0);
    View()->CsGLDelete();
    EXPECT_EQ(View()->Scene().PolygonCount(), 0);
}

} // namespace

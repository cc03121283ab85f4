/*
 * These tests cover the drawing panel bound to the shared engine: it keeps a frame buffer the size
 * of the panel, and it shows overlays such as the rubber band, the zoom rectangle and the marker
 * on top without altering that frame. An engine repaint request draws a new frame, except while a
 * template preview is open. The fixture binds its panel to the engine and frames the demo model,
 * and each test compares what a grab shows with Frame() to tell overlays from frame content.
 */
#include "DemoModels.h"
#include "ModelFixture.h"
#include "TestApplication.h"
#include "session/ModuleState.h"
#include "ui/CFrmMain.h"
#include "ui/DrawingPanel.h"
#include "view2d/PlanViewRenderer.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
// The engine and RTData are the CFrmMainStatics objects, so the panel binding outlives this
// fixture unless the destructor removes it.
class DrawingPanelTest : public ModelFixture {
  protected:
    DrawingPanelTest()
    {
        panel.resize(640, 400);
        engine.SetDrawingPanel(&panel);
        demo::BuildDemoModel(engine);
        // The screen rectangle comes from the already resized panel, so ZoomExtents fits the demo
        // model into 640 by 400.
        engine.objView.rScreen = panel.Bounds();
        engine.objView.ZoomExtents();
    }
    // Unbinds before the panel member is destroyed, so the shared engine keeps no pointer to a
    // dead panel.
    ~DrawingPanelTest() override { engine.SetDrawingPanel(nullptr); }

    // What the panel shows, as 32-bit pixels.
    QImage Shown() { return panel.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage FrameShown() const { return panel.Frame().convertToFormat(QImage::Format_RGB32); }

    // Declared first so the QApplication exists before the panel member is constructed; members
    // initialise in declaration order.
    QApplication& app = TestApplication();
    CDrawingPanel panel;
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    CReservoirData& rt = *CFrmMainStatics::RTData;
};
} // namespace

TEST_F(DrawingPanelTest, ThePanelShowsTheFrameOfItsOwnSize)
{
    // grab() paints the panel, so the frame checked below is the one just drawn.
    const QImage shown = Shown();
    EXPECT_TRUE(rt.bUsingDirectDraw);
    ASSERT_EQ(panel.Frame().size(), QSize(640, 400));
    EXPECT_EQ(engine.objView.ScreenWidth(), 640);
    EXPECT_TRUE(shown == FrameShown());
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(DrawingPanelTest, ResizingMakesANewBufferOfTheNewSize)
{
    Shown();
    panel.resize(300, 200);
    const QImage shown = Shown();
    EXPECT_EQ(panel.Frame().size(), QSize(300, 200));
    EXPECT_EQ(engine.objView.ScreenWidth(), 300);
    EXPECT_EQ(engine.objView.ScreenHeight(), 200);
    EXPECT_TRUE(shown == FrameShown());
}

TEST_F(DrawingPanelTest, TheRubberBandIsAnOverlayThatLeavesTheFrameAsItWas)
{
    const QImage before = Shown();
    const QImage frame = panel.Frame();

    panel.SetRubberBand(IPOINT{10, 20}, IPOINT{600, 380});
    EXPECT_TRUE(panel.HasRubberBand());
    const QImage withBand = Shown();
    EXPECT_FALSE(withBand == before);
    // The band is drawn only on what is shown; the frame buffer stays untouched.
    EXPECT_TRUE(panel.Frame() == frame);
    // White: the covered pixels inverted.
    EXPECT_EQ(withBand.pixel(10, 20), before.pixel(10, 20) ^ 0x00FFFFFFu);

    // Moving the band shows the new line only.
    panel.SetRubberBand(IPOINT{10, 20}, IPOINT{600, 20});
    const QImage moved = Shown();
    EXPECT_EQ(moved.pixel(300, 20), before.pixel(300, 20) ^ 0x00FFFFFFu);
    // The old band ran from (10,20) to (600,380) and passed through x = 305 at y = 20 +
    // 295/590·360 = 200. That pixel is back to its original value once the band moves.
    EXPECT_EQ(moved.pixel(305, 200), before.pixel(305, 200));

    panel.ClearRubberBand();
    EXPECT_TRUE(Shown() == before);
    EXPECT_TRUE(panel.Frame() == frame);
}

TEST_F(DrawingPanelTest, TheZoomRectangleIsAnOverlayInTheForegroundPen)
{
    const QImage before = Shown();
    const QImage frame = panel.Frame();
    // The corners are given lower-right first. Sides at x = 100 and 500 and at y = 50 and 300 are
    // still expected, so the order does not matter.
    panel.SetZoomRectangle(IPOINT{500, 300}, IPOINT{100, 50});
    EXPECT_TRUE(panel.HasZoomRectangle());
    const QImage shown = Shown();
    EXPECT_TRUE(panel.Frame() == frame);
    // Its four sides in the black foreground pen, its inside as it was.
    for (const QPoint side :
         {QPoint(300, 50), QPoint(300, 300), QPoint(100, 200), QPoint(500, 200)})
        EXPECT_EQ(shown.pixel(side), qRgb(0, 0, 0)) << side.x() << "," << side.y();
    EXPECT_EQ(shown.pixel(300, 175), before.pixel(300, 175));

    panel.ClearZoomRectangle();
    EXPECT_FALSE(panel.HasZoomRectangle());
    EXPECT_TRUE(Shown() == before);
}

TEST_F(DrawingPanelTest, ARedRubberBandInvertsOnlyRed)
{
    rt.cPenColor = CReservoirData::kPenColourRed;
    const QImage before = Shown();
    panel.SetRubberBand(IPOINT{10, 300}, IPOINT{600, 300});
    const QImage shown = Shown();
    // XOR with 0x00FF0000 flips only the red channel, so a red pen inverts red and keeps green and
    // blue.
    EXPECT_EQ(shown.pixel(100, 300), before.pixel(100, 300) ^ 0x00FF0000u);
}

TEST_F(DrawingPanelTest, OverlayChangesReuseTheFrameAndRefreshDrawsANewOne)
{
    // The comma operator runs Shown() first, so the frame is drawn before it is copied.
    const QImage frame = (Shown(), panel.Frame());
    // A model change not yet announced: an overlay change shows the old frame.
    rt.bShowRegionColours = false;
    panel.SetMarker(IPOINT{50, 50}, true);
    Shown();
    EXPECT_TRUE(panel.Frame() == frame);
    // The engine's repaint request draws a new frame.
    engine.objView.DoPaint();
    Shown();
    EXPECT_FALSE(panel.Frame() == frame);
}

TEST_F(DrawingPanelTest, TheMarkerIsGreenWhenOn)
{
    panel.SetMarker(IPOINT{50, 50}, true);
    const QImage on = Shown();
    int green = 0;
    // Scans the 5 by 5 block from (47,47) to (51,51) around the marker point and needs at least
    // one pixel of exactly qRgb(0,200,0).
    for (int dy = -3; dy <= 1; ++dy)
        for (int dx = -3; dx <= 1; ++dx)
            green += on.pixel(50 + dx, 50 + dy) == qRgb(0, 200, 0) ? 1 : 0;
    EXPECT_GT(green, 0);
    panel.ClearMarker();
    EXPECT_TRUE(Shown() == FrameShown());
}

TEST_F(DrawingPanelTest, APanelThatIsNotTheEnginesShowsNoModel)
{
    // This panel is never bound to the engine: it grabs black, has a null frame and has no
    // renderer.
    CDrawingPanel other;
    other.resize(100, 80);
    const QImage shown = other.grab().toImage();
    EXPECT_EQ(shown.pixel(50, 40), qRgb(0, 0, 0));
    EXPECT_TRUE(other.Frame().isNull());
    EXPECT_EQ(other.Renderer(), nullptr);
}

TEST_F(DrawingPanelTest, ThePanelDrawsInsideTheMainWindow)
{
    // Unbound first, so the frame checked below comes from the window's own panel binding.
    engine.SetDrawingPanel(nullptr);
    CFrmMain window(&hostRecord);
    CDrawingPanel* windowPanel = window.DrawingPanel();
    const QImage shown = windowPanel->grab().toImage();
    ASSERT_FALSE(windowPanel->Frame().isNull());
    EXPECT_EQ(windowPanel->Frame().size(), windowPanel->size());
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(DrawingPanelTest, WhileATemplatePreviewIsOpenTheLastFrameStays)
{
    const QImage before = Shown();
    // Turning region colours off would change the picture. The unchanged image therefore shows
    // that the repaint kept the last frame during the preview.
    rt.bTemplatePreview = true;
    rt.bShowRegionColours = false;
    engine.objView.DoPaint();
    EXPECT_TRUE(Shown() == before);
    rt.bTemplatePreview = false;
    engine.objView.DoPaint();
    EXPECT_FALSE(Shown() == before);
}

TEST_F(DrawingPanelTest, TheElevationViewShowsNoPlan)
{
    Shown();
    rt.bElevation = true;
    engine.objView.DoPaint();
    const QImage shown = Shown();
    // Both the centre and a corner are black: no plan or background is drawn in elevation.
    EXPECT_EQ(shown.pixel(320, 200), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 0));
}

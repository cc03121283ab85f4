#include "RenderFixture.h"

namespace {
class PrintingTest : public RenderFixture {
  protected:
    PrintingTest() { BuildSquareModel(); }
};
} // namespace

TEST_F(PrintingTest, ThePrintedFrameIsTheShownFrameOnWhite)
{
    const QImage shown = Render();
    const QImage buffer = renderer->Buffer();
    const QImage printed = renderer->RenderPrintFrame();
    ASSERT_FALSE(printed.isNull());
    EXPECT_EQ(printed.size(), QSize(500, 500));
    EXPECT_EQ(printed.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_TRUE(printed.convertToFormat(QImage::Format_RGB32) ==
                shown.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(engine.objView.bPrinting);
    // The panel's buffer is left as it was.
    EXPECT_TRUE(renderer->Buffer() == buffer);
}

TEST_F(PrintingTest, PrintingStretchesTheFrameIntoTheTarget)
{
    rt.iAlphaBlending = 255;
    QImage page(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::black);
    {
        QPainter painter(&page);
        ASSERT_TRUE(renderer->PrintFrame(painter, QRect(0, 0, 1000, 1000)));
    }
    const QPoint p = Pixel(kLeftX, kPointY);
    EXPECT_EQ(page.pixel(p * 2), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(4, 4), qRgb(255, 255, 255));
}

TEST_F(PrintingTest, ATemplatePreviewPrintsNothing)
{
    rt.bTemplatePreview = true;
    EXPECT_TRUE(renderer->RenderPrintFrame().isNull());
    EXPECT_FALSE(engine.objView.bPrinting);
}

TEST_F(PrintingTest, TheElevationViewDrawsNoPlan)
{
    const QImage before = Render();
    rt.bElevation = true;
    QImage screen(500, 500, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::magenta);
    {
        QPainter painter(&screen);
        renderer->DoPaint(painter);
    }
    // Nothing drawn, nothing shown.
    EXPECT_EQ(screen.pixel(250, 250), qRgb(255, 0, 255));
    EXPECT_TRUE(renderer->Buffer() == before);
}

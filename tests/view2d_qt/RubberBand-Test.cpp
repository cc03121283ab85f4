/*
 * Tests that the plan view's rubber-band line is drawn by inverting pixels, so that drawing it a
 * second time restores the frame. One test draws the same line twice over a rendered square model,
 * in white and then in red. The other checks which colour channels each kind of line changes, and
 * how many rows it covers.
 */
#include "RenderFixture.h"

namespace {
class RubberBandTest : public RenderFixture {
  protected:
    RubberBandTest() { BuildSquareModel(); }
};
} // namespace

TEST_F(RubberBandTest, DrawnTwiceTheLineLeavesTheImageAsItWas)
{
    const QImage frame = Render();
    for (const bool red : {false, true}) {
        QImage image = frame;
        {
            QPainter painter(&image);
            CPlanViewRenderer::DrawRubberBandLine(painter, QPoint(20, 30), QPoint(470, 410), red);
        }
        // The first pass must change something. Otherwise the restore check below would pass
        // without drawing anything.
        EXPECT_FALSE(image == frame) << "red " << red;
        {
            QPainter painter(&image);
            CPlanViewRenderer::DrawRubberBandLine(painter, QPoint(20, 30), QPoint(470, 410), red);
        }
        // Inverting twice with the same mask gives back every pixel. This only holds if the second
        // call repeats the same endpoints and colour.
        EXPECT_TRUE(image == frame) << "red " << red;
    }
}

TEST_F(RubberBandTest, TheLineInvertsWhatItCovers)
{
    const QImage frame = Render();
    QImage image = frame;
    const QPoint p = Pixel(kLeftX, kPointY);
    {
        QPainter painter(&image);
        // White: every channel inverted, one pixel wide.
        CPlanViewRenderer::DrawRubberBandLine(painter, QPoint(0, 230), QPoint(499, 230), false);
        // Red: only the red channel, two pixels wide.
        CPlanViewRenderer::DrawRubberBandLine(painter, QPoint(p.x() - 20, p.y()),
                                              QPoint(p.x() + 20, p.y()), true);
    }
    // The white line flips red, green and blue with 0xFF and keeps alpha at 255. Rows 229 and 231
    // stay as they were, so the line is one pixel thick.
    EXPECT_EQ(image.pixel(5, 230), frame.pixel(5, 230) ^ 0x00FFFFFFu);
    EXPECT_EQ(qAlpha(image.pixel(5, 230)), 255);
    EXPECT_EQ(image.pixel(5, 229), frame.pixel(5, 229));
    EXPECT_EQ(image.pixel(5, 231), frame.pixel(5, 231));

    const QRgb inverted = frame.pixel(p) ^ 0x00FF0000u;
    EXPECT_EQ(image.pixel(p), inverted);
    // Which neighbouring row the two-pixel red line takes is not fixed, so both rows are counted
    // and exactly one must match.
    const int rows = (image.pixel(p.x(), p.y() - 1) == inverted ? 1 : 0) +
                     (image.pixel(p.x(), p.y() + 1) == inverted ? 1 : 0);
    EXPECT_EQ(rows, 1);
}

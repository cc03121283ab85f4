/*
 * Renders the square model and inspects the node labels: their frame colour by selection, their
 * size from the font metrics, and the larger highlighted style. Highlights show only while node
 * numbers are shown, and a selected edge is expected to draw the same as a highlighted one.
 */
#include "RenderFixture.h"

namespace {
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 200, 0);
const QRgb kWhite = qRgb(255, 255, 255);

class LabelsTest : public RenderFixture {
  protected:
    LabelsTest() { BuildSquareModel(); }
};
} // namespace

TEST_F(LabelsTest, NodeLabelsAreWhiteBoxesFramedRedOrGreenWhenSelected)
{
    // Selecting Area[4] is expected to turn the label at (0, 1000) green while node 3 stays red.
    model.ResGeometry.Area[4].selected = true;
    const QImage frame = Render();
    // Node 3 at the top right corner: a white box with a red frame.
    const QPoint node3 = Pixel(1000.0, 1000.0);
    const QPoint node4 = Pixel(0.0, 1000.0);
    // Counts the pixels of one colour in the 25 × 25 square around a centre.
    const auto countAround = [&](QPoint centre, QRgb colour) {
        int n = 0;
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx)
                n += frame.pixel(centre + QPoint(dx, dy)) == colour ? 1 : 0;
        return n;
    };
    EXPECT_GT(countAround(node3, kRed), 20);
    EXPECT_GT(countAround(node3, kWhite), 20);
    EXPECT_EQ(countAround(node3, kGreen), 0);
    EXPECT_GT(countAround(node4, kGreen), 20);
    EXPECT_EQ(countAround(node4, kRed), 0);

    // The box is as wide as the measured text, centred on the node.
    const QFontMetrics metrics(renderer->DrawingTools.objNodeFont, &frame);
    const int textWidth = metrics.horizontalAdvance("4");
    // The frame lies one pixel outside the text: half the font height above the centre and half
    // the text width to its left.
    const QRgb top = frame.pixel(node3.x(), node3.y() - metrics.height() / 2 - 1);
    EXPECT_EQ(top, kRed);
    EXPECT_EQ(frame.pixel(node3.x() - textWidth / 2 - 1, node3.y()), kRed);
}

TEST_F(LabelsTest, LabelsAreHiddenWhenNodeNumbersAreOff)
{
    rt.bShowNodeID = false;
    const QImage frame = Render();
    const QPoint node3 = Pixel(1000.0, 1000.0);
    int red = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx)
            red += frame.pixel(node3 + QPoint(dx, dy)) == kRed ? 1 : 0;
    EXPECT_EQ(red, 0);
}

TEST_F(LabelsTest, AHighlightedNodeHasALargerFilledBoxWithWhiteText)
{
    const QImage plain = Render();
    engine.objView.HighLightNode(true, 3);
    const QImage frame = Render();
    const QPoint node3 = Pixel(1000.0, 1000.0);
    const QFontMetrics metrics(renderer->DrawingTools.objHightLightNodeFont, &frame);
    const int halfHeight = metrics.height() / 2;
    // Box filled red, a white ring 2 pixels out, a red ring 3 pixels out.
    EXPECT_EQ(frame.pixel(node3.x(), node3.y() - halfHeight), kRed);
    EXPECT_EQ(frame.pixel(node3.x(), node3.y() - halfHeight - 2), kWhite);
    EXPECT_EQ(frame.pixel(node3.x(), node3.y() - halfHeight - 3), kRed);
    EXPECT_FALSE(frame == plain);

    // Highlights show only with the labels.
    rt.bShowNodeID = false;
    const QImage hidden = Render();
    engine.objView.NoHighLight();
    // Once labels are off, clearing the highlight changes nothing, so the highlight drew nothing
    // of its own.
    EXPECT_TRUE(Render() == hidden);
}

TEST_F(LabelsTest, SelectedObjectsAreDrawnAsHighlighted)
{
    engine.objView.HighLightEdge(true, 1);
    const QImage highlighted = Render();
    engine.objView.NoHighLight();
    engine.RTData->bSomethingSelected = true;
    engine.RTData->iSelectedEdge = 1;
    // The selection state in RTData alone must reproduce the highlighted image; UnSelectAll then
    // removes it.
    EXPECT_TRUE(Render() == highlighted);
    engine.objView.UnSelectAll();
    EXPECT_FALSE(Render() == highlighted);
}

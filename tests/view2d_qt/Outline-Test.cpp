/*
 * Checks how the square model's outline is painted. Plain edges are a two-pixel black line. An
 * edge whose start node has its flow flag set is an orange band with dark rims. The outline, or a
 * single edge, is five pixels wide when highlighted or moved. Sealed segments of internal lines
 * are thick black, a highlighted line is dotted, and the movement arrow is grey. Each test changes
 * the model or the view's highlight state, renders a 500 x 500 frame and counts exact colours
 * along a short run of pixels at known rows and columns.
 */
#include "RenderFixture.h"

namespace {
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kOrange = qRgb(255, 165, 0);

class OutlineTest : public RenderFixture {
  protected:
    OutlineTest()
    {
        BuildSquareModel();
        // Node labels stay off except in the test that turns them on to check that an open outline
        // shows none.
        rt.bShowNodeID = false;
    }

    // The run of pixels of each colour down a column around a row.
    static std::vector<QRgb> Column(const QImage& frame, int column, int fromRow, int toRow)
    {
        // Both ends are included, so rows 440..460 give 21 pixels centred on the bottom edge's row
        // 450.
        std::vector<QRgb> pixels;
        for (int row = fromRow; row <= toRow; ++row)
            pixels.push_back(frame.pixel(column, row));
        return pixels;
    }
    static int Count(const std::vector<QRgb>& pixels, QRgb colour)
    {
        // Counts exact matches only; blended shades of a colour are not counted.
        return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
    }
};
} // namespace

TEST_F(OutlineTest, TheOutlineIsATwoPixelForegroundLine)
{
    const QImage frame = Render();
    // The bottom edge at y = -1000 is row 450.
    const auto across = Column(frame, Pixel(-500.0, 0.0).x(), 440, 460);
    EXPECT_EQ(Count(across, kBlack), 2);
    // The six-node outline gives 5 here; when node 3 ends the walk after nodes 0, 1 and 2, the
    // value drops to 2.
    EXPECT_EQ(rt.no_external_bnds, 5);
}

TEST_F(OutlineTest, AConstantPressureEdgeIsAnOrangeBandWithADarkRim)
{
    model.ResGeometry.Area[0].flow = true; // edge 0 -> 1 along the bottom
    const QImage frame = Render();
    const auto across = Column(frame, Pixel(-500.0, 0.0).x(), 440, 460);
    // The band is six pixels across: four orange between two black.
    EXPECT_EQ(Count(across, kOrange), 4);
    EXPECT_EQ(Count(across, kBlack), 2);
    // Dark, then orange, then dark, without a gap.
    const auto first = std::find_if(across.begin(), across.end(),
                                    [](QRgb p) { return p == kBlack || p == kOrange; });
    // Stops the test here so that taking six entries from the first coloured pixel cannot run past
    // the end of the 21-pixel run.
    ASSERT_NE(first, across.end());
    const std::vector<QRgb> band(first, first + 6);
    EXPECT_EQ(band.front(), kBlack);
    EXPECT_EQ(band.back(), kBlack);
    EXPECT_EQ(Count(band, kOrange), 4);

    // The edge 1 -> 2 has no constant pressure.
    const auto plain = Column(frame, Pixel(500.0, 0.0).x(), 440, 460);
    // x = 500 is column 350, on edge 1 -> 2, whose start node 1 keeps flow false.
    EXPECT_EQ(Count(plain, kOrange), 0);
}

TEST_F(OutlineTest, TheLastOutlineNodesEdgeClosesToNodeZero)
{
    model.ResGeometry.Area[5].flow = true; // edge 5 -> 0 along the left side
    const QImage frame = Render();
    // y = -500 is row 350; columns 40..60 straddle the left side at column 50 (x = -1000).
    const int row = Pixel(0.0, -500.0).y();
    int orange = 0;
    for (int column = 40; column <= 60; ++column)
        orange += frame.pixel(column, row) == kOrange ? 1 : 0;
    EXPECT_EQ(orange, 4);
}

TEST_F(OutlineTest, AnOutlineBeingDrawnStaysOpenAndHasNoLabels)
{
    rt.bShowNodeID = true;
    model.ResGeometry.bDrawn = false;
    const QImage open = Render();
    const int row = Pixel(0.0, -500.0).y();
    // No closing segment 5 -> 0 on the left side (column 50).
    for (int column = 45; column <= 55; ++column)
        EXPECT_NE(open.pixel(column, row), kBlack) << column;
    // No red label frame around node 2's position.
    const QPoint node2 = Pixel(1000.0, -1000.0);
    // Node 2 at (1000, -1000) is pixel (450, 450); the 41 x 25 box around it must hold no pure
    // red.
    int red = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -20; dx <= 20; ++dx)
            red += open.pixel(node2 + QPoint(dx, dy)) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(red, 0);

    model.ResGeometry.bDrawn = true;
    const QImage closed = Render();
    int black = 0;
    for (int column = 45; column <= 55; ++column)
        black += closed.pixel(column, row) == kBlack ? 1 : 0;
    // Once bDrawn is true, the closing edge 5 -> 0 appears, two black pixels wide like the other
    // edges.
    EXPECT_EQ(black, 2);
}

TEST_F(OutlineTest, TheOutlineWalkStopsAtTheNodesInUse)
{
    // Rows beyond the node count that still say "outline" are not walked.
    for (int i = 6; i < vn::kMaxNodes; ++i)
        SetNode(i, 3000.0, 3000.0);
    // Nodes 6 onward are outline nodes (type 2) far outside the square, yet the count stays 5.
    Render();
    EXPECT_EQ(rt.no_external_bnds, 5);

    // The walk ends at the first node that is not on the outline.
    model.ResGeometry.Area[3].iType = 1;
    Render();
    EXPECT_EQ(rt.no_external_bnds, 2);
}

TEST_F(OutlineTest, ASingleNodeDrawsOnlyTheGridAndAxes)
{
    // Zero nodes give the baseline frame; one node must match it, and six must not.
    model.ResGeometry.iNumNodes = 0;
    const QImage empty = Render();
    model.ResGeometry.iNumNodes = 1;
    EXPECT_TRUE(Render() == empty);
    model.ResGeometry.iNumNodes = 6;
    EXPECT_FALSE(Render() == empty);
}

TEST_F(OutlineTest, NoFlowSegmentsAreThickForegroundLines)
{
    // Line 1 -> 4 with a control point at (0, 0): the segment above it is
    // sealed, the one below is not.
    AREAL_LINE& line = model.ResGeometry.ArealConfig.Lines[0];
    line.iNumControlPoints = 1;
    line.ControlPoints[0] = DPOINT{0.0, 0.0, 0.5, 0};
    line.Flags[1] = true;
    // Entries 0..5 are the nodes, so entry 6 is the first control point.
    SetRegion(0, {0, 1, 6, 4, 5});
    SetRegion(1, {1, 2, 3, 4, 6});
    const QImage frame = Render();
    const auto countAcross = [&](double y) {
        int black = 0;
        const QPoint p = Pixel(0.0, y);
        for (int column = p.x() - 5; column <= p.x() + 5; ++column)
            black += frame.pixel(column, p.y()) == kBlack ? 1 : 0;
        return black;
    };
    // At y = 500 (row 150), the sealed upper segment shows three black pixels around column 250;
    // the lower half shows none.
    EXPECT_EQ(countAcross(500.0), 3);
    EXPECT_EQ(countAcross(-500.0), 0);

    // A line without control points is one segment, flag 0.
    line.iNumControlPoints = 0;
    // All flags are cleared first, so the Flags[1] set above cannot affect the single segment.
    line.Flags.fill(false);
    line.Flags[0] = true;
    SetRegion(0, {0, 1, 4, 5});
    SetRegion(1, {1, 2, 3, 4});
    const QImage whole = Render();
    int black = 0;
    const QPoint p = Pixel(0.0, -500.0);
    for (int column = p.x() - 5; column <= p.x() + 5; ++column)
        black += whole.pixel(column, p.y()) == kBlack ? 1 : 0;
    EXPECT_EQ(black, 3);
}

TEST_F(OutlineTest, AHighlightedOrMovedOutlineIsFiveWide)
{
    engine.objView.HighLightReservoirOutline(true);
    const auto across = Column(Render(), Pixel(-500.0, 0.0).x(), 440, 460);
    EXPECT_EQ(Count(across, kBlack), 5);
    engine.objView.NoHighLight();
    // Moving the reservoir alone also gives the five-pixel line.
    engine.objView.MovingReservoir(true, 0);
    engine.objView.HighLightReservoirOutline(false);
    EXPECT_EQ(Count(Column(Render(), Pixel(-500.0, 0.0).x(), 440, 460), kBlack), 5);
}

TEST_F(OutlineTest, AHighlightedEdgeIsFiveWideAndOtherEdgesStayThin)
{
    engine.objView.HighLightEdge(true, 1); // edge 1 -> 2
    const QImage frame = Render();
    EXPECT_EQ(Count(Column(frame, Pixel(500.0, 0.0).x(), 440, 460), kBlack), 5);
    EXPECT_EQ(Count(Column(frame, Pixel(-500.0, 0.0).x(), 440, 460), kBlack), 2);
}

TEST_F(OutlineTest, HighlightsWithIndicesOutsideTheModelDrawNothing)
{
    rt.bShowNodeID = true;
    const QImage plain = Render();
    engine.objView.HighLightEdge(true, 57);
    EXPECT_TRUE(Render() == plain);
    engine.objView.HighLightLine(true, 399);
    EXPECT_TRUE(Render() == plain);
    engine.objView.HighLightNode(true, -4);
    EXPECT_TRUE(Render() == plain);
    engine.objView.NoHighLight();
    engine.RTData->bSomethingSelected = true;
    engine.RTData->iSelectedEdge = 6;
    engine.RTData->iSelectedNode = 1000;
    engine.RTData->iSelectedLine = 1;
    EXPECT_TRUE(Render() == plain);
}

TEST_F(OutlineTest, AHighlightedLineIsADottedStraightLine)
{
    engine.objView.HighLightLine(true, 0);
    const QImage frame = Render();
    int black = 0;
    int other = 0;
    const int column = Pixel(0.0, 0.0).x();
    // Rows 70..430 along column 250 are scanned, each row checked two columns either side for
    // black.
    for (int row = Pixel(0.0, 900.0).y(); row <= Pixel(0.0, -900.0).y(); ++row) {
        bool dark = false;
        for (int dx = -2; dx <= 2; ++dx)
            dark = dark || frame.pixel(column + dx, row) == kBlack;
        (dark ? black : other) += 1;
    }
    EXPECT_GT(black, 100);
    EXPECT_GT(other, 50);
}

TEST_F(OutlineTest, TheMovementArrowShowsOnlyForAMovementOfNonZeroLength)
{
    engine.objView.HighLightNode(true, 0);
    const QImage highlighted = Render();
    engine.objView.MovingNode(true, 0);
    rt.ptMovementArrowStart = IPOINT{200, 200};
    rt.ptMovementArrowEnd = IPOINT{200, 200};
    // A start equal to the end draws no arrow, so the frame equals the highlight alone.
    EXPECT_TRUE(Render() == highlighted);

    rt.ptMovementArrowEnd = IPOINT{300, 200};
    const QImage arrow = Render();
    const QRgb grey = qRgb(128, 128, 128);
    // The shaft, the head strokes at the middle and the bar across the start.
    EXPECT_TRUE(arrow.pixel(280, 200) == grey || arrow.pixel(280, 199) == grey);
    int bar = 0;
    for (int row = 185; row <= 215; ++row)
        bar += (arrow.pixel(199, row) == grey || arrow.pixel(200, row) == grey) ? 1 : 0;
    // At least 18 grey pixels in rows 185..215 at column 199 or 200 make up the bar across the
    // start.
    EXPECT_GE(bar, 18);
}

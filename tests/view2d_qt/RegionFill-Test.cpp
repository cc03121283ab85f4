#include "RenderFixture.h"

namespace {
class RegionFillTest : public RenderFixture {
  protected:
    RegionFillTest() { BuildSquareModel(); }
};
} // namespace

TEST_F(RegionFillTest, RegionsFillWithTheirPaletteColourAtTheFillAlpha)
{
    const QImage frame = Render();
    // Entry 0 is blue and entry 1 green, drawn at alpha 200 over white.
    EXPECT_TRUE(ColourNear(frame.pixel(Pixel(kLeftX, kPointY)), OverWhite(Qt::blue, 200)));
    EXPECT_TRUE(ColourNear(frame.pixel(Pixel(kRightX, kPointY)), OverWhite(Qt::green, 200)));
    // Outside the reservoir the background stays white.
    EXPECT_EQ(frame.pixel(Pixel(1150.0, 1150.0)), qRgb(255, 255, 255));
}

TEST_F(RegionFillTest, OverwriteFillsOpaque)
{
    rt.iDrawingMode = 13;
    rt.iAlphaBlending = 255;
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(Pixel(kLeftX, kPointY)), qRgb(0, 0, 255));
}

TEST_F(RegionFillTest, TheDrawingModeOnlySetsTheFillAlpha)
{
    rt.iAlphaBlending = 200;
    rt.iDrawingMode = 7;
    const QImage blend = Render();
    rt.iDrawingMode = 13;
    const QImage overwrite = Render();
    EXPECT_TRUE(blend == overwrite);
}

TEST_F(RegionFillTest, PaletteEntriesAreDrawnInTheirRedGreenBlueColours)
{
    // The palette is stored as Windows colour values; the drawn colours are
    // these.
    const struct {
        int entry;
        QRgb colour;
    } cases[] = {{0, qRgb(0, 0, 255)},
                 {2, qRgb(255, 0, 0)},
                 {6, qRgb(255, 114, 76)},
                 {7, qRgb(153, 102, 0)},
                 {8, qRgb(255, 0, 102)}};
    rt.iAlphaBlending = 255;
    for (const auto& c : cases) {
        model.ReservoirAreal.Regions[0].iColourIndex.fill(c.entry);
        const QImage frame = Render();
        EXPECT_EQ(frame.pixel(Pixel(kLeftX, kPointY)), c.colour) << "entry " << c.entry;
    }
}

TEST_F(RegionFillTest, TheCurrentSubLayerChoosesTheColour)
{
    model.ReservoirAreal.Regions[0].iColourIndex[2] = 2;
    rt.iCurrentSubLayer = 2;
    rt.iAlphaBlending = 255;
    EXPECT_EQ(Render().pixel(Pixel(kLeftX, kPointY)), qRgb(255, 0, 0));
}

TEST_F(RegionFillTest, ARegionWhoseMaterialIsInactiveIsNotFilled)
{
    model.MaterialProperties.Regional(0, 0).bActive = false;
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(Pixel(kLeftX, kPointY)), qRgb(255, 255, 255));
    EXPECT_TRUE(ColourNear(frame.pixel(Pixel(kRightX, kPointY)), OverWhite(Qt::green, 200)));

    // Inactive in another sub-layer only: filled in this one.
    model.MaterialProperties.Regional(0, 0).bActive = true;
    model.MaterialProperties.Regional(1, 0).bActive = false;
    EXPECT_TRUE(ColourNear(Render().pixel(Pixel(kLeftX, kPointY)), OverWhite(Qt::blue, 200)));
}

TEST_F(RegionFillTest, WithColoursOffRegionsAreDashedBlueOutlinesAndInactiveLooksActive)
{
    rt.bShowRegionColours = false;
    const QImage active = Render();
    EXPECT_EQ(active.pixel(Pixel(kLeftX, kPointY)), qRgb(255, 255, 255));
    // Along the internal line x = 0 (column 250) the outline alternates
    // between blue dashes and gaps.
    int blue = 0;
    int other = 0;
    for (int row = 100; row < 400; ++row) {
        const QRgb p = active.pixel(250, row);
        (p == qRgb(0, 0, 255) ? blue : other) += 1;
    }
    EXPECT_GT(blue, 100);
    EXPECT_GT(other, 50);

    model.MaterialProperties.Regional(0, 0).bActive = false;
    EXPECT_TRUE(Render() == active);
}

TEST_F(RegionFillTest, ARegionUsesAllOfItsRoomOf1010VertexEntries)
{
    // Entries 0..999 run around the triangle 0-1-2 (repeating nodes); only
    // the last ten entries, node 3, make it the square.
    SetNode(0, -1000.0, -1000.0);
    SetNode(1, 1000.0, -1000.0);
    SetNode(2, 1000.0, 1000.0);
    SetNode(3, -1000.0, 1000.0);
    model.ResGeometry.iNumNodes = 4;
    model.ResGeometry.ArealConfig.iNoLines = 0;
    std::vector<int> vertices;
    for (int k = 0; k < 1000; ++k)
        vertices.push_back(k * 3 / 1000);
    for (int k = 0; k < 10; ++k)
        vertices.push_back(3);
    ASSERT_EQ(vertices.size(), 1010u);
    SetRegion(0, vertices);
    model.ReservoirAreal.iNumRegions = 1;
    rt.iAlphaBlending = 255;
    const QImage frame = Render();
    // Near corner 3, outside the triangle: filled only through the last
    // entries.
    EXPECT_EQ(frame.pixel(Pixel(-700.0, 500.0)), qRgb(0, 0, 255));
}

TEST_F(RegionFillTest, VertexEntriesNamingNeitherANodeNorAControlPointAreLeftOut)
{
    SetRegion(0, {0, 1, 4, 57, 5, -3});
    rt.iAlphaBlending = 255;
    EXPECT_EQ(Render().pixel(Pixel(kLeftX, kPointY)), qRgb(0, 0, 255));
}

TEST_F(RegionFillTest, ControlPointVerticesAreTheirLinesPoints)
{
    // Line 0 (1 -> 4) bends through a control point at (-400, 0): entry 6
    // (the node count, then the first control point).
    AREAL_LINE& line = model.ResGeometry.ArealConfig.Lines[0];
    line.iNumControlPoints = 1;
    line.ControlPoints[0] = DPOINT{-400.0, 0.0, 0.5, 0};
    SetRegion(0, {0, 1, 6, 4, 5});
    SetRegion(1, {1, 2, 3, 4, 6});
    rt.iAlphaBlending = 255;
    const QImage frame = Render();
    // Left of the straight line but right of the bend: region 1.
    EXPECT_EQ(frame.pixel(Pixel(-100.0, -100.0)), qRgb(0, 255, 0));
    EXPECT_EQ(frame.pixel(Pixel(kLeftX, kPointY)), qRgb(0, 0, 255));
}

TEST_F(RegionFillTest, ARegionOfTwoVerticesIsAClosedLineAndDrawsNothingWrong)
{
    SetRegion(0, {0, 4});
    rt.iAlphaBlending = 255;
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(Pixel(kLeftX, kPointY)), qRgb(255, 255, 255));
}

TEST_F(RegionFillTest, ANegativeLineCountDrawsNoRegions)
{
    model.ResGeometry.ArealConfig.iNoLines = -1;
    EXPECT_EQ(Render().pixel(Pixel(kLeftX, kPointY)), qRgb(255, 255, 255));
}

TEST_F(RegionFillTest, AnExtremeZoomStillDraws)
{
    // A window of a few millionths of a unit: every node lies billions of
    // pixels away and the panel lies inside region 0.
    engine.objView.rCurrentZoomRectangle = DRECT{-300.0001, -700.0001, -299.9999, -699.9999};
    rt.iAlphaBlending = 255;
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(250, 250), qRgb(0, 0, 255));
}

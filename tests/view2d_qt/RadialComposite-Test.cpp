#include "RenderFixture.h"

namespace {
// The square model with a radial composite zone of radius 100 (20 pixels)
// around the well at pixel (150, 150) in region 0. With the zone, region r
// takes its colour from region record r + 1.
class RadialCompositeTest : public RenderFixture {
  protected:
    RadialCompositeTest()
    {
        BuildSquareModel();
        rt.bShowNodeID = false;
        model.ResGeometry.iNumRadialRegions = 2;
        model.ResGeometry.dRegionWidths[0] = 100.0;
        engine.objView.AssignColoursToRegionsByIndex(); // zone 0, region 0 -> 1, region 1 -> 2
    }
    // Inside the zone, clear of the well symbol.
    QPoint InZone() const { return QPoint(150 + 12, 150); }
    // In region 0, outside the zone.
    QPoint InRegion() const { return Pixel(kLeftX, kPointY); }
};
} // namespace

TEST_F(RadialCompositeTest, TheZoneIsCutOutOfItsRegionAndShowsWhite)
{
    const QImage frame = Render();
    EXPECT_TRUE(ColourNear(frame.pixel(InRegion()), OverWhite(Qt::green, 200)));
    EXPECT_EQ(frame.pixel(InZone()), qRgb(255, 255, 255));
    EXPECT_TRUE(renderer->RadialCompositeRect().has_value());
}

TEST_F(RadialCompositeTest, ColouredByMaterialTheZoneShowsItsOwnColourThroughTheHole)
{
    rt.bShowColoursByMaterial = true;
    model.ReservoirAreal.Regions[0].iColourIndex.fill(2); // red
    const QImage frame = Render();
    // Blended over the white background, not over the region's colour.
    EXPECT_TRUE(ColourNear(frame.pixel(InZone()), OverWhite(Qt::red, 200)));
}

TEST_F(RadialCompositeTest, AZoneNotWhollyInTheViewIsNotDrawnAndLeavesNoHole)
{
    model.ResGeometry.dRegionWidths[0] = 800.0; // 160 pixels: beyond the top edge
    EXPECT_FALSE(renderer->RadialCompositeRect().has_value());
    const QImage frame = Render();
    EXPECT_TRUE(ColourNear(frame.pixel(InZone()), OverWhite(Qt::green, 200)));
}

TEST_F(RadialCompositeTest, WithoutAZoneNothingIsCut)
{
    model.ResGeometry.iNumRadialRegions = 1;
    EXPECT_FALSE(renderer->RadialCompositeRect().has_value());
    const QImage frame = Render();
    // Region 0 takes record 0 again: blue.
    EXPECT_TRUE(ColourNear(frame.pixel(InZone()), OverWhite(Qt::blue, 200)));
}

TEST_F(RadialCompositeTest, WithColoursOffTheZoneIsADottedOutline)
{
    rt.bShowRegionColours = false;
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(InZone()), qRgb(255, 255, 255));
    int black = 0;
    for (int dy = -24; dy <= 24; ++dy)
        for (int dx = -24; dx <= 24; ++dx) {
            const double d = std::hypot(dx, dy);
            if (d > 17.0 && d < 22.0 && frame.pixel(150 + dx, 150 + dy) == qRgb(0, 0, 0))
                ++black;
        }
    EXPECT_GT(black, 30);
}

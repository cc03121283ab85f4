#include "RenderFixture.h"

#include <cmath>

namespace {
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

class WellTest : public RenderFixture {
  protected:
    WellTest()
    {
        BuildSquareModel();
        rt.bShowNodeID = false;
        rt.iAlphaBlending = 255;
    }

    // The mean position of the pixels of a colour within a radius.
    static std::optional<QPointF> Centroid(const QImage& frame, QPoint centre, int radius,
                                           QRgb colour)
    {
        double sx = 0.0;
        double sy = 0.0;
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (frame.pixel(centre + QPoint(dx, dy)) == colour) {
                    sx += centre.x() + dx;
                    sy += centre.y() + dy;
                    ++n;
                }
        if (n == 0)
            return std::nullopt;
        return QPointF(sx / n, sy / n);
    }
    // Pixels of a colour between two distances from a centre.
    static int CountInAnnulus(const QImage& frame, QPoint centre, double inner, double outer,
                              QRgb colour)
    {
        int n = 0;
        for (int dy = -60; dy <= 60; ++dy)
            for (int dx = -60; dx <= 60; ++dx) {
                const double d = std::hypot(dx, dy);
                if (d >= inner && d <= outer && frame.pixel(centre + QPoint(dx, dy)) == colour)
                    ++n;
            }
        return n;
    }
    static int CountOnRing(const QImage& frame, QPoint centre, double radius, QRgb colour)
    {
        return CountInAnnulus(frame, centre, radius - 1.5, radius + 1.5, colour);
    }
};
} // namespace

TEST_F(WellTest, ASmallWellIsATenPixelSymbolCentredOnItsPosition)
{
    const QImage frame = Render();
    // The well at (-500, 500) is pixel (150, 150).
    const QPoint entry(150, 150);
    EXPECT_EQ(Pixel(-500.0, 500.0), entry);
    const auto red = Centroid(frame, entry, 8, kRed);
    ASSERT_TRUE(red.has_value());
    EXPECT_NEAR(red->x(), entry.x(), 1.0);
    EXPECT_NEAR(red->y(), entry.y(), 1.0);
    // A thick black ring around it, no cross at the centre.
    EXPECT_GT(CountOnRing(frame, entry, 5.0, kBlack), 20);
    EXPECT_NE(frame.pixel(entry), kBlack);
    // The pointer tests read the entry's pixel from the well record.
    EXPECT_EQ(model.WellConfig.iXPosition, entry.x());
    EXPECT_EQ(model.WellConfig.iYPosition, entry.y());
}

TEST_F(WellTest, ALargeWellIsDrawnToScaleWithACross)
{
    model.WellConfig.dWellBoreRadius = 100.0; // 40 pixels across
    const QImage frame = Render();
    const QPoint entry(150, 150);
    EXPECT_EQ(frame.pixel(entry), kBlack);                // the cross
    EXPECT_EQ(frame.pixel(entry + QPoint(8, 8)), kWhite); // the background disc
    EXPECT_GT(CountOnRing(frame, entry, 20.0, kBlack), 60);
    EXPECT_GT(CountOnRing(frame, entry, 18.0, kRed), 30);
}

TEST_F(WellTest, TheTrajectoryRunsToTheEndOfTheLastOpenIntervalWithIntervalsInWhite)
{
    // Deviated 30 degrees to the east: each unit along the well moves
    // cos 60 = 0.5 units east.
    WELL_CONFIG& well = model.WellConfig;
    well.dDeviation = 30.0;
    well.dAzimuth = 90.0;
    well.iNumPerforations = 2;
    well.perforations[0] = PERFORATION{60.0, 140.0};
    well.perforations[1] = PERFORATION{250.0, 400.0};
    well.dXPositionExit = well.dXPosition + 400.0;
    well.dYPositionExit = well.dYPosition;
    const QImage frame = Render();
    const QPoint entry(150, 150);
    EXPECT_EQ(well.iXPositionEnd, entry.x() + 40);
    EXPECT_EQ(well.iYPositionEnd, entry.y());
    const auto colourAt = [&](int dx) {
        // The 2-pixel line covers the row of the axis and one beside it.
        const QRgb on = frame.pixel(entry.x() + dx, entry.y());
        return on;
    };
    EXPECT_EQ(colourAt(20), kRed);   // 200 along: between the intervals
    EXPECT_EQ(colourAt(10), kWhite); // 100 along: first interval
    EXPECT_EQ(colourAt(33), kWhite); // 330 along: second interval
    EXPECT_NE(colourAt(45), kRed);   // beyond the end
}

TEST_F(WellTest, AWellWithoutOpenIntervalsIsDrawnFromItsEntryWithLengthZero)
{
    model.WellConfig.dDeviation = 30.0;
    model.WellConfig.dAzimuth = 90.0;
    model.WellConfig.iNumPerforations = 0;
    model.WellConfig.perforations.fill(PERFORATION{100.0, 400.0});
    Render();
    EXPECT_EQ(model.WellConfig.iXPositionEnd, model.WellConfig.iXPosition);
    EXPECT_EQ(model.WellConfig.iYPositionEnd, model.WellConfig.iYPosition);

    // A count beyond the six intervals uses the sixth.
    model.WellConfig.iNumPerforations = 99;
    model.WellConfig.perforations[5] = PERFORATION{0.0, 200.0};
    Render();
    EXPECT_EQ(model.WellConfig.iXPositionEnd, model.WellConfig.iXPosition + 20);
}

TEST_F(WellTest, ADeviatedWellShowsItsExitPoint)
{
    WELL_CONFIG& well = model.WellConfig;
    well.dDeviation = 45.0;
    well.dXPositionExit = -200.0;
    well.dYPositionExit = 200.0;
    const QImage frame = Render();
    const QPoint exit = Pixel(-200.0, 200.0);
    // Three rings: thick black, white, grey innermost.
    EXPECT_GT(CountOnRing(frame, exit, 2.0, kGrey) + CountOnRing(frame, exit, 1.0, kGrey), 4);
    EXPECT_GT(CountOnRing(frame, exit, 5.0, kBlack), 10);

    well.dDeviation = 0.0;
    const QImage vertical = Render();
    EXPECT_EQ(CountOnRing(vertical, exit, 2.0, kGrey) + CountOnRing(vertical, exit, 1.0, kGrey), 0);
}

TEST_F(WellTest, TheDamageZoneShowsWhenItSpansMoreThanTenPixels)
{
    model.ResGeometry.iNumSubLayers = 2;
    model.MaterialProperties.Well[1].dDamageRadius = 100.0; // 20 pixels
    const QPoint entry(150, 150);
    EXPECT_GT(CountOnRing(Render(), entry, 20.0, kWhite), 20);

    // 45 units are 9 pixels: not drawn.
    model.MaterialProperties.Well[1].dDamageRadius = 45.0;
    EXPECT_EQ(CountOnRing(Render(), entry, 9.0, kWhite), 0);

    // A sub-layer not in use does not count.
    model.MaterialProperties.Well[1].dDamageRadius = 0.0;
    model.MaterialProperties.Well[2].dDamageRadius = 100.0;
    EXPECT_EQ(CountOnRing(Render(), entry, 20.0, kWhite), 0);
}

TEST_F(WellTest, AMovingWellShowsItsClearanceAndDirection)
{
    model.MaterialProperties.Well[0].dDamageRadius = 100.0;
    model.WellConfig.dDeviation = 30.0;
    model.WellConfig.dAzimuth = 90.0;
    const QImage still = Render();
    engine.objView.MovingWell(true);
    const QImage moving = Render();
    const QPoint entry(150, 150);
    // The clearance at 1.2 times the damage radius: 24 pixels across the
    // well's direction, 24 / sin 60 = 27.7 along it.
    EXPECT_EQ(CountInAnnulus(still, entry, 22.0, 30.0, kBlack), 0);
    EXPECT_GT(CountInAnnulus(moving, entry, 22.0, 30.0, kBlack), 60);
    // The well's direction as a grey dotted line across the panel.
    int grey = 0;
    for (int column = 0; column < 500; ++column)
        grey += (moving.pixel(column, entry.y()) == kGrey ||
                 moving.pixel(column, entry.y() - 1) == kGrey)
                    ? 1
                    : 0;
    EXPECT_GT(grey, 100);
}

TEST_F(WellTest, NothingOfTheWellShowsWhileTheOutlineIsOpen)
{
    model.ResGeometry.bDrawn = false;
    const QImage frame = Render();
    EXPECT_FALSE(Centroid(frame, QPoint(150, 150), 8, kRed).has_value());
}

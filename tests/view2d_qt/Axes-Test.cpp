#include "RenderFixture.h"

namespace {
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kMinor = qRgb(0, 128, 0);

// An empty model: only the grid and the axes. The axis grid spacing is 200
// world units (a 2500-unit panel side divided by 10, rounded), so grid lines
// lie at columns and rows (k * 200 + 1250) / 5.
class AxesTest : public RenderFixture {};
} // namespace

TEST_F(AxesTest, GridLinesAreOnePixelMinorAxisLinesAcrossThePanel)
{
    const QImage frame = Render();
    const int column = Pixel(200.0, 0.0).x();
    EXPECT_EQ(column, 290);
    for (const int row : {0, 100, 200, 300, 499})
        EXPECT_EQ(frame.pixel(column, row), kMinor) << row;
    EXPECT_EQ(frame.pixel(column - 1, 100), kWhite);
    EXPECT_EQ(frame.pixel(column + 1, 100), kWhite);

    const int row = Pixel(0.0, -400.0).y();
    for (const int x : {0, 100, 200, 499})
        EXPECT_EQ(frame.pixel(x, row), kMinor) << x;
    EXPECT_EQ(frame.pixel(100, row - 1), kWhite);
    EXPECT_EQ(frame.pixel(100, row + 1), kWhite);
}

TEST_F(AxesTest, TheAxesAreTwoPixelRedLinesAtTheFillAlphaOverTheGrid)
{
    // The x axis (row 250) lies on a grid line: one of its two rows covers
    // the grid line's green, the other the white background.
    const QImage frame = Render();
    const auto overGreen = [](int alpha) {
        return QColor((255 * alpha + 127) / 255, (128 * (255 - alpha) + 127) / 255, 0);
    };
    std::vector<QRgb> across;
    for (int row = 240; row <= 260; ++row)
        if (frame.pixel(100, row) != kWhite)
            across.push_back(frame.pixel(100, row));
    ASSERT_EQ(across.size(), 2u);
    EXPECT_TRUE(ColourNear(across[0], OverWhite(Qt::red, 200)));
    EXPECT_TRUE(ColourNear(across[1], overGreen(200)));
    int columns = 0;
    for (int column = 240; column <= 260; ++column)
        columns += frame.pixel(column, 100) != kWhite ? 1 : 0;
    EXPECT_EQ(columns, 2);

    // Overwrite makes them opaque.
    rt.iAlphaBlending = 255;
    EXPECT_EQ(Render().pixel(100, 249), qRgb(255, 0, 0));
}

TEST_F(AxesTest, LabelsAreOrangeBesideTheirLines)
{
    const QImage frame = Render();
    const QRgb orange = qRgb(255, 128, 0);
    const auto countIn = [&](QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += frame.pixel(x, y) == orange ? 1 : 0;
        return n;
    };
    // The vertical line at column 290 is labelled from 5 pixels right of it,
    // 20 pixels above the bottom edge.
    EXPECT_GT(countIn(QRect(295, 480, 30, 18)), 5);
    EXPECT_EQ(countIn(QRect(278, 480, 10, 18)), 0);
    // The horizontal line at row 330 from 10 pixels in, 15 pixels above it.
    EXPECT_GT(countIn(QRect(10, 315, 40, 14)), 5);
}

TEST_F(AxesTest, TheSnapGridShowsDotsWhenItIsCoarseEnough)
{
    engine.objView.dSnapGridSpacing = 250.0; // 10 points across
    const QImage frame = Render();
    const QPoint dot = Pixel(250.0, 250.0);
    EXPECT_EQ(frame.pixel(dot), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(dot + QPoint(1, 0)), kWhite);
    // None on the axes.
    EXPECT_NE(frame.pixel(Pixel(0.0, 750.0)), qRgb(0, 0, 0));

    engine.objView.bSnapToGrid = false;
    EXPECT_EQ(Render().pixel(dot), kWhite);
}

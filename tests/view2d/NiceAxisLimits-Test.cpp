/*
 * Checks the static axis-rounding helpers of CViewWindow against tables of inputs and expected
 * results, calling them without a view object. CosmeticScaling2 rewrites a min and max in place
 * into round limits for a tick count. GetNiceBlockSize rounds a tick step in light of the whole
 * range. RND2 rounds to a multiple in a chosen direction. GetNiceMinNumber picks a round start
 * that, in every case shown, lies at or below the minimum.
 */
#include "engine/C2DCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NiceAxisLimitsTest, CosmeticScalingTable)
{
    const struct {
        double min, max;
        int ticks;
        double niceMin, niceMax;
    } cases[] = {
        {0.0, 0.0, 11, 0.0, 1.0},            // an empty axis gets a unit range
        {3.0, 8.0, 11, 0.0, 10.0},           // small positive minimum from zero, tick 1
        {-500.0, 1500.0, 6, -500.0, 2000.0}, // tick 400 becomes 500
        {250.0, 100000.0, 11, 0.0, 101000.0},
    };
    // Eleven ticks make ten steps, so 3..8 becomes 0..10 in steps of 1. Six ticks make five steps,
    // so -500..1500 ends at -500 + 5 × 500 = 2000.
    for (const auto& c : cases) {
        double min = c.min;
        double max = c.max;
        CViewWindow::CosmeticScaling2(min, max, c.ticks);
        EXPECT_NEAR(min, c.niceMin, 1e-9) << c.min << " .. " << c.max;
        EXPECT_NEAR(max, c.niceMax, 1e-9) << c.min << " .. " << c.max;
    }
}

TEST(NiceAxisLimitsTest, CosmeticScalingLeavesWhatItCannotScale)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double min = -5.0;
    double max = 7.0;
    CViewWindow::CosmeticScaling2(min, max, 1); // one tick: no divisions
    EXPECT_DOUBLE_EQ(min, -5.0);
    EXPECT_DOUBLE_EQ(max, 7.0);
    // A NaN minimum leaves both limits as they were given.
    min = nan;
    max = 7.0;
    CViewWindow::CosmeticScaling2(min, max, 11);
    EXPECT_TRUE(std::isnan(min));
    EXPECT_DOUBLE_EQ(max, 7.0);
}

TEST(NiceAxisLimitsTest, BlockSizeTable)
{
    const struct {
        double block, range, nice;
    } cases[] = {
        {0.8, 8.0, 1.0},        {1.3, 10.0, 1.5},       {0.35, 3.5, 0.4},
        {2.05, 1.5, 2.1},       {2.31, 1.5, 2.4},       {2.05, 10.0, 2.5},
        {3.2, 10.0, 4.0},       {11.0, 100.0, 12.0},    {26.0, 100.0, 20.0},
        {33.0, 100.0, 35.0},    {45.0, 100.0, 50.0},    {87.0, 1000.0, 80.0},
        {92.0, 1000.0, 100.0},  {250.0, 2500.0, 300.0}, {400.0, 2000.0, 500.0},
        {201.0, 2010.0, 250.0}, {0.0, 10.0, 0.0},       {-3.0, 10.0, -3.0},
    };
    // The same block of 2.05 rounds to 2.1 over a range of 1.5 but to 2.5 over a range of 10, so
    // the range sets how fine the rounding is. Zero and negative blocks come back unchanged.
    for (const auto& c : cases)
        EXPECT_NEAR(CViewWindow::GetNiceBlockSize(c.block, c.range), c.nice, 1e-9)
            << c.block << " over " << c.range;
}

TEST(NiceAxisLimitsTest, RoundingAndNiceMinimumTables)
{
    // The third argument rounds down at -1 and up at 1. A last argument of 2 rounds to hundreds,
    // while 0 takes the power from the tick (tens for 50, hundreds for 500), so 1234 drops to 1230
    // and -1234 to -1300.
    EXPECT_DOUBLE_EQ(CViewWindow::RND2(1234.0, 50.0, -1, 2), 1200.0);
    EXPECT_DOUBLE_EQ(CViewWindow::RND2(1234.0, 50.0, 1, 2), 1300.0);
    EXPECT_DOUBLE_EQ(CViewWindow::RND2(1200.0, 50.0, 1, 2), 1200.0);
    EXPECT_DOUBLE_EQ(CViewWindow::RND2(1234.0, 50.0, -1, 0), 1230.0); // power from the tick
    EXPECT_DOUBLE_EQ(CViewWindow::RND2(-1234.0, 500.0, -1, 0), -1300.0);

    const struct {
        double min, max, nice;
    } cases[] = {
        {-500.0, 1500.0, -500.0}, // a multiple of ten
        {0.0, 10.0, 0.0},         {123.0, 9000.0, 100.0},
        {-123.0, 9000.0, -150.0}, {7.3, 12.0, 7.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CViewWindow::GetNiceMinNumber(c.min, c.max), c.nice, 1e-9)
            << c.min << " .. " << c.max;
}

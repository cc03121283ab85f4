/*
 * Tests the open-interval helpers. They convert between measured depths and depths relative to the
 * completion offset, store entered intervals under a clamped count, and find the deepest end among
 * the intervals in use. The last test checks the per-entry findings that `CheckOpenInterval`
 * reports for one interval of a vertical well.
 */
#include "WellFixture.h"
#include "physics/OpenIntervals.h"

namespace {
class OpenIntervalsTest : public WellFixture {};
} // namespace

TEST_F(OpenIntervalsTest, StoredRelativeToTheCompletionOffset)
{
    // Storing subtracts the offset: 1050 − 1000 = 50 and 1080 − 1000 = 80. Showing adds it back,
    // so the round trip returns the entered depths.
    const PERFORATION stored = vn::IntervalFromMeasuredDepths(1050.0, 1080.0, 1000.0);
    EXPECT_DOUBLE_EQ(stored.dStart, 50.0);
    EXPECT_DOUBLE_EQ(stored.dEnd, 80.0);
    const PERFORATION shown = vn::IntervalAsMeasuredDepths(stored, 1000.0);
    EXPECT_DOUBLE_EQ(shown.dStart, 1050.0);
    EXPECT_DOUBLE_EQ(shown.dEnd, 1080.0);

    WELL_CONFIG w;
    w.dCompletionsOffset = 2500.0;
    // Entry i spans 2500 + 10i to 2505 + 10i. Entry 5 is therefore stored as 2550 − 2500 = 50 to
    // 2555 − 2500 = 55, which the loop below checks.
    std::array<PERFORATION, vn::kMaxPerforations> entered{};
    for (int i = 0; i < vn::kMaxPerforations; ++i)
        entered[i] = PERFORATION{2500.0 + 10.0 * i, 2505.0 + 10.0 * i};
    const struct {
        int count;
        int stored;
    } counts[] = {{0, 0}, {2, 2}, {6, 6}, {7, 6}, {-1, 0}};
    for (const auto& c : counts) {
        vn::StoreOpenIntervals(w, c.count, entered);
        EXPECT_EQ(w.iNumPerforations, c.stored) << c.count;
        EXPECT_EQ(vn::OpenIntervalCount(w), c.stored) << c.count;
        // All six are stored, in use or not.
        EXPECT_DOUBLE_EQ(w.perforations[5].dStart, 50.0);
        EXPECT_DOUBLE_EQ(w.perforations[5].dEnd, 55.0);
    }
    // `OpenIntervalCount` clamps even a count written straight into the field, so 42 reads back as
    // 6.
    w.iNumPerforations = 42;
    EXPECT_EQ(vn::OpenIntervalCount(w), 6);
}

TEST_F(OpenIntervalsTest, ReachOfTheOpenIntervals)
{
    WELL_CONFIG w;
    w.iNumPerforations = 0;
    w.perforations[0] = PERFORATION{0.0, 500.0};
    // With no intervals in use the reach is 0, even though entry 0 holds an interval ending at
    // 500.
    EXPECT_DOUBLE_EQ(vn::OpenIntervalsReach(w), 0.0);
    w.iNumPerforations = 2;
    w.perforations[1] = PERFORATION{600.0, 700.0};
    EXPECT_DOUBLE_EQ(vn::OpenIntervalsReach(w), 700.0);
    w.perforations[1] = PERFORATION{100.0, 200.0}; // out of order
    // The reach is the largest end among the entries in use, not the end of the last one. Entry 0
    // ends at 500 and beats the 200 of entry 1.
    EXPECT_DOUBLE_EQ(vn::OpenIntervalsReach(w), 500.0);
}

TEST_F(OpenIntervalsTest, FindingsMarkTheEntriesOfThePanel)
{
    MakeModel({100});
    VerticalWell(200, 500); // penetrates 100
    double exitX = 0.0, exitY = 0.0;
    // The test requires this check to pass before any interval is judged.
    ASSERT_TRUE(engine.objWell.bCheckVertWellSlant(exitX, exitY));
    const struct {
        const char* name;
        PERFORATION second;
        CheckImage start;
        CheckImage end;
        CheckImage overall;
    } cases[] = {
        {"valid", {20, 30}, CheckImage::Passed, CheckImage::Passed, CheckImage::Passed},
        {"overlaps the first", {5, 30}, CheckImage::Failed, CheckImage::Passed, CheckImage::Failed},
        {"ends below the reservoir",
         {20, 130},
         CheckImage::Passed,
         CheckImage::Warning,
         CheckImage::Warning},
        {"starts below the reservoir",
         {120, 130},
         CheckImage::Warning,
         CheckImage::Warning,
         CheckImage::Warning},
        {"reversed", {30, 20}, CheckImage::Passed, CheckImage::Failed, CheckImage::Failed},
        {"reversed below the reservoir",
         {130, 120},
         CheckImage::Warning,
         CheckImage::Failed,
         CheckImage::Failed},
    };
    for (const auto& c : cases) {
        // The first interval {0, 10} is fixed, and each row varies the second. A start before 10
        // fails the start, an end past the penetration of 100 warns, and an end before the start
        // fails the end. The overall result is the worst of the two, with Failed above Warning
        // above Passed.
        Intervals({{0.0, 10.0}, c.second});
        // Index 1 is the second interval, the one each row varies.
        const OpenIntervalFindings findings = engine.objWell.CheckOpenInterval(1);
        EXPECT_EQ(findings.StartEntry(), c.start) << c.name;
        EXPECT_EQ(findings.EndEntry(), c.end) << c.name;
        EXPECT_EQ(findings.Overall(), c.overall) << c.name;
    }
}

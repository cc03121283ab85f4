/*
 * Helpers for the well's open intervals: a clamped count, the farthest end, conversion between
 * measured depths and offset-relative storage, and the summaries of OpenIntervalFindings. Worst
 * ranks Failed above Warning above Passed and keeps the first image of the highest rank it meets.
 */
#include "physics/OpenIntervals.h"

#include <algorithm>
#include <initializer_list>

namespace {
// Failed ranks 2, Warning 1, and Passed or any other value 0.
int Severity(CheckImage image)
{
    switch (image) {
    case CheckImage::Failed:
        return 2;
    case CheckImage::Warning:
        return 1;
    case CheckImage::Passed:
        break;
    }
    return 0;
}

CheckImage Worst(std::initializer_list<CheckImage> images)
{
    CheckImage worst = CheckImage::Passed;
    for (CheckImage image : images)
        if (Severity(image) > Severity(worst))
            worst = image;
    return worst;
}
} // namespace

namespace vn {

int OpenIntervalCount(const WELL_CONFIG& well)
{
    // A negative count gives 0, and one above kMaxPerforations is capped at it.
    return std::clamp(well.iNumPerforations, 0, kMaxPerforations);
}

double OpenIntervalsReach(const WELL_CONFIG& well)
{
    // Starting from 0 means the reach is never negative, even when every stored end is.
    double reach = 0.0;
    for (int i = 0; i < OpenIntervalCount(well); ++i)
        reach = std::max(reach, well.perforations[i].dEnd);
    return reach;
}

PERFORATION IntervalFromMeasuredDepths(double start, double end, double completionsOffset)
{
    // For example, start 2050 and end 2080 with offset 2000 are stored as 50 and 80;
    // IntervalAsMeasuredDepths adds the offset back.
    return PERFORATION{start - completionsOffset, end - completionsOffset};
}

PERFORATION IntervalAsMeasuredDepths(const PERFORATION& stored, double completionsOffset)
{
    return PERFORATION{stored.dStart + completionsOffset, stored.dEnd + completionsOffset};
}

void StoreOpenIntervals(WELL_CONFIG& well, int count,
                        const std::array<PERFORATION, kMaxPerforations>& measured)
{
    well.iNumPerforations = std::clamp(count, 0, kMaxPerforations);
    // All kMaxPerforations slots are converted, not just the first count, and each uses the offset
    // already held in well.
    for (int i = 0; i < kMaxPerforations; ++i)
        well.perforations[i] = IntervalFromMeasuredDepths(measured[i].dStart, measured[i].dEnd,
                                                          well.dCompletionsOffset);
}

} // namespace vn

CheckImage OpenIntervalFindings::Overall() const
{
    return Worst({startLimit, order, endLimit, length});
}

CheckImage OpenIntervalFindings::StartEntry() const
{
    return Worst({startLimit, order});
}

CheckImage OpenIntervalFindings::EndEntry() const
{
    return Worst({endLimit, length});
}

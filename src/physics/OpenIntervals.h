#pragma once

#include "model/records/Capacities.h"
#include "model/records/CheckNode.h"
#include "model/records/Well.h"

#include <array>

// The open intervals of the well are entered as measured depths and stored
// relative to the completion offset (the MD to the top of the reservoir for
// a vertical well, to the heel for a horizontal one).
namespace vn {

// The intervals in use: iNumPerforations kept within 0 .. 6.
int OpenIntervalCount(const WELL_CONFIG& well);
// How far along the well the open intervals reach, measured from the
// completion offset: the end of the last interval (the farthest end when they
// are out of order), 0 without intervals.
double OpenIntervalsReach(const WELL_CONFIG& well);

// An interval entered as measured depths, as the model stores it, and back.
PERFORATION IntervalFromMeasuredDepths(double start, double end, double completionsOffset);
PERFORATION IntervalAsMeasuredDepths(const PERFORATION& stored, double completionsOffset);

// Stores the well panel's entries: the number of intervals in use (0 .. 6)
// and all six intervals, given as measured depths, relative to the well's
// completion offset (set the offset first).
void StoreOpenIntervals(WELL_CONFIG& well, int count,
                        const std::array<PERFORATION, kMaxPerforations>& measured);

} // namespace vn

// What the four tests of one open interval found: Passed, Warning, or Failed
// for an error.
struct OpenIntervalFindings {
    CheckImage startLimit = CheckImage::Passed; // the start lies in the reservoir
    CheckImage order = CheckImage::Passed;      // it starts after the previous interval
    CheckImage endLimit = CheckImage::Passed;   // the end lies in the reservoir
    CheckImage length = CheckImage::Passed;     // it ends after it starts

    // The worst of the four: an error over a warning over a pass.
    CheckImage Overall() const;
    // What the panel marks on the start entry (limit and order) and on the
    // end entry (limit and length).
    CheckImage StartEntry() const;
    CheckImage EndEntry() const;
};

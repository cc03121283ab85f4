// The limit, order and length tests of the well's open intervals.
#include "model/engine/C2DCalculation.h"
#include "model/geometry/WellAxis.h"
#include "physics/OpenIntervals.h"

#include <cmath>
#include <numbers>

namespace {
bool ValidInterval(int i)
{
    return i >= 0 && i < vn::kMaxPerforations;
}

// The point s along a horizontal well's azimuth from the heel.
void AlongAzimuth(const WELL_CONFIG& well, double s, double& x, double& y)
{
    const double phi = vn::WellAzimuthToLineAzimuth(well.dAzimuth) * std::numbers::pi / 180.0;
    x = well.dXPosition + s * std::cos(phi);
    y = well.dYPosition + s * std::sin(phi);
}
} // namespace

bool C2DCalculation::bCheckHorizontalPerforationStart(int i) const
{
    if (!ValidInterval(i))
        return false;
    const WELL_CONFIG& well = VNData->WellConfig;
    double x = 0.0;
    double y = 0.0;
    AlongAzimuth(well, well.perforations[i].dStart, x, y);
    int region = -1;
    return bCheckIfInReservoir(x, y, 2, region);
}

bool C2DCalculation::bCheckHorizontalPerforationEnd(int i) const
{
    if (!ValidInterval(i))
        return false;
    const WELL_CONFIG& well = VNData->WellConfig;
    double x = 0.0;
    double y = 0.0;
    AlongAzimuth(well, well.perforations[i].dEnd, x, y);
    int region = -1;
    return bCheckIfInReservoir(x, y, 2, region);
}

bool C2DCalculation::bCheckVerticalPerforationStart(int i) const
{
    if (!ValidInterval(i))
        return false;
    const WELL_CONFIG& well = VNData->WellConfig;
    return well.perforations[i].dStart <= well.dPenetrationLength;
}

bool C2DCalculation::bCheckVerticalPerforationEnd(int i) const
{
    if (!ValidInterval(i))
        return false;
    const WELL_CONFIG& well = VNData->WellConfig;
    return well.perforations[i].dEnd <= well.dPenetrationLength;
}

OpenIntervalFindings C2DCalculation::CheckOpenInterval(int i) const
{
    OpenIntervalFindings findings;
    if (!ValidInterval(i)) {
        findings.startLimit = findings.order = findings.endLimit = findings.length =
            CheckImage::Failed;
        return findings;
    }
    const WELL_CONFIG& well = VNData->WellConfig;
    const PERFORATION& interval = well.perforations[i];
    const bool horizontal = well.iOrientation == 1;
    const bool startInside =
        horizontal ? bCheckHorizontalPerforationStart(i) : bCheckVerticalPerforationStart(i);
    const bool endInside =
        horizontal ? bCheckHorizontalPerforationEnd(i) : bCheckVerticalPerforationEnd(i);
    // The first interval must start in the reservoir; a later one that does
    // not is ignored by the simulator, and an end beyond it is clipped.
    if (!startInside)
        findings.startLimit = i == 0 ? CheckImage::Failed : CheckImage::Warning;
    const double earliest = i == 0 ? -0.001 : well.perforations[i - 1].dEnd;
    if (!(interval.dStart >= earliest))
        findings.order = CheckImage::Failed;
    if (!endInside)
        findings.endLimit = CheckImage::Warning;
    if (!(interval.dEnd > interval.dStart))
        findings.length = CheckImage::Failed;
    return findings;
}

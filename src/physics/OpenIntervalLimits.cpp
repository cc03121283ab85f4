// The limit, order and length tests of the well's open intervals.
#include "base/Angles.h"
#include "model/geometry/WellAxis.h"
#include "physics/CWell.h"
#include "physics/OpenIntervals.h"

#include <cmath>

namespace {
bool ValidInterval(int i)
{
    return i >= 0 && i < vn::kMaxPerforations;
}

// Whether the point s along a horizontal well's azimuth from the heel lies
// inside the reservoir.
bool InsideAlongAzimuth(const CWell& engine, double s)
{
    const WELL_CONFIG& well = engine.VNData->WellConfig;
    const double phi = vn::DegToRad(vn::WellAzimuthToLineAzimuth(well.dAzimuth));
    int region = -1;
    return engine.objGeometry.bCheckIfInReservoir(well.dXPosition + s * std::cos(phi),
                                                  well.dYPosition + s * std::sin(phi), 2, region);
}
} // namespace

bool CWell::bCheckHorizontalPerforationStart(int i) const
{
    if (!ValidInterval(i))
        return false;
    return InsideAlongAzimuth(*this, VNData->WellConfig.perforations[i].dStart);
}

bool CWell::bCheckHorizontalPerforationEnd(int i) const
{
    if (!ValidInterval(i))
        return false;
    return InsideAlongAzimuth(*this, VNData->WellConfig.perforations[i].dEnd);
}

bool CWell::bCheckVerticalPerforationStart(int i) const
{
    if (!ValidInterval(i))
        return false;
    const WELL_CONFIG& well = VNData->WellConfig;
    return well.perforations[i].dStart <= well.dPenetrationLength;
}

bool CWell::bCheckVerticalPerforationEnd(int i) const
{
    if (!ValidInterval(i))
        return false;
    const WELL_CONFIG& well = VNData->WellConfig;
    return well.perforations[i].dEnd <= well.dPenetrationLength;
}

OpenIntervalFindings CWell::CheckOpenInterval(int i) const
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

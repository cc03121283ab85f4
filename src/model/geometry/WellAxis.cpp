/*
 * Derives a well's axis line from its record and converts its azimuth, dip or deviation into line
 * terms; it also gives the drawn length from the last open interval.
 */
#include "model/geometry/WellAxis.h"

#include "base/Angles.h"
#include "model/records/Well.h"

#include <algorithm>
#include <cmath>

namespace vn {

double WellAzimuthToLineAzimuth(double wellAzimuthDegrees)
{
    // IEEE remainder: x - 360 n with n the nearest integer to x / 360.
    return std::remainder(360.0 + (90.0 - wellAzimuthDegrees), 360.0);
}

C3DLine WellAxisLine(const WELL_CONFIG& well)
{
    const CRealPoint point(well.dXPosition, well.dYPosition, -well.dZPosition);
    const bool horizontal = well.iOrientation == 1;
    const double inclinationDegrees = horizontal ? well.dDip : 90.0 - well.dDeviation;
    return C3DLine(point, WellAzimuthToLineAzimuth(well.dAzimuth),
                   vn::DegToRad(inclinationDegrees));
}

double WellDrawnLength(const WELL_CONFIG& well)
{
    // Clamped to 0..6 so the index stays inside perforations.
    const int intervals = std::clamp(well.iNumPerforations, 0, kMaxPerforations);
    return intervals > 0 ? well.perforations[intervals - 1].dEnd : 0.0;
}

} // namespace vn

/*
 * Builds a line from a point, an azimuth and an inclination with a unit direction, so
 * point_at_t(t) lies t units from Origin.
 */
#include "model/geometry/C3DLine.h"

#include "base/Angles.h"

#include <cmath>

C3DLine::C3DLine(const CRealPoint& point, double azimuthDegrees, double inclinationRadians)
    : Origin(point)
{
    const double azimuth = vn::DegToRad(azimuthDegrees);
    // fabs keeps the horizontal part non-negative, so the azimuth alone sets the horizontal
    // heading.
    const double horizontal = std::fabs(std::cos(inclinationRadians));
    Alpha = std::cos(azimuth) * horizontal;
    Beta = std::sin(azimuth) * horizontal;
    Gamma = -std::sin(inclinationRadians);
    Length = 1.0;
    End = point_at_t(1.0);
    Form = 1;
}

CRealPoint C3DLine::point_at_t(double t) const
{
    const double scale = t * Length;
    return CRealPoint(Origin.x + Alpha * scale, Origin.y + Beta * scale, Origin.z + Gamma * scale);
}

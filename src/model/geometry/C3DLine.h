#pragma once

#include "model/geometry/CRealPoint.h"

#include <cstdint>

// A parametric straight line in space: Origin + (Alpha, Beta, Gamma) * t * Length.
// Built from a point and a direction it has a unit direction and Length 1.0,
// so that t is the distance along the line (the well's axis is built this way).
class C3DLine {
  public:
    C3DLine() = default;
    // Line through a point. The azimuth (degrees) counts counter-clockwise from
    // the x axis; the inclination (radians) counts from the horizontal, a
    // positive inclination pointing downward (z grows upward).
    C3DLine(const CRealPoint& point, double azimuthDegrees, double inclinationRadians);

    CRealPoint point_at_t(double t) const;

    CRealPoint Origin; // point at parameter 0
    CRealPoint End;    // point at parameter 1
    double Alpha = 0.0;
    double Beta = 0.0;
    double Gamma = 0.0;
    double Length = 0.0;
    int32_t Form = 0; // 1: line through a point with a direction
};

static_assert(sizeof(C3DLine) == 88, "C3DLine keeps its 88-byte layout");

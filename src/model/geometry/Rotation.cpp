// Turning a point in space by three angles, one axis after the other.
#include "model/geometry/CReservoirGeometry.h"

#include <cmath>

DPOINT CReservoirGeometry::RotPoint(DPOINT i, DPOINT a)
{
    // About z.
    const double x1 = std::cos(a.z) * i.x - std::sin(a.z) * i.y;
    const double y1 = std::sin(a.z) * i.x + std::cos(a.z) * i.y;
    const double z1 = i.z;
    // About y.
    i.x = std::cos(a.y) * x1 - std::sin(a.y) * z1;
    i.z = std::sin(a.y) * x1 + std::cos(a.y) * z1;
    i.y = y1;
    // About x.
    const double y3 = std::sin(a.x) * i.z + std::cos(a.x) * i.y;
    const double z3 = std::cos(a.x) * i.z - std::sin(a.x) * i.y;
    return DPOINT{i.x, y3, z3, i.id};
}

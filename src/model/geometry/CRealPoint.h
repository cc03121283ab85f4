#pragma once

// A point in space: x, y on the areal plane and z growing upward. A plain
// value of three doubles (24 bytes), copied by value.
class CRealPoint {
  public:
    CRealPoint() = default;
    CRealPoint(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

static_assert(sizeof(CRealPoint) == 24, "CRealPoint is three doubles");

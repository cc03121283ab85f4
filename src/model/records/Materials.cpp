/*
 * Decides whether two materials match by comparing their nine rock and fluid fields with an
 * absolute tolerance, so values that differ only by rounding count as equal.
 */
#include "model/records/Materials.h"

#include <cmath>

namespace {
bool Near(double a, double b)
{
    // Absolute, so for large values such as pressures it is far tighter in relative terms than for
    // small ones.
    return std::fabs(a - b) <= 1e-07;
}
} // namespace

bool bCompareMaterialProps(const REGIONAL_MATERIAL_PROPS& m1, const REGIONAL_MATERIAL_PROPS& m2)
{
    return Near(m1.dCompressibility, m2.dCompressibility) && Near(m1.dFVF, m2.dFVF) &&
           Near(m1.dPorosity, m2.dPorosity) && Near(m1.dPressure, m2.dPressure) &&
           Near(m1.dTemperature, m2.dTemperature) && Near(m1.dViscosity, m2.dViscosity) &&
           Near(m1.dXPerm, m2.dXPerm) && Near(m1.dYPerm, m2.dYPerm) && Near(m1.dZPerm, m2.dZPerm);
}

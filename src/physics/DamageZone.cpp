/*
 * Derives the damage-zone values of a sub-layer's wellbore record from the regional permeabilities
 * of the column that holds the well. EffectivePermeabilityAtWell is the shared core. It refreshes
 * the well's region, takes kx, ky and kz of that column, and combines them into the permeability
 * the well sees: by a horizontal-well formula, or otherwise by one using the angle between the
 * well and the layer normal. CalculateKD, CalculateSkin and CalculateRD each solve skin = (k/kd -
 * 1) ln(rd/rw) for one of its unknowns and may then split kd into x, y and z parts through
 * SetDirectionalDamagePerms. CalculateKBar and CalculateXYPrincipalVect read the same tables on
 * their own.
 */
#include "physics/CMaterials.h"

#include "base/Angles.h"
#include "model/geometry/CReservoirGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
// A finite value, or 0 where a degenerate layer or well would give an
// infinite or undefined one.
double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// Negative, zero, infinite or NaN input gives 0, so a permeability product that comes out negative
// or undefined yields 0 rather than NaN.
double SquareRootOrZero(double value)
{
    return value > 0.0 && std::isfinite(value) ? std::sqrt(value) : 0.0;
}
} // namespace

CMaterials::WellPermeability CMaterials::EffectivePermeabilityAtWell(int layer)
{
    WellPermeability result;
    // Kept ahead of the read of RTData->iWellRegion below, which gives the column.
    objWell.UpdateWellRegion();
    const RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    const int column = RTData->iWellRegion;
    // When the table is unallocated or an index is out of range, all four values stay 0;
    // SetDirectionalDamagePerms then zeroes the directional parts because k is 0.
    if (!regional.IsAllocated() || layer < 0 || layer >= vn::kMaxSubLayers || column < 0 ||
        column >= regional.Regions())
        return result;
    const REGIONAL_MATERIAL_PROPS& m = regional(layer, column);
    const WELL_CONFIG& well = VNData->WellConfig;
    result.kx = m.dXPerm;
    result.ky = m.dYPerm;
    result.kz = m.dZPerm;
    // theta is the well azimuth measured from the column's x principal direction, shifted by 90
    // degrees; azimuth 0 with principal direction 90 gives theta 0, so cos is 1 and sin is 0.
    const double theta = vn::DegToRad(well.dAzimuth + 90.0 - m.dXPrincipalDir);
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);

    // Orientation 1 takes the horizontal-well branch: kh = sqrt(kx² cos²θ + ky² sin²θ) and k =
    // sqrt(kz·kh). With kx = ky = 100 and kz = 25, kh is 100 for any θ and k = sqrt(2500) = 50.
    if (well.iOrientation == 1) {
        const double kh = SquareRootOrZero(result.kx * result.kx * cosTheta * cosTheta +
                                           result.ky * result.ky * sinTheta * sinTheta);
        result.k = SquareRootOrZero(result.kz * kh);
        return result;
    }

    // For other orientations, the dip and strike of the layer's base plane give alpha and psi (the
    // strike turned by 180 degrees and wrapped by fmod), and the deviation gives delta.
    double dip = 0.0;
    double strike = 0.0;
    objWell.GetDipAndStrike(dip, strike, layer);
    const double alpha = vn::DegToRad(dip);
    const double psi = vn::DegToRad(std::fmod(180.0 + strike, 360.0));
    const double delta = vn::DegToRad(well.dDeviation);
    // A layer or a well at 90 degrees has no angle to the layer normal: the
    // zero branch.
    if (std::cos(alpha) <= 0.0 || std::cos(delta) <= 0.0)
        return result;
    // a and b are the secants of layer dip and well deviation; together with c they form a
    // law-of-cosines expression for gamma. For a level layer (alpha 0): a = 1, c = tan²δ, and cos
    // gamma = (1 + sec²δ - tan²δ)/(2 secδ) = cos δ, so gamma equals the deviation.
    const double a = 1.0 / std::cos(alpha);
    const double b = 1.0 / std::cos(delta);
    const double c = std::tan(delta) * std::tan(delta) + std::tan(alpha) * std::tan(alpha) -
                     2.0 * std::tan(delta) * std::tan(alpha) * std::cos(psi - theta);
    // The clamp keeps rounding from pushing the ratio past ±1, where acos would return NaN.
    const double gamma = std::acos(std::clamp((a * a + b * b - c) / (2.0 * a * b), -1.0, 1.0));
    // kPrime blends ky and kx by theta, and kGamma blends kPrime and kz by gamma; a vertical well
    // in a level layer (gamma 0) therefore gets kGamma = kPrime.
    const double kPrime = result.ky * cosTheta * cosTheta + result.kx * sinTheta * sinTheta;
    const double kGamma =
        kPrime * std::cos(gamma) * std::cos(gamma) + result.kz * std::sin(gamma) * std::sin(gamma);
    // kr = kx·ky/kPrime and k = sqrt(kGamma·kr); with kx = ky = kz = k0, every term equals k0 and
    // k comes out as k0.
    const double kr = kPrime != 0.0 ? result.kx * result.ky / kPrime : 0.0;
    result.k = SquareRootOrZero(kGamma * kr);
    return result;
}

// Splits the damage permeability kd in proportion to kx/k, ky/k and kz/k. For example, kx = 200, k
// = 100 and kd = 10 give an x part of 20. A zero k zeroes all three parts, and so does a zero kd
// when requireBoth is set.
void CMaterials::SetDirectionalDamagePerms(int layer, const WellPermeability& perm,
                                           bool requireBoth)
{
    // layer is not range-checked here; each Calculate method checks it before calling.
    WELLBORE_MATERIAL_PROPS& well = VNData->MaterialProperties.Well[layer];
    const double kd = well.dDamagePerm;
    if (perm.k == 0.0 || (requireBoth && kd == 0.0)) {
        well.dDamagePermX = 0.0;
        well.dDamagePermY = 0.0;
        well.dDamagePermZ = 0.0;
        return;
    }
    well.dDamagePermX = FiniteOrZero(perm.kx * kd / perm.k);
    well.dDamagePermY = FiniteOrZero(perm.ky * kd / perm.k);
    well.dDamagePermZ = FiniteOrZero(perm.kz * kd / perm.k);
}

// True when ln(rd/rw) exists and is nonzero, which the three Calculate methods divide by or
// multiply with.
bool CMaterials::HasDistinctDamageRadius(double damageRadius) const
{
    const double rw = VNData->WellConfig.dWellBoreRadius;
    // Equal radii would divide by ln 1; a radius that is not positive has no
    // logarithm.
    return damageRadius > 0.0 && rw > 0.0 && damageRadius != rw && std::isfinite(damageRadius);
}

// Solves the skin relation for the damage permeability: kd = k / (s / ln(rd/rw) + 1). With k =
// 100, s = 2 and rd = rw·e, ln is 1 and kd = 100/3 ≈ 33.3.
void CMaterials::CalculateKD(double damageRadius, int layer)
{
    if (layer < 0 || layer >= vn::kMaxSubLayers)
        return;
    WELLBORE_MATERIAL_PROPS& well = VNData->MaterialProperties.Well[layer];
    // An unusable radius stores kd = 0 and returns before the directional parts are touched.
    if (!HasDistinctDamageRadius(damageRadius)) {
        well.dDamagePerm = 0.0;
        return;
    }
    const WellPermeability perm = EffectivePermeabilityAtWell(layer);
    const double rw = VNData->WellConfig.dWellBoreRadius;
    well.dDamagePerm = FiniteOrZero(perm.k / (well.dMechSkin / std::log(damageRadius / rw) + 1.0));
    // After each new kd the directional parts are recomputed for every orientation.
    SetDirectionalDamagePerms(layer, perm, VNData->WellConfig.iOrientation != 1);
}

// s = (k/kd - 1) ln(rd/rw); k = 100, kd = 50 and rd = rw·e give s = 1. A kd that is not positive
// (NaN included) stores skin 0.
void CMaterials::CalculateSkin(double damageRadius, double damagePerm, int layer)
{
    if (layer < 0 || layer >= vn::kMaxSubLayers)
        return;
    WELLBORE_MATERIAL_PROPS& well = VNData->MaterialProperties.Well[layer];
    if (!HasDistinctDamageRadius(damageRadius) || !(damagePerm > 0.0)) {
        well.dMechSkin = 0.0;
        return;
    }
    const WellPermeability perm = EffectivePermeabilityAtWell(layer);
    const double rw = VNData->WellConfig.dWellBoreRadius;
    well.dMechSkin = FiniteOrZero((perm.k / damagePerm - 1.0) * std::log(damageRadius / rw));
    // Only a horizontal well (orientation 1) refreshes the directional parts here.
    if (VNData->WellConfig.iOrientation == 1)
        SetDirectionalDamagePerms(layer, perm, false);
}

// rd = rw · exp(s / (k/kd - 1)); k = 100, kd = 50 and s = 1 give rd = rw·e.
void CMaterials::CalculateRD(int layer)
{
    if (layer < 0 || layer >= vn::kMaxSubLayers)
        return;
    WELLBORE_MATERIAL_PROPS& well = VNData->MaterialProperties.Well[layer];
    const WellPermeability perm = EffectivePermeabilityAtWell(layer);
    // A negative skin overwrites kd with (k + 1)·100, which lies above k, so the exponent comes
    // out positive and rd > rw; k = 9 gives kd = 1000.
    if (well.dMechSkin < 0.0)
        well.dDamagePerm = (perm.k + 1.0) * 100.0;
    const double kd = well.dDamagePerm;
    // Without a damage permeability no radius follows from the skin.
    if (perm.k == kd || !(kd > 0.0))
        return;
    const double rw = VNData->WellConfig.dWellBoreRadius;
    double rd = rw * std::exp(well.dMechSkin / (perm.k / kd - 1.0));
    if (!std::isfinite(rd))
        return;
    // A radius within 0.01 of rw is moved 0.1 further out, which keeps it distinct from rw as
    // HasDistinctDamageRadius requires.
    if (std::fabs(rd - rw) < 0.01)
        rd += 0.1;
    well.dDamageRadius = rd;
    if (VNData->WellConfig.iOrientation == 1)
        SetDirectionalDamagePerms(layer, perm, false);
}

// The horizontal-well formula of EffectivePermeabilityAtWell for any sub-layer and column, without
// refreshing the well's region; returns 0 when the table is unallocated or an index is out of
// range.
double CMaterials::CalculateKBar(int layer, int column)
{
    const RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    if (!regional.IsAllocated() || layer < 0 || layer >= vn::kMaxSubLayers || column < 0 ||
        column >= regional.Regions())
        return 0.0;
    const REGIONAL_MATERIAL_PROPS& m = regional(layer, column);
    const double theta = vn::DegToRad(VNData->WellConfig.dAzimuth + 90.0 - m.dXPrincipalDir);
    const double kh = SquareRootOrZero(m.dXPerm * m.dXPerm * std::cos(theta) * std::cos(theta) +
                                       m.dYPerm * m.dYPerm * std::sin(theta) * std::sin(theta));
    return SquareRootOrZero(m.dZPerm * kh);
}

// On an unallocated table or an out-of-range layer the outputs are left untouched; a layer beyond
// the last sub-layer reads the last sub-layer's principal direction.
void CMaterials::CalculateXYPrincipalVect(int layer, DPOINT& xAxis, DPOINT& yAxis)
{
    const RegionalMaterialTable& regional = VNData->MaterialProperties.Regional;
    if (!regional.IsAllocated() || layer < 0 || layer >= vn::kMaxPlanes)
        return;
    const PLANE& plane = VNData->IFPlanes[layer];
    const double phi =
        vn::DegToRad(regional(std::min(layer, vn::kMaxSubLayers - 1), 0).dXPrincipalDir);
    // The unit vector phi clockwise from north: north turned by -phi about z.
    const DPOINT turned =
        CReservoirGeometry::RotPoint(DPOINT{0.0, 1.0, 0.0, 0}, DPOINT{0.0, 0.0, -phi, 0});
    xAxis.x = turned.x;
    xAxis.y = turned.y;
    // The axis follows the plane's slope; a vertical plane gives no slope.
    xAxis.z = plane.c != 0.0
                  ? FiniteOrZero((plane.d - plane.a * xAxis.x - plane.b * xAxis.y) / plane.c -
                                 plane.d / plane.c)
                  : 0.0;
    // xAxis.z was chosen so that a·x + b·y + c·z = 0, putting xAxis in the plane; yAxis = normal ×
    // xAxis is then in the plane and perpendicular to it. Normal (0,0,1) with xAxis (1,0,0) gives
    // yAxis (0,1,0).
    yAxis.x = plane.b * xAxis.z - plane.c * xAxis.y;
    yAxis.y = plane.c * xAxis.x - plane.a * xAxis.z;
    yAxis.z = plane.a * xAxis.y - plane.b * xAxis.x;
}

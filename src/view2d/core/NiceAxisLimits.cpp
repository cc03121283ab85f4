// Nice axis limits: extents taken from a template are widened to round
// numbers with a round tick between them.
#include "view2d/core/CViewWindow.h"

#include <algorithm>
#include <cmath>

namespace {
// Digits before the decimal point; a value between -1 and 1 has none.
int IntegerDigits(double value)
{
    const double a = std::fabs(value);
    if (!(a >= 1.0) || !std::isfinite(a))
        return 0;
    int digits = static_cast<int>(std::floor(std::log10(a))) + 1;
    // log10 can round across a power of ten.
    if (std::pow(10.0, digits - 1) > a)
        --digits;
    else if (std::pow(10.0, digits) <= a)
        ++digits;
    return digits;
}

// floor(log10 a) for a positive finite a, as an integer.
int Decade(double a)
{
    return static_cast<int>(std::floor(std::log10(a)));
}

bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}
} // namespace

double CViewWindow::RND2(double dValue, double dTick, int iDirection, int iPower)
{
    int power = iPower;
    if (power == 0 && std::isfinite(dTick) && dTick > 0.0)
        power = static_cast<int>(std::log10(dTick)); // integer part
    const double unit = std::pow(10.0, power);
    const double down = std::floor(dValue / unit) * unit;
    if (iDirection <= 0)
        return down;
    return std::remainder(dValue, unit) > 1e-14 ? down + unit : dValue;
}

double CViewWindow::GetNiceMinNumber(double dMin, double dMax)
{
    // 1. Zero and multiples of ten are nice already.
    if (dMin == 0.0 || !std::isfinite(dMin) || std::fmod(dMin, 10.0) == 0.0)
        return dMin;
    const bool negative = dMin < 0.0;
    const double sign = negative ? -1.0 : 1.0;
    const double a = std::fabs(dMin);

    // 2. Round down to half a unit of the decade below.
    int e = Decade(a);
    // The decade of the maximum; a maximum that is not positive has none.
    const int E = (dMax > 0.0 && std::isfinite(dMax)) ? Decade(dMax) : -1;
    if (e >= 3)
        --e;
    const double step = 5.0 * std::pow(10.0, e - 1);
    double v = std::trunc(a / step) * step;
    if (a - v > 1e-12 && negative)
        v += step;

    // 3. A maximum of another, small decade asks for a coarser minimum.
    if (E != e && E < 3) {
        if (e < 0) {
            const double u = 5.0 * std::pow(10.0, e);
            v = std::trunc(v / u) * u;
        } else {
            const double w = std::trunc(v / (2.0 * step)) * 2.0 * step;
            const double excess = v - w;
            if (NearlyEqual(excess, step)) {
                v = negative ? v + step : w;
            } else if (excess > 1e-12 * step) {
                v = w;
            }
        }
    }

    // 4. A narrow range above zero starts at the whole number below.
    if (dMax - dMin < 1.0 && dMin > 0.0)
        return std::trunc(dMin);

    // 5. A range of at most two decades moves by whole tens towards the value.
    const double e2 = std::floor(std::log10(dMax - dMin));
    if (e2 <= 1.0) {
        const double k = std::trunc((a - v) / 10.0);
        v = negative ? v - 10.0 * k : v + 10.0 * k;
    }

    // 6. Round leading digits.
    e = Decade(a);
    if (negative) {
        const double P = std::pow(10.0, e + 1);
        const double Q = std::pow(10.0, e);
        const double w = std::trunc(P * v);
        if (w > 30.0 && w < 40.0)
            v = 4.0 * Q;
        else if (w >= 40.0 && w < 50.0)
            v = 5.0 * Q;
        else if (w > 60.0 && w < 70.0)
            v = 7.0 * Q;
        else if (w >= 80.0 && w < 100.0)
            v = 10.0 * Q;
        if (v >= 1.0 && v < 10.0 && E - e >= 2)
            v = 10.0;
        if (v >= 0.5 && v < 1.0 && E - e >= 1)
            v = 1.0;
    } else if (e >= 2) {
        const double P = std::pow(10.0, e - 1);
        const double Q = std::pow(10.0, e - 2);
        const double r = std::remainder(v, P);
        if (r > 5.0 * Q && r < 8.0 * Q)
            v = std::trunc(v / P) * P + 5.0 * Q;
        if (r > Q && r <= 2.0 * Q)
            v = std::trunc(v / P) * P;
        if (NearlyEqual(r, 5.0 * Q)) {
            if (dMax - dMin >= 300.0)
                v = std::trunc(v / P) * P;
        } else if (v >= 300.0 && std::fmod(v, 100.0) != 0.0 && dMax - dMin > 1000.0) {
            v = std::trunc(v / 100.0) * 100.0;
        }
    }
    return sign * v;
}

double CViewWindow::GetNiceBlockSize(double dBlock, double dRange)
{
    const double b = dBlock;
    if (!(b > 0.0) || !std::isfinite(b))
        return b;

    if (b <= 2.0) {
        const int e = Decade(b);
        const double u = std::pow(10.0, e - 1);
        const double U = std::pow(10.0, e);
        const double h = 5.0 * std::pow(10.0, e - 1);
        double nice = std::trunc(b / u) * u;
        const double v = std::trunc(nice / h) * h;
        if (b - v > 1e-12 && b - v > u)
            nice = v + h;
        if (e < 0) {
            const double m = std::trunc(std::pow(10.0, 1 - e) * nice);
            if (m > 30.0 && m < 40.0)
                nice = 4.0 * U;
            else if (m >= 40.0 && m < 50.0)
                nice = 5.0 * U;
            else if (m > 60.0 && m < 70.0)
                nice = 7.0 * U;
            else if (m >= 75.0 && m < 100.0)
                nice = 10.0 * U;
        }
        return nice;
    }

    if (b <= 25.0) {
        if (dRange < 2.0 && b <= 2.5) {
            for (const double tenth : {2.1, 2.2, 2.3, 2.4, 2.5})
                if (b <= tenth)
                    return tenth;
        }
        for (const double nice : {2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 12.0, 15.0, 20.0, 25.0})
            if (b <= nice)
                return nice;
        return 25.0;
    }

    if (b <= 200.0) {
        double c = std::trunc(b / 10.0) * 10.0;
        // A value nearer the next multiple of ten has a negative remainder
        // and keeps c.
        if (std::remainder(b, 10.0) > 1e-11)
            c += b < 40.0 ? 5.0 : 10.0;
        if (c > 40.0 && c < 50.0)
            return 50.0;
        if (c >= 85.0 && c < 100.0)
            return 100.0;
        if (c >= 140.0 && c < 150.0)
            return 150.0;
        if (c >= 180.0 && c < 200.0)
            return 200.0;
        return c;
    }

    const int e = static_cast<int>(std::log10(b)) - 1;
    const double U = std::pow(10.0, e);
    const double h = 5.0 * std::pow(10.0, e - 1);
    double c = std::trunc(b / U) * U;
    if (std::remainder(b, U) > 1e-11)
        c += h;
    const double hundreds = std::trunc(c / 100.0) * 100.0;
    if (c >= 300.0)
        return hundreds + 100.0;
    if (c > 200.0 && std::fmod(c, 100.0) != 0.0)
        return hundreds + (c - hundreds < 50.0 ? 50.0 : 100.0);
    const double r = std::remainder(c, 100.0);
    if (r >= 40.0 && r < 50.0)
        return hundreds + 50.0;
    return c;
}

void CViewWindow::CosmeticScaling2(double& dMin, double& dMax, int iTicks)
{
    // 1. An empty axis gets a unit range.
    if (dMin == 0.0 && dMax == 0.0) {
        dMax = 1.0;
        return;
    }
    // Nothing sensible can be made of fewer than two ticks or of values
    // that are not numbers; the limits stay as they are.
    if (iTicks < 2 || !std::isfinite(dMin) || !std::isfinite(dMax))
        return;
    double min = dMin;
    double max = dMax;
    const double divisions = iTicks - 1;

    // 2.
    double tick = (max - min) / divisions;
    const int digitsMax = IntegerDigits(max);
    const int digitsTick = IntegerDigits(tick);
    const int g = digitsMax - digitsTick;
    double range = max - min;
    const int a = range < 5.0 ? 2 : 1;

    // 3. A small positive minimum starts at zero.
    const bool fromZero =
        min > 0.0 && ((min < 0.5 && range < 2.0) || (min < 5.0 && range < 10.0) ||
                      (min < 1.0 && range > 2.0) || (min < 10.0 && range >= 10.0) ||
                      (min < 50.0 && range >= 100.0) || (min < 200.0 && max > 10000.0));
    if (fromZero) {
        min = 0.0;
    } else {
        // 4. Round the minimum down to a power of ten suited to the digits.
        int p = 0;
        if (g > 2)
            p = 2 - a;
        else if (g == 2)
            p = 1 - a;
        else if (g == 1)
            p = -a;
        else if (g == 0)
            p = digitsMax >= 2 ? 1 - a : (digitsMax == 1 ? -a : -1 - a);
        else
            p = -a;
        min = RND2(min, tick, -1, p);
        // 5.
        if (max - min > 5.0)
            min = GetNiceMinNumber(min, max);
    }

    // 6. A nice tick from the minimum.
    range = max - min;
    tick = GetNiceBlockSize(std::fabs(range / divisions), range);
    if (range < 0.0)
        tick = -tick;
    max = min + divisions * tick;
    dMin = min;
    dMax = max;
}

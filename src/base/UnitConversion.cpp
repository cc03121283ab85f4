/*
 * Converts title values between internal and user units: a shift-and-scale in general, a
 * reciprocal API-gravity formula when shift and factor are both about -1, and no change for a
 * factor of zero.
 */
#include "base/UnitConversion.h"

#include <cmath>

TITLEDATA_VNNumDataPrep CUnitConversion::TitleData_VN;

namespace {
// The API-gravity test uses a tolerance held in single precision.
constexpr double kApiTolerance = static_cast<double>(1e-8f);
constexpr double kApiZero = 1e-8;

bool IsBlankTitle(const TITLE_DATA& title)
{
    return title.dMultiply == 0.0;
}
} // namespace

bool CUnitConversion::bIsApiGravityTitle(const TITLE_DATA& title)
{
    return title.dShift + 1.0 < kApiTolerance && title.dMultiply + 1.0 < kApiTolerance;
}

TITLE_DATA& CUnitConversion::bGetTitleData(int iTitleID)
{
    if (iTitleID < 1 || iTitleID > TITLEDATA_VNNumDataPrep::kTitles) {
        // Reset on every out-of-range call, so writes through an earlier reference do not leak
        // into the next one.
        static TITLE_DATA outside;
        outside = TITLE_DATA{};
        return outside;
    }
    return TitleData_VN.getTitleData[iTitleID - 1];
}

double CUnitConversion::fConvertInternalToUserUnit(const TITLE_DATA& title, double fInternalValue)
{
    if (bIsApiGravityTitle(title))
        return std::fabs(fInternalValue) < kApiZero ? 0.0 : 141.5 / fInternalValue - 131.5;
    if (IsBlankTitle(title))
        return fInternalValue;
    return (fInternalValue + title.dShift) * title.dMultiply;
}

double CUnitConversion::fConvertUserToInternalUnit(const TITLE_DATA& title, double fUserValue)
{
    if (bIsApiGravityTitle(title)) {
        // -131.5 API would be an infinite specific gravity: it gives 0 too.
        if (std::fabs(fUserValue) < kApiZero || std::fabs(fUserValue + 131.5) < kApiZero)
            return 0.0;
        return 141.5 / (fUserValue + 131.5);
    }
    if (IsBlankTitle(title))
        return fUserValue;
    // With shift 2 and factor 3, internal 1 gives (1 + 2) * 3 = 9, and user 9 gives 9 / 3 - 2 = 1.
    return fUserValue / title.dMultiply - title.dShift;
}

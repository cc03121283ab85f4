#include "base/NumberText.h"
#include "base/UnitConversion.h"

namespace {
constexpr double kInclusiveTolerance = 1e-8;
constexpr int kExclusive = 1;
constexpr int kInclusive = 2;

bool IsBound(int kind)
{
    return kind == kExclusive || kind == kInclusive;
}

// A bound of a range message in user units. "%.4e" and "%.7g" show it as a
// value is displayed; "%g" and anything else in the general form with up to
// 15 significant digits.
std::string BoundText(int iTitleID, const TITLE_DATA& title, double internalBound)
{
    if (title.szExpFormat == "%.4e" || title.szExpFormat == "%.7g")
        return CUnitConversion::DisplayParameterText(iTitleID, internalBound);
    return vn::FormatGeneral(CUnitConversion::fConvertInternalToUserUnit(title, internalBound), 15,
                             vn::UserNumberFormat());
}

// The comparison as the user reads it: the API-gravity conversion runs the
// other way round, so its operators turn.
const char* Operator(const TITLE_DATA& title, int kind)
{
    const bool api = CUnitConversion::bIsApiGravityTitle(title);
    if (kind == kExclusive)
        return api ? " > " : " < ";
    return api ? " >= " : " <= ";
}
} // namespace

bool CUnitConversion::bValidateTitleValue(int iTitleID, double dTitleValue, std::string& szError)
{
    if (iTitleID < 1 || iTitleID > TitleData_VN.iNoOfTitles ||
        iTitleID > TITLEDATA_VNNumDataPrep::kTitles)
        return false;
    const TITLE_DATA& title = bGetTitleData(iTitleID);
    const int lowerKind = IsBound(title.iReserved1) ? title.iReserved1 : 0;
    const int upperKind = IsBound(title.iReserved2) ? title.iReserved2 : 0;
    if (lowerKind == 0 && upperKind == 0)
        return true;

    bool valid = true;
    if (lowerKind == kExclusive)
        valid = valid && dTitleValue > title.dLower;
    else if (lowerKind == kInclusive)
        valid = valid && dTitleValue >= title.dLower - kInclusiveTolerance;
    if (upperKind == kExclusive)
        valid = valid && dTitleValue < title.dUpper;
    else if (upperKind == kInclusive)
        valid = valid && dTitleValue <= title.dUpper + kInclusiveTolerance;
    if (valid)
        return true;

    std::string line;
    if (lowerKind != 0)
        line += BoundText(iTitleID, title, title.dLower) + Operator(title, lowerKind);
    line += title.szTitleSymbol;
    if (upperKind != 0)
        line += Operator(title, upperKind) + BoundText(iTitleID, title, title.dUpper);
    szError += line + "\r\n";
    return false;
}

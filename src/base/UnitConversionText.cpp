/*
 * Turns typed text into internal values and internal values into display text, using the parsing
 * and formatting helpers of NumberText. ReadTypedValue parses in the user's format, screens the
 * magnitude, then converts through the title's linear rule; the other readers only parse. Display
 * runs the other way: internal to user units, then the title's form, trimming, and the user's
 * decimal separator.
 */
#include "base/NumberText.h"
#include "base/UnitConversion.h"

#include <cmath>

namespace {
// Magnitudes a text box accepts: the normal single-precision range.
constexpr double kSmallestTyped = 1.1754943508222875e-38;
// Example: "5e38" exceeds this bound and is too large before any conversion; "1e-40" falls below
// kSmallestTyped and is read as 0.
constexpr double kLargestTyped = 3.4028234663852886e+38;

enum class DisplayForm { General6, General7, Exponent4 };

// The host's format strings are never used as formats: each maps to one of
// the fixed display forms.
DisplayForm FormOf(const TITLE_DATA& title)
{
    // Only szExpFormat decides the form; szFloatFormat is not read here, so "%g" and any unknown
    // text fall through to General6.
    if (title.szExpFormat == "%.7g")
        return DisplayForm::General7;
    if (title.szExpFormat == "%.4e")
        return DisplayForm::Exponent4;
    return DisplayForm::General6;
}

std::string FormatUserValue(DisplayForm form, double userValue, const vn::NumberFormat& format)
{
    // Exact zero is handled first, so it shows as "0" in every form, the exponent form included.
    if (userValue == 0.0)
        return "0";
    std::string text;
    // Each form is formatted with the invariant format, so RemoveExpZeros, which looks only for
    // '.', finds the fraction whatever separator the user has.
    switch (form) {
    case DisplayForm::General7:
        text = vn::FormatGeneral(userValue, 7, vn::InvariantNumberFormat());
        break;
    case DisplayForm::Exponent4:
        text = vn::FormatExponent4(userValue, vn::InvariantNumberFormat());
        break;
    case DisplayForm::General6:
        text = vn::FormatGeneral(userValue, 6, vn::InvariantNumberFormat());
        break;
    }
    // Trimmed in the fixed form, then given the user's decimal separator.
    return vn::WithDecimalSeparator(CUnitConversion::RemoveExpZeros(text), format);
}
} // namespace

double CUnitConversion::dValidateValue(std::string_view szText)
{
    return vn::ParseNumber(szText, vn::UserNumberFormat()).value_or(0.0);
}

double CUnitConversion::ConvertStringToDouble(std::string_view szText)
{
    return vn::ParseNumber(szText, vn::InvariantNumberFormat()).value_or(0.0);
}

int CUnitConversion::ConvertStringToInt(std::string_view szText)
{
    return vn::ParseInteger(szText);
}

CUnitConversion::TypedValue CUnitConversion::ReadTypedValue(std::string_view szText, int iUnits)
{
    const std::optional<double> parsed = vn::ParseNumber(szText, vn::UserNumberFormat());
    if (!parsed)
        return {std::nullopt, kNotANumberKey};
    const double magnitude = std::fabs(*parsed);
    if (magnitude > kLargestTyped)
        return {std::nullopt, kTooLargeKey};
    const double typed = magnitude < kSmallestTyped ? 0.0 : *parsed;
    const double internal = fConvertUserToInternalUnit(bGetTitleData(iUnits), typed);
    // A typed value inside the single-precision range can still overflow once shifted and
    // multiplied, e.g. 3e38 with a multiply of 10 gives infinity, which is reported as too large
    // as well.
    if (!std::isfinite(internal))
        return {std::nullopt, kTooLargeKey};
    return {internal, {}};
}

double CUnitConversion::fValidateForDoubleValue(std::string_view szText, int iUnits)
{
    const TypedValue typed = ReadTypedValue(szText, iUnits);
    // A failed read converts a typed 0, so with a non-zero shift the fallback is not internal 0:
    // shift 273.15 and multiply 1 give 0 / 1 - 273.15 = -273.15.
    return typed.value ? *typed.value : fConvertUserToInternalUnit(bGetTitleData(iUnits), 0.0);
}

std::string CUnitConversion::DisplayParameterText(int iParameterID, double fParam)
{
    const TITLE_DATA& title = bGetTitleData(iParameterID);
    return FormatUserValue(FormOf(title), fConvertInternalToUserUnit(title, fParam),
                           vn::UserNumberFormat());
}

std::string CUnitConversion::DisplayStringValue(int iParameterID, double fParam)
{
    const TITLE_DATA& title = bGetTitleData(iParameterID);
    return vn::FormatGeneral(fConvertInternalToUserUnit(title, fParam), 15, vn::UserNumberFormat());
}

std::string CUnitConversion::RemoveExpZeros(std::string_view szText)
{
    std::string text(szText);
    // Exponent texts are left alone because trimming would eat zeros of the exponent: "1.5e+10"
    // would become "1.5e+1".
    if (text.find('.') == std::string::npos || text.find_first_of("eE") != std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

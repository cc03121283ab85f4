/*
 * Formats numbers as text for the simulator file: integers, doubles with fixed decimals, doubles
 * in exponent form with a three-digit exponent, and a general form with at most 15 significant
 * digits. Each function appends to the caller's string. The double forms write NaN, Infinity or
 * -Infinity for non-finite values, and none writes a minus sign on a zero result. The exponent and
 * general forms both take scientific text from to_chars, split it with SplitScientific into the
 * mantissa and the exponent value, and rebuild the exponent with AppendExponentDigits.
 */
#include "files/InterfaceText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace vn::simtext {
namespace {

// Room for the longest fixed-point double: 309 integral digits, the point,
// the decimals and a sign.
constexpr std::size_t kFixedRoom = 352;
// Fifteen significant digits, so the general form asks to_chars for fourteen digits after the
// point.
constexpr int kGeneralDigits = 15;

bool AppendNonFinite(std::string& out, double value)
{
    if (std::isnan(value)) {
        out.append("NaN");
        return true;
    }
    if (std::isinf(value)) {
        out.append(value < 0.0 ? "-Infinity" : "Infinity");
        return true;
    }
    return false;
}

// A minus sign before digits that are all zero (a negative value that rounds
// to zero, or -0.0) is dropped.
std::string_view WithoutNegativeZero(std::string_view text)
{
    // "-0.0000" becomes "0.0000", while "-0.0001" keeps its sign.
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string_view::npos)
        text.remove_prefix(1);
    return text;
}

// Splits "d.ddde+XX" at the 'e': the mantissa and the exponent value.
struct Scientific {
    std::string_view mantissa; // with the sign, if any
    int exponent = 0;
};

Scientific SplitScientific(std::string_view text)
{
    const std::size_t e = text.find('e');
    Scientific result{text.substr(0, e), 0};
    const std::string_view exponent = text.substr(e + 1);
    // to_chars always writes an 'e' followed by a sign; a leading '+' is skipped because
    // from_chars does not accept it.
    const char* first = exponent.data() + (exponent.front() == '+' ? 1 : 0);
    std::from_chars(first, exponent.data() + exponent.size(), result.exponent);
    return result;
}

void AppendExponentDigits(std::string& out, int exponent, int minDigits)
{
    out.push_back(exponent < 0 ? '-' : '+');
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    const int count = static_cast<int>(end - digits);
    // Zeros are added only when the exponent is shorter than minDigits: -5 with 3 gives "-005",
    // while 123 with 2 gives "+123".
    out.append(static_cast<std::size_t>(count < minDigits ? minDigits - count : 0), '0');
    out.append(digits, end);
}

} // namespace

void AppendInteger(std::string& out, long long value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    if (AppendNonFinite(out, value))
        return;
    char buffer[kFixedRoom];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    out.append(WithoutNegativeZero(std::string_view(buffer, end - buffer)));
}

void AppendExponent(std::string& out, double value, int decimals)
{
    if (AppendNonFinite(out, value))
        return;
    // -0.0 compares equal to 0.0, and the assignment stores +0.0.
    if (value == 0.0)
        value = 0.0; // no sign for -0.0
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, decimals)
                         .ptr;
    // For example, 12345.678 with 2 decimals gives "1.23e+04", so the mantissa is "1.23" and the
    // exponent is 4, which is written as "1.23e+004".
    const Scientific parts = SplitScientific(std::string_view(buffer, end - buffer));
    out.append(parts.mantissa);
    out.push_back('e');
    AppendExponentDigits(out, parts.exponent, 3);
}

void AppendGeneral(std::string& out, double value)
{
    if (AppendNonFinite(out, value))
        return;
    // Both +0.0 and -0.0 are written as a plain "0".
    if (value == 0.0) {
        out.push_back('0');
        return;
    }
    // The value rounded to 15 significant digits, then the digits alone.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, kGeneralDigits - 1)
                         .ptr;
    const Scientific parts = SplitScientific(std::string_view(buffer, end - buffer));
    const bool negative = parts.mantissa.front() == '-';
    std::string digits;
    // Only the digits are kept, without the sign or the point, and trailing zeros are dropped: 150
    // gives "1.50000000000000e+02", which leaves the digits "15" and the exponent 2.
    for (char c : parts.mantissa)
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = parts.exponent;

    if (negative)
        out.push_back('-');
    // Exponents below -4 or from 15 up use the E form with at least two exponent digits: 1.5e-5 is
    // written as "1.5E-05".
    if (exponent < -4 || exponent >= kGeneralDigits) {
        out.push_back(digits.front());
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        AppendExponentDigits(out, exponent, 2);
        return;
    }
    // A negative exponent puts leading zeros after "0.": the digits "25" with exponent -3 give
    // "0.0025".
    if (exponent < 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
        return;
    }
    const std::size_t integral = static_cast<std::size_t>(exponent) + 1;
    // When all the digits fall before the point, zeros fill the rest: the digits "15" with
    // exponent 2 give "150".
    if (digits.size() <= integral) {
        out.append(digits);
        out.append(integral - digits.size(), '0');
        return;
    }
    // Otherwise the point goes after exponent + 1 digits: the digits "125" with exponent 1 give
    // "12.5".
    out.append(digits, 0, integral);
    out.push_back('.');
    out.append(digits, integral);
}

} // namespace vn::simtext

#include "base/FileNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace vn {
namespace {
// More decimals than any file form has; the buffers below have room for them.
constexpr int kMostDecimals = 60;
// Significant digits of the general form.
constexpr int kGeneralDigits = 15;

// "NaN", "Infinity", "-Infinity"; false for a finite value.
bool AppendNonFinite(std::string& out, double value)
{
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// A minus sign before digits that are all zero (a negative value that rounds
// to zero, or -0.0) is dropped.
std::string_view WithoutNegativeZero(std::string_view text)
{
    if (!text.empty() && text.front() == '-' &&
        text.find_first_of("123456789") == std::string_view::npos)
        text.remove_prefix(1);
    return text;
}

// A finite value in the scientific form of std::to_chars, split at the 'e'.
struct Scientific {
    std::string_view mantissa; // with the sign, if any
    int exponent = 0;
};

Scientific ToScientific(char* first, char* last, double value, int decimals)
{
    const char* end =
        std::to_chars(first, last, value, std::chars_format::scientific, decimals).ptr;
    const std::string_view text(first, static_cast<std::size_t>(end - first));
    const std::size_t e = text.find('e');
    Scientific result{text.substr(0, e), 0};
    const std::string_view exponent = text.substr(e + 1);
    const char* digits = exponent.data() + (exponent.front() == '+' ? 1 : 0);
    std::from_chars(digits, exponent.data() + exponent.size(), result.exponent);
    return result;
}

// 'e' or 'E', the exponent's sign and at least `minDigits` digits.
void AppendExponent(std::string& out, char letter, int exponent, int minDigits)
{
    out += letter;
    out += exponent < 0 ? '-' : '+';
    char digits[8];
    char* end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    const int count = static_cast<int>(end - digits);
    out.append(static_cast<std::size_t>(std::max(minDigits - count, 0)), '0');
    out.append(digits, end);
}
} // namespace

void AppendInteger(std::string& out, long long value)
{
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    if (AppendNonFinite(out, value))
        return;
    decimals = std::clamp(decimals, 0, kMostDecimals);
    // The largest double has 309 integral digits.
    char buffer[400];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    out += WithoutNegativeZero(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

std::string FormatFixed(double value, int decimals)
{
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

void AppendScientific(std::string& out, double value, int decimals)
{
    if (AppendNonFinite(out, value))
        return;
    char buffer[128];
    const Scientific parts =
        ToScientific(buffer, buffer + sizeof buffer, value, std::clamp(decimals, 0, kMostDecimals));
    out += WithoutNegativeZero(parts.mantissa);
    // to_chars writes at least two exponent digits; the files have three.
    AppendExponent(out, 'e', parts.exponent, 3);
}

void AppendGeneral(std::string& out, double value)
{
    if (AppendNonFinite(out, value))
        return;
    if (value == 0.0) {
        out += '0';
        return;
    }
    // The value rounded to 15 significant digits, then the digits alone.
    char buffer[64];
    const Scientific parts =
        ToScientific(buffer, buffer + sizeof buffer, value, kGeneralDigits - 1);
    std::string digits;
    for (char c : parts.mantissa)
        if (c >= '0' && c <= '9')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = parts.exponent;

    if (parts.mantissa.front() == '-')
        out += '-';
    if (exponent < -4 || exponent >= kGeneralDigits) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        AppendExponent(out, 'E', exponent, 2);
        return;
    }
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return;
    }
    const std::size_t integral = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integral) {
        out += digits;
        out.append(integral - digits.size(), '0');
        return;
    }
    out.append(digits, 0, integral);
    out += '.';
    out.append(digits, integral);
}
} // namespace vn

#include "files/FileNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vn {
namespace {
// More decimals than any file form has; the buffers below have room for them.
constexpr int kMostDecimals = 60;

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

// True when the digits of a formatted mantissa are all zero.
bool AllZeroDigits(const char* first, const char* last)
{
    for (const char* p = first; p != last; ++p)
        if (*p >= '1' && *p <= '9')
            return false;
    return true;
}
} // namespace

void AppendFixed(std::string& out, double value, int decimals)
{
    if (AppendNonFinite(out, value))
        return;
    decimals = std::clamp(decimals, 0, kMostDecimals);
    // The largest double has 309 integral digits.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    const char* first = buffer;
    if (*first == '-' && AllZeroDigits(first + 1, result.ptr))
        ++first;
    out.append(first, static_cast<std::size_t>(result.ptr - first));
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
    decimals = std::clamp(decimals, 0, kMostDecimals);
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, decimals);
    const char* first = buffer;
    const char* e = first;
    while (e != result.ptr && *e != 'e')
        ++e;
    if (*first == '-' && AllZeroDigits(first + 1, e))
        ++first;
    out.append(first, static_cast<std::size_t>(e - first));
    // to_chars writes at least two exponent digits; the files have three.
    out += 'e';
    const char* exponent = e + 1;
    out += *exponent++; // the sign
    for (auto digits = result.ptr - exponent; digits < 3; ++digits)
        out += '0';
    out.append(exponent, static_cast<std::size_t>(result.ptr - exponent));
}

std::string FormatScientific(double value, int decimals)
{
    std::string text;
    AppendScientific(text, value, decimals);
    return text;
}

void AppendInteger(std::string& out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}
} // namespace vn

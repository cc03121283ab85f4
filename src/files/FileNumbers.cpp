#include "files/FileNumbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vn {
namespace {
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
    // The largest double has 309 integral digits.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    const char* first = buffer.data();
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
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, decimals);
    const char* first = buffer.data();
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
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}
} // namespace vn

// The number forms of the module's text files.
#include "base/FileNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {
// One fixed or scientific case: the input value, the number of decimals asked for, and the exact
// text expected.
struct Case {
    double value;
    int decimals;
    const char* text;
};

// Starts from an empty string, so the result holds only what AppendScientific appended.
std::string Scientific(double value, int decimals)
{
    std::string out;
    vn::AppendScientific(out, value, decimals);
    return out;
}

std::string General(double value)
{
    std::string out;
    vn::AppendGeneral(out, value);
    return out;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

TEST(FileNumbers, FixedPoint)
{
    // Rounding follows the exact binary value of the double, so 2.675 becomes 2.67. An exact
    // binary half goes to the even digit. A negative value that rounds to zero loses its sign.
    // Every digit of the exact value is printed, so output is not cut at 15 or 17 significant
    // digits. NaN and infinities are written as words.
    const Case cases[] = {
        {0.0, 4, "0.0000"},
        {0.0, 6, "0.000000"},
        {-0.0, 4, "0.0000"},         // no sign on zero
        {-0.0000001, 6, "0.000000"}, // nor on a value that rounds to it
        {-0.00001, 4, "0.0000"},
        {-0.0000006, 6, "-0.000001"},
        {-0.00006, 4, "-0.0001"},
        {3.5, 6, "3.500000"},
        {-1.5, 6, "-1.500000"},
        {1524.0, 4, "1524.0000"},
        {-1542.288, 4, "-1542.2880"},
        {1234.5, 9, "1234.500000000"},
        {0.1, 9, "0.100000000"},
        {2.0 / 3.0, 6, "0.666667"},
        {0.00005, 4, "0.0001"}, // the double lies just above the half
        {0.00015, 4, "0.0001"}, // ... and this one just below
        {2.675, 2, "2.67"},     // 2.67499999999999982236431605997495353221893310546875
        {0.03125, 4, "0.0312"}, // an exact binary half goes to the even digit
        {0.09375, 4, "0.0938"},
        {123456789012.25, 6, "123456789012.250000"},
        {1e20, 4, "100000000000000000000.0000"},
        {1e21, 4, "1000000000000000000000.0000"},
        {123456789.123456789, 10, "123456789.1234567910"}, // exact, not 15 digits
        {0.8660254037844387, 10, "0.8660254038"},
        {6.123233995736766e-17, 10, "0.0000000000"},
        {7, 0, "7"},
        {std::nan(""), 4, "NaN"},
        {kInfinity, 4, "Infinity"},
        {-kInfinity, 6, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vn::FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FileNumbers, LargestValuesAndDecimalsFitTheirRoom)
{
    // -DBL_MAX has 309 integer digits. The 1000 decimals asked for are cut to 60, so the text is 1
    // + 309 + 1 + 60 = 371 characters.
    const std::string largest = vn::FormatFixed(-std::numeric_limits<double>::max(), 1000);
    EXPECT_EQ(largest.size(), 1 + 309 + 1 + 60u); // sign, digits, point, the most decimals
    EXPECT_EQ(largest.substr(0, 7), "-179769");
    // A negative count acts as zero decimals, and 2.5 then rounds to the even 2.
    EXPECT_EQ(vn::FormatFixed(2.5, -3), "2"); // no decimals: halfway goes to the even digit
    // Scientific form cuts the decimals to the same 60.
    EXPECT_EQ(Scientific(1.0, 1000), "1." + std::string(60, '0') + "e+000");
}

TEST(FileNumbers, ScientificHasThreeExponentDigits)
{
    // The exponent always carries a sign and at least three digits. When the mantissa rounds up to
    // 10, as 9.9999999 does at 6 decimals, the mantissa becomes 1.000000 and the exponent goes up
    // by one.
    const Case cases[] = {
        {1234.5, 15, "1.234500000000000e+003"},
        {360000.0, 2, "3.60e+005"},
        {1e-5, 6, "1.000000e-005"},
        {4.5e-6, 6, "4.500000e-006"},
        {9.86923e-14, 5, "9.86923e-014"},
        {4.934615e-14, 5, "4.93461e-014"}, // the double lies below the half
        {-0.001, 15, "-1.000000000000000e-003"},
        {-1.0, 5, "-1.00000e+000"},
        {0.0, 6, "0.000000e+000"},
        {-0.0, 6, "0.000000e+000"},
        {-0.0, 2, "0.00e+000"},
        {1e100, 6, "1.000000e+100"},
        {1e100, 2, "1.00e+100"},
        {1.5e-300, 2, "1.50e-300"},
        {-2.5e-300, 6, "-2.500000e-300"},
        {9.9999999, 6, "1.000000e+001"}, // rounding carries into the exponent
        {9.999996, 5, "1.00000e+001"},
        {std::nan(""), 5, "NaN"},
        {kInfinity, 6, "Infinity"},
        {-kInfinity, 5, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scientific(c.value, c.decimals), c.text) << c.value;
}

TEST(FileNumbers, GeneralFormWithFifteenSignificantDigits)
{
    // The value is rounded to 15 significant digits and trailing zeros are dropped. The exponent
    // form, with an uppercase E and at least two exponent digits, is used when the decimal
    // exponent is below -4 (0.00001) or at least 15. So 999999999999999.9 rounds to 1E+15, while
    // .4 stays in plain form.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.0015, "0.0015"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000012345, "1.2345E-05"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {-1e-100, "-1E-100"},
        {1e300, "1E+300"},
        {100.0, "100"},
        {std::nan(""), "NaN"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(General(value), text) << value;
}

TEST(FileNumbers, IntegersAndTheProcessLocale)
{
    std::string text;
    // AppendInteger adds no separator, so these two calls join into one run of digits, and the
    // most negative 32-bit value keeps its sign.
    vn::AppendInteger(text, -2147483648LL);
    vn::AppendInteger(text, 9223372036854775807LL);
    EXPECT_EQ(text, "-21474836489223372036854775807");
    // A process locale with a decimal comma changes nothing.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because the pointer setlocale returns may be overwritten by its next
    // call.
    const std::string saved = previous != nullptr ? previous : "C";
    // The locale checks run only where de_DE.UTF-8 is installed; elsewhere they are skipped
    // without failing.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(vn::FormatFixed(3.25, 6), "3.250000");
        EXPECT_EQ(Scientific(3.25, 2), "3.25e+000");
        EXPECT_EQ(General(3.25), "3.25");
    }
    // Restoring the saved locale keeps the tests that follow on the locale they started with.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

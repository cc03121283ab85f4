/*
 * Pins the number text the file writer relies on: fixed and scientific formatting with a chosen
 * count of decimals, the words used for NaN and the infinities, integer output, and independence
 * from the process's numeric locale.
 */
#include "files/FileNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

TEST(FileNumbers, FixedPoint)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {3.5, 6, "3.500000"},
        {-1.5, 6, "-1.500000"},
        {0.0, 6, "0.000000"},
        {-0.0, 6, "0.000000"},       // no sign on zero
        {-0.0000001, 6, "0.000000"}, // nor on a value that rounds to it
        {-0.0000006, 6, "-0.000001"},
        {1234.5, 9, "1234.500000000"},
        {0.1, 9, "0.100000000"},
        {2.0 / 3.0, 6, "0.666667"},
        {123456789012.25, 6, "123456789012.250000"},
        {1e21, 4, "1000000000000000000000.0000"},
        {7, 0, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vn::FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FileNumbers, ScientificHasThreeExponentDigits)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 9.9999999 rounds to 10.000000 at six decimals, so the carry moves into the exponent and
    // gives 1.000000e+001. The exponent always has three digits, as in e+005 and e-300.
    const Case cases[] = {
        {1234.5, 15, "1.234500000000000e+003"},
        {360000.0, 2, "3.60e+005"},
        {1e-5, 6, "1.000000e-005"},
        {4.5e-6, 6, "4.500000e-006"},
        {-0.001, 15, "-1.000000000000000e-003"},
        {0.0, 6, "0.000000e+000"},
        {-0.0, 6, "0.000000e+000"},
        {1e100, 6, "1.000000e+100"},
        {-2.5e-300, 6, "-2.500000e-300"},
        {9.9999999, 6, "1.000000e+001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vn::FormatScientific(c.value, c.decimals), c.text) << c.value;
}

TEST(FileNumbers, ValuesThatAreNotNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(vn::FormatFixed(std::numeric_limits<double>::quiet_NaN(), 6), "NaN");
    EXPECT_EQ(vn::FormatFixed(inf, 6), "Infinity");
    EXPECT_EQ(vn::FormatScientific(-inf, 6), "-Infinity");
}

TEST(FileNumbers, IntegersAndTheProcessLocale)
{
    std::string text;
    // The literal is a long long; as an int expression, 2147483648 would not fit before the minus
    // is applied.
    vn::AppendInteger(text, -2147483648LL);
    EXPECT_EQ(text, "-2147483648");
    // A process locale with a decimal comma changes nothing.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The string setlocale returns may be overwritten by the next setlocale call, so the name is
    // copied before the locale changes.
    const std::string saved = previous != nullptr ? previous : "C";
    // German uses a decimal comma; a system without this locale skips these checks instead of
    // failing.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(vn::FormatFixed(3.25, 6), "3.250000");
        EXPECT_EQ(vn::FormatScientific(3.25, 2), "3.25e+000");
    }
    // Puts the saved locale back so later tests run under the one they started with.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The number forms of the simulator input file.
#include "files/InterfaceText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {
// One input, the number of decimals to request, and the exact text expected.
struct Case {
    double value;
    int decimals;
    const char* text;
};

std::string Fixed(double value, int decimals)
{
    // Each helper starts from an empty string, so the result is only what the Append function
    // added.
    std::string out;
    vn::simtext::AppendFixed(out, value, decimals);
    return out;
}

std::string Exponent(double value, int decimals)
{
    std::string out;
    vn::simtext::AppendExponent(out, value, decimals);
    return out;
}

std::string General(double value)
{
    std::string out;
    vn::simtext::AppendGeneral(out, value);
    return out;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

TEST(InterfaceTextTest, FixedPoint)
{
    // Apart from NaN and the infinities, each result is exact decimal rounding of the stored
    // double to the given number of places; a sign is printed only when a nonzero digit remains.
    const Case cases[] = {
        {0.0, 4, "0.0000"},
        {-0.0, 4, "0.0000"},
        {1524.0, 4, "1524.0000"},
        {-1542.288, 4, "-1542.2880"},
        {3.5, 6, "3.500000"},
        {-0.00001, 4, "0.0000"}, // rounds to zero: no sign
        {-0.00006, 4, "-0.0001"},
        {0.00005, 4, "0.0001"}, // the double lies just above the half
        {0.00015, 4, "0.0001"}, // ... and this one just below
        {2.675, 2, "2.67"},     // 2.67499999999999982236431605997495353221893310546875
        {0.03125, 4, "0.0312"}, // an exact binary half goes to the even digit
        {0.09375, 4, "0.0938"},
        {1e20, 4, "100000000000000000000.0000"},
        {123456789.123456789, 10, "123456789.1234567910"}, // exact, not 15 digits
        {0.8660254037844387, 10, "0.8660254038"},
        {6.123233995736766e-17, 10, "0.0000000000"},
        {std::nan(""), 4, "NaN"},
        {kInfinity, 4, "Infinity"},
        {-kInfinity, 6, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(InterfaceTextTest, ExponentFormHasAtLeastThreeExponentDigits)
{
    // The exponent is padded to at least three digits and grows when it needs more, as 1e100
    // shows.
    const Case cases[] = {
        {360000.0, 2, "3.60e+005"},
        {0.0, 5, "0.00000e+000"},
        {-0.0, 2, "0.00e+000"},
        {9.86923e-14, 5, "9.86923e-014"},
        {4.934615e-14, 5, "4.93461e-014"}, // the double lies below the half
        {-1.0, 5, "-1.00000e+000"},
        {1e100, 2, "1.00e+100"},
        {1.5e-300, 2, "1.50e-300"},
        {9.999996, 5, "1.00000e+001"}, // rounding carries into the exponent
        {std::nan(""), 5, "NaN"},
        {-kInfinity, 5, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Exponent(c.value, c.decimals), c.text) << c.value;
}

TEST(InterfaceTextTest, GeneralFormWithFifteenSignificantDigits)
{
    // Below 1E-4 or from 1E15 upward the form switches to an exponent with a capital E and at
    // least two digits, unlike Exponent's three. 999999999999999.9 rounds to 16 digits, so it
    // becomes 1E+15.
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
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(General(value), text) << value;
}

TEST(InterfaceTextTest, WriterEndsLinesWithCarriageReturnAndLineFeed)
{
    // Each call returns the writer itself, which is what lets the calls chain.
    InterfaceTextWriter out;
    out.Int(3).Space().Fixed(1.0, 4).EndLine();
    out.Line("(Nodes)");
    out.Int(-7).Space().Exponent(0.5, 2).Space().General(0.25).EndLine();
    // Space adds exactly one blank, and each EndLine or Line ends its line with CR LF.
    EXPECT_EQ(out.Contents(), "3 1.0000\r\n(Nodes)\r\n-7 5.00e-001 0.25\r\n");
}

#pragma once

#include <string>

// The number forms of the module's text files (and of the plan view's axis
// labels), always in "en-US" conventions ('.' decimal point, '-' for
// negatives, no digit grouping) whatever the locale of the process. Values are rounded correctly
// from their exact binary value (a value exactly halfway goes to the even digit). A value whose
// written digits are all zero has no minus sign; a value that is not a number
// is written "NaN", infinities "Infinity" and "-Infinity".
namespace vn {
// A plain decimal integer.
void AppendInteger(std::string& out, long long value);
// Fixed point with exactly `decimals` decimals: 3.5 with 6 gives "3.500000".
void AppendFixed(std::string& out, double value, int decimals);
std::string FormatFixed(double value, int decimals);
// Scientific with one digit before the point, `decimals` decimals, a
// lower-case 'e', the exponent's sign and at least three exponent digits:
// 1234.5 with 6 gives "1.234500e+003".
void AppendScientific(std::string& out, double value, int decimals);
// General form with up to 15 significant digits and no trailing zeros; the
// scientific form (capital 'E', sign, at least two exponent digits: "1E-05")
// when the decimal exponent is below -4 or at least 15.
void AppendGeneral(std::string& out, double value);
} // namespace vn

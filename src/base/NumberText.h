#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, independent of the process's C locale. The user's regional
// settings are taken from the user-interface culture; files always use the
// "en-US" conventions.
namespace vn {

// The separators and currency symbol of a culture (UTF-8).
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string currencySymbol = "$";
};

// "en-US": '.' decimal point, ',' groups, '$'.
const NumberFormat& InvariantNumberFormat();
// The conventions of a culture name such as "de-DE", "fr-FR" or "de"; cultures
// the module does not know use "en-US".
NumberFormat CultureNumberFormat(std::string_view culture);
// The conventions of the current user-interface culture.
NumberFormat UserNumberFormat();

// Parses a floating-point number with every number style: leading and
// trailing white space, a leading or trailing sign, parentheses for a
// negative, the decimal separator, group separators between groups of three
// digits in the integral part, an exponent and the currency symbol. Nothing
// for text that does not parse completely (a misplaced group separator
// included), and for a value outside the range of double.
std::optional<double> ParseNumber(std::string_view text, const NumberFormat& format);

// Parses a decimal integer: optional white space around, an optional leading
// sign, digits. Throws std::invalid_argument for bad text and std::out_of_range
// for a value outside int.
int ParseInteger(std::string_view text);

// General form with `digits` significant digits: fixed notation without
// trailing fractional zeros when the decimal exponent lies in [-5, digits),
// otherwise mantissa, 'e', sign and at least two exponent digits (1.2e+06).
std::string FormatGeneral(double value, int digits, const NumberFormat& format);
// A number written with '.' as decimal point (std::to_chars) given the
// decimal separator of `format`.
std::string WithDecimalSeparator(std::string text, const NumberFormat& format);
// Fixed notation with `decimals` decimals in the user's conventions; a value
// that rounds to zero has no sign: 1234.5 with 2 gives "1234.50" ("1234,50"
// in German).
std::string FormatUserFixed(double value, int decimals);
// Exponent form: one digit, the separator, exactly four decimals, 'e', sign
// and at least three exponent digits (1.2345e+004).
std::string FormatExponent4(double value, const NumberFormat& format);

} // namespace vn

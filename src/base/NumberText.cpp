/*
 * Formats and parses numbers in a culture's conventions. A small table gives each known culture or
 * language its decimal separator, group separator and currency symbol. CultureNumberFormat picks
 * an entry by full name, then by language, and otherwise uses the invariant format. ParseNumber
 * walks the text once with a Cursor through leading signs and symbols, grouped digits, an optional
 * exponent and trailing symbols. It builds an invariant string and converts it with
 * std::from_chars. The formatters write invariant text with std::to_chars and then swap in the
 * culture's decimal separator.
 */
#include "base/NumberText.h"

#include "base/FileNumbers.h"
#include "base/MessageTable.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace vn {
namespace {
constexpr const char* kNoBreakSpace = "\xC2\xA0";           // U+00A0
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF"; // U+202F
constexpr const char* kApostrophe = "\xE2\x80\x99";         // U+2019

// All three symbol fields are UTF-8 byte strings, and Cursor matches them byte for byte.
struct CultureEntry {
    std::string_view name; // a full culture name or a language
    const char* decimalSeparator;
    const char* groupSeparator;
    const char* currencySymbol;
};

// Full culture names are looked up first, then the language alone.
constexpr CultureEntry kCultures[] = {
    {"en-US", ".", ",", "$"},
    {"en-GB", ".", ",", "\xC2\xA3"},
    {"en-IN", ".", ",", "\xE2\x82\xB9"},
    {"en", ".", ",", "$"},
    {"de-CH", ".", kApostrophe, "CHF"},
    {"de-LI", ".", kApostrophe, "CHF"},
    {"de", ",", ".", "\xE2\x82\xAC"},
    {"fr-CH", ",", kNarrowNoBreakSpace, "CHF"},
    {"fr", ",", kNarrowNoBreakSpace, "\xE2\x82\xAC"},
    {"it-CH", ".", kApostrophe, "CHF"},
    {"it", ",", ".", "\xE2\x82\xAC"},
    {"es-MX", ".", ",", "$"},
    {"es-US", ".", ",", "$"},
    {"es", ",", ".", "\xE2\x82\xAC"},
    {"pt-BR", ",", ".", "R$"},
    {"pt", ",", kNoBreakSpace, "\xE2\x82\xAC"},
    {"nl", ",", ".", "\xE2\x82\xAC"},
    {"da", ",", ".", "kr."},
    {"sv", ",", kNoBreakSpace, "kr"},
    {"nb", ",", kNoBreakSpace, "kr"},
    {"nn", ",", kNoBreakSpace, "kr"},
    {"no", ",", kNoBreakSpace, "kr"},
    {"fi", ",", kNoBreakSpace, "\xE2\x82\xAC"},
    {"pl", ",", kNoBreakSpace, "z\xC5\x82"},
    {"cs", ",", kNoBreakSpace, "K\xC4\x8D"},
    {"sk", ",", kNoBreakSpace, "\xE2\x82\xAC"},
    {"hu", ",", kNoBreakSpace, "Ft"},
    {"ru", ",", kNoBreakSpace, "\xE2\x82\xBD"},
    {"tr", ",", ".", "\xE2\x82\xBA"},
    {"ja", ".", ",", "\xC2\xA5"},
    {"zh", ".", ",", "\xC2\xA5"},
    {"ko", ".", ",", "\xE2\x82\xA9"},
};

// Compares ASCII letters without case and treats '_' as '-', so "de_ch" matches "de-CH".
bool SameCultureName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] == '_' ? '-' : a[i];
        char y = b[i] == '_' ? '-' : b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

const CultureEntry* FindCulture(std::string_view name)
{
    for (const CultureEntry& entry : kCultures)
        if (SameCultureName(entry.name, name))
            return &entry;
    return nullptr;
}

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpaceLike(std::string_view s)
{
    return s == " " || s == kNoBreakSpace || s == kNarrowNoBreakSpace;
}

// Reads the text in order, matching the culture's symbols by their UTF-8
// bytes.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Peek answers '\0' at the end, which fails every digit, white-space and 'e' test, so the
    // parsing loops stop there.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    void Advance() { ++m_pos; }
    std::size_t Position() const { return m_pos; }
    void Rewind(std::size_t pos) { m_pos = pos; }

    // An empty symbol never matches, so a format without a currency symbol consumes nothing for
    // it.
    bool Match(std::string_view symbol)
    {
        if (symbol.empty() || m_text.substr(m_pos, symbol.size()) != symbol)
            return false;
        m_pos += symbol.size();
        return true;
    }
    // A group separator that is a kind of space also matches the other kinds.
    bool MatchSeparator(std::string_view symbol)
    {
        if (!IsSpaceLike(symbol))
            return Match(symbol);
        // Matches whichever kind of space is actually in the text, so for "fr" a plain space
        // between digit groups is accepted.
        return Match(" ") || Match(kNoBreakSpace) || Match(kNarrowNoBreakSpace);
    }

  private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Text in the fixed form of std::to_chars with the decimal point replaced.
std::string Localise(std::string_view text, const NumberFormat& format)
{
    // Every '.' is replaced and every other character is copied as it is.
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '.')
            out += format.decimalSeparator;
        else
            out += c;
    }
    return out;
}
} // namespace

const NumberFormat& InvariantNumberFormat()
{
    static const NumberFormat invariant{};
    return invariant;
}

NumberFormat CultureNumberFormat(std::string_view culture)
{
    const CultureEntry* entry = FindCulture(culture);
    // For "de-AT" no entry matches, so the language "de" is tried; an unknown language gives the
    // invariant format.
    if (entry == nullptr)
        entry = FindCulture(culture.substr(0, culture.find_first_of("-_")));
    if (entry == nullptr)
        return InvariantNumberFormat();
    return NumberFormat{entry->decimalSeparator, entry->groupSeparator, entry->currencySymbol};
}

NumberFormat UserNumberFormat()
{
    return CultureNumberFormat(CurrentCulture());
}

std::string WithDecimalSeparator(std::string text, const NumberFormat& format)
{
    // Only the first '.' is replaced; FormatFixed text never has more than one, and "NaN" or
    // "Infinity" has none.
    if (format.decimalSeparator != ".")
        if (const std::size_t dot = text.find('.'); dot != std::string::npos)
            text.replace(dot, 1, format.decimalSeparator);
    return text;
}

std::string FormatUserFixed(double value, int decimals)
{
    return WithDecimalSeparator(FormatFixed(value, decimals), UserNumberFormat());
}

std::optional<double> ParseNumber(std::string_view text, const NumberFormat& format)
{
    Cursor cur(text);
    bool haveSign = false;
    bool negative = false;
    bool openParenthesis = false;
    bool haveCurrency = false;

    // Leading white space, sign, parenthesis and currency symbol, in any order.
    // White space is not taken between a sign and the digits unless a currency
    // symbol stands there too.
    for (;;) {
        // Once a sign has been read, white space is skipped only if a currency symbol has been
        // read too. With en-US, "- 5" therefore fails, while "-$ 5" and "$ 5" pass.
        if (IsWhite(cur.Peek()) && (!haveSign || haveCurrency)) {
            cur.Advance();
        } else if (!haveSign && cur.Match("+")) {
            haveSign = true;
        } else if (!haveSign && cur.Match("-")) {
            haveSign = negative = true;
        } else if (!haveSign && cur.Match("(")) {
            // An opening parenthesis marks the value negative and must be closed in the trailing
            // loop: "(5)" gives -5.
            haveSign = negative = openParenthesis = true;
        } else if (!haveCurrency && cur.Match(format.currencySymbol)) {
            haveCurrency = true;
        } else {
            break;
        }
    }

    // Digits, one decimal separator, group separators in the integral part.
    // A group separator only groups digits in threes: one to three digits
    // before the first, exactly three after each; text with a separator
    // anywhere else is not a number. A separator not followed by a digit is
    // left to the trailing text (a space-like one before a currency symbol).
    std::string number = negative ? "-" : "";
    bool haveDigits = false;
    bool haveDecimal = false;
    bool haveGroups = false;
    // groupDigits counts the digits since the last group separator or since the start;
    // groupsComplete asks for exactly three once any separator has been read.
    int groupDigits = 0;
    const auto groupsComplete = [&] { return !haveGroups || groupDigits == 3; };
    for (;;) {
        if (IsDigit(cur.Peek())) {
            number += cur.Peek();
            cur.Advance();
            haveDigits = true;
            ++groupDigits;
        } else if (!haveDecimal && cur.Match(format.decimalSeparator)) {
            // With en-US, "1,234.5" passes: 1 digit, a separator, 3 digits, then '.' with
            // groupsComplete true. "1,23.5" fails here with only 2 digits in the last group.
            if (!groupsComplete())
                return std::nullopt;
            haveDecimal = true;
            number += '.';
        } else if (const std::size_t separator = cur.Position();
                   haveDigits && !haveDecimal && cur.MatchSeparator(format.groupSeparator)) {
            // A separator with no digit after it is given back. For "sv", the space in "12 kr" is
            // rewound and later skipped as trailing white space before "kr".
            if (!IsDigit(cur.Peek())) {
                cur.Rewind(separator);
                break;
            }
            // groupDigits > 3 rejects any group of four or more before a separator, as in
            // "1234,567"; !groupsComplete rejects a later group shorter than three.
            if (groupDigits > 3 || !groupsComplete())
                return std::nullopt;
            haveGroups = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // The last group is checked here only when there is no decimal separator, since the decimal
    // point already checked it: with en-US "1,234" passes and "1,23" fails.
    if (!haveDigits || (!haveDecimal && !groupsComplete()))
        return std::nullopt;

    // An exponent needs at least one digit; otherwise the 'e' is left over.
    if (cur.Peek() == 'e' || cur.Peek() == 'E') {
        const std::size_t start = cur.Position();
        cur.Advance();
        std::string exponent = "e";
        if (cur.Match("+"))
            exponent += '+';
        else if (cur.Match("-"))
            exponent += '-';
        // With no digit after the 'e' or its sign, the cursor goes back to the 'e' and leaves it
        // to the trailing loop and the end check.
        if (IsDigit(cur.Peek())) {
            while (IsDigit(cur.Peek())) {
                exponent += cur.Peek();
                cur.Advance();
            }
            number += exponent;
        } else {
            cur.Rewind(start);
        }
    }

    // Trailing white space, sign, closing parenthesis and currency symbol.
    for (;;) {
        if (IsWhite(cur.Peek())) {
            cur.Advance();
        } else if (!haveSign && cur.Match("+")) {
            haveSign = true;
        } else if (!haveSign && cur.Match("-")) {
            haveSign = true;
            // A trailing minus, as in "5-", makes the value negative by putting '-' in front of
            // the built string.
            number.insert(number.begin(), '-');
        } else if (openParenthesis && cur.Match(")")) {
            openParenthesis = false;
        } else if (!haveCurrency && cur.Match(format.currencySymbol)) {
            haveCurrency = true;
        } else {
            break;
        }
    }
    // Any unread character or an unclosed parenthesis rejects the whole text.
    if (!cur.AtEnd() || openParenthesis)
        return std::nullopt;

    double value = 0.0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // from_chars can still fail on a value outside double's range, such as "1e999", which is
    // rejected rather than becoming infinity.
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

int ParseInteger(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // White space is trimmed at both ends; a single '+' or '-' may come before the digits.
    while (begin < end && IsWhite(text[begin]))
        ++begin;
    while (end > begin && IsWhite(text[end - 1]))
        --end;
    std::string_view digits = text.substr(begin, end - begin);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Integer from_chars accepts no '+', so the sign is stripped and only '-' is put back.
    // Requiring a digit first also rejects a second sign, as in "+-5".
    if (digits.empty() || !IsDigit(digits.front()))
        throw std::invalid_argument("not an integer: '" + std::string(text) + "'");
    std::string signedDigits(negative ? "-" : "");
    signedDigits.append(digits);
    int value = 0;
    const char* last = signedDigits.data() + signedDigits.size();
    const auto [ptr, ec] = std::from_chars(signedDigits.data(), last, value);
    // A value beyond int's range throws out_of_range instead of being clamped; any other failure
    // or leftover text, as in "12a", throws invalid_argument.
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("integer out of range: '" + std::string(text) + "'");
    if (ec != std::errc() || ptr != last)
        throw std::invalid_argument("not an integer: '" + std::string(text) + "'");
    return value;
}

std::string FormatGeneral(double value, int digits, const NumberFormat& format)
{
    std::array<char, 64> buffer{};
    // General form with `digits` significant digits: 1234.5 with 3 gives "1.23e+03" before
    // localising.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, digits);
    return Localise(std::string_view(buffer.data(), result.ptr - buffer.data()), format);
}

std::string FormatExponent4(double value, const NumberFormat& format)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 4);
    std::string text(buffer.data(), result.ptr - buffer.data());
    // to_chars writes at least two exponent digits; the display shows three.
    const std::size_t e = text.find('e');
    // With two exponent digits, "1.2345e+05" gets one zero after the sign and becomes
    // "1.2345e+005".
    if (e != std::string::npos && e + 2 < text.size()) {
        const std::size_t exponentDigits = text.size() - (e + 2);
        if (exponentDigits < 3)
            text.insert(e + 2, 3 - exponentDigits, '0');
    }
    // Localise swaps only the decimal point, so with "de" the result reads "1,2345e+005".
    return Localise(text, format);
}

} // namespace vn

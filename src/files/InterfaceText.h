#pragma once

#include <string>
#include <string_view>

// The number forms of the simulator input file. They always follow the
// "en-US" conventions ('.' decimal point, '-' for negatives, no digit
// grouping), whatever the locale of the process, and round correctly from the
// exact binary value (a value exactly halfway goes to the even digit). A
// value whose written digits are all zero carries no minus sign; a value that
// is not a number is written "NaN", infinities "Infinity" and "-Infinity".
namespace vn::simtext {
// Plain decimal integer.
void AppendInteger(std::string& out, long long value);
// Fixed point with exactly `decimals` decimals: 3.5 with 4 gives "3.5000".
void AppendFixed(std::string& out, double value, int decimals);
// One digit, '.', `decimals` decimals, 'e', the exponent's sign and at least
// three exponent digits: 360000 with 2 gives "3.60e+005".
void AppendExponent(std::string& out, double value, int decimals);
// General form with up to 15 significant digits and no trailing zeros; the
// scientific form (capital 'E', sign, at least two exponent digits: "1E-05")
// when the decimal exponent is below -4 or at least 15.
void AppendGeneral(std::string& out, double value);
} // namespace vn::simtext

// Builds the text of the simulator input file in memory, line by line, with
// CR LF line ends.
class InterfaceTextWriter {
  public:
    InterfaceTextWriter& Text(std::string_view text)
    {
        m_text.append(text);
        return *this;
    }
    InterfaceTextWriter& Int(long long value)
    {
        vn::simtext::AppendInteger(m_text, value);
        return *this;
    }
    // {0:F4}, {0:F6}, {0:F10}
    InterfaceTextWriter& Fixed(double value, int decimals)
    {
        vn::simtext::AppendFixed(m_text, value, decimals);
        return *this;
    }
    // {0:e5}, {0:e2}
    InterfaceTextWriter& Exponent(double value, int decimals)
    {
        vn::simtext::AppendExponent(m_text, value, decimals);
        return *this;
    }
    // {0:G}
    InterfaceTextWriter& General(double value)
    {
        vn::simtext::AppendGeneral(m_text, value);
        return *this;
    }
    InterfaceTextWriter& Space()
    {
        m_text.push_back(' ');
        return *this;
    }
    InterfaceTextWriter& EndLine()
    {
        m_text.append("\r\n");
        return *this;
    }
    // A whole line: the text and the line end.
    InterfaceTextWriter& Line(std::string_view text) { return Text(text).EndLine(); }

    const std::string& Contents() const { return m_text; }
    void Reserve(std::size_t size) { m_text.reserve(size); }

  private:
    std::string m_text;
};

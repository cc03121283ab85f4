#pragma once

#include "base/FileNumbers.h"

#include <cstddef>
#include <string>
#include <string_view>

// Builds the text of one of the module's files (the simulator input file, the
// settings file) in memory, field by field in the file number forms, with
// CR LF line ends.
class TextFileWriter {
  public:
    // Room for the text, so that a large model is not copied again and again
    // as its text grows.
    void Reserve(std::size_t size) { m_text.reserve(size); }

    TextFileWriter& Text(std::string_view text)
    {
        m_text += text;
        return *this;
    }
    // An integer, or a flag as 1 or 0.
    TextFileWriter& Int(long long value)
    {
        vn::AppendInteger(m_text, value);
        return *this;
    }
    TextFileWriter& Flag(bool value)
    {
        m_text += value ? '1' : '0';
        return *this;
    }
    // {0:F<decimals>}
    TextFileWriter& Fixed(double value, int decimals)
    {
        vn::AppendFixed(m_text, value, decimals);
        return *this;
    }
    // {0:e<decimals>}
    TextFileWriter& Scientific(double value, int decimals)
    {
        vn::AppendScientific(m_text, value, decimals);
        return *this;
    }
    // {0:G}
    TextFileWriter& General(double value)
    {
        vn::AppendGeneral(m_text, value);
        return *this;
    }
    TextFileWriter& Space()
    {
        m_text += ' ';
        return *this;
    }
    TextFileWriter& EndLine()
    {
        m_text += "\r\n";
        return *this;
    }

    // Whole lines: a text, or one to three values.
    TextFileWriter& Line(std::string_view text) { return Text(text).EndLine(); }
    TextFileWriter& IntLine(long long value) { return Int(value).EndLine(); }
    TextFileWriter& FlagLine(bool value) { return Flag(value).EndLine(); }
    TextFileWriter& FixedLine(double value, int decimals)
    {
        return Fixed(value, decimals).EndLine();
    }
    // "{0:F6} {1:F6}" and "{0:F6} {1:F6} {2:F6}".
    TextFileWriter& FixedLine(double a, double b, int decimals)
    {
        return Fixed(a, decimals).Space().Fixed(b, decimals).EndLine();
    }
    TextFileWriter& FixedLine(double a, double b, double c, int decimals)
    {
        return Fixed(a, decimals).Space().Fixed(b, decimals).Space().Fixed(c, decimals).EndLine();
    }

    const std::string& Contents() const { return m_text; }
    std::string Take() { return std::move(m_text); }

  private:
    std::string m_text;
};

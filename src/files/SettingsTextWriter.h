#pragma once

#include "files/FileNumbers.h"

#include <cstddef>
#include <string>
#include <string_view>

// Builds the text of a settings file line by line: fields in the file's
// number forms, CR LF line ends.
class SettingsTextWriter {
  public:
    // `expectedSize`: room reserved for the text, so that a large model is not
    // copied again and again as its text grows.
    explicit SettingsTextWriter(std::size_t expectedSize) { m_text.reserve(expectedSize); }

    // "{0}" of an integer or a flag (1 or 0).
    SettingsTextWriter& Int(long long value)
    {
        vn::AppendInteger(m_text, value);
        return *this;
    }
    SettingsTextWriter& Flag(bool value)
    {
        m_text += value ? '1' : '0';
        return *this;
    }
    // "{0:F<decimals>}".
    SettingsTextWriter& Fixed(double value, int decimals)
    {
        vn::AppendFixed(m_text, value, decimals);
        return *this;
    }
    // "{0:e<decimals>}".
    SettingsTextWriter& Scientific(double value, int decimals)
    {
        vn::AppendScientific(m_text, value, decimals);
        return *this;
    }
    SettingsTextWriter& Text(std::string_view text)
    {
        m_text += text;
        return *this;
    }
    SettingsTextWriter& Blank()
    {
        m_text += ' ';
        return *this;
    }
    void EndLine() { m_text += "\r\n"; }

    // Whole lines of one value.
    void IntLine(long long value)
    {
        Int(value);
        EndLine();
    }
    void FlagLine(bool value)
    {
        Flag(value);
        EndLine();
    }
    void FixedLine(double value, int decimals)
    {
        Fixed(value, decimals);
        EndLine();
    }
    // "{0:F6} {1:F6}" and "{0:F6} {1:F6} {2:F6}".
    void FixedLine(double a, double b, int decimals)
    {
        Fixed(a, decimals).Blank().Fixed(b, decimals);
        EndLine();
    }
    void FixedLine(double a, double b, double c, int decimals)
    {
        Fixed(a, decimals).Blank().Fixed(b, decimals).Blank().Fixed(c, decimals);
        EndLine();
    }

    std::string Take() { return std::move(m_text); }

  private:
    std::string m_text;
};

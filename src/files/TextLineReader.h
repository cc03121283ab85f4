#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Line-by-line reading of a text file held in memory. Lines end in LF or
// CR LF; the line end is not part of the line. A final line end does not start
// another (empty) line.
class TextLineReader {
  public:
    explicit TextLineReader(std::string_view text) : m_text(text) {}

    // The next line, or nothing at the end of the text.
    std::optional<std::string_view> ReadLine();
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // How many lines have been read: the number of the last one.
    int LinesRead() const { return m_linesRead; }

  private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_linesRead = 0;
};

namespace vn {
// Splits a line into fields at every single blank: two blanks in a row give an
// empty field and a trailing blank an empty last field. An empty line gives no
// fields.
std::vector<std::string_view> bfScan(std::string_view line);
// The same, into a caller's vector (cleared first), to avoid allocations.
void bfScan(std::string_view line, std::vector<std::string_view>& fields);

// The next line that is neither empty nor a comment (first character '#'), or
// nothing at the end of the text.
std::optional<std::string_view> GetValidLine(TextLineReader& reader);
} // namespace vn

/*
 * Cuts lines from an in-memory text by moving a position past each LF, and cuts lines into fields
 * at blanks; GetValidLine calls ReadLine until it gets a line that is neither empty nor starts
 * with '#'.
 */
#include "files/TextLineReader.h"

std::optional<std::string_view> TextLineReader::ReadLine()
{
    if (m_pos >= m_text.size())
        return std::nullopt;
    const std::size_t end = m_text.find('\n', m_pos);
    std::string_view line =
        end == std::string_view::npos ? m_text.substr(m_pos) : m_text.substr(m_pos, end - m_pos);
    // With no LF left the position jumps to the end, so text ending in LF yields no extra empty
    // line.
    m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++m_linesRead;
    return line;
}

namespace vn {
void bfScan(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    if (line.empty())
        return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        if (blank == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return;
        }
        // For "a  b" this gives "a", then "" between the two blanks, then "b".
        fields.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}

std::vector<std::string_view> bfScan(std::string_view line)
{
    std::vector<std::string_view> fields;
    bfScan(line, fields);
    return fields;
}

std::optional<std::string_view> GetValidLine(TextLineReader& reader)
{
    while (auto line = reader.ReadLine()) {
        if (!line->empty() && line->front() != '#')
            return line;
    }
    return std::nullopt;
}
} // namespace vn

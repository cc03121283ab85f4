/*
 * Produces damaged copies of a text file for robustness tests. The text is split into lines that
 * keep their own line ends, one to three random edits are applied to that list, and the pieces are
 * joined back. Every choice is drawn from the caller's generator in a fixed order, so a given
 * generator state reproduces the same mutated text.
 */
#include "FileMutation.h"

#include <utility>

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // Keeps each '\n' with its line, and keeps a last line that has no end as it is, because
        // substr clamps the one-past length there. No piece is ever empty,
        // JoinLines(SplitLines(t)) gives t back, and empty text yields no lines.
        lines.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

namespace {
// Values that sit at or beyond the limits a file may name.
const char* const kTokens[] = {
    "",      " ",    "-1",   "0",     "1",          "2",           "3",           "7",
    "11",    "28",   "29",   "31",    "32",         "99",          "100",         "101",
    "1000",  "1001", "1010", "1011",  "2147483647", "-2147483648", "99999999999", "abc",
    "1e308", "nan",  "1 2",  "1 2 3", "0 1 2 3 ",   "V4.0",        "V2.6b",       "#"};

} // namespace

std::string Mutate(const std::string& seed, std::mt19937& random)
{
    std::vector<std::string> lines = SplitLines(seed);
    auto pick = [&random](std::size_t n) {
        // Every call passes n of at least 1: a line list that is not empty, a non-empty line, or a
        // fixed count. For n = 0 the bound n - 1 would wrap.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const int steps = 1 + static_cast<int>(pick(3));
    for (int step = 0; step < steps && !lines.empty(); ++step) {
        // This draw comes before the choice of edit, even for edits that ignore it, so the order
        // of draws for a seed stays fixed.
        const std::size_t at = pick(lines.size());
        switch (pick(7)) {
        case 0: // a line replaced by a value at a limit
            // The replacement always ends in CR LF, whatever end the old line had, so a last line
            // without an end gains one.
            lines[at] = std::string(kTokens[pick(std::size(kTokens))]) + "\r\n";
            break;
        case 1: // a line lost
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 2: // a line twice
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
            break;
        case 3: { // the file cut off
            std::string text = JoinLines(lines);
            // The new length runs from 0 to the full size. At 0 the list is emptied and the loop
            // ends early; a cut inside a line leaves that line without its end.
            text.resize(pick(text.size() + 1));
            lines = SplitLines(text);
            break;
        }
        case 4: { // one byte changed
            std::string& line = lines[at];
            // Indexing needs a non-empty line, and every piece from SplitLines and every token
            // line qualifies. The new byte may be '\n', which a later cut splits on.
            line[pick(line.size())] = static_cast<char>(pick(256));
            break;
        }
        case 5: // two lines swapped
            std::swap(lines[at], lines[pick(lines.size())]);
            break;
        default: { // a number grown or negated
            std::string& line = lines[at];
            line.insert(0, pick(2) == 0 ? "-" : "9");
            break;
        }
        }
    }
    return JoinLines(lines);
}

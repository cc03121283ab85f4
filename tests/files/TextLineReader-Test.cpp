/*
 * Tests how TextLineReader splits text into lines, how vn::bfScan splits a line into fields and
 * how vn::GetValidLine skips lines. Two helpers collect every line or field as strings, so each
 * case is a single comparison.
 */
#include "files/TextLineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> AllLines(std::string_view text)
{
    TextLineReader reader(text);
    std::vector<std::string> lines;
    // The loop ends on an empty optional, while an empty line is still a value.
    while (auto line = reader.ReadLine())
        lines.emplace_back(*line);
    return lines;
}

std::vector<std::string> Fields(std::string_view line)
{
    std::vector<std::string> fields;
    for (std::string_view f : vn::bfScan(line))
        fields.emplace_back(f);
    return fields;
}
} // namespace

TEST(TextLineReader, LineEnds)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(AllLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(AllLines("a\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(AllLines("a\r\nb"), (Lines{"a", "b"})); // no final line end
    // A lone LF and a CR LF each end one line, so blank lines of both kinds stay as empty strings.
    EXPECT_EQ(AllLines("a\n\r\n\nb"), (Lines{"a", "", "", "b"}));
    EXPECT_EQ(AllLines("x\r\r\n"), (Lines{"x\r"})); // only the CR of the line end goes
    EXPECT_EQ(AllLines(""), Lines{});
    EXPECT_EQ(AllLines("\n"), (Lines{""}));
}

TEST(TextLineReader, FieldsAtEverySingleBlank)
{
    using F = std::vector<std::string>;
    // Each single blank splits, so a trailing blank adds a final empty field and two blanks leave
    // an empty one between; a tab does not split.
    EXPECT_EQ(Fields("1 0 1 "), (F{"1", "0", "1", ""}));
    EXPECT_EQ(Fields("a  b"), (F{"a", "", "b"}));
    EXPECT_EQ(Fields(" a"), (F{"", "a"}));
    EXPECT_EQ(Fields("single"), (F{"single"}));
    EXPECT_EQ(Fields(" "), (F{"", ""}));
    EXPECT_EQ(Fields(""), F{});
    EXPECT_EQ(Fields("tab\tinside"), (F{"tab\tinside"}));
}

TEST(TextLineReader, ValidLinesSkipEmptyLinesAndComments)
{
    // Lines starting with # and empty lines are skipped, but leading blanks on a kept line stay.
    TextLineReader reader("# heading\r\n\r\nfirst\r\n#note\r\n second\r\n\r\n");
    EXPECT_EQ(vn::GetValidLine(reader), "first");
    EXPECT_EQ(vn::GetValidLine(reader), " second");
    EXPECT_EQ(vn::GetValidLine(reader), std::nullopt);
}

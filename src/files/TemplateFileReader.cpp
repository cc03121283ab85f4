/*
 * Reads a template one data line at a time. Each read names the TemplateEnd kind that a
 * TemplateReadEnd carries if no line is left, so the caller decides how an early end is treated.
 * Fields and Values split that line into the shared m_fields buffer, and Int and Double check it
 * has a first field before converting it.
 */
#include "files/TemplateFileReader.h"

#include <algorithm>

std::string_view TemplateFileReader::Line(TemplateEnd atEnd)
{
    const std::optional<std::string_view> line = vn::GetValidLine(m_lines);
    if (!line)
        Fail(atEnd, "the file ends");
    return *line;
}

const std::vector<std::string_view>& TemplateFileReader::Fields(TemplateEnd atEnd)
{
    // Splitting into m_fields again replaces the previous line's fields, so references from an
    // earlier read see the new line.
    vn::bfScan(Line(atEnd), m_fields);
    return m_fields;
}

const std::vector<std::string_view>& TemplateFileReader::Values(TemplateEnd atEnd)
{
    Fields(atEnd);
    // Works in place on m_fields: "3  1  2" splits to "3", "", "1", "", "2" and keeps "3", "1",
    // "2".
    std::erase_if(m_fields, [](std::string_view field) { return field.empty(); });
    return m_fields;
}

int TemplateFileReader::Int(TemplateEnd atEnd)
{
    const auto& fields = Fields(atEnd);
    RequireFields(fields, 1);
    return IntField(fields[0]);
}

double TemplateFileReader::Double(TemplateEnd atEnd)
{
    const auto& fields = Fields(atEnd);
    RequireFields(fields, 1);
    return DoubleField(fields[0]);
}

void TemplateFileReader::RequireFields(const std::vector<std::string_view>& fields,
                                       std::size_t count) const
{
    if (fields.size() < count)
        Fail(TemplateEnd::Error, "too few fields");
}

void TemplateFileReader::Fail(TemplateEnd kind, const std::string& what) const
{
    throw TemplateReadEnd(kind, "line " + std::to_string(LineNumber()) + ": " + what);
}

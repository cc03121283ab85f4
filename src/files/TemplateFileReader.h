#pragma once

#include "files/FieldLineReader.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The first word of a template's first line, before its major version.
inline constexpr std::string_view kTemplateWord = "VORONEL_TEMPLATE_FILE";

// How a template read ends early. Each kind leaves the model in its own state
// (see CFileManager::ReadTemplateFile).
enum class TemplateEnd {
    // The file ends before anything of the model was changed, or where only
    // an optional tail (refinement flags, boundaries) was missing: what was
    // read stays, nothing else changes.
    Quiet,
    // The file ends where a section would start: what was read stays and the
    // outline's turn sense is set.
    Section,
    // The file ends in the middle of a list, or is no template at all: the
    // model goes back to the initial reservoir.
    Truncated,
    // A value cannot be read (a non-integer where an integer stands, too few
    // fields, a count or index outside the model's tables): the read error
    // is shown.
    Error,
};

class TemplateReadEnd : public std::runtime_error {
  public:
    TemplateReadEnd(TemplateEnd kind, const std::string& what)
        : std::runtime_error(what), m_kind(kind)
    {
    }
    TemplateEnd Kind() const { return m_kind; }

  private:
    TemplateEnd m_kind;
};

// The reading position in a template: every line comes through GetValidLine,
// so comment and empty lines may stand anywhere. Each read names how the read
// ends when the file has no further line.
class TemplateFileReader final : public FieldLineReader {
  public:
    explicit TemplateFileReader(std::string_view text) : FieldLineReader(text) {}

    // The next data line; at the end of the file the read ends as `atEnd`.
    std::string_view Line(TemplateEnd atEnd);
    // The fields of the next data line split at single blanks (valid until
    // the next read).
    const std::vector<std::string_view>& Fields(TemplateEnd atEnd);
    // The same without the empty fields that double blanks make.
    const std::vector<std::string_view>& Values(TemplateEnd atEnd);
    // A line holding one integer.
    int Int(TemplateEnd atEnd);
    // A line whose first field is a number.
    double Double(TemplateEnd atEnd);

    // At least `count` fields, else a read error.
    void RequireFields(const std::vector<std::string_view>& fields, std::size_t count) const;
    [[noreturn]] void Fail(TemplateEnd kind, const std::string& what) const;

  private:
    [[noreturn]] void ValueError(const std::string& what) const override
    {
        Fail(TemplateEnd::Error, what);
    }
};

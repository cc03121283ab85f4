#pragma once

#include "files/TextLineReader.h"

#include <string>
#include <string_view>
#include <vector>

// What the settings and template readers share: the text read line by line,
// the fields of the line read last, and the reading of integer and number
// fields. A value that cannot be read ends the read the way the derived
// reader ends it (ValueError).
class FieldLineReader {
  public:
    explicit FieldLineReader(std::string_view text) : m_lines(text) {}
    virtual ~FieldLineReader() = default;
    FieldLineReader(const FieldLineReader&) = delete;
    FieldLineReader& operator=(const FieldLineReader&) = delete;

    // An integer field; a value error for any other text.
    int IntField(std::string_view field) const;
    // A number field; 0 for text that is no finite number.
    static double DoubleField(std::string_view field);
    // A value error unless the condition holds.
    void Require(bool condition, const char* what) const;
    // The number of the file line read last (comment lines count).
    int LineNumber() const { return m_lines.LinesRead(); }

  protected:
    // Ends the read because a value of the file cannot be read; `what` says
    // why.
    [[noreturn]] virtual void ValueError(const std::string& what) const = 0;

    TextLineReader m_lines;
    std::vector<std::string_view> m_fields;
};

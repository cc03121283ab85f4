#pragma once

#include "files/FieldLineReader.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A settings file that cannot be read: the read stops and the error message is
// shown. what() tells the line and the reason (for diagnostics only).
class SettingsReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A settings file whose read ends without a message (a node count beyond the
// layout's limit, storage that cannot grow).
class SettingsReadStop : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The capacities a layout was written for.
struct SettingsLayoutLimits {
    int nodes = 0;
    int regions = 0;
    int controlPoints = 0; // per internal line
    int subLayers = 0;
};

// Layout number (iVoronelVersion) of a first line: 5 "V4.0", 4 "V3.6",
// 3 "V2.7", 2 "V2.6b", 1 anything else (the oldest layout, which starts with
// the node count).
int SettingsLayoutOf(std::string_view firstLine);
// Nodes, regions, control points per line and sub-layers of a layout.
SettingsLayoutLimits GetMaxDimensions_VoronelIniFile(int layout);
// The factor of every Y read from a file of the layout: layouts before "V3.6"
// stored Y growing to the south.
double GetSignConvention(int layout);

// The reading position in a settings file, with the reading rules of its
// lines: a line holding one integer reads as 0 at the end of the file and is
// an error when it holds any other text; a single number reads as 0 when it is
// missing or not a number; a line of several fields must exist.
class SettingsFileReader final : public FieldLineReader {
  public:
    explicit SettingsFileReader(std::string_view text) : FieldLineReader(text) {}

    void SetLayout(int layout);
    int Layout() const { return m_layout; }
    const SettingsLayoutLimits& Limits() const { return m_limits; }
    double YFactor() const { return m_yFactor; }

    // The next line as it stands, or nothing at the end of the file.
    std::optional<std::string_view> Line();
    // A line holding one integer; 0 at the end of the file.
    int Int();
    // A line holding one integer that must be there.
    int RequiredInt();
    bool Flag() { return Int() != 0; }
    // A line holding one number; 0 when missing or not a number.
    double Double();
    // The fields of the next line, which must exist (valid until the next
    // read).
    const std::vector<std::string_view>& Fields();

    // Stops the read with the error message.
    [[noreturn]] void Fail(const std::string& what) const;

  private:
    [[noreturn]] void ValueError(const std::string& what) const override { Fail(what); }

    int m_layout = 1;
    SettingsLayoutLimits m_limits = GetMaxDimensions_VoronelIniFile(1);
    double m_yFactor = -1.0;
};

/*
 * Turns a settings file's first line into a layout number, and from that number derives the
 * capacities and the Y factor that SetLayout stores in the reader. The line readers all start from
 * Line. A missing line reads as 0 for Int and Double, but for RequiredInt and Fields it throws a
 * SettingsReadError that carries the current line number.
 */
#include "files/SettingsFileReader.h"

#include "model/records/Capacities.h"

int SettingsLayoutOf(std::string_view firstLine)
{
    if (firstLine == "V4.0")
        return 5;
    if (firstLine == "V3.6")
        return 4;
    if (firstLine == "V2.7")
        return 3;
    if (firstLine == "V2.6b")
        return 2;
    // Any text not matched above, an empty first line included, gives layout 1.
    return 1;
}

SettingsLayoutLimits GetMaxDimensions_VoronelIniFile(int layout)
{
    // Only layout 1 has the small fixed limits; every later layout uses the program's current
    // maxima.
    if (layout <= 1)
        return SettingsLayoutLimits{28, 6, 3, 15};
    return SettingsLayoutLimits{vn::kMaxNodes, vn::kMaxRegions, vn::kMaxControlPoints,
                                vn::kMaxSubLayers};
}

double GetSignConvention(int layout)
{
    // Layouts 4 and 5 keep Y as stored, and layouts 1 to 3 get -1, so a stored Y of 250 reads as
    // -250 there.
    return layout >= 4 ? 1.0 : -1.0;
}

void SettingsFileReader::SetLayout(int layout)
{
    m_layout = layout;
    m_limits = GetMaxDimensions_VoronelIniFile(layout);
    m_yFactor = GetSignConvention(layout);
}

std::optional<std::string_view> SettingsFileReader::Line()
{
    return m_lines.ReadLine();
}

int SettingsFileReader::Int()
{
    const auto line = Line();
    return line ? IntField(*line) : 0;
}

int SettingsFileReader::RequiredInt()
{
    const auto line = Line();
    if (!line)
        Fail("the file ends where an integer line stands");
    return IntField(*line);
}

double SettingsFileReader::Double()
{
    const auto line = Line();
    return line ? DoubleField(*line) : 0.0;
}

const std::vector<std::string_view>& SettingsFileReader::Fields()
{
    const auto line = Line();
    if (!line)
        Fail("the file ends where a line of several fields stands");
    vn::bfScan(*line, m_fields);
    return m_fields;
}

void SettingsFileReader::Fail(const std::string& what) const
{
    throw SettingsReadError("line " + std::to_string(LineNumber()) + ": " + what);
}

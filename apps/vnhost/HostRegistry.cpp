/*
 * Keeps a small INI file that stands in for the registry. RegistryFile picks its path from the
 * environment. SetRegistryValue reads every line, finds or adds the section and the name=value
 * line, and writes the whole file back. RecordRunTimeFolder builds the key path from the four
 * header constants and stores one value with it. The helpers compare lines only after trimming
 * blanks, so indented lines and lines ending in CR still match.
 */
#include "HostRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace vnhost {
namespace {
// Trims spaces, tabs, CR and LF from both ends, and an all-blank or empty text gives an empty
// view. Example: "  [a] \r" has begin 2 and last non-blank 4, so the length is 4 + 1 - 2 = 3 and
// the result is "[a]".
std::string_view Stripped(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto begin = text.find_first_not_of(kBlanks);
    return begin == std::string_view::npos
               ? std::string_view()
               : text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin);
}

// A header only counts with at least "[]" after trimming, so a lone "[" is not one.
// SetRegistryValue uses this to find where a section ends.
bool StartsAKey(std::string_view line)
{
    const std::string_view text = Stripped(line);
    return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

// The name of a "name = value" line, or nothing for another line.
std::string_view NameOf(std::string_view line)
{
    // Only the first '=' splits, so a value may itself hold '='. The name is trimmed, so "name =
    // v" and "name=v" give the same name.
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : Stripped(line.substr(0, equals));
}
} // namespace

std::string RegistryFile()
{
    // An empty variable counts as unset.
    if (const char* file = std::getenv("VNNUMDATAPREP_REGISTRY"); file != nullptr && *file != '\0')
        return file;
    std::filesystem::path config;
    // A relative XDG_CONFIG_HOME is ignored. Without HOME the folder falls back to /tmp/.config.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        config = xdg;
    } else {
        const char* home = std::getenv("HOME");
        config = std::filesystem::path(home != nullptr ? home : "/tmp") / ".config";
    }
    return (config / "VNNumDataPrep" / "registry.ini").string();
}

bool SetRegistryValue(const std::string& key, const std::string& name, const std::string& value)
{
    const std::filesystem::path file = RegistryFile();
    std::vector<std::string> lines;
    {
        // A missing file reads as no lines, so the first call creates the file. getline drops each
        // '\n' but keeps a trailing '\r', which Stripped later ignores.
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }

    // The value replaces its line in the first section of the key, or goes
    // to the end of that section; a missing key is added at the end.
    const std::string section = "[" + key + "]";
    const std::string entry = name + "=" + value;
    const auto keyLine = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        // Only the first matching section is used, and any later duplicate is left as it is.
        return Stripped(line) == section;
    });
    if (keyLine == lines.end()) {
        lines.push_back(section);
        lines.push_back(entry);
    } else {
        // The section ends at the next header or at the end of the file. A matching line inside it
        // is replaced whole; otherwise the entry goes just before the next header.
        const auto keyEnd = std::find_if(std::next(keyLine), lines.end(), StartsAKey);
        const auto valueLine =
            std::find_if(std::next(keyLine), keyEnd,
                         [&](const std::string& line) { return NameOf(line) == name; });
        if (valueLine != keyEnd)
            *valueLine = entry;
        else
            lines.insert(keyEnd, entry);
    }

    std::error_code ec;
    // Failure here is not reported directly; it shows up when the open or the write below fails.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        out << line << '\n';
    out.close();
    // close flushes the stream, so a failed write of the buffered lines also makes the result
    // false.
    return !out.fail();
}

bool RecordRunTimeFolder(const std::string& folder)
{
    // Gives "Software/VNHost/VNHost/Conf", the section under which the value RunTimeFolder is
    // stored.
    const std::string key = std::string(kRegKeyLocation) + "/" + kRegIniFile + "/" + kRegConf;
    return SetRegistryValue(key, kRegName, folder);
}
} // namespace vnhost

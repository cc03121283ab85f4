/*
 * Reads registry values from an INI file by scanning it for a section named exactly like the key
 * path, then for a "name=value" line inside it. Nothing is cached, so every ReadRegistryValue call
 * reopens and rereads the file.
 */
#include "base/Registry.h"

#include "base/Paths.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace vn {
namespace {
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // A missing or unreadable file yields no lines, so lookups find nothing; the '\r' of CRLF line
    // ends is dropped.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsSection(const std::string& line, std::string* name)
{
    const std::string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']')
        return false;
    *name = trimmed.substr(1, trimmed.size() - 2);
    return true;
}
} // namespace

std::string RegistryFilePath()
{
    if (const char* path = std::getenv("VNNUMDATAPREP_REGISTRY"); path != nullptr && *path)
        return path;
    return (std::filesystem::path(ConfigHome()) / "VNNumDataPrep" / "registry.ini").string();
}

std::string RegistryKeyPath(const std::string& keyLocation, const std::string& iniFile,
                            const std::string& conf)
{
    std::string joined = keyLocation + "/" + iniFile + "/" + conf;
    std::string path;
    for (char c : joined) {
        if (c == '\\')
            c = '/';
        // Dropping '/' at the start and after another '/' collapses empty parts: "HKCU\Soft", ""
        // and "c" join to "HKCU\Soft//c" and give "HKCU/Soft/c".
        if (c == '/' && (path.empty() || path.back() == '/'))
            continue;
        path += c;
    }
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

std::optional<std::string> ReadRegistryValue(const std::string& keyPath, const std::string& name)
{
    std::string section;
    bool inKey = false;
    for (const std::string& line : ReadLines(RegistryFilePath())) {
        if (IsSection(line, &section)) {
            // Each header switches the match on or off, so a repeated section for the same key is
            // searched again, and lines before any header never match; the first matching name
            // wins.
            inKey = section == keyPath;
            continue;
        }
        const auto equals = line.find('=');
        if (inKey && equals != std::string::npos && Trim(line.substr(0, equals)) == name)
            return Trim(line.substr(equals + 1));
    }
    return std::nullopt;
}
} // namespace vn

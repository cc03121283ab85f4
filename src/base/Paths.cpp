/*
 * Locates the user's XDG data and config folders from the environment and rewrites path text to
 * '/' separators, so that a folder joins a file name through exactly one '/'.
 */
#include "base/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace vn {
namespace {
std::string XdgFolder(const char* variable, const char* homeRelative)
{
    // Only an absolute value counts; an empty or relative variable falls back to the home folder,
    // and without HOME to /tmp.
    if (const char* value = std::getenv(variable); value != nullptr && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home != nullptr ? home : "/tmp") / homeRelative).string();
}
} // namespace

std::string ApplicationDataFolder()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string ConfigHome()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string ToNativeSeparators(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

std::string WithTrailingSeparator(std::string folder)
{
    folder = ToNativeSeparators(std::move(folder));
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string VoronelSetPath(const std::string& pageFolder)
{
    return (pageFolder.empty() ? std::string() : WithTrailingSeparator(pageFolder)) + "voronel.set";
}
} // namespace vn

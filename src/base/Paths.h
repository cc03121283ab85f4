#pragma once

#include <string>

// Folders of the user's environment (XDG base directories).
namespace vn {
// $XDG_DATA_HOME, default ~/.local/share: the application-data folder.
std::string ApplicationDataFolder();
// $XDG_CONFIG_HOME, default ~/.config.
std::string ConfigHome();
// Turns Windows '\' separators into '/'.
std::string ToNativeSeparators(std::string path);
// The folder path with exactly one trailing '/', ready for a file name.
std::string WithTrailingSeparator(std::string folder);
// The settings file "voronel.set" of a page folder; an empty folder gives the
// bare file name.
std::string VoronelSetPath(const std::string& pageFolder);
} // namespace vn

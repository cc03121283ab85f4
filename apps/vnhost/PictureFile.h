#pragma once

#include <optional>
#include <string>
#include <utility>

// The picture files `vnhost screenshot` writes: the formats their extensions
// name, and the size a written picture came out at.
namespace vnhost {
// True for the extensions the module writes: .png (PNG), .jpg and .jpeg (JPEG),
// in any case.
bool PictureExtensionKnown(const std::string& path);
// Width and height of a PNG or JPEG file, from its header; nothing for a file
// that cannot be read or is neither.
std::optional<std::pair<int, int>> PictureSize(const std::string& path);
} // namespace vnhost

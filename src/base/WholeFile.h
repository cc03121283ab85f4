#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading and replacing whole files. Every file the module writes goes
// through ReplaceWholeFile, so that a reader never finds a partial file.
namespace vn {
// How the temporary file beside the target is named.
enum class TemporaryName {
    // "<target>.tmp". A file of that name left by an interrupted write is
    // written over; a folder or a link in its place makes the write fail.
    Fixed,
    // "<target>.tmp-<process>-<n>": a new file that no other write uses.
    Unique,
};

// Replaces the file `path` by `content`: the content goes to a temporary file
// in the same folder, is flushed to the disk, and only then is renamed over
// `path`; the folder is flushed too, so that the new name survives a crash.
// On any failure the temporary file is removed, `path` stays exactly as it
// was, and the result is false.
bool ReplaceWholeFile(const std::string& path, std::string_view content, TemporaryName name);

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
} // namespace vn

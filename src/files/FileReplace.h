#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vn {
// The temporary file beside `path` through which it is replaced.
std::string TemporaryFileFor(const std::string& path);

// Replaces the file `path` by `content` without ever leaving a partial file in
// its place: the content goes to the temporary file in the same folder, is
// flushed to disk, and only then is renamed over `path`. On any failure the
// temporary file is removed, `path` stays exactly as it was, and the result is
// false with the reason in *error.
bool ReplaceFileContents(const std::string& path, std::string_view content,
                         std::string* error = nullptr);

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadFileContents(const std::string& path);
} // namespace vn

#pragma once

#include <string>
#include <string_view>

namespace vn::simtext {
// Puts `bytes` in the place of the file `path` without ever leaving a partial
// file there: the bytes go to a new temporary file in the same folder, which
// is renamed over `path` only once every byte was written and the file was
// closed. On failure the temporary file is removed, `path` stays exactly as it
// was, and std::system_error is thrown.
void ReplaceWholeFile(const std::string& path, std::string_view bytes);

// The prefix of the temporary files ReplaceWholeFile makes beside `path`.
std::string TemporaryPrefixFor(const std::string& path);
} // namespace vn::simtext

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

// The outcome of a write: true when it succeeded; otherwise it holds the
// system's error number.
class WriteResult {
  public:
    explicit WriteResult(int error) : m_error(error) {}
    explicit operator bool() const { return m_error == 0; }
    // The system's description of the failure ("Is a directory").
    std::string Reason() const;

  private:
    int m_error;
};

// Replaces the file `path` by `content`: the content goes to a temporary file
// in the same folder, is flushed to the disk, and only then is renamed over
// `path`; the folder is flushed too, so that the new name survives a crash.
// On any failure the temporary file is removed, `path` stays exactly as it
// was, and the result holds the reason.
WriteResult ReplaceWholeFile(const std::string& path, std::string_view content, TemporaryName name);

// A message about a file that could not be written: `message`, then the
// file's path and the reason on a line of their own.
std::string WriteFailureText(const std::string& message, const std::string& path,
                             const std::string& reason);

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
} // namespace vn

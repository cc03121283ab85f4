#include "base/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vn {
namespace {
// Names tried for a unique temporary file before the write gives up.
constexpr int kUniqueNameAttempts = 100;

// Creates the temporary file beside `path` with the mode of a plain new file
// (0666 less the umask) and opens it for writing; -1 when it cannot be made.
int OpenTemporary(const std::string& path, TemporaryName name, std::string& temporary)
{
    if (name == TemporaryName::Fixed) {
        temporary = path + ".tmp";
        // Never through a link: the content is meant for this folder only.
        return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                      0666);
    }
    static std::atomic<unsigned> counter{0};
    const std::string prefix = path + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
        temporary = prefix + std::to_string(counter.fetch_add(1));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a folder that cannot be flushed is no
// failure of the write, whose new content is in place already.
void SyncFolder(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

std::string WriteResult::Reason() const
{
    return std::strerror(m_error);
}

WriteResult ReplaceWholeFile(const std::string& path, std::string_view content, TemporaryName name)
{
    std::string temporary;
    const int fd = OpenTemporary(path, name, temporary);
    if (fd < 0)
        return WriteResult(errno);
    bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return WriteResult(error != 0 ? error : EIO);
    }
    SyncFolder(path);
    return WriteResult(0);
}

std::string WriteFailureText(const std::string& message, const std::string& path,
                             const std::string& reason)
{
    return message + "\n" + path + ": " + reason;
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        content.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}
} // namespace vn

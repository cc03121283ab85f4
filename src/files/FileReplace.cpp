/*
 * Writes a file's new content to a temporary file beside it, flushes that file to disk, renames it
 * over the target and then syncs the folder, so the target holds either all of its old content or
 * all of the new. ReplaceFileContents takes the temporary name from TemporaryFileFor, writes
 * through WriteAll, and builds each message with Reason. SyncFolder makes the rename itself
 * durable. ReadFileContents reads a regular file whole and returns nothing on any failure.
 */
#include "files/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vn {
namespace {
std::string Reason(const char* step, const std::string& path)
{
    // This reads errno, so it must run right after the failing call, before anything else can
    // change errno.
    return std::string(step) + " '" + path + "': " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view content)
{
    const char* data = content.data();
    std::size_t left = content.size();
    // A single write may take fewer bytes than asked for, so the loop moves past what was taken
    // until nothing is left; an interrupted call is retried, and any other error returns false
    // with errno still set for Reason.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // For example, "a/b.set" gives "a", "b.set" gives "." and "/b.set" gives "/".
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a folder that cannot be synced is no
// failure of the write.
void SyncFolder(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

std::string TemporaryFileFor(const std::string& path)
{
    return path + ".tmp";
}

bool ReplaceFileContents(const std::string& path, std::string_view content, std::string* error)
{
    const std::string temporary = TemporaryFileFor(path);
    auto fail = [&](std::string reason) {
        if (error != nullptr)
            *error = std::move(reason);
        return false;
    };

    // O_TRUNC clears any temporary file left over from an earlier attempt; 0666 is still reduced
    // by the process umask.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(Reason("cannot create", temporary));
    bool written = WriteAll(fd, content);
    std::string reason = written ? std::string() : Reason("cannot write", temporary);
    // The data must reach the disk before the rename, or a crash could leave the new name pointing
    // at incomplete content.
    if (written && ::fsync(fd) != 0) {
        written = false;
        reason = Reason("cannot flush", temporary);
    }
    // The file is closed even after a failure, but a failed close only counts when nothing failed
    // before it, so the first reason is the one reported.
    if (::close(fd) != 0 && written) {
        written = false;
        reason = Reason("cannot close", temporary);
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        reason = Reason("cannot replace", path);
    }
    // The temporary file is removed on every failure after it was created; the result of unlink is
    // ignored.
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(std::move(reason));
    }
    SyncFolder(path);
    return true;
}

std::optional<std::string> ReadFileContents(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // fstat rejects anything that is not a regular file, such as a folder, before any read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    // st_size is only a capacity hint; the loop below reads until end of file whatever the size
    // turns out to be.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // An interrupted read is retried; any other error discards what was read and returns
        // nothing.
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

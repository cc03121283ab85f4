/*
 * Replaces a whole file by creating a fresh temporary beside it, writing every byte, closing it
 * and renaming it over the target; CreateTemporary picks the name and WriteAll loops over partial
 * writes. Each failure after creation removes the temporary and throws std::system_error carrying
 * the errno.
 */
#include "files/WholeFileReplace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace vn::simtext {
namespace {

[[noreturn]] void Fail(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// Creates a temporary file that did not exist before; the mode is that of a
// plain new file (0666 less the umask), as the simulator's input always had.
int CreateTemporary(const std::string& path, std::string& temporary)
{
    // Shared by every call, so concurrent calls in one process get different names; the pid keeps
    // processes apart, and O_EXCL rejects any name still taken.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryPrefixFor(path) + std::to_string(getpid()) + "-" +
                    std::to_string(counter.fetch_add(1));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        // Only a name clash (EEXIST) moves on to the next name; any other error stops at once.
        if (errno != EEXIST)
            Fail(errno, "cannot create " + temporary);
    }
    Fail(EEXIST, "no free temporary name beside " + path);
}

void WriteAll(int fd, std::string_view bytes, const std::string& temporary)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno, "cannot write " + temporary);
        }
        // write may take fewer bytes than asked, so the rest is sent on the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

std::string TemporaryPrefixFor(const std::string& path)
{
    return path + ".tmp-";
}

void ReplaceWholeFile(const std::string& path, std::string_view bytes)
{
    std::string temporary;
    const int fd = CreateTemporary(path, temporary);
    try {
        WriteAll(fd, bytes, temporary);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        // errno is saved first because unlink may overwrite it.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, "cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, "cannot replace " + path);
    }
}

} // namespace vn::simtext

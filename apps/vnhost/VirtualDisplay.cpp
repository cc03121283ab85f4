/*
 * Gives the process an X display for OpenGL. With DISPLAY already set, it only marks a display as
 * available. Otherwise it forks Xvfb, reads the display number that Xvfb writes to a pipe and sets
 * DISPLAY to it. The destructor stops that server and waits for it.
 */
#include "VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vnhost {

namespace {
// How long to wait for each character of Xvfb's display number, in milliseconds.
constexpr int kStartTimeoutMs = 10000;
} // namespace

VirtualDisplay::VirtualDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        m_available = true;
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = "cannot make a pipe for Xvfb";
        return;
    }
    m_server = fork();
    if (m_server == 0) {
        // The child keeps only the write end, which the server inherits and writes to.
        close(fds[0]);
        // The server writes the number of the display it chose to the pipe.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the parent's exit handlers in the child.
        _exit(127);
    }
    // The parent closes its write end, so a server that dies gives end of file instead of a wait
    // until the timeout.
    close(fds[1]);
    if (m_server < 0) {
        close(fds[0]);
        m_error = "cannot start Xvfb";
        return;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    // Reads one character at a time up to a newline. The timeout applies to each wait, so a silent
    // server ends the loop after 10 s. Example: "99\n" gives number "99" and DISPLAY ":99".
    while (poll(&wait, 1, kStartTimeoutMs) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        m_error = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    m_available = true;
}

VirtualDisplay::~VirtualDisplay()
{
    // There is nothing to stop when DISPLAY was set before or fork failed.
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    int status = 0;
    // Waiting reaps the server, so it does not linger as a zombie.
    waitpid(m_server, &status, 0);
    unsetenv("DISPLAY");
}

} // namespace vnhost

#pragma once

#include <sys/types.h>

#include <string>

namespace vnhost {

// An X server of its own for OpenGL without a screen: when DISPLAY is not
// set, starts Xvfb (Mesa renders in software there) on a free display, sets
// DISPLAY for this process and stops the server again on destruction. With
// DISPLAY already set it does nothing.
class VirtualDisplay {
  public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // True when a display is available (set before or started here).
    bool Available() const { return m_available; }
    // Why no display could be started; empty when one is available.
    const std::string& Error() const { return m_error; }

  private:
    pid_t m_server = -1;
    bool m_available = false;
    std::string m_error;
};

} // namespace vnhost

// OpenGL needs an X display: this program starts Xvfb for itself (when no
// display is set) before anything creates the Qt application, and stops it
// at exit.
#include "VirtualDisplay.h"

namespace {
const vnhost::VirtualDisplay display;
} // namespace

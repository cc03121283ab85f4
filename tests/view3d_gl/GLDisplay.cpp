// OpenGL needs an X display: this program starts Xvfb for itself (when no
// display is set) before anything creates the Qt application, and stops it
// at exit.
#include "VirtualDisplay.h"

#include <cstdlib>

namespace {
// The window's OpenGL control needs a platform with OpenGL widgets: the X
// one, on the display started here.
const vnhost::VirtualDisplay display;
const int platform = setenv("QT_QPA_PLATFORM", "xcb", 1);
} // namespace

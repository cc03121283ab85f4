#pragma once

#include <QCursor>

// The drawing panel's cursors: 32x32 images of the module's resources with
// their hot spots.
namespace vn::ui {

enum class PanelCursor { Pen, Zoom, Pan, Move };

QCursor PanelCursorShape(PanelCursor which);
// The cursor of a mouse mode (1 select, 2 draw, 3 zoom, 4 pan, 5 move);
// the system arrow for select and for a mode that does not exist.
QCursor ModeCursor(int iMouseMode);

} // namespace vn::ui

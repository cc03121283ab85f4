#include "ui/PanelCursors.h"
#include "ui/PanelModes.h"

#include <QPixmap>

namespace vn::ui {

QCursor PanelCursorShape(PanelCursor which)
{
    struct Image {
        const char* path;
        int hotX;
        int hotY;
    };
    // A pen drawn from top right to its tip at bottom left; a magnifier with
    // a four-way arrow in the lens, whose centre is the hot spot; a four-way
    // arrow; an arrow with a small four-way arrow.
    static const Image images[] = {
        {":/cursors/Pen.png", 2, 28},
        {":/cursors/zoom2.png", 11, 11},
        {":/cursors/Pan.png", 0, 0},
        {":/cursors/Move.png", 6, 2},
    };
    const Image& image = images[static_cast<int>(which)];
    return QCursor(QPixmap(QString::fromLatin1(image.path)), image.hotX, image.hotY);
}

QCursor ModeCursor(int iMouseMode)
{
    switch (iMouseMode) {
    case kModeDraw:
        return PanelCursorShape(PanelCursor::Pen);
    case kModeZoom:
        return PanelCursorShape(PanelCursor::Zoom);
    case kModePan:
        return PanelCursorShape(PanelCursor::Pan);
    case kModeMove:
        return PanelCursorShape(PanelCursor::Move);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

} // namespace vn::ui

// The map image's window and its place in the panel.
#include "view2d/core/CViewWindow.h"

#include <algorithm>
#include <cmath>

void CViewWindow::ZoomMapExtents()
{
    const MapBitmap* image = RTData->objMapBitmap.get();
    if (image == nullptr)
        return;
    rBMP_Portion = IRECT{image->height, 0, 0, image->width};
    // The zoom rectangle runs from the image's bottom-left corner to its
    // top-right one.
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
    BMPtoWP(0, image->height, left, bottom);
    BMPtoWP(image->width, 0, right, top);
    rCurrentZoomRectangle = DRECT{bottom, left, top, right};
    SetZoomWindow();
    SetMapPosition();
}

void CViewWindow::SetMapPosition()
{
    const MapBitmap* image = RTData->objMapBitmap.get();
    if (image == nullptr)
        return;
    MapNotInDrawingWindow = false;

    // The window's corners in image pixels, unrounded.
    double worldLeft = 0.0;
    double worldTop = 0.0;
    double worldRight = 0.0;
    double worldBottom = 0.0;
    DPtoWP(0, 0, worldLeft, worldTop);
    DPtoWP(ScreenWidth(), ScreenHeight(), worldRight, worldBottom);
    const double left = (worldLeft - BMP_WOriginX) / BMP_ScaleX;
    const double right = (worldRight - BMP_WOriginX) / BMP_ScaleX;
    const double top = (BMP_WOriginY - worldTop) / BMP_ScaleY;
    const double bottom = (BMP_WOriginY - worldBottom) / BMP_ScaleY;
    const double width = image->width;
    const double height = image->height;
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) ||
        !std::isfinite(bottom) || right <= 0.0 || left >= width || bottom <= 0.0 || top >= height) {
        MapNotInDrawingWindow = true;
        return;
    }

    // The visible part covers whole image pixels, and its panel rectangle is
    // where those pixels' edges fall: the map stays in register with the
    // model however far the view is zoomed in (the rectangle may reach past
    // the panel's edges).
    const int x0 = static_cast<int>(std::max(0.0, std::floor(left)));
    const int x1 = static_cast<int>(std::min(width, std::ceil(right)));
    const int y0 = static_cast<int>(std::max(0.0, std::floor(top)));
    const int y1 = static_cast<int>(std::min(height, std::ceil(bottom)));
    if (x1 <= x0 || y1 <= y0) {
        MapNotInDrawingWindow = true;
        return;
    }
    rBMP_Portion = IRECT{y1, x0, y0, x1};
    rScreenBMP_Position = IRECT{WPtoDPY(BMPtoWPY(y1)), WPtoDPX(BMPtoWPX(x0)), WPtoDPY(BMPtoWPY(y0)),
                                WPtoDPX(BMPtoWPX(x1))};
}

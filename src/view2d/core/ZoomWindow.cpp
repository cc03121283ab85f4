// Fitting the requested zoom rectangle to the panel, and the axis shift kept
// for the settings file.
#include "view2d/core/CViewWindow.h"
#include "view2d/core/PixelMath.h"

#include <cmath>
#include <utility>

namespace {
bool ScaleChangedNoticeably(double oldScale, double newScale)
{
    return std::fabs(1.0 - oldScale / newScale) > 0.01;
}
} // namespace

void CViewWindow::SetZoomWindow()
{
    const int width = ScreenWidth();
    const int height = ScreenHeight();
    // A panel without area (none yet, or collapsed) has nothing to fit to.
    if (width <= 0 || height <= 0)
        return;
    const double W = width;
    const double H = height;

    DRECT r = rCurrentZoomRectangle;
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.bottom > r.top)
        std::swap(r.bottom, r.top);
    const double w = r.right - r.left;
    const double h = r.top - r.bottom;
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    const double ratio = vn::IsUsableSpacing(YX_ratio) ? YX_ratio : 1.0;
    const double oldScaleX = CurrentScaleX;
    const double oldScaleY = CurrentScaleY;

    double scaleX = 0.0;
    double scaleY = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    const bool usableRectangle =
        std::isfinite(w) && std::isfinite(h) && std::isfinite(cx) && std::isfinite(cy);
    if (usableRectangle && (w > 0.0 || h > 0.0)) {
        if (H / W > (h / w) / ratio) {
            // The panel is relatively taller: the width decides.
            scaleX = w / W;
            scaleY = ratio * scaleX;
            originX = cx - w / 2.0;
            originY = cy + H * scaleY / 2.0;
        } else {
            scaleY = h / H;
            scaleX = scaleY / ratio;
            originY = cy + h / 2.0;
            originX = cx - W * scaleX / 2.0;
        }
    }
    if (!vn::IsUsableSpacing(scaleX) || !vn::IsUsableSpacing(scaleY) || !std::isfinite(originX) ||
        !std::isfinite(originY)) {
        // A rectangle without area (a single point) or beyond the number
        // range: keep the current scales and centre on the rectangle when it
        // has a usable centre, otherwise keep the window as it is.
        scaleX = vn::IsUsableSpacing(oldScaleX) ? oldScaleX : 1.0;
        scaleY = vn::IsUsableSpacing(oldScaleY) ? oldScaleY : ratio * scaleX;
        if (std::isfinite(cx) && std::isfinite(cy)) {
            originX = cx - W * scaleX / 2.0;
            originY = cy + H * scaleY / 2.0;
        } else {
            originX = WOriginX;
            originY = WOriginY;
        }
    }

    CurrentScaleX = scaleX;
    CurrentScaleY = scaleY;
    WOriginX = originX;
    WOriginY = originY;

    // The zoom rectangle becomes the whole visible window.
    rCurrentZoomRectangle.left = WOriginX;
    rCurrentZoomRectangle.right = WOriginX + W * CurrentScaleX;
    rCurrentZoomRectangle.top = WOriginY;
    rCurrentZoomRectangle.bottom = WOriginY - H * CurrentScaleY;

    if (ScaleChangedNoticeably(oldScaleX, CurrentScaleX) ||
        ScaleChangedNoticeably(oldScaleY, CurrentScaleY))
        NeedNewGridSpacing = true;
}

void CViewWindow::UpdateAxisShift()
{
    SetAxisShift(RTData->dXMin, RTData->dXDistance, RTData->dYMin, RTData->dYDistance,
                 ScreenWidth(), ScreenHeight());
}

void CViewWindow::UpdateMapAxisShift()
{
    const CReservoirData& rt = *RTData;
    SetAxisShift(rt.dMapMinX, rt.dMapMaxX - rt.dMapMinX, rt.dMapMinY, rt.dMapMaxY - rt.dMapMinY,
                 rt.lMapWidth, rt.lMapHeight);
}

void CViewWindow::SetAxisShift(double xMin, double xSpan, double yMin, double ySpan, double W,
                               double H)
{
    RTData->iXAxisShift = vn::ToPixel(-xMin / xSpan * W, iMin, iMax);
    const int rowsBelow = vn::ToPixel(-yMin / ySpan * H, iMin, iMax);
    RTData->iYAxisShift = vn::ToPixel(H - rowsBelow, iMin, iMax);
}

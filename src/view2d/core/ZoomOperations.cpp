// Zoom operations: each sets the zoom rectangle (and, where the settings file
// keeps them, the world extents); the next paint fits the window to it.
#include "view2d/core/CViewWindow.h"
#include "view2d/core/PixelMath.h"

#include <algorithm>
#include <cmath>

namespace {
// The node box is widened by 15% before it becomes the zoom rectangle.
constexpr double kExtentsMargin = 1.15;
constexpr double kDefaultWorldWidth = 4000.0;
constexpr double kMinimumZoomBox = 1.0;
// Each slider step away from rest multiplies the scale by 0.9. Value 52 gives 0.81 times the scale
// (zoom in), and value 48 gives about 1.23 times.
constexpr double kSliderStep = 0.9;
constexpr int kSliderRest = 50;

void SetRectangle(DRECT& r, double left, double right, double bottom, double top)
{
    r.left = left;
    r.right = right;
    r.bottom = bottom;
    r.top = top;
}

} // namespace

// Sets the zoom rectangle to the box of all nodes in use and the well's entry point, widened by
// kExtentsMargin about its centre. Example: x from 0 to 1000 gives half-width 575, so -75..1075.
// The stored extents keep the unwidened box.
void CViewWindow::ZoomExtents()
{
    const VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    // An imported map that awaits its georeference is shown whole.
    if (RTData->MapAwaitsGeoreference()) {
        ZoomMapExtents();
        return;
    }
    const int nodes = VNData->NodesInUse();
    if (nodes == 0) {
        // With no nodes, the map's bounds are used if a map is used and shown, otherwise the
        // default window.
        if (RTData->bUsingMap && RTData->bShowMap)
            SetRectangle(rCurrentZoomRectangle, RTData->dMapMinX, RTData->dMapMaxX,
                         RTData->dMapMinY, RTData->dMapMaxY);
        else
            ResetReservoirScaleNew();
        return;
    }

    // The box of all nodes and the well.
    const WELL_CONFIG& well = VNData->WellConfig;
    double xMin = well.dXPosition;
    double xMax = well.dXPosition;
    double yMin = well.dYPosition;
    double yMax = well.dYPosition;
    for (int i = 0; i < nodes; ++i) {
        xMin = std::min(xMin, geometry.Area[i].x);
        xMax = std::max(xMax, geometry.Area[i].x);
        yMin = std::min(yMin, geometry.Area[i].y);
        yMax = std::max(yMax, geometry.Area[i].y);
    }
    const double cx = (xMin + xMax) / 2.0;
    const double cy = (yMin + yMax) / 2.0;
    const double halfW = (xMax - xMin) * kExtentsMargin / 2.0;
    const double halfH = (yMax - yMin) * kExtentsMargin / 2.0;
    SetRectangle(rCurrentZoomRectangle, cx - halfW, cx + halfW, cy - halfH, cy + halfH);
    RTData->SetExtents(xMin, xMax, yMin, yMax);
}

void CViewWindow::ResetGraph()
{
    ZoomExtents();
}

void CViewWindow::DoGraphScalesAuto()
{
    ZoomExtents();
    RTData->bMapRedo = true;
    // Painting now lets the new rectangle and map placement take effect at once.
    DoPaint();
}

void CViewWindow::ResetReservoirScale()
{
    ResetReservoirScaleNew();
}

void CViewWindow::ResetReservoirScaleNew()
{
    const int width = ScreenWidth();
    const int height = ScreenHeight();
    // Without a panel the height keeps the proportions of the default window.
    const double heightPerWidth =
        (width > 0 && height > 0) ? static_cast<double>(height) / width : 0.5;
    const double xDistance = kDefaultWorldWidth;
    const double yDistance = kDefaultWorldWidth * heightPerWidth;
    SetRectangle(rCurrentZoomRectangle, -xDistance / 2.0, xDistance / 2.0, -yDistance / 2.0,
                 yDistance / 2.0);
    RTData->SetExtents(-xDistance / 2.0, xDistance / 2.0, -yDistance / 2.0, yDistance / 2.0);
}

void CViewWindow::ZoomGraph()
{
    CReservoirData& rt = *RTData;
    // Only the first zoom records the extents held before zooming.
    if (rt.iZoomLevel == 0) {
        rt.dOriginalXMin = rt.dXMin;
        rt.dOriginalXMax = rt.dXMax;
        rt.dOriginalYMin = rt.dYMin;
        rt.dOriginalYMax = rt.dYMax;
    }
    ++rt.iZoomLevel;

    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    // ptStart and ptEnd are the drag's pixel corners. Taking min and max lets the drag go in any
    // direction.
    Trans2World(rt.ptStart.x, rt.ptStart.y, x1, y1);
    Trans2World(rt.ptEnd.x, rt.ptEnd.y, x2, y2);
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double bottom = std::min(y1, y2);
    const double top = std::max(y1, y2);
    // A drag smaller than one world unit either way changes nothing.
    if (right - left > kMinimumZoomBox && top - bottom > kMinimumZoomBox) {
        SetRectangle(rCurrentZoomRectangle, left, right, bottom, top);
        rt.SetExtents(left, right, bottom, top);
    }
    // The zoom level is counted and bZooming is cleared even when the drag was too small.
    rt.bMapRedo = true;
    rt.bZooming = false;
}

// Only the rectangle changes; the scale becomes dScale when SetZoomWindow next fits it. Example: W
// 800, scale 2, WOriginX 0: centre 800; dScale 1 gives left 400 and right 1200.
bool CViewWindow::AlterScaleX(double dScale)
{
    const double W = ScreenWidth();
    // Below one world unit across the panel (or not a number): ignored.
    if (!(W * dScale >= 1.0) || !std::isfinite(W * dScale))
        return false;
    const double centre = WOriginX + W * CurrentScaleX / 2.0;
    rCurrentZoomRectangle.left = centre - W * dScale / 2.0;
    rCurrentZoomRectangle.right = centre + W * dScale / 2.0;
    return true;
}

bool CViewWindow::AlterScaleY(double dScale)
{
    const double H = ScreenHeight();
    if (!(H * dScale >= 1.0) || !std::isfinite(H * dScale))
        return false;
    // The centre lies below the origin because rows grow downwards.
    const double centre = WOriginY - H * CurrentScaleY / 2.0;
    rCurrentZoomRectangle.bottom = centre - H * dScale / 2.0;
    rCurrentZoomRectangle.top = centre + H * dScale / 2.0;
    return true;
}

void CViewWindow::ZoomToEntryPoint()
{
    int subLayer = -1;
    // The square is three times the larger of the damage radius and the wellbore radius, but at
    // least one world unit. Example: radius 2 gives x-3..x+3.
    const double radius =
        std::max(VNData->GetMaxDamageRadius(subLayer), VNData->WellConfig.dWellBoreRadius);
    double side = 3.0 * radius;
    if (!(side >= kMinimumZoomBox) || !std::isfinite(side))
        side = kMinimumZoomBox;
    const double x = VNData->WellConfig.dXPosition;
    const double y = VNData->WellConfig.dYPosition;
    SetRectangle(rCurrentZoomRectangle, x - side / 2.0, x + side / 2.0, y - side / 2.0,
                 y + side / 2.0);
    RTData->SetExtents(x - side / 2.0, x + side / 2.0, y - side / 2.0, y + side / 2.0);
    RTData->bMapRedo = true;
}

void CViewWindow::ZoomToEntryPointVertical()
{
    ZoomToEntryPoint();
}

void CViewWindow::ZoomToExitPoint()
{
    const WELL_CONFIG& well = VNData->WellConfig;
    // Any other orientation leaves the view unchanged.
    if (well.iOrientation != 0)
        return;
    // The same square as for the entry point, on the exit point the slant
    // check last computed.
    ZoomToEntryPoint();
    // Without deviation the square stays on the entry point.
    if (well.dDeviation == 0.0)
        return;
    // The side comes from the rectangle ZoomToEntryPoint has just set.
    const double side = rCurrentZoomRectangle.right - rCurrentZoomRectangle.left;
    const double x = well.dXPositionExit;
    const double y = well.dYPositionExit;
    SetRectangle(rCurrentZoomRectangle, x - side / 2.0, x + side / 2.0, y - side / 2.0,
                 y + side / 2.0);
    RTData->SetExtents(x - side / 2.0, x + side / 2.0, y - side / 2.0, y + side / 2.0);
}

void CViewWindow::PanZoomRectangle(int iDX, int iDY)
{
    // The picture follows the pointer: the window moves against it in x and,
    // since pixel rows grow downwards, with it in y.
    const double wx = DLength2WLengthX(iDX);
    const double wy = -DLength2WLengthY(iDY);
    rCurrentZoomRectangle.left -= wx;
    rCurrentZoomRectangle.right -= wx;
    rCurrentZoomRectangle.top -= wy;
    rCurrentZoomRectangle.bottom -= wy;
}

void CViewWindow::BeginZoomSliderX()
{
    // Slider values are relative to the scale stored here, so this must be called before
    // ZoomSliderX.
    PreZoomScaleX = CurrentScaleX;
}

void CViewWindow::ZoomSliderX(int iValue)
{
    const double scaleX = PreZoomScaleX * std::pow(kSliderStep, iValue - kSliderRest);
    AlterScaleX(scaleX);
    // Y follows X through YX_ratio, so the aspect is kept while sliding.
    AlterScaleY(YX_ratio * scaleX);
}

void CViewWindow::BeginZoomSliderY()
{
    PreZoomScaleY = CurrentScaleY;
}

void CViewWindow::ZoomSliderY(int iValue)
{
    const double scaleY = PreZoomScaleY * std::pow(kSliderStep, iValue - kSliderRest);
    // The ratio follows only a scale that was taken.
    if (AlterScaleY(scaleY) && vn::IsUsableSpacing(CurrentScaleX))
        YX_ratio = scaleY / CurrentScaleX;
}

void CViewWindow::ZoomWheel(int iDelta)
{
    // A positive delta zooms in. A zero or negative delta zooms out by 1/0.9.
    const double factor = iDelta > 0 ? kSliderStep : 1.0 / kSliderStep;
    AlterScaleX(CurrentScaleX * factor);
    AlterScaleY(CurrentScaleY * factor);
}

void CViewWindow::SetLockXYScales(bool bLock)
{
    bLockXYScales = bLock;
    // A ratio of 1 means equal world units per pixel on both axes. Unlocking leaves the ratio as
    // it is.
    if (bLock)
        YX_ratio = 1.0;
}

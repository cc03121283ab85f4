// The map's life: importing an image, georeferencing it from two points,
// resetting its scale and removing it.
#include "view2d/core/CViewWindow.h"

#include "view2d/core/PixelMath.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

// The order matters here. The size is recorded before the image is moved into the shared pointer,
// and the mapping is reset to identity. rScreen is then refreshed so ZoomMapExtents fits the
// current panel, and ZoomMapExtents needs objMapBitmap already set, otherwise it returns at once.
// Finally UseMapExtents copies the map extents into the world extents.
void CViewWindow::TakeMapImage(const std::string& path, MapBitmap image)
{
    CReservoirData& rt = *RTData;
    rt.lMapWidth = image.width;
    rt.lMapHeight = image.height;
    rt.objMapBitmap = std::make_shared<const MapBitmap>(std::move(image));
    rt.szMapFileName = path;
    // A new image has no georeference yet.
    rt.bMapCoordsInit = false;
    // Identity mapping: image pixel (0,0) sits at world (0,0), one world unit per pixel.
    ResetBMPScale();
    if (m_pPanel != nullptr)
        rScreen = m_pPanel->Bounds();
    ZoomMapExtents();
    UseMapExtents();
}

// dXDistance and dYDistance are recomputed from the new extents; bMapRedo asks for the map to be
// placed again.
void CViewWindow::UseMapExtents()
{
    CReservoirData& rt = *RTData;
    rt.lStartDisplayX = 0;
    rt.lStartDisplayY = 0;
    rt.bUsingMap = true;
    rt.bShowMap = true;
    rt.bDrawingAllowed = true;
    rt.dXMin = rt.dMapMinX;
    rt.dXMax = rt.dMapMaxX;
    rt.dYMin = rt.dMapMinY;
    rt.dYMax = rt.dMapMaxY;
    rt.dXDistance = rt.dXMax - rt.dXMin;
    rt.dYDistance = rt.dYMax - rt.dYMin;
    rt.bMapRedo = true;
    rt.bMapPorted = true;
}

bool CViewWindow::SetBMPScale(const double dx[2], const double dy[2], const int ibmpx[2],
                              const int ibmpy[2])
{
    // Example: world (100,200) at pixel (0,0) and world (300,100) at pixel (200,100). That gives
    // pixelsX 200 over distanceX 200, so scaleX 1, and pixelsY 100 over distanceY 100, so scaleY
    // 1. Then originX = 300 − 1·200 = 100 and originY = 100 + 1·100 = 200, which is the first
    // point.
    double pixelsX = std::abs(static_cast<double>(ibmpx[1]) - ibmpx[0]);
    double pixelsY = std::abs(static_cast<double>(ibmpy[1]) - ibmpy[0]);
    double distanceX = std::abs(dx[1] - dx[0]);
    double distanceY = std::abs(dy[1] - dy[0]);
    // Points on one image column (or one east value) say nothing about the
    // east scale: the pixels are taken as square, and likewise for north.
    if (pixelsX == 0.0 || distanceX == 0.0) {
        pixelsX = pixelsY;
        distanceX = distanceY;
    }
    if (pixelsY == 0.0 || distanceY == 0.0) {
        pixelsY = pixelsX;
        distanceY = distanceX;
    }
    const double scaleX = distanceX / pixelsX;
    const double scaleY = distanceY / pixelsY;
    // The origin is the world position of image pixel (0,0), derived from the second point. Rows
    // grow downwards while north grows upwards, so the row term is added for Y.
    const double originX = dx[1] - scaleX * ibmpx[1];
    const double originY = dy[1] + scaleY * ibmpy[1];
    // Every value is checked before any field is written, so on failure the previous mapping stays
    // intact.
    if (!vn::IsUsableSpacing(scaleX) || !vn::IsUsableSpacing(scaleY) || !std::isfinite(originX) ||
        !std::isfinite(originY))
        return false;
    BMP_ScaleX = scaleX;
    BMP_ScaleY = scaleY;
    BMP_WOriginX = originX;
    BMP_WOriginY = originY;
    return true;
}

void CViewWindow::ResetBMPScale()
{
    BMP_WOriginX = 0.0;
    BMP_WOriginY = 0.0;
    BMP_ScaleX = 1.0;
    BMP_ScaleY = 1.0;
}

// Column 0 gives the west edge and column lMapWidth the east edge. Because rows grow downwards,
// row lMapHeight gives the minimum north and row 0 the maximum.
void CViewWindow::SetMapExtentsFromImage()
{
    CReservoirData& rt = *RTData;
    rt.dMapMinX = BMP_WOriginX;
    rt.dMapMaxX = BMPtoWPX(rt.lMapWidth);
    rt.dMapMinY = BMPtoWPY(rt.lMapHeight);
    rt.dMapMaxY = BMP_WOriginY;
}

bool CViewWindow::GeoreferenceMap(const double dx[2], const double dy[2], const int ibmpx[2],
                                  const int ibmpy[2])
{
    // The extents are computed from the mapping, so SetBMPScale has to succeed first.
    if (!SetBMPScale(dx, dy, ibmpx, ibmpy))
        return false;
    SetMapExtentsFromImage();
    UpdateMapAxisShift();
    RTData->bMapCoordsInit = true;
    RTData->bDrawingAllowed = true;
    return true;
}

// The panel bounds are refreshed and the grid spacing is marked stale before ZoomExtents refits
// the view to the map's extents.
void CViewWindow::ShowGeoreferencedMap()
{
    if (m_pPanel != nullptr)
        rScreen = m_pPanel->Bounds();
    UseMapExtents();
    UpdateAxisShift();
    NeedNewGridSpacing = true;
    ZoomExtents();
}

// The world extents are kept as they are; ZoomMapExtents shows the whole image under the identity
// mapping.
void CViewWindow::ResetMapScale()
{
    RTData->bMapCoordsInit = false;
    ResetBMPScale();
    ZoomMapExtents();
}

// The map extents and world extents are not touched; only the map state is cleared and the mapping
// reset to identity.
void CViewWindow::RemoveMap()
{
    CReservoirData& rt = *RTData;
    rt.bMapCoordsInit = false;
    rt.bUsingMap = false;
    rt.bShowMap = false;
    rt.bMapPorted = false;
    rt.objMapBitmap.reset();
    rt.szMapFileName = "No-map-file";
    ResetBMPScale();
}

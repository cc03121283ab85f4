// Which region, or the radial composite zone, lies under the pointer.
#include "editing/CHitTests.h"
#include "model/geometry/PixelPolygon.h"

#include <vector>

namespace {

// Left < X < Right and Top < Y < Bottom.
bool StrictlyInside(const IRECT& rect, IPOINT p)
{
    return rect.left < p.x && p.x < rect.right && rect.top < p.y && p.y < rect.bottom;
}

bool InsideOrOn(const IRECT& rect, IPOINT p)
{
    return rect.left <= p.x && p.x <= rect.right && rect.top <= p.y && p.y <= rect.bottom;
}

} // namespace

bool CHitTests::bCheckIfInRegion()
{
    const int regions = VNData->RegionsInUse();
    const IPOINT pointer = RTData->ptStart;
    REGION_VERTICES vertices;
    std::vector<IPOINT> polygon;
    polygon.reserve(vn::kMaxRegionNodes);
    for (int r = 0; r < regions; ++r) {
        // A vertex list that cannot be resolved makes the whole test fail.
        if (!objGeometry.MakeAReservoirRegion(vertices, r))
            return false;
        polygon.clear();
        for (int k = 0; k < vertices.iNumNodes; ++k)
            polygon.push_back(vertices.Area[k].ptScreen);
        if (!vn::PixelPolygonContains(polygon, pointer))
            continue;
        // The radial zone is recognised by its bounding square, inside the
        // areal region that holds it.
        bool radial = false;
        if (VNData->ResGeometry.iNumRadialRegions > 1) {
            const std::optional<IRECT> zone = objView.GetRadialCompositeRect();
            radial = zone.has_value() && StrictlyInside(*zone, pointer);
        }
        RTData->iCurrentRegion = radial ? -1 : r;
        return true;
    }
    return false;
}

bool CHitTests::bCheckIfInRadial()
{
    if (VNData->ResGeometry.iNumRadialRegions <= 1)
        return false;
    const std::optional<IRECT> zone = objView.GetRadialCompositeRect();
    return zone.has_value() && InsideOrOn(*zone, RTData->ptStart);
}

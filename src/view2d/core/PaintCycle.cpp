// The parts of a repaint that do not draw: the screen rectangle, the fit of
// the window, the map's placement and the nodes' pixel positions.
#include "engine/C2DCalculation.h"

#include <algorithm>

bool C2DCalculation::PreparePaint()
{
    // A template preview owns the panel meanwhile.
    if (RTData->bTemplatePreview)
        return false;
    if (m_pPanel != nullptr)
        rScreen = m_pPanel->Bounds();
    if (UseNewMapping && bSetZoomWindow)
        SetZoomWindow();
    if (RTData->bShowMap)
        SetMapPosition();
    ReCalcScreenCoords();
    return true;
}

void C2DCalculation::ReCalcScreenCoords()
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int nodes = std::clamp(geometry.iNumNodes, 0, vn::kMaxNodes);
    for (int i = 0; i < nodes; ++i) {
        NODE& node = geometry.Area[i];
        Trans2Screen(node.x, node.y, node.ptScreen.x, node.ptScreen.y);
    }
}

bool C2DCalculation::IsZooming() const
{
    return RTData->bZooming;
}

bool C2DCalculation::IsPanning() const
{
    return RTData->bPanning;
}

void C2DCalculation::DoPaint()
{
    if (m_pPanel != nullptr)
        m_pPanel->Refresh();
}

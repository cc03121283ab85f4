// Bringing the view up to date after a change of the model, the window or the
// panel's size: the screen rectangle, the fit of the window, the map's
// placement and the pixel positions of the nodes and the well. Painting and
// the pointer's hit tests only read them.
#include "model/geometry/WellAxis.h"
#include "view2d/core/CViewWindow.h"

bool CViewWindow::PreparePaint()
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

void CViewWindow::ReCalcScreenCoords()
{
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int nodes = VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i) {
        NODE& node = geometry.Area[i];
        Trans2Screen(node.x, node.y, node.ptScreen.x, node.ptScreen.y);
    }
    // The well's entry point and the end of its drawn trajectory.
    WELL_CONFIG& well = VNData->WellConfig;
    Trans2Screen(well.dXPosition, well.dYPosition, well.iXPosition, well.iYPosition);
    const CRealPoint end = vn::WellAxisLine(well).point_at_t(vn::WellDrawnLength(well));
    Trans2Screen(end.x, end.y, well.iXPositionEnd, well.iYPositionEnd);
}

bool CViewWindow::IsZooming() const
{
    return RTData->bZooming;
}

bool CViewWindow::IsPanning() const
{
    return RTData->bPanning;
}

void CViewWindow::DoPaint()
{
    // The view follows the change first; the paint that follows only reads.
    PreparePaint();
    if (m_pPanel != nullptr)
        m_pPanel->Refresh();
}

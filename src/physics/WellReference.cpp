#include "model/geometry/WellAxis.h"
#include "physics/CWell.h"

void CWell::GetWellReferencePosition(double& x, double& y, double& z)
{
    WELL_CONFIG axisWell = VNData->WellConfig;
    // A vertical or deviated well enters the reservoir at its top: the open
    // intervals are measured from there. (The depth field is entered for
    // horizontal wells only, whose axis starts at the heel.)
    if (axisWell.iOrientation != 1)
        axisWell.dZPosition = -objLayers.PlaneZ(0, axisWell.dXPosition, axisWell.dYPosition);
    const C3DLine axis = vn::WellAxisLine(axisWell);
    const double start = axisWell.iNumPerforations > 0 ? axisWell.perforations[0].dStart : 0.0;
    const CRealPoint point = axis.point_at_t(start);
    x = point.x;
    y = point.y;
    z = point.z;
}

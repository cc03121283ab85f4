// The material column of the well. This is the one place that sets it; the
// well checks, the material derivations and the simulator input call it.
#include "physics/CWell.h"

void CWell::UpdateWellRegion()
{
    // With a radial composite zone the well sits in the zone's column.
    if (VNData->ResGeometry.iNumRadialRegions > 1) {
        RTData->iWellRegion = 0;
        return;
    }
    const WELL_CONFIG& well = VNData->WellConfig;
    int region = -1;
    if (objHitTests.bCheckIfInReservoir(well.dXPosition, well.dYPosition, 2, region))
        RTData->iWellRegion = region;
}

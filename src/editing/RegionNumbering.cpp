// Region ids and material columns when the radial composite zone comes or
// goes, and the regions on either side of a line.
#include "editing/CRegionEditing.h"

#include <algorithm>

void CRegionEditing::UpdateArealRegionsID(int iNumRadialComposite)
{
    RESERVOIR_AREAL_REGIONS& areal = VNData->ReservoirAreal;
    const int regions = VNData->RegionsInUse();
    if (regions > 0) {
        int idmin = areal.Regions[0].id;
        for (int r = 1; r < regions; ++r)
            idmin = std::min(idmin, static_cast<int>(areal.Regions[r].id));
        // Region r takes column r + 1 while the zone exists (the zone takes
        // column 0) and column r without it; the whole material moves with
        // its region, principal direction included.
        if (iNumRadialComposite == 2 && idmin == 1) {
            for (int r = 0; r < regions; ++r)
                ++areal.Regions[r].id;
            for (int r = regions - 1; r >= 0; --r)
                CopyMaterialColumn(r, r + 1);
        } else if (iNumRadialComposite == 1 && idmin == 2) {
            for (int r = 0; r < regions; ++r)
                --areal.Regions[r].id;
            for (int r = 0; r < regions; ++r)
                CopyMaterialColumn(r + 1, r);
        }
    }
    objView.AssignRegionColours();
}

void CRegionEditing::GetRegions(int iLine, int& iRegion1, int& iRegion2) const
{
    iRegion1 = -1;
    iRegion2 = -1;
    const AREAL_CONFIG& config = VNData->ResGeometry.ArealConfig;
    if (iLine < 0 || iLine >= config.iNoLines)
        return;
    const int p1 = config.Lines[iLine].pt1;
    const int p2 = config.Lines[iLine].pt2;
    for (int r = 0; r < VNData->RegionsInUse(); ++r) {
        const std::vector<int> nodes = RegionNodeList(r);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const int a = nodes[k];
            const int b = nodes[(k + 1) % nodes.size()];
            if ((a == p1 && b == p2) || (a == p2 && b == p1)) {
                (iRegion1 < 0 ? iRegion1 : iRegion2) = r;
                break;
            }
        }
        if (iRegion2 >= 0)
            return;
    }
}

// Switching between the plan view and the elevation (3D) view. The plan's
// extents and axis shifts are kept aside while the elevation is shown, so the
// settings file always holds the plan.
#include "base/Platform.h"
#include "engine/C2DCalculation.h"

namespace {
constexpr int kToggleView = 1;
constexpr int kPlanView = 2;
constexpr int kElevationView = 3;

void SavePlanView(CReservoirData& rt)
{
    rt.iOldXAxisShift = rt.iXAxisShift;
    rt.iOldYAxisShift = rt.iYAxisShift;
    rt.dOldXDistance = rt.dXDistance;
    rt.dOldYDistance = rt.dYDistance;
    rt.dOldXMin = rt.dXMin;
    rt.dOldXMax = rt.dXMax;
    rt.dOldYMin = rt.dYMin;
    rt.dOldYMax = rt.dYMax;
    rt.iXAxisShift = 0;
    rt.iYAxisShift = 0;
}

void RestorePlanView(CReservoirData& rt)
{
    rt.iXAxisShift = rt.iOldXAxisShift;
    rt.iYAxisShift = rt.iOldYAxisShift;
    rt.dXDistance = rt.dOldXDistance;
    rt.dYDistance = rt.dOldYDistance;
    rt.dXMin = rt.dOldXMin;
    rt.dXMax = rt.dOldXMax;
    rt.dYMin = rt.dOldYMin;
    rt.dYMax = rt.dOldYMax;
}
} // namespace

void C2DCalculation::SetView(int view)
{
    CReservoirData& rt = *RTData;
    std::string geometryErrors;
    const int check = objModelCheck.CheckGeometry(geometryErrors);

    bool toElevation = false;
    switch (view) {
    case kElevationView:
        toElevation = true;
        break;
    case kPlanView:
        toElevation = false;
        break;
    case kToggleView:
        toElevation = !rt.bElevation;
        break;
    default:
        return;
    }

    if (toElevation) {
        // The elevation needs the layer thicknesses; the way back to the plan
        // is never refused.
        if (check == CModelCheck::kMissingThickness) {
            vn::Platform().ShowMessage("Must define reservoir thicknesses for elevation view",
                                       rt.resManager.Text("ST_INFORMATION"), vn::MessageButtons::OK,
                                       vn::MessageIcon::Warning);
            return;
        }
        // The window may already have raised the flag before switching; the
        // plan is saved once per visit to the elevation.
        if (!objView.bPlanViewSaved || !rt.bElevation) {
            SavePlanView(rt);
            objView.bPlanViewSaved = true;
        }
        rt.bElevation = true;
        return;
    }

    // Restore only a plan that was saved for this visit: a reader that
    // cleared the flag meanwhile has put its own extents in place.
    if (objView.bPlanViewSaved && rt.bElevation)
        RestorePlanView(rt);
    objView.bPlanViewSaved = false;
    rt.bElevation = false;
}

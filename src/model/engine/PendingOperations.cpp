// Engine operations whose subsystems are not built yet. Each one does nothing
// and says so on standard error; the change that builds the subsystem
// replaces it here.
#include "model/engine/C2DCalculation.h"

#include <cstdio>
#include <set>
#include <string>

namespace {
// Says it once per operation, so that a loop does not flood the output.
void NotBuiltYet(const char* operation)
{
    static std::set<std::string> said;
    if (said.insert(operation).second)
        std::fprintf(stderr, "VNNumDataPrep: %s is not built yet; nothing was done.\n", operation);
}
} // namespace

void C2DCalculation::UpdateWellRegion()
{
    NotBuiltYet("UpdateWellRegion (well column left as it was)");
}

// Reports no problem (0) until the model check exists.
int C2DCalculation::CheckGeometry(std::string& /*sError*/)
{
    NotBuiltYet("CheckGeometry (quick geometric check; reports no problem)");
    return 0;
}

void C2DCalculation::SetWellPosition(double /*dX*/, double /*dY*/)
{
    NotBuiltYet("SetWellPosition (the well stays where it was)");
}

// Reports no damage zone (0.0, sub-layer -1) until the well checks exist.
double C2DCalculation::GetMaxDamageRadius(int& iSubLayer)
{
    NotBuiltYet("GetMaxDamageRadius (reports no damage zone)");
    iSubLayer = -1;
    return 0.0;
}

void C2DCalculation::ZoomMapExtents()
{
    NotBuiltYet("ZoomMapExtents (map backdrop)");
}

void C2DCalculation::SetMapPosition()
{
    NotBuiltYet("SetMapPosition (map backdrop)");
}

std::optional<IRECT> C2DCalculation::GetRadialCompositeRect()
{
    NotBuiltYet("GetRadialCompositeRect (screen rectangle of the radial composite zone)");
    return std::nullopt;
}

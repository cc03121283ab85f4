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

void C2DCalculation::CalculateKD(double /*damageRadius*/, int /*subLayer*/)
{
    NotBuiltYet("CalculateKD (damage-zone permeability)");
}

void C2DCalculation::SetView(int /*view*/)
{
    NotBuiltYet("SetView (plan/elevation view switch)");
}

std::optional<IRECT> C2DCalculation::GetRadialCompositeRect()
{
    NotBuiltYet("GetRadialCompositeRect (screen rectangle of the radial composite zone)");
    return std::nullopt;
}

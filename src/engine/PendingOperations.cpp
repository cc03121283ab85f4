// Engine operations whose subsystems are not built yet. Each one does nothing
// and says so on standard error; the change that builds the subsystem
// replaces it here.
#include "engine/C2DCalculation.h"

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

// Reports no problem (0) until the model check exists.
int C2DCalculation::CheckGeometry(std::string& /*sError*/)
{
    NotBuiltYet("CheckGeometry (quick geometric check; reports no problem)");
    return 0;
}

void C2DCalculation::ZoomMapExtents()
{
    NotBuiltYet("ZoomMapExtents (map backdrop)");
}

void C2DCalculation::SetMapPosition()
{
    NotBuiltYet("SetMapPosition (map backdrop)");
}

bool C2DCalculation::SaveCurrentModel()
{
    NotBuiltYet("SaveCurrentModel (undo snapshot)");
    return false;
}

// Engine operations whose subsystems are not built yet. Each one does nothing
// and says so on standard error; the change that builds the subsystem
// replaces it here.
#include "engine/C2DCalculation.h"

#include "base/NotBuiltYet.h"

bool C2DCalculation::SaveCurrentModel()
{
    vn::NotBuiltYet("SaveCurrentModel (undo snapshot)");
    return false;
}

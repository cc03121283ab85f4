// Engine operations whose subsystems are not built yet. Each one does nothing
// and says so on standard error; the change that builds the subsystem
// replaces it here.
#include "engine/C2DCalculation.h"

#include "base/NotBuiltYet.h"

#include <string>

// Reports no problem (0) until the model check exists.
int C2DCalculation::CheckGeometry(std::string& /*sError*/)
{
    vn::NotBuiltYet("CheckGeometry (quick geometric check; reports no problem)");
    return 0;
}

bool C2DCalculation::SaveCurrentModel()
{
    vn::NotBuiltYet("SaveCurrentModel (undo snapshot)");
    return false;
}

#include "ui/FrmMainPending.h"

#include <cstdio>
#include <set>
#include <string>

namespace vn::ui {
void NotBuiltYet(const char* operation)
{
    static std::set<std::string> said;
    if (said.insert(operation).second)
        std::fprintf(stderr, "VNNumDataPrep: %s is not built yet; nothing was done.\n", operation);
}

void DisplayModelCheck()
{
    NotBuiltYet("DisplayModelCheck (model-check tree)");
}

void AddRunToBatch()
{
    NotBuiltYet("Adding a batch run");
}

void MarkWellEntries()
{
    NotBuiltYet("Marking the well entries that fail their checks");
}
} // namespace vn::ui

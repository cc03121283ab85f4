#include "ui/FrmMainPending.h"

#include "base/NotBuiltYet.h"

namespace vn::ui {
void DisplayModelCheck()
{
    vn::NotBuiltYet("DisplayModelCheck (model-check tree)");
}

void AddRunToBatch()
{
    vn::NotBuiltYet("Adding a batch run");
}

void MarkWellEntries()
{
    vn::NotBuiltYet("Marking the well entries that fail their checks");
}
} // namespace vn::ui

#include "ui/FrmMainPending.h"

#include "base/NotBuiltYet.h"
#include "base/Platform.h"

#include <string>

namespace vn::ui {
namespace {
void DialogNotBuiltYet(const std::string& dialog)
{
    vn::NotBuiltYet(dialog);
    vn::Platform().ShowMessage("The " + dialog + " is not available in this version.",
                               "Information", vn::MessageButtons::OK, vn::MessageIcon::Information);
}
} // namespace

void AddRunToBatch()
{
    vn::NotBuiltYet("Adding a batch run");
}

void MarkWellEntries()
{
    vn::NotBuiltYet("Marking the well entries that fail their checks");
}

void OpenNodeLayerDialog()
{
    DialogNotBuiltYet("Node and Layer Configuration dialog");
}

void OpenRadialRegionDialog()
{
    DialogNotBuiltYet("Radial Region dialog");
}
} // namespace vn::ui

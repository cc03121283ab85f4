#include "ui/FrmMainPending.h"

#include "base/MessageTable.h"
#include "base/NotBuiltYet.h"
#include "base/Platform.h"

namespace vn::ui {
namespace {
// Says in the user's language that the dialog (the message key of its name)
// is not available yet.
void DialogNotBuiltYet(const char* featureKey)
{
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    const std::string dialog = messages.Text(featureKey);
    vn::NotBuiltYet(dialog);
    vn::Platform().ShowMessage(vn::FormatText(messages.Text("ST_NOT_AVAILABLE_YET"), {dialog}),
                               messages.Text("ST_INFO_MSG"), vn::MessageButtons::OK,
                               vn::MessageIcon::Information);
}
} // namespace

void MarkWellEntries()
{
    vn::NotBuiltYet("Marking the well entries that fail their checks");
}

void OpenNodeLayerDialog()
{
    DialogNotBuiltYet("ST_FEATURE_NODE_LAYER_DIALOG");
}

void UpdateNodeLayerDialog()
{
    vn::NotBuiltYet("Update of the node and layer window", "its table was not refilled");
}

void ShowNodeLayerRow(int)
{
    DialogNotBuiltYet("ST_FEATURE_NODE_LAYER_DIALOG");
}

bool OpenInternalNoFlowDialog()
{
    DialogNotBuiltYet("ST_FEATURE_NO_FLOW_DIALOG");
    return false;
}

void OpenBoundaryConditionsDialog()
{
    DialogNotBuiltYet("ST_FEATURE_BOUNDARY_DIALOG");
}
} // namespace vn::ui

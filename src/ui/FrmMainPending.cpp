#include "ui/FrmMainPending.h"

#include "base/MessageTable.h"
#include "base/NotBuiltYet.h"
#include "base/Platform.h"

#include <string>

namespace vn::ui {
void MarkWellEntries()
{
    vn::NotBuiltYet("Marking the well entries that fail their checks");
}
} // namespace vn::ui

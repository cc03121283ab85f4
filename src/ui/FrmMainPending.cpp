/*
 * Marking the well entries that fail their checks calls only vn::NotBuiltYet with a description.
 */
#include "ui/FrmMainPending.h"

#include "base/NotBuiltYet.h"

namespace vn::ui {
void MarkWellEntries()
{
    vn::NotBuiltYet("Marking the well entries that fail their checks");
}
} // namespace vn::ui

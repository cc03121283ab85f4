#include "view2d/core/CViewWindow.h"

#include "base/UnitConversion.h"
#include "base/UnitTitles.h"

namespace {
// Snap-grid spacing: 10 length units in the user's display unit (title 5).
constexpr double kDefaultSnapSpacingUser = 10.0;
} // namespace

CViewWindow::CViewWindow(ModelRefs& refs) : CModelAccess(refs)
{
    dSnapGridSpacing = CUnitConversion::fConvertUserToInternalUnit(
        CUnitConversion::bGetTitleData(vn::kTitleLength), kDefaultSnapSpacingUser);
}

#include "view2d/core/CViewWindow.h"

#include "base/UnitConversion.h"

namespace {
// Snap-grid spacing: 10 length units in the user's display unit (title 5).
constexpr int kLengthTitle = 5;
constexpr double kDefaultSnapSpacingUser = 10.0;
} // namespace

CViewWindow::CViewWindow(ModelRefs& refs) : CModelAccess(refs)
{
    dSnapGridSpacing = CUnitConversion::fConvertUserToInternalUnit(
        CUnitConversion::bGetTitleData(kLengthTitle), kDefaultSnapSpacingUser);
}

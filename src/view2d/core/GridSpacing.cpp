// Spacing of the labelled axis grid: about a tenth of the longer panel side,
// rounded to 1, 2, 4 or 5 times a power of ten in the user's length unit.
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "view2d/core/CViewWindow.h"
#include "view2d/core/PixelMath.h"

#include <array>
#include <cmath>

namespace {
constexpr int kGridDivisions = 10;

// The world length rounded to a nice value in the user's length unit.
double RoundedWorldSpacing(double worldLength)
{
    const TITLE_DATA& title = CUnitConversion::bGetTitleData(vn::kTitleLength);
    const double user = CUnitConversion::fConvertInternalToUserUnit(title, worldLength);
    return CUnitConversion::fConvertUserToInternalUnit(title,
                                                       CViewWindow::GetRoundedGridSpacing(user));
}
} // namespace

void CViewWindow::DetermineScreenGridSpacing()
{
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    if (H > W) {
        d_gridspacing_Y = RoundedWorldSpacing(DLength2WLengthY(H / kGridDivisions));
        const int pixels = WLength2DLengthY(d_gridspacing_Y);
        d_gridspacing_X = RoundedWorldSpacing(DLength2WLengthX(pixels));
    } else {
        d_gridspacing_X = RoundedWorldSpacing(DLength2WLengthX(W / kGridDivisions));
        const int pixels = WLength2DLengthX(d_gridspacing_X);
        d_gridspacing_Y = RoundedWorldSpacing(DLength2WLengthY(pixels));
    }
    NeedNewGridSpacing = false;
}

double CViewWindow::GetRoundedGridSpacing(double d)
{
    // Nothing nice can be made of a spacing that is not a positive number;
    // the grid drawing skips it.
    if (!vn::IsUsableSpacing(d))
        return d;

    // The candidates of a decade: 1, 2, 4, 5 and 10.
    static constexpr std::array<double, 5> kNice{1.0, 2.0, 4.0, 5.0, 10.0};
    const double L = std::log10(d);
    // k is the decade (towards zero); m = 10^f is the position inside it,
    // computed from d itself so that exact candidates stay exact.
    const double k = L >= 0.0 ? std::floor(L) : std::ceil(L);
    const double decade = std::pow(10.0, k);
    double m = L >= 0.0 ? d / decade : decade / d;
    if (m < 1.0) // log10 rounded across a decade boundary
        m = 1.0;
    if (std::fabs(m - 1.0) <= 1e-12)
        return d; // an exact power of ten

    std::size_t i = 1;
    while (i + 1 < kNice.size() && m > kNice[i] * (1.0 + 1e-12))
        ++i;
    const double below = kNice[i - 1];
    const double above = kNice[i];
    // The nearer candidate; a tie (within rounding) takes the upper one.
    const double nice = (above - m) <= (m - below) * (1.0 + 1e-12) ? above : below;
    return L >= 0.0 ? decade * nice : decade / nice;
}

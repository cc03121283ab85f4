// World <-> pixel conversions of the plan view. World y grows to the north,
// pixel rows grow downwards; (WOriginX, WOriginY) is the world position of the
// panel's top-left pixel and CurrentScaleX/Y are world units per pixel.
#include "view2d/core/CViewWindow.h"
#include "view2d/core/PixelMath.h"

void CViewWindow::Trans2World(int iX, int iY, double& dX, double& dY) const
{
    DPtoWP(iX, iY, dX, dY);
}

void CViewWindow::Trans2Screen(double dX, double dY, int& iX, int& iY) const
{
    WPtoDP(dX, dY, iX, iY);
}

// Trans2World and Trans2Screen only forward to these conversions. Example: WOriginX 100, WOriginY
// 500, both scales 2: pixel (10,10) gives world (120,480).
void CViewWindow::DPtoWP(int iX, int iY, double& dX, double& dY) const
{
    dX = iX * CurrentScaleX + WOriginX;
    dY = WOriginY - iY * CurrentScaleY;
}

void CViewWindow::WPtoDP(double dX, double dY, int& iX, int& iY) const
{
    iX = WPtoDPX(dX);
    iY = WPtoDPY(dY);
}

int CViewWindow::WPtoDPX(double dX) const
{
    // The reverse of DPtoWP: world 120 gives (120-100)/2 = 10, clamped to [iMin, iMax].
    return vn::ToPixel((dX - WOriginX) / CurrentScaleX, iMin, iMax);
}

int CViewWindow::WPtoDPY(double dY) const
{
    // The minus sign turns northward world y into downward rows: world 480 gives -(480-500)/2 =
    // 10.
    return vn::ToPixel(-(dY - WOriginY) / CurrentScaleY, iMin, iMax);
}

double CViewWindow::DLength2WLengthX(int iLength) const
{
    return iLength * CurrentScaleX;
}

double CViewWindow::DLength2WLengthY(int iLength) const
{
    return iLength * CurrentScaleY;
}

void CViewWindow::DLength2WLengthX(int iLength, double& dLength) const
{
    dLength = DLength2WLengthX(iLength);
}

void CViewWindow::DLength2WLengthY(int iLength, double& dLength) const
{
    dLength = DLength2WLengthY(iLength);
}

int CViewWindow::WLength2DLengthX(double dLength) const
{
    // A length has no origin. A negative length gives a negative pixel count, which callers such
    // as GetRadialCompositeRect take the absolute value of.
    return vn::ToPixel(dLength / CurrentScaleX, iMin, iMax);
}

int CViewWindow::WLength2DLengthY(double dLength) const
{
    return vn::ToPixel(dLength / CurrentScaleY, iMin, iMax);
}

void CViewWindow::WLength2DLengthX(double dLength, int& iLength) const
{
    iLength = WLength2DLengthX(dLength);
}

void CViewWindow::WLength2DLengthY(double dLength, int& iLength) const
{
    iLength = WLength2DLengthY(dLength);
}

void CViewWindow::BMPtoWP(int iX, int iY, double& dX, double& dY) const
{
    dX = BMPtoWPX(iX);
    dY = BMPtoWPY(iY);
}

double CViewWindow::BMPtoWPX(int iX) const
{
    // BMP_ conversions use the same formulas with their own origin and scales, separate from the
    // panel's window.
    return iX * BMP_ScaleX + BMP_WOriginX;
}

double CViewWindow::BMPtoWPY(int iY) const
{
    return BMP_WOriginY - iY * BMP_ScaleY;
}

void CViewWindow::WPtoBMP(double dX, double dY, int& iX, int& iY) const
{
    iX = WPtoBMPX(dX);
    iY = WPtoBMPY(dY);
}

int CViewWindow::WPtoBMPX(double dX) const
{
    return vn::ToPixel((dX - BMP_WOriginX) / BMP_ScaleX, iMin, iMax);
}

int CViewWindow::WPtoBMPY(double dY) const
{
    return vn::ToPixel(-(dY - BMP_WOriginY) / BMP_ScaleY, iMin, iMax);
}

int CViewWindow::ScreenWidth() const
{
    // Both sizes come straight from rScreen, which PreparePaint copies from the panel's bounds.
    return rScreen.right - rScreen.left;
}

int CViewWindow::ScreenHeight() const
{
    return rScreen.bottom - rScreen.top;
}

// World <-> pixel conversions of the plan view. World y grows to the north,
// pixel rows grow downwards; (WOriginX, WOriginY) is the world position of the
// panel's top-left pixel and CurrentScaleX/Y are world units per pixel.
#include "engine/C2DCalculation.h"
#include "view2d/core/PixelMath.h"

void C2DCalculation::Trans2World(int iX, int iY, double& dX, double& dY) const
{
    DPtoWP(iX, iY, dX, dY);
}

void C2DCalculation::Trans2Screen(double dX, double dY, int& iX, int& iY) const
{
    WPtoDP(dX, dY, iX, iY);
}

void C2DCalculation::DPtoWP(int iX, int iY, double& dX, double& dY) const
{
    dX = iX * CurrentScaleX + WOriginX;
    dY = WOriginY - iY * CurrentScaleY;
}

void C2DCalculation::WPtoDP(double dX, double dY, int& iX, int& iY) const
{
    iX = WPtoDPX(dX);
    iY = WPtoDPY(dY);
}

int C2DCalculation::WPtoDPX(double dX) const
{
    return vn::ToPixel((dX - WOriginX) / CurrentScaleX, iMin, iMax);
}

int C2DCalculation::WPtoDPY(double dY) const
{
    return vn::ToPixel(-(dY - WOriginY) / CurrentScaleY, iMin, iMax);
}

double C2DCalculation::DLength2WLengthX(int iLength) const
{
    return iLength * CurrentScaleX;
}

double C2DCalculation::DLength2WLengthY(int iLength) const
{
    return iLength * CurrentScaleY;
}

void C2DCalculation::DLength2WLengthX(int iLength, double& dLength) const
{
    dLength = DLength2WLengthX(iLength);
}

void C2DCalculation::DLength2WLengthY(int iLength, double& dLength) const
{
    dLength = DLength2WLengthY(iLength);
}

int C2DCalculation::WLength2DLengthX(double dLength) const
{
    return vn::ToPixel(dLength / CurrentScaleX, iMin, iMax);
}

int C2DCalculation::WLength2DLengthY(double dLength) const
{
    return vn::ToPixel(dLength / CurrentScaleY, iMin, iMax);
}

void C2DCalculation::WLength2DLengthX(double dLength, int& iLength) const
{
    iLength = WLength2DLengthX(dLength);
}

void C2DCalculation::WLength2DLengthY(double dLength, int& iLength) const
{
    iLength = WLength2DLengthY(dLength);
}

void C2DCalculation::BMPtoWP(int iX, int iY, double& dX, double& dY) const
{
    dX = BMPtoWPX(iX);
    dY = BMPtoWPY(iY);
}

double C2DCalculation::BMPtoWPX(int iX) const
{
    return iX * BMP_ScaleX + BMP_WOriginX;
}

double C2DCalculation::BMPtoWPY(int iY) const
{
    return BMP_WOriginY - iY * BMP_ScaleY;
}

void C2DCalculation::WPtoBMP(double dX, double dY, int& iX, int& iY) const
{
    iX = WPtoBMPX(dX);
    iY = WPtoBMPY(dY);
}

int C2DCalculation::WPtoBMPX(double dX) const
{
    return vn::ToPixel((dX - BMP_WOriginX) / BMP_ScaleX, iMin, iMax);
}

int C2DCalculation::WPtoBMPY(double dY) const
{
    return vn::ToPixel(-(dY - BMP_WOriginY) / BMP_ScaleY, iMin, iMax);
}

int C2DCalculation::ScreenWidth() const
{
    return rScreen.right - rScreen.left;
}

int C2DCalculation::ScreenHeight() const
{
    return rScreen.bottom - rScreen.top;
}

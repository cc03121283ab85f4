// Placing the well at a world point (the heel of a horizontal well).
#include "engine/C2DCalculation.h"

void C2DCalculation::SetWellPosition(double dX, double dY)
{
    VNData->WellConfig.dXPosition = dX;
    VNData->WellConfig.dYPosition = dY;
}

// Placing the well at a world point (the heel of a horizontal well).
#include "physics/CWell.h"

void CWell::SetWellPosition(double dX, double dY)
{
    VNData->WellConfig.dXPosition = dX;
    VNData->WellConfig.dYPosition = dY;
}

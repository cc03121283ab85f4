// The ends of a drag and of a model scale: the change becomes an undo step.
#include "engine/C2DCalculation.h"

bool C2DCalculation::EndMovement()
{
    if (!objMoveScale.EndMovement())
        return false;
    objUndo.SaveCurrentModel();
    return true;
}

bool C2DCalculation::ScaleModel(const CMoveScale::ModelScale& request)
{
    if (!objMoveScale.ScaleModel(request))
        return false;
    objUndo.SaveCurrentModel();
    return true;
}

// Drawing operations of the plan view whose subsystems are not built yet.
// Each one draws nothing and says so on standard error; the change that
// builds the subsystem replaces it here.
#include "view2d/PlanViewRenderer.h"

#include "base/NotBuiltYet.h"

void CPlanViewRenderer::DrawMapBitmap(QPainter& /*painter*/)
{
    vn::NotBuiltYet("DrawMapBitmap (map backdrop)", "nothing was drawn");
}

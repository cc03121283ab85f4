// Drawing operations of the plan view whose subsystems are not built yet.
// Each one draws nothing and says so on standard error; the change that
// builds the subsystem replaces it here.
#include "view2d/PlanViewRenderer.h"

#include <cstdio>

void CPlanViewRenderer::DrawMapBitmap(QPainter& /*painter*/)
{
    static bool said = false;
    if (!said) {
        said = true;
        std::fprintf(stderr, "VNNumDataPrep: DrawMapBitmap (map backdrop) is not built yet; "
                             "nothing was drawn.\n");
    }
}

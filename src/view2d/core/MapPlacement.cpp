// The map image's window and its place in the panel; the map backdrop is not
// built yet.
#include "base/NotBuiltYet.h"
#include "view2d/core/CViewWindow.h"

void CViewWindow::ZoomMapExtents()
{
    vn::NotBuiltYet("ZoomMapExtents (map backdrop)");
}

void CViewWindow::SetMapPosition()
{
    vn::NotBuiltYet("SetMapPosition (map backdrop)");
}

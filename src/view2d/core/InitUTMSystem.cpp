#include "view2d/core/CViewWindow.h"

// Returns the map backdrop to "no map" with the default map extents.
void CViewWindow::InitUTMSystem()
{
    RTData->objMapBitmap.reset();
    RTData->szMapFileName = "No-map-file";
    RTData->bUsingMap = false;
    RTData->bShowMap = false;
    RTData->bMapCoordsInit = false;
    RTData->bMapPorted = false;
    RTData->bUsingUTM = true;
    RTData->dMapMinX = -10000.0;
    RTData->dMapMaxX = 10000.0;
    RTData->dMapMinY = -5000.0;
    RTData->dMapMaxY = 5000.0;
}

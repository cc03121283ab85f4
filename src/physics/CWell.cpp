#include "physics/CWell.h"

CWell::CWell(ModelRefs& refs, CReservoirGeometry& objGeometry, CLayers& objLayers)
    : CModelAccess(refs), objGeometry(objGeometry), objLayers(objLayers)
{
}

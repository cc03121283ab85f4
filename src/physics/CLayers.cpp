#include "physics/CLayers.h"

CLayers::CLayers(ModelRefs& refs, CReservoirGeometry& objGeometry)
    : CModelAccess(refs), objGeometry(objGeometry)
{
}

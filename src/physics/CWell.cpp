/*
 * Binds the well subsystem to the shared model references, the hit tests and the layers.
 */
#include "physics/CWell.h"

CWell::CWell(ModelRefs& refs, CHitTests& objHitTests, CLayers& objLayers)
    : CModelAccess(refs), objHitTests(objHitTests), objLayers(objLayers)
{
}

/*
 * Binds the material subsystem to the shared model references, the layers and the well.
 */
#include "physics/CMaterials.h"

CMaterials::CMaterials(ModelRefs& refs, CLayers& objLayers, CWell& objWell)
    : CModelAccess(refs), objLayers(objLayers), objWell(objWell)
{
}

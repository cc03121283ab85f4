/*
 * Binds the layer subsystem to the shared model references and the hit tests.
 */
#include "physics/CLayers.h"

CLayers::CLayers(ModelRefs& refs, CHitTests& objHitTests)
    : CModelAccess(refs), objHitTests(objHitTests)
{
}

/*
 * The constructor only hands the model references to CModelAccess.
 */
#include "model/geometry/CReservoirGeometry.h"

CReservoirGeometry::CReservoirGeometry(ModelRefs& refs) : CModelAccess(refs) {}

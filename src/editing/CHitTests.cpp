#include "editing/CHitTests.h"

CHitTests::CHitTests(ModelRefs& refs, CViewWindow& objView, CReservoirGeometry& objGeometry)
    : CModelAccess(refs), objView(objView), objGeometry(objGeometry)
{
}

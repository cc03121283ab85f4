/*
 * Builds the hit tester on the model references and the view.
 */
#include "editing/CHitTests.h"

CHitTests::CHitTests(ModelRefs& refs, CViewWindow& objView) : CModelAccess(refs), objView(objView)
{
}

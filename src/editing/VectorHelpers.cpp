// The engine's 2D vector helpers, used by the hit tests, the distance to the
// boundary and the straight-line test.
#include "editing/CHitTests.h"

#include <cmath>

double CHitTests::vDotProduct(const VECTOR2D* p, const VECTOR2D* q)
{
    if (p == nullptr || q == nullptr)
        return 0.0;
    return p->x * q->x + p->y * q->y;
}

double CHitTests::vCrossProduct(const VECTOR2D* p, const VECTOR2D* q)
{
    if (p == nullptr || q == nullptr)
        return 0.0;
    return p->x * q->y - p->y * q->x;
}

double CHitTests::vVectorMagnitude(const VECTOR2D* p)
{
    if (p == nullptr)
        return 0.0;
    return std::sqrt(vDotProduct(p, p));
}

VECTOR2D* CHitTests::vSubtractVectors(const VECTOR2D* p, const VECTOR2D* q, VECTOR2D* result)
{
    if (p == nullptr || q == nullptr || result == nullptr)
        return nullptr;
    const VECTOR2D difference{p->x - q->x, p->y - q->y};
    *result = difference;
    return result;
}

double CHitTests::vGetLengthOfNormal(const VECTOR2D* a, const VECTOR2D* b)
{
    if (a == nullptr || b == nullptr)
        return 0.0;
    if (a->x == 0.0 && a->y == 0.0)
        return vVectorMagnitude(b);
    const double bb = vDotProduct(b, b);
    // A zero b has no direction: the distance is that to the single point.
    if (bb == 0.0)
        return vVectorMagnitude(a);
    const double along = vDotProduct(a, b) / bb;
    const VECTOR2D normal{a->x - b->x * along, a->y - b->y * along};
    return vVectorMagnitude(&normal);
}

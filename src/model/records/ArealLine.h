#pragma once

#include "model/records/Geometry.h"

#include <initializer_list>

// An internal line from node pt1 to node pt2 with control points at the
// given fractions of the way (their positions follow from the end nodes) and
// the given segment flags; the remaining flags are cleared.
AREAL_LINE MakeArealLine(const VORONEL_GEOMETRY& geometry, int pt1, int pt2,
                         std::initializer_list<double> fractions,
                         std::initializer_list<bool> flags);

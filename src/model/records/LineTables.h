#pragma once

#include "model/records/CReservoirData.h"
#include "model/records/VNResData.h"

namespace vn {

// Grows the line table, the runtime object's per-line control-point counts
// and its no-flow work table to newCapacity rows together, keeping the lines
// and counts that exist. Nothing changes for a capacity that is not larger;
// false, with a memory message and the tables as they were, when the memory
// cannot be had.
bool GrowLineTables(VNResData& model, CReservoirData& rt, int newCapacity);

} // namespace vn

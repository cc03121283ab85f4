#pragma once

#include "VNNumDataPrep.h"

// The stand-in host's own data: a unit-title table (internal units oilfield,
// display in the same units, simulator titles 23-31 in SI), a reservoir
// summary record and a global data object with one layer.
namespace vnhost {
void FillDefaultTitles(TITLEDATA_Info& titles);
RESERVOIR_COPY1 DefaultReservoirRecord();
// One layer of plausible oil and gas properties for the global data object.
LAYER DefaultLayer();
// The host's fluid-property tools: report the layer values the host holds.
VN_FLUID_PROPERTY_SERVICE FluidPropertyService();
} // namespace vnhost

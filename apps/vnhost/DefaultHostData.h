#pragma once

#include "VNNumDataPrep.h"

#include <optional>
#include <string_view>

// The stand-in host's own data: a unit-title table (internal units oilfield,
// simulator titles 23-31 in SI), a reservoir summary record and a global data
// object with one layer.
namespace vnhost {
// What the user sees: the internal oilfield units themselves, or metric
// units (m, bar, degrees C, 1/bar ...) through shifts and multipliers.
enum class DisplayUnits { Oilfield, Metric };

void FillDefaultTitles(TITLEDATA_Info& titles, DisplayUnits units = DisplayUnits::Oilfield);
// "oilfield" or "metric"; nothing for another name.
std::optional<DisplayUnits> DisplayUnitsNamed(std::string_view name);
RESERVOIR_COPY1 DefaultReservoirRecord();
// One layer of plausible oil and gas properties for the global data object.
LAYER DefaultLayer();
// The host's fluid-property tools: report the layer values the host holds.
VN_FLUID_PROPERTY_SERVICE FluidPropertyService();
} // namespace vnhost

#pragma once

#include <cstdint>

namespace vn {

// The drawing colour of a palette entry as 0xRRGGBB. The palette stores
// Windows colour values (red in the low byte, blue in the high byte); this
// swaps them into red, green, blue order. An index outside the palette gives
// entry 50 (black).
uint32_t PaletteRGB(int index);

} // namespace vn

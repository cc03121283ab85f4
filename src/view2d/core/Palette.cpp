/*
 * Converts a palette entry, stored with red in the low byte, into a 0xRRGGBB drawing colour by
 * swapping its red and blue bytes.
 */
#include "view2d/core/Palette.h"

#include "model/records/CReservoirData.h"

uint32_t vn::PaletteRGB(int index)
{
    const auto& palette = CReservoirData::ColorArray;
    // An index outside the palette takes the last entry.
    if (index < 0 || index >= static_cast<int>(palette.size()))
        index = static_cast<int>(palette.size()) - 1;
    const uint32_t value = palette[index];
    const uint32_t red = value & 0xFFu;
    const uint32_t green = (value >> 8) & 0xFFu;
    const uint32_t blue = (value >> 16) & 0xFFu;
    return (red << 16) | (green << 8) | blue;
}

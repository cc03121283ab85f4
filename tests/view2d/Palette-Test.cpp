/*
 * Pins PaletteRGB, which turns a palette index into a 0xRRGGBB value. Sampled entries from 0 to 50
 * each give a fixed colour, and any index below 0 or above 50, however large, gives 0.
 */
#include "model/records/CReservoirData.h"
#include "view2d/core/Palette.h"

#include <gtest/gtest.h>

TEST(Palette, EntriesAreDrawnInRedGreenBlueOrder)
{
    // The drawing colours of the palette, as red, green, blue.
    const struct {
        int entry;
        uint32_t rgb;
    } cases[] = {{0, 0x0000FF},  {1, 0x00FF00},  {2, 0xFF0000},  {6, 0xFF724C},  {7, 0x996600},
                 {8, 0xFF0066},  {9, 0x0000E0},  {11, 0xE00000}, {13, 0xE0E000}, {27, 0x000080},
                 {44, 0x600060}, {49, 0xFFFFFF}, {50, 0x000000}};
    for (const auto& c : cases)
        EXPECT_EQ(vn::PaletteRGB(c.entry), c.rgb) << "entry " << c.entry;
}

TEST(Palette, AnIndexOutsideThePaletteIsBlack)
{
    EXPECT_EQ(vn::PaletteRGB(-1), 0x000000u);
    EXPECT_EQ(vn::PaletteRGB(51), 0x000000u);
    EXPECT_EQ(vn::PaletteRGB(1 << 30), 0x000000u);
}

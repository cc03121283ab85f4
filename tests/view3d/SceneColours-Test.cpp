// The 3D view's colour table.
#include "view3d/SceneColours.h"

#include <gtest/gtest.h>

namespace {

using vn::view3d::ColourOf;
using vn::view3d::SceneColour;

// Index 49 is the background, the clear colour (0.8, 0.8, 1.0), and 50 is its inverse, one minus
// 49 in each channel.
TEST(SceneColours, FixedEntriesTheBackgroundAndItsInverse)
{
    // An empty brace is SceneColour's zero value, so indices outside the table expect zero alpha
    // as well as zero colour.
    const std::pair<int, SceneColour> cases[] = {
        {1, {0.0F, 0.0F, 1.0F, 1.0F}},
        {5, {1.0F, 1.0F, 0.0F, 1.0F}},
        {7, {1.0F, 0.45F, 0.3F, 1.0F}},
        {20, {0.0F, 0.3F, 1.0F, 1.0F}},
        {21, {0.0F, 0.0F, 0.5F, 1.0F}},
        {27, {0.5F, 0.45F, 0.25F, 1.0F}},
        {40, {0.0F, 0.1F, 0.8F, 1.0F}},
        {42, {1.0F, 1.0F, 1.0F, 1.0F}},
        {48, {0.12F, 0.12F, 0.12F, 1.0F}},
        {49, {0.8F, 0.8F, 1.0F, 1.0F}},
        {50, {0.2F, 0.2F, 0.0F, 1.0F}},
        // Any other index is transparent black.
        {0, {}},
        {51, {}},
        {-1, {}},
    };
    for (const auto& [index, colour] : cases) {
        const SceneColour c = ColourOf(index);
        // Channels such as 0.45F are compared within a tolerance; alpha is only ever 0 or 1 here,
        // so it is compared exactly.
        EXPECT_NEAR(c.r, colour.r, 1e-6) << index;
        EXPECT_NEAR(c.g, colour.g, 1e-6) << index;
        EXPECT_NEAR(c.b, colour.b, 1e-6) << index;
        EXPECT_EQ(c.a, colour.a) << index;
    }
    // Given a background, index 49 returns that colour with alpha 1 in place of its fixed entry.
    EXPECT_EQ(ColourOf(49, {0.1F, 0.2F, 0.3F}), (SceneColour{0.1F, 0.2F, 0.3F, 1.0F}));
}

} // namespace

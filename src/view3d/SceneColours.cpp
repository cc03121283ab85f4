/*
 * Maps a colour index to RGBA. A 1-based lookup in the fixed table comes first, then the two
 * background indices, then transparent black for anything else.
 */
#include "view3d/SceneColours.h"

namespace vn::view3d {

namespace {
// Entries 1 to 48; the two halves 1-20 and 21-40 colour neighbouring
// sub-layers, 41-48 are greys for the well and the wire frame.
constexpr std::array<std::array<float, 3>, 48> kTable{{
    {0.0F, 0.0F, 1.0F},    {0.0F, 1.0F, 0.0F},   {1.0F, 0.0F, 0.0F},    {0.0F, 1.0F, 1.0F},
    {1.0F, 1.0F, 0.0F},    {1.0F, 0.0F, 1.0F},   {1.0F, 0.45F, 0.3F},   {0.6F, 0.4F, 0.0F},
    {1.0F, 0.0F, 0.4F},    {0.5F, 0.15F, 0.0F},  {0.7F, 0.45F, 0.3F},   {0.25F, 0.0F, 0.25F},
    {1.0F, 0.3F, 0.0F},    {0.65F, 0.25F, 0.0F}, {0.3F, 0.05F, 0.0F},   {0.5F, 0.0F, 0.55F},
    {0.1F, 0.0F, 0.3F},    {0.0F, 0.35F, 0.25F}, {0.7F, 0.45F, 0.2F},   {0.0F, 0.3F, 1.0F},
    {0.0F, 0.0F, 0.5F},    {0.0F, 0.5F, 0.0F},   {0.5F, 0.0F, 0.0F},    {0.0F, 0.5F, 0.5F},
    {0.5F, 0.5F, 0.0F},    {0.5F, 0.0F, 0.5F},   {0.5F, 0.45F, 0.25F},  {0.4F, 0.16F, 0.0F},
    {0.75F, 0.0F, 0.3F},   {0.33F, 0.1F, 0.0F},  {0.5F, 0.3F, 0.2F},    {0.3F, 0.0F, 0.3F},
    {0.75F, 0.2F, 0.0F},   {0.45F, 0.15F, 0.0F}, {0.4F, 0.07F, 0.0F},   {0.4F, 0.0F, 0.45F},
    {0.2F, 0.0F, 0.6F},    {0.0F, 0.45F, 0.35F}, {0.5F, 0.35F, 0.15F},  {0.0F, 0.1F, 0.8F},
    {0.4F, 0.4F, 0.4F},    {1.0F, 1.0F, 1.0F},   {0.7F, 0.7F, 0.7F},    {0.55F, 0.55F, 0.55F},
    {0.06F, 0.06F, 0.06F}, {0.0F, 0.0F, 0.0F},   {0.25F, 0.25F, 0.25F}, {0.12F, 0.12F, 0.12F},
}};
} // namespace

SceneColour ColourOf(int index, const std::array<float, 3>& background)
{
    // Index 1 reads kTable[0] and 48 reads kTable[47]; every table colour is given alpha 1.
    if (index >= 1 && index <= static_cast<int>(kTable.size())) {
        const auto& c = kTable[static_cast<std::size_t>(index - 1)];
        return {c[0], c[1], c[2], 1.0F};
    }
    if (index == kBackgroundColour)
        return {background[0], background[1], background[2], 1.0F};
    // Each channel is inverted separately; the default background {0.8, 0.8, 1.0} gives about
    // {0.2, 0.2, 0.0}.
    if (index == kInverseBackgroundColour)
        return {1.0F - background[0], 1.0F - background[1], 1.0F - background[2], 1.0F};
    // Out-of-range indices such as 0 or 51 get the default SceneColour: all four channels zero,
    // alpha included.
    return {};
}

} // namespace vn::view3d

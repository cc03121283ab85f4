#pragma once

#include <cstdint>
#include <vector>

// A decoded map image: 32-bit ARGB pixels, row by row from the top.
struct MapBitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

namespace vn {
// The file dialog's filter for map images.
inline constexpr const char* kMapFileFilter =
    "JPEG File(*.jpg);;GIF File(*.gif);;Dib FIle(*.bmp);;TIFF File(*.tif)";
} // namespace vn

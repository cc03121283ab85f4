/*
 * Reads the width and height of a picture from its header bytes. For PNG they sit at the fixed
 * IHDR position after the signature; for JPEG the code walks the marker segments up to the first
 * frame header. The whole file is read into memory first, and a file that cannot be opened gives
 * no bytes and so no size.
 */
#include "PictureFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
// The most significant byte comes first, and the caller checks the bounds.
int BigEndian16(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return bytes[at] << 8 | bytes[at + 1];
}

int BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return BigEndian16(bytes, at) << 16 | BigEndian16(bytes, at + 2);
}

// The frame header of a JPEG file (a start-of-frame marker other than DHT,
// JPG and DAC) holds the height and then the width.
std::optional<std::pair<int, int>> JpegSize(const std::vector<unsigned char>& bytes)
{
    // The walk starts after the two-byte start-of-image marker. Each step skips the marker and its
    // segment, whose two-byte length counts itself but not the marker, hence the 2 +. A byte other
    // than 0xFF where a marker should be ends the walk.
    std::size_t at = 2;
    while (at + 9 < bytes.size() && bytes[at] == 0xFF) {
        const unsigned char marker = bytes[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return std::pair{BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5)};
        at += 2 + static_cast<std::size_t>(BigEndian16(bytes, at + 2));
    }
    return std::nullopt;
}
} // namespace

namespace vnhost {
bool PictureExtensionKnown(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // The extension is lower-cased, so .PNG or .Jpg count too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::optional<std::pair<int, int>> PictureSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // PNG: the signature, then the IHDR chunk with the width and the height.
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
        return std::pair{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
    if (bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        return JpegSize(bytes);
    return std::nullopt;
}
} // namespace vnhost

#pragma once
// JPEG decoding for the pictures stored in the programs' window layouts (bezel, tab, About and
// splash pictures), through libjpeg's standard decompression sequence over an in-memory source.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes per pixel, row after row from the top
};

// Decodes a whole JPEG held in memory. Returns false and leaves `out` empty when the data is not a
// JPEG libjpeg can read; libjpeg's errors never end the program.
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, RgbImage& out);

}  // namespace platform

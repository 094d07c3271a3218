/*
 * Maps each palette index to a packed RGBA texel through a table built once, so converting a frame
 * takes one lookup per byte.
 */
#include "simulator/frame_image.h"

#include <array>
#include <bit>

namespace {

// R sits in the low byte, which comes first in memory only on little-endian hosts.
static_assert(std::endian::native == std::endian::little);

std::array<std::uint32_t, 256> MakeTexelTable() {
    std::array<std::uint32_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        const std::uint32_t c = Palette[i];
        const std::uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        const std::uint32_t alpha = c == 0 ? 0 : 0xFF;
        table[i] = r | g << 8 | b << 16 | alpha << 24;
    }
    return table;
}

const std::array<std::uint32_t, 256> TexelTable = MakeTexelTable();

}  // namespace

void ConvertFrameToRgba(const std::uint8_t* frame, std::uint32_t* rgba) {
    for (std::uint32_t i = 0; i < FrameBufferSize; ++i) rgba[i] = TexelTable[frame[i]];
}

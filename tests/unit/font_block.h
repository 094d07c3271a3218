#pragma once
// Reads the unit's font blocks in tests. Every read is bounded by the block's size, so a broken
// block fails the test that reads it instead of reading past its end.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "display/fonts/fonts.h"

namespace testsupport {

struct FontBlock {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t Byte(std::size_t index) const {
        if (index >= size) throw std::out_of_range("read past the end of a font block");
        return data[index];
    }
    std::uint16_t First() const { return static_cast<std::uint16_t>(Byte(2) | Byte(3) << 8); }
    std::uint16_t Last() const { return static_cast<std::uint16_t>(Byte(4) | Byte(5) << 8); }
    std::uint8_t Height() const { return Byte(7); }
    unsigned Glyphs() const { return Last() - First() + 1u; }
    bool Has(unsigned code) const { return code >= First() && code <= Last(); }

    std::size_t Record(unsigned code) const {
        if (!Has(code)) throw std::out_of_range("code outside the font");
        return 8 + 4 * std::size_t{code - First()};
    }
    std::uint8_t Width(unsigned code) const { return Byte(Record(code) + 1); }
    std::uint32_t Offset(unsigned code) const {
        const std::size_t r = Record(code);
        return std::uint32_t{Byte(r)} << 16 | std::uint32_t{Byte(r + 3)} << 8 | Byte(r + 2);
    }
    unsigned BytesPerRow(unsigned code) const { return (Width(code) + 7u) / 8u; }
    std::size_t BitmapBytes(unsigned code) const { return std::size_t{Height()} * BytesPerRow(code); }

    // Column x may run past the width up to the end of the row's last byte (the padding bits).
    bool Pixel(unsigned code, unsigned x, unsigned y) const {
        const std::uint8_t byte = Byte(Offset(code) + std::size_t{y} * BytesPerRow(code) + x / 8);
        return (byte & (0x80u >> (x % 8))) != 0;
    }
    bool Blank(unsigned code) const {
        for (std::size_t i = 0; i < BitmapBytes(code); ++i)
            if (Byte(Offset(code) + i) != 0) return false;
        return true;
    }
};

inline const FontBlock Font6Block{Font6, Font6Size};
inline const FontBlock Font8Block{Font8, Font8Size};
inline const FontBlock Font9Block{Font9, Font9Size};
inline const FontBlock Font10Block{Font10, Font10Size};
inline const FontBlock Font12Block{Font12, Font12Size};
inline const FontBlock Font16Block{Font16, Font16Size};
inline const FontBlock Font20Block{Font20, Font20Size};

}  // namespace testsupport

/*
 * Draws and measures text in the unit's bitmap fonts. SelectFont picks a font block by size,
 * ViewFont reads its header, FindGlyph finds each character's record and bitmap, and DrawGlyph
 * writes the bitmap's set pixels through PutPixel. Advance and the drawing loop both step by glyph
 * width plus one blank column, so MeasureString gives the same advance that DrawString draws. Each
 * DrawString call leaves the span it drew in TextStartX and TextEndX, replacing the span of the
 * call before.
 */
#include "display/text.h"

#include "display/draw.h"
#include "display/fonts/fonts.h"

// Both are overwritten by every DrawString call, so they must be read before the next text is
// drawn.
std::uint16_t TextStartX = 0;
std::uint16_t TextEndX = 0;

#ifdef VEXLOR_TEST_HOOKS
DrawStringObserver DrawStringSpy = nullptr;
#endif

namespace {

// Font block header: 0, first code, last code (16-bit little-endian), an unused byte, the height.
struct FontView {
    const std::uint8_t* block;
    std::uint16_t first;
    std::uint16_t last;
    std::uint8_t height;
};

// Header bytes 2 and 3 give 0x20, 0x00 as first code 32; the height is byte 7, and bytes 0, 1 and
// 6 are not read.
FontView ViewFont(const std::uint8_t* block) {
    return {block, static_cast<std::uint16_t>(block[2] | block[3] << 8),
            static_cast<std::uint16_t>(block[4] | block[5] << 8), block[7]};
}

// A glyph record: offset bits 16..23, width, offset bits 0..7, offset bits 8..15.
struct Glyph {
    const std::uint8_t* bitmap;
    std::uint8_t width;
};

// Characters outside the font's range have no record and take no room.
bool FindGlyph(const FontView& font, unsigned char c, Glyph& glyph) {
    if (c < font.first || c > font.last) return false;
    // Records start after the 8-byte header, four bytes per code counted from `first`: with first
    // 32, 'A' (65) has its record at byte 8 + 4 × 33 = 140.
    const std::uint8_t* record = font.block + 8 + 4 * (c - font.first);
    // The offset counts from the start of the block, not from the record: record bytes 0x00, w,
    // 0x10, 0x02 give 0x000210, that is 528.
    const std::uint32_t offset = std::uint32_t{record[0]} << 16 | std::uint32_t{record[3]} << 8 | record[2];
    glyph = {font.block + offset, record[1]};
    return true;
}

std::uint16_t Advance(const FontView& font, const char* text) {
    std::uint16_t total = 0;
    Glyph glyph{};
    for (const char* p = text; *p != '\0'; ++p)
        if (FindGlyph(font, static_cast<unsigned char>(*p), glyph))
            total = static_cast<std::uint16_t>(total + glyph.width + 1);
    return total;
}

void DrawGlyph(const FontView& font, const Glyph& glyph, std::uint16_t x, std::uint16_t y, std::uint8_t colour) {
    // Each bitmap row is padded to whole bytes with the leftmost pixel in bit 7: width 10 takes 2
    // bytes per row, so a 16-row glyph takes 32 bytes.
    const unsigned bytesPerRow = (glyph.width + 7u) / 8u;
    const std::uint8_t* row = glyph.bitmap;
    for (unsigned r = 0; r < font.height; ++r, row += bytesPerRow) {
        for (unsigned k = 0; k < bytesPerRow; ++k) {
            const std::uint8_t bits = row[k];
            // An all-clear byte is skipped; background pixels are never written, so the text is
            // drawn over whatever is already there.
            if (bits == 0) continue;
            for (unsigned b = 0; b < 8; ++b)
                if (bits & (0x80u >> b))
                    PutPixel(static_cast<std::uint16_t>(x + 8 * k + b), static_cast<std::uint16_t>(y + r), colour);
        }
    }
}

}  // namespace

const std::uint8_t* SelectFont(std::uint8_t size) {
    switch (size) {
        case 6: return Font6;
        case 9: return Font9;
        case 10: return Font10;
        case 12: return Font12;
        case 16: return Font16;
        case 20: return Font20;
        default: return Font8;
    }
}

std::uint16_t MeasureString(const char* text, std::uint8_t size) { return Advance(ViewFont(SelectFont(size)), text); }

void DrawString(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t size, std::uint8_t align,
                std::uint8_t colour) {
    const FontView font = ViewFont(SelectFont(size));
    // Alignment needs the whole advance before any glyph is drawn: centred, a 41-pixel text at x
    // 100 starts at 100 − 20 = 80.
    const std::uint16_t total = Advance(font, text);
    std::uint16_t s = x;
    if (align == AlignRight)
        s = static_cast<std::uint16_t>(x - total);
    else if (align != AlignLeft)
        s = static_cast<std::uint16_t>(x - total / 2);
    TextStartX = s;

    Glyph glyph{};
    for (const char* p = text; *p != '\0'; ++p) {
        if (!FindGlyph(font, static_cast<unsigned char>(*p), glyph)) continue;
        DrawGlyph(font, glyph, s, y, colour);
        s = static_cast<std::uint16_t>(s + glyph.width + 1);
    }
    // TextEndX − TextStartX equals MeasureString for the same text and size, since both add width
    // + 1 per glyph.
    TextEndX = s;

#ifdef VEXLOR_TEST_HOOKS
    // The spy receives the x that was asked for, while startX is the aligned left edge.
    if (DrawStringSpy != nullptr) DrawStringSpy(x, y, text, size, align, colour, TextStartX, TextEndX);
#endif
}

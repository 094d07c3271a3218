#pragma once
// Text drawing from the unit's seven proportional bitmap fonts. Texts are NUL-terminated
// single-byte Windows-1252 strings ("\xB0" is the degree sign).
#include <cstdint>

enum : std::uint8_t { AlignCentre = 0, AlignLeft = 1, AlignRight = 2 };

// Left x of the last drawn text's first glyph, and the x just after its last glyph's blank column.
extern std::uint16_t TextStartX;
extern std::uint16_t TextEndX;

// Font block for a size argument: 6, 9, 10, 12, 16, 20; any other value gives the 16-row
// 256-glyph font that callers ask for with 8.
const std::uint8_t* SelectFont(std::uint8_t size);

// Draws text with its top row at y; align 1 puts its left edge at x, 2 its right edge, anything
// else centres it. Only set glyph pixels are written, through PutPixel.
void DrawString(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t size, std::uint8_t align,
                std::uint8_t colour);

// Sum of (glyph width + 1) over the text in the font of `size`, in 16-bit arithmetic; the advance
// DrawString would give the text, without drawing it.
std::uint16_t MeasureString(const char* text, std::uint8_t size);

#ifdef VEXLOR_TEST_HOOKS
// Test builds only: called after every DrawString with its arguments and the resulting
// TextStartX and TextEndX, so tests can check texts and positions without reading glyphs.
using DrawStringObserver = void (*)(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t size,
                                    std::uint8_t align, std::uint8_t colour, std::uint16_t startX,
                                    std::uint16_t endX);
extern DrawStringObserver DrawStringSpy;
#endif

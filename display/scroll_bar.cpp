/*
 * Draws the list scroll bar, working in tenths of a pixel so that the thumb heights and positions
 * round only once.
 */
#include "display/scroll_bar.h"

#include "display/draw.h"

void DrawScrollBar(std::uint16_t cursor, std::uint16_t count) {
    DrawVLine(45, 245, 470, ColourWhite);
    if (count == 0) return;
    // Step is the thumb height in tenths of a pixel; with count 4 it is 500, so cursor 1 gives top
    // (500 + 450) / 10 = 95 and bottom 95 + 50 = 145.
    const std::uint32_t step = 2000u / count;
    const auto top = static_cast<std::uint16_t>((step * cursor + 450u) / 10u);
    const auto bottom = static_cast<std::uint16_t>(top + step / 10u);
    FillBox(465, top, 475, bottom, ColourWhite);
}

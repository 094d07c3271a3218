#pragma once
#include <cstdint>

// The scroll bar at the right edge of list screens: a 200-pixel track at x = 470 from y = 45 and a
// thumb 200 / count pixels high for row `cursor` of `count`. A count of 0 draws the track alone.
void DrawScrollBar(std::uint16_t cursor, std::uint16_t count);

#pragma once
// The manifold pressure on the main page: a 160-degree coloured arc with a needle (style ARC), or a
// caption with the value (style TEXT).
#include <cstdint>

// (x, y) is the arc's centre, radius its outer radius, arcWidth the coloured band's width and
// needleInner the radius where the needle starts. The main page passes (X, Y, 60, ArcWidth, 37).
void DrawMapGauge(std::uint16_t x, std::uint16_t y, std::uint16_t radius, std::uint16_t arcWidth,
                  std::uint16_t needleInner);
// (x, y) is the top-left corner; the main page passes the record's X and Y.
void DrawMapCompact(std::uint16_t x, std::uint16_t y);

#pragma once
// The four analog inputs (slots 0..3, AUX 1..4) as bar gauges. Each slot draws from its record of
// the given type: 1 pressure, 2 temperature, 3 current, 4 generic; any other type or slot draws
// nothing. x, y, w and h are the bar's top-left corner and size (the record's X, Y, Width, Height).
#include <cstdint>

void DrawAuxGaugeH(std::uint8_t slot, std::uint8_t type, std::uint16_t x, std::uint16_t y, std::uint16_t w,
                   std::uint16_t h);
void DrawAuxGaugeV(std::uint8_t slot, std::uint8_t type, std::uint16_t x, std::uint16_t y, std::uint16_t w,
                   std::uint16_t h);

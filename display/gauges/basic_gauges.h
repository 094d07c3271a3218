#pragma once
// Supply volts, outside air temperature, fuel pressure and current as bar gauges on the main page.
// x, y, w and h are the bar's top-left corner and size; the main page passes the record's X, Y,
// Width and Height.
#include <cstdint>

void DrawVoltsGaugeH(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
void DrawVoltsGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
void DrawOatGaugeH(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
void DrawOatGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
// The OAT as a caption and value in the top bar, centred on column 446.
void DrawOatText();
void DrawFuelPressureGaugeH1(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
void DrawFuelPressureGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
// Value and unit to the right of the bar; the "FP" label left of it only when showLabel is 1.
void DrawFuelPressureGaugeH2(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h,
                             std::uint8_t showLabel);
void DrawCurrentGaugeH(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
void DrawCurrentGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);

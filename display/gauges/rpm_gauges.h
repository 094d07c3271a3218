#pragma once
// The RPM instruments of the main page: one 160-degree arc for RPM 1 while RPM 2 is off, or a pair
// of dials (classic percent faces or coloured arcs) with their readouts while RPM 2 is on.
#include <cstdint>

// (x, y) is the arc's centre; the main page passes (X, Y, 60, ArcWidth, 25) of the RPM 1 settings.
void DrawRpmArcGauge(std::uint16_t x, std::uint16_t y, std::uint16_t radius, std::uint16_t arcWidth,
                     std::uint16_t needleInner);
// Both dials with their readouts; the main page passes the RPM 1 settings' X and Y.
void DrawRpmDial(std::uint16_t x, std::uint16_t y);
// A channel's label, unit and value centred on x, the value's top row at y.
void DrawRpm1Readout(std::uint16_t x, std::uint16_t y);
void DrawRpm2Readout(std::uint16_t x, std::uint16_t y);

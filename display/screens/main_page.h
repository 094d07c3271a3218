#pragma once
// Run-time page 0, the main instrument page: a two-row top bar laid out for the engine-control unit
// in use, then every gauge the settings switch on, at its stored position, size and style.
#include <cstdint>

// Composes the whole page from a cleared frame.
void DrawMainPage();

// A filled round lamp 11 pixels across, its top row at y and its middle column at x.
void DrawStatusLamp(std::uint16_t x, std::uint16_t y, std::uint8_t colour);

// The UL POWER ignition lamps at the right end of the top bar: green for an ignition that is on.
void DrawEcuLamps();

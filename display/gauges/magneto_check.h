#pragma once
// The magneto check: while MagCheckSeconds (unit_state.h) is above 0 the main page shows, in place of
// the RPM instruments, how far each RPM has moved since the check began (a drop is negative).
#include <cstdint>

// Rpm1 and Rpm2 at the moment the check started; set by the quick menu's MAG CHECK item.
extern std::int32_t Rpm1AtMagCheck;
extern std::int32_t Rpm2AtMagCheck;

// RPM 1 alone, laid out on the centre of the RPM 1 arc; the main page passes the RPM 1 settings' X, Y.
void DrawMagCheck(std::uint16_t x, std::uint16_t y);
// Both RPMs, one row each; the main page passes the RPM 1 settings' X, Y.
void DrawMagnetoCheck(std::uint16_t x, std::uint16_t y);

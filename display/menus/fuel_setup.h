#pragma once
// FUEL SETUP (EMS SETUP tile 4).
#include <cstdint>

void FuelSetupScreen();

// The FUEL SETUP row that opened TANK 1 SETUP, TANK 2 SETUP or FUEL PRESSURE SETUP; their BACK
// restores it as MenuCursor.
extern std::uint8_t FuelSetupReturnCursor;
// BACK of those screens: FUEL SETUP on that row, editing ended.
void ReturnToFuelSetup();

#pragma once
// FUEL PRESSURE SETUP (opened from FUEL SETUP) and CURRENT SETUP (EMS SETUP tile 11).

void FuelPressureSetupScreen();
void CurrentSetupScreen();

#pragma once
// ECU SETUP (EMS SETUP tile 13) and GPS SETUP (MAIN MENU tile 2).

void EcuSetupScreen();
void GpsSetupScreen();

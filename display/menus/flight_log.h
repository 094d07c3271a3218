#pragma once
// FLIGHT LOG (MAIN MENU tile 0).

void FlightLogScreen();

#pragma once
// TIMERS SETUP (MAIN MENU tile 3).

void TimersSetupScreen();

#pragma once
// MISCELLANEOUS SETUP (MAIN MENU tile 5).

void MiscSetupScreen();

#pragma once
// MISCELLANEOUS SETUP (MAIN MENU tile 5) and the message every settings-file operation shows when it
// fails.

void MiscSetupScreen();

// "INVALID SETTINGS" / "FILE" on a red box; any key goes back to ReturnScreen, which whoever installs
// this screen sets first.
void InvalidSettingsFileScreen();

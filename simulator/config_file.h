#pragma once
// What the configuration file buttons do once their dialog has closed. `chosenFile` is the file the
// user picked, or nullptr when the dialog was cancelled. The unit's screen shows "DONE" or
// "INVALID SETTINGS" / "FILE" until a key; either way, and after a cancelled dialog too, a message or
// sub-screen then returns to the run-time screen.

// Writes SettingsRecord and its check code through the data core's atomic save: a failed save leaves
// an old file as it was.
void SaveConfigToFile(const char* chosenFile);

// Reads a settings file through the data core's guarded load: only a file with a matching check code
// replaces SettingsRecord (its layout, limits and fuel system take effect in the next frame).
void LoadConfigFromFile(const char* chosenFile);

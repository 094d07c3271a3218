#pragma once
// MISCELLANEOUS SETUP (MAIN MENU tile 5): the aircraft registration, saving the settings record to
// the card and recalling it, and INFORMATION with the hidden entry page of the serial number. Also
// the message every settings-file operation shows when it fails.
#include <cstdint>

// Presses of soft key 3 on INFORMATION; counted again from 0 whenever INFORMATION is entered from
// MISCELLANEOUS SETUP.
extern std::uint8_t InfoKeyCount;
// The press of soft key 3 on INFORMATION that opens the serial-number page.
constexpr std::uint8_t SerialEntryPresses = 10;

// The serial number being edited: seven ASCII digits and a terminator.
constexpr std::uint8_t SerialDigitCount = 7;
extern char SerialDigits[SerialDigitCount + 1];

// Rows of MISCELLANEOUS SETUP: the MenuCursor its sub-screens and messages return to.
enum : std::uint8_t {
    MiscRowRegistration = 0,
    MiscRowSave = 1,
    MiscRowRecall = 2,
    MiscRowInformation = 3,
};

void MiscSetupScreen();
void AircraftRegistrationScreen();
void InformationScreen();
void EnterSerialNumberScreen();

// Writes the settings file on the card (the card is present) and shows "DONE", or INVALID
// SETTINGS / FILE when anything failed; the old file then stays as it was. Returns to the save row.
void SaveSettingsToCard();
// Reads the settings file on the card and takes it when whole and its check code matches ("DONE"),
// else leaves SettingsRecord untouched and shows INVALID SETTINGS / FILE. Returns to the recall row.
void RecallSettingsFromCard();

// "INVALID SETTINGS" / "FILE" on a red box; any key goes back to ReturnScreen, which whoever installs
// this screen sets first.
void InvalidSettingsFileScreen();

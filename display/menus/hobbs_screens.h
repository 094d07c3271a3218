#pragma once
// The digit editors behind TIMERS SETUP: the Hobbs code entry (ENTER HOBBS CODE before the Hobbs
// time when a code is set; ENTER CURRENT HOBBS CODE, ENTER NEW CODE and CONFIRM NEW CODE to change
// it) with its CODE CHANGED / INCORRECT CODE message, the Hobbs time editor and the maintenance timer
// editor. The knob's "+" and "-" change the digit under the cursor, the push moves on, and the push
// on the last digit finishes; EXIT and BACK store nothing.
#include <cstdint>
#include <optional>

void EnterHobbsCodeScreen();
void EnterCurrentCodeScreen();
void EnterNewCodeScreen();
void ConfirmNewCodeScreen();
void HobbsCodeResultScreen();  // by CodeScratch: 1 CODE CHANGED, else INCORRECT CODE
void HobbsTimeScreen();
void MaintenanceTimerScreen();

// The rows of TIMERS SETUP that open them. SET HOBBS TIME: the Hobbs time editor at once without a
// Hobbs code, else ENTER HOBBS CODE first. CHANGE HOBBS CODE: ENTER CURRENT HOBBS CODE. SET
// MAINTENANCE TIMER: the maintenance editor. The editors start from the counters, each clamped to
// what its digits can show.
void OpenHobbsTime();
void OpenHobbsCodeChange();
void OpenMaintenanceTimer();

// The owner's master code (0..9999), which ENTER CURRENT HOBBS CODE accepts beside HobbsCode so a
// forgotten code can be replaced. It is a configuration of the host, kept outside the settings
// record and the card; without one (nullopt, the start state, or a value beyond four digits) only
// HobbsCode is accepted. It is never shown.
void SetHobbsMasterCode(std::optional<std::uint16_t> code);

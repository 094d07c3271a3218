#pragma once
// CALIBRATE SENDER: the user table of a pressure, temperature or generic sender, edited on a working
// copy while the sender's live reading is shown at the bottom, so that a known pressure or
// temperature can be applied and its reading copied into a point. BACK stores the copy into the
// record and returns to the setup screen that opened it; EXIT leaves to the run-time screen and drops
// it. The table edited is the Table of the record in the slot of AnalogRecordPointers that
// CalibrationKind names.
//
// Also the step hints that the sender setup lists share.
#include <cstdint>

#include "display/menus/list_screen.h"
#include "display/senders.h"

enum : std::uint8_t { CalibratePressure = 0, CalibrateTemperature = 1, CalibrateGeneric = 2 };
extern std::uint8_t CalibrationKind;
extern SensorTable CalibrationTableEdit;  // the working copy

// Opens the screen on the table of the record that `kind` names: the working copy is that whole
// table (a point count outside 2..21, which only a loaded file holds, taken within them), the
// cursor on POINTS, and BACK returns to the screen showing now.
void OpenCalibrateSender(std::uint8_t kind);
void CalibrateSenderScreen();

// The edit step of the selected item in the step-hint place, for whole numbers when `mode` is 1 and
// for tenths otherwise ("X1" / "X0.1", "X10" / "X1.0", "X100" / "X10.0"); nothing for another item or
// step. EditStep is left as it is.
void DrawSenderStepHint(std::uint8_t mode, std::uint8_t item);
// DrawSenderStepHint for whole numbers.
void DrawWholeStepHint(std::uint8_t item);
// The step as the generic slot's Decimals show values ("X1", "X0.1", "X0.01" for step 1, ...);
// nothing for another item, step or number of decimals.
void DrawGenericStepHint(std::uint8_t item);

// A value of the generic slot's record: its decimals, then its three-character unit text.
void ShowGenericValue(MenuValueText& out, std::int64_t value);

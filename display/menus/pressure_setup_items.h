#pragma once
// The rows of a pressure channel record, which two setup screens edit: the analog input screen while
// the input's type is PRESSURE, and FUEL PRESSURE SETUP for the dedicated fuel-pressure input. The
// record is the one in the pressure slot of AnalogRecordPointers. Both screens build the same sender
// rows (type, source of the characteristic, model or end values, or the user table with its CALIBRATE
// SENDER row), unit and limits from PressureSetupItem, and add their own rows around them.
#include <cstdint>

#include "display/menus/list_screen.h"

// Rows by their fixed ids.
enum : std::uint8_t {
    PressureSenderType = 1,      // RESISTIVE / VOLTAGE / CURRENT
    PressureTableSource = 2,     // "SENDER: " USER or the built-in choice of the sender type
    PressureResistiveModel = 3,  // "2 bar" / "5 bar" / "10 bar"
    PressureCalibrate = 4,       // CALIBRATE SENDER (the user table)
    PressureVoltageModel = 5,
    PressureLowEnd = 6,   // the pressure at 0.5 V or 4 mA
    PressureHighEnd = 7,  // at 4.5 V or 20 mA
    PressureLabel = 9,
    PressureUnit = 10,
    PressureDisplayMax = 11,  // 11..18: scale and limits (LimitRow order)
    PressureLowAlarm = 18,
    FuelPressureDisplay = 19,
    PressureStyle = 20,  // 20..24: style, position, bar size (PlacementRow order)
    PressureX = 21,
    PressureY = 22,
    PressureWidth = 23,
    PressureHeight = 24,
    FuelPressureStyle = 25,  // "HORIZONTAL 1" / "VERTICAL" / "HORIZONTAL 2"
};

// The row `id` of the record, built from the record as it is now: its value bounds follow the
// record's unit (10.0 bar, 150 psi or 99.9 psi in tenths), its texts the sender type.
MenuItem PressureSetupItem(std::uint8_t id);

// The sender rows: TYPE, then by sender type and source "SENDER: " and MODEL, the end pressures, or
// CALIBRATE SENDER. A source beyond the sender type's choices is put back to USER first (also in
// the frame in which TYPE changes). FUEL PRESSURE SETUP shows no "SENDER: " row on the 4-20 mA line.
enum class SenderRows : std::uint8_t { AnalogInput, FuelPressureInput };
void AddPressureSenderRows(ListWalk& list, SenderRows rows);

// After a change of unit: every scale and limit value of the record held within 1..the unit's
// maximum. The numbers are not converted, and the end values are left alone.
void ClampPressureLimits();

// A pressure of the record: "%d psi" in whole psi, otherwise "%.1f " of the tenths and the unit.
void ShowPressure(MenuValueText& out, std::int64_t value);
// DrawSenderStepHint with the record's unit: whole numbers in psi, tenths otherwise.
void DrawPressureStepHint(std::uint8_t item);

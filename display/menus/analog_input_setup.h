#pragma once
// The setup list of one analog input (EMS SETUP tiles 6 to 9): the input of AnalogChannelIndex with
// the records of AnalogRecordPointers (analog_records.h). Its first row chooses the input's type (or
// switches it on or off); the rows after it edit the record of that type. The pressure rows are in
// pressure_setup_items.h; the rows of the other three types are built here by their fixed ids, and
// the current rows also serve CURRENT SETUP.
#include <cstdint>

#include "display/menus/list_screen.h"

void AnalogChannelSetupScreen();

// Rows of the temperature record (temperature slot), and the rows that choose the input's type.
enum : std::uint8_t {
    TemperatureSender = 1,
    TemperatureCal = 2,        // the offset of an LM335, with the live temperature
    TemperatureCalibrate = 3,  // CALIBRATE SENDER of a USER sender
    TemperatureLabel = 4,
    TemperatureUnitRow = 5,        // the unit of every temperature channel
    TemperatureDisplayMax = 6,  // 6..13: scale and limits (LimitRow order)
    TemperatureLowAlarm = 13,
    InputModeRow = 14,           // "MODE: " of inputs 2 and 3: OFF or one of the four types
    OilTemperatureDisplay = 15,  // input 0: OFF or TEMPERATURE
    OilPressureDisplay = 16,     // input 1: OFF or PRESSURE
    TemperatureStyle = 17,       // 17..21: style, position, bar size (PlacementRow order)
    TemperatureHeight = 21,
};
MenuItem TemperatureSetupItem(std::uint8_t id);

// Rows of the current record (current slot): an analog input's, or the dedicated input's for
// CURRENT SETUP.
enum : std::uint8_t {
    CurrentDisplayMax = 1,  // 1..8: scale and limits (LimitRow order)
    CurrentLowAlarm = 8,
    ZeroAnalogCurrentRow = 9,  // ZERO CURRENT SENSOR of an analog input
    CurrentGain = 10,          // with the live current and reading
    CurrentDisplay = 11,       // CURRENT SETUP: the dedicated input on or off
    ZeroCurrentRow = 12,       // ZERO CURRENT SENSOR of the dedicated input
    CurrentStyle = 13,         // 13..17: style, position, bar size (PlacementRow order)
    CurrentHeight = 17,
};
MenuItem CurrentSetupItem(std::uint8_t id);

// Rows of the generic record (generic slot).
enum : std::uint8_t {
    GenericCalibrate = 1,
    GenericLabel = 2,
    GenericUnitLabel = 3,
    GenericDecimals = 4,
    GenericDisplayMax = 5,  // 5..12: scale and limits (LimitRow order)
    GenericLowAlarm = 12,
    GenericStyle = 13,  // 13..17: style, position, bar size (PlacementRow order)
    GenericHeight = 17,
};
MenuItem GenericSetupItem(std::uint8_t id);

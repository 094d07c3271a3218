/*
 * Holds which analog input the setup screens edit and the pointers to that input's four settings
 * records. Selecting an input updates both together; other screens may repoint single slots.
 */
#include "display/menus/analog_records.h"

#include <algorithm>

std::uint8_t AnalogChannelIndex = 0;

TAnalogRecordPointers AnalogRecordPointers = {
    &SettingsRecord.AnalogPressure[0],
    &SettingsRecord.AnalogTemperature[0],
    &SettingsRecord.AnalogCurrent[0],
    &SettingsRecord.AnalogGeneric[0],
};

void SelectAnalogInput(std::uint8_t input) {
    // Clamped, so any input of 3 or more selects input 3 and the pointers always stay inside the
    // arrays.
    const std::uint8_t n = std::min<std::uint8_t>(input, AnalogInputCount - 1);
    AnalogChannelIndex = n;
    AnalogRecordPointers = {&SettingsRecord.AnalogPressure[n], &SettingsRecord.AnalogTemperature[n],
                            &SettingsRecord.AnalogCurrent[n], &SettingsRecord.AnalogGeneric[n]};
}

// Clamped again because AnalogChannelIndex can be written directly.
std::uint8_t SelectedAnalogInput() { return std::min<std::uint8_t>(AnalogChannelIndex, AnalogInputCount - 1); }

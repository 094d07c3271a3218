#pragma once
// Which analog input the sender setup screens work on, and the records they edit: EMS SETUP points
// them at an input's four records before it opens that input's screen (and the current slot at the
// dedicated current input for CURRENT SETUP; FUEL SETUP the pressure slot at the fuel-pressure
// input). From start-up they point at analog input 0's records, so they never dangle.
#include <cstdint>

#include "display/settings.h"

// 0 oil temperature, 1 oil pressure, 2 coolant temperature / analog aux 1, 3 analog aux 2.
extern std::uint8_t AnalogChannelIndex;

struct TAnalogRecordPointers {
    PressureChannelSettings* Pressure;
    TemperatureChannelSettings* Temperature;
    CurrentChannelSettings* Current;
    GenericChannelSettings* Generic;
};
extern TAnalogRecordPointers AnalogRecordPointers;

// AnalogChannelIndex := input (bounded to the four inputs) and the four pointers to its records.
void SelectAnalogInput(std::uint8_t input);
// AnalogChannelIndex as an index of the four inputs' arrays, whatever it was set to.
std::uint8_t SelectedAnalogInput();

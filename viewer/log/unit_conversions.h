#pragma once
// Conversions of logged values (the display unit's base units: degrees Celsius, psi, millibar,
// litres per hour, litres, miles per hour, feet, feet per minute) into the units chosen in the units
// dialog. The unit index is the item index of the dialog's combo box; any other index, 255 (a typed
// text that matches no item) included, leaves the value as logged.
#include <cstdint>

namespace vistrel {

float ConvertTemperature(float value, std::uint8_t unit);    // 1: Fahrenheit
float ConvertPressure(float value, std::uint8_t unit);       // 1: bar
float ConvertAuxValue(float value, std::uint8_t unit);       // 0 Celsius, 1 Fahrenheit, 2 psi, 3 bar
float ConvertAltitude(float value, std::uint8_t unit);       // 1: metres
float ConvertBaroPressure(float value, std::uint8_t unit);   // 1: inches of mercury
float ConvertFuelFlow(float value, std::uint8_t unit);       // 1: US gallons per hour
float ConvertFuelVolume(float value, std::uint8_t unit);     // 1: US gallons
float ConvertSpeed(float value, std::uint8_t unit);          // 1: km/h, 2: knots
float ConvertVerticalSpeed(float value, std::uint8_t unit);  // 1: metres per second

}  // namespace vistrel

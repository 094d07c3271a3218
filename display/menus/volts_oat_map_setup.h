#pragma once
// VOLTS SETUP, OAT SETUP and MAP SETUP (EMS SETUP tiles 10, 12 and 5), and the degree-unit texts
// that several screens append.
#include <cstddef>

void VoltsSetupScreen();
void OatSetupScreen();
void MapSetupScreen();

// Appends "°C" or "°F" of TemperatureUnit (the EGT, CHT and analog temperatures) or of the OAT
// unit to the text, within its size ("???" for a unit only a loaded file can hold).
void AppendTempUnit(char* text, std::size_t size);
void AppendOatUnit(char* text, std::size_t size);
template <std::size_t Size>
void AppendTempUnit(char (&text)[Size]) {
    AppendTempUnit(text, Size);
}
template <std::size_t Size>
void AppendOatUnit(char (&text)[Size]) {
    AppendOatUnit(text, Size);
}

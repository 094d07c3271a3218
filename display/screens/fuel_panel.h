#pragma once
// The fuel panel of the main page: fuel flow, tank contents, time remaining, speed and range, in one
// of eight layouts that FuelSystemCode picks for the flow senders and tanks that are fitted. Every
// layout is built from flow readouts and tank rows (DrawTankGauge).
#include <cstdint>

#include "display/value_format.h"

// Composes the panel at (x, y), the settings' FuelPanelX and FuelPanelY.
void DrawFuelPanel(std::uint16_t x, std::uint16_t y);

// A tank quantity in the steps of the fuel unit: whole litres ("%d") or tenths of a litre or gallon
// ("%.1f"); an empty text for a fuel unit outside the list.
void FormatFuelQuantity(char (&out)[ValueTextSize], std::uint16_t quantity);

// One tank row: the quantity (or a blinking "FAIL" for a failed sender) on a box below the low
// limits, the label, the level bar of width w and height h, "CALC" on the bar of a calculated tank
// (calculated = 1), the unit letter, and the red cross of a lost sensor link over a tank that is
// not calculated.
void DrawTankGauge(std::uint16_t x, std::uint16_t y, const char* label, std::uint16_t w, std::uint16_t h,
                   std::uint16_t quantity, std::uint8_t failed, std::int16_t maximum, std::int16_t lowCaution,
                   std::int16_t lowAlarm, std::uint8_t calculated);

// The eight layouts, each at the panel's (x, y).
void DrawOneTankFlowPanel(std::uint16_t x, std::uint16_t y);
void DrawOneTankPanel(std::uint16_t x, std::uint16_t y);
void DrawTwoTankPanel(std::uint16_t x, std::uint16_t y);
void DrawOneFlowPanel(std::uint16_t x, std::uint16_t y);
void DrawTwoFlowPanel(std::uint16_t x, std::uint16_t y);
void DrawCombinedFlowPanel(std::uint16_t x, std::uint16_t y);
void DrawTwoTankTwoFlowPanel(std::uint16_t x, std::uint16_t y);
void DrawTwoTankFlowPanel(std::uint16_t x, std::uint16_t y);

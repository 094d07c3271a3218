#pragma once
// What every run-time gauge shares: the state that colours a value's box, the value text with that
// box, the red cross over a gauge whose data link is lost, and the value texts that more than one
// gauge family prints.
#include <cstdint>

#include "display/value_format.h"

// A screen coordinate moved by delta: coordinates are 16-bit and wrap, so a point one left of column 0
// lands at 65535 and is dropped by the primitives' bounds.
constexpr std::uint16_t Shift(std::uint16_t origin, std::int64_t delta) {
    return static_cast<std::uint16_t>(origin + delta);
}

// Alarm goes before caution, caution before the RPM avoid band.
enum class ValueState : std::uint8_t { Normal, Alarm, Caution, Avoid };

// A value equal to a limit is inside it. Gauges compare against the limits themselves, whatever the
// alarm switches say.
constexpr ValueState ClassifyValue(std::int64_t value, std::int64_t lowAlarm, std::int64_t highAlarm,
                                   std::int64_t lowCaution, std::int64_t highCaution) {
    if (value < lowAlarm || value > highAlarm) return ValueState::Alarm;
    if (value < lowCaution || value > highCaution) return ValueState::Caution;
    return ValueState::Normal;
}

// The box behind a value: columns TextStartX − leftMargin .. TextEndX − rightTrim of the value's own
// DrawString, rows top .. bottom.
struct ValueBox {
    std::uint8_t leftMargin;
    std::uint8_t rightTrim;
    std::uint16_t top;
    std::uint16_t bottom;
};

// Draws the value in white. In alarm, and only while BlinkPhase is 1, a red box with the value again
// in white (in phase 0 the plain white text stays, so the box blinks); in caution a yellow box with
// the value in black; in the avoid band an orange box with the value in white.
void DrawGaugeValue(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t size, std::uint8_t align,
                    ValueState state, const ValueBox& box);

// Two red thick lines corner to corner over a gauge whose source is lost: top-left to bottom-right,
// then bottom-left to top-right.
void DrawLostLinkCross(std::uint16_t left, std::uint16_t top, std::uint16_t right, std::uint16_t bottom);

// The link of a value that the UL POWER engine-control unit delivers when that unit is fitted (RPM 1,
// fuel pressure, its oil temperature and pressure) and the sensor unit otherwise.
bool UlPowerOrSensorLinkLost();

// "%d" of a pressure in psi (unit 1); bar and psi in tenths show one decimal.
void FormatPressureValue(char (&out)[ValueTextSize], std::int16_t value, std::uint8_t unit);
// One decimal while the tenths lie strictly between −100 and 100, whole amperes beyond.
void FormatCurrentValue(char (&out)[ValueTextSize], std::int16_t tenths, std::int16_t amperes);
// "%d" of the outside air temperature, or "---" above 150 °C or 300 °F (no sender reading).
void FormatOatValue(char (&out)[ValueTextSize], std::int16_t oat, std::uint8_t unit);

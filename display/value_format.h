#pragma once
// Formatters that turn a scaled integer into display text.
#include <cstddef>
#include <cstdint>

constexpr std::size_t ValueTextSize = 16;  // room for any 32-bit value with two decimals

// A manifold pressure in the MAP unit of the settings: "%d" in millibar; any other unit is held in
// tenths (of an inch of mercury) and shown "%.1f".
void FormatMapValue(char (&out)[ValueTextSize], std::int16_t value);

// A value with 0, 1 or 2 decimals: "%d", or "%.1f" of value x 0.1, or (any other count) "%.2f" of
// value x 0.01.
void FormatDecimalValue(char (&out)[ValueTextSize], std::int32_t value, std::uint8_t decimals);

// An angle split into whole degrees and minutes of its magnitude, rounded to the nearest minute
// before it is split, so the minutes never read 60 (3.999° is 4°0', not 3°60'). A magnitude beyond
// 360° is held at 360°; a value that is not a number counts as 0.
struct DegreesMinutes {
    std::int32_t degrees;
    std::int32_t minutes;  // 0..59
    bool negative;         // west or south
};
DegreesMinutes SplitWholeMinutes(double degrees);

// The magnetic model's variation as the screens show it: whole degrees and minutes, then "W" west of
// north or "E" ("4\xB036E"); "---" while the model has given none here.
void FormatMagneticVariation(char (&out)[ValueTextSize]);

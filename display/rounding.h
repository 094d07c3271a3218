#pragma once
// Rounding shared by the unit's unit conversions.
#include <cstdint>

// value / 10 rounded half away from zero: value × 0.1 in double, then 0.5 added (subtracted when
// negative) and truncated toward zero. Saturates at the ends of the 32-bit range.
std::int32_t RoundTenths(double value);

#pragma once
// The two bar painters of the linear gauges. A painter draws only the coloured scale and the white
// pointer; the calling gauge fills every field of GaugeParams right before each call and draws its
// own value, unit, label and lost-link cross.
#include <cstdint>

struct TGaugeParams {
    std::uint16_t x;  // left column of the bar
    std::uint16_t y;  // top row of the bar
    std::uint16_t w;
    std::uint16_t h;
    std::int32_t value;  // live value, in the channel's display unit and scale
    std::int32_t max;    // value at the full end of the scale
    std::int32_t min;    // value at the empty end
    std::int32_t lowAlarm;
    std::int32_t lowCaution;
    std::int32_t highCaution;
    std::int32_t highAlarm;
};

// The painters clamp its limits and value in place, so a caller refills it before every call.
extern TGaugeParams GaugeParams;
// Row of the centre of the pointer that DrawVBarGauge drew last: vertical gauges put their value
// text beside it.
extern std::uint16_t BarPointerY;

// Red, yellow, green, yellow, red from left to right and a pointer box. Only the low limits are
// raised to the scale's start; a zone of a limit past the scale's end ends at the bar's edge, and
// the pointer stays between x + 2 and x + w + 2.
void DrawHBarGauge();
// A tank's fuel level: red up to the low alarm, yellow up to the low caution, green to the full end,
// and the pointer box as DrawHBarGauge draws it. Its limits are not clamped, but a zone of a limit
// outside the scale ends at the bar's edge. An empty tank size draws as a scale one unit wide.
void DrawTankBar();
// Red, yellow, green, yellow, red from the bottom up and a pointer box. Every limit and the value are
// held inside the scale and the cautions inside the alarms, so the bar never leaves y .. y + h.
void DrawVBarGauge();

#pragma once
// The parts around a bar that the volts, OAT, fuel-pressure, current and analog input gauges share:
// they fill the bar's parameters from a channel record, paint the bar, then place the value with its
// box, the unit, the label and the lost-link cross in one of two layouts.
#include <cstdint>

#include "display/gauges/bar_gauge.h"
#include "display/gauges/gauge_common.h"

// Scale and limits of a channel record (every channel type names them alike), its live value, and
// the bar's place.
template <typename Channel>
TGaugeParams ChannelGaugeParams(const Channel& channel, std::int32_t value, std::uint16_t x, std::uint16_t y,
                                std::uint16_t w, std::uint16_t h) {
    return {x,     y,     w, h, value, channel.DisplayMax, channel.DisplayMin, channel.LowAlarm, channel.LowCaution,
            channel.HighCaution, channel.HighAlarm};
}

// Alarm or caution of the value against the limits as the caller filled them, before a painter
// clamps them.
constexpr ValueState BarValueState(const TGaugeParams& p) {
    return ClassifyValue(p.value, p.lowAlarm, p.highAlarm, p.lowCaution, p.highCaution);
}

struct BarGaugeTexts {
    const char* value;
    const char* unit;
    const char* label;
};

// Where the horizontal gauges differ: how far left of the bar's end the value stands, how far right
// of it the unit ends, the bottom of the caution box (rows above the bar), and when the label is drawn.
enum class LabelOrder : std::uint8_t { BeforeValue, BeforeUnit, AfterUnit };
struct HorizontalBarLayout {
    std::uint8_t valueInset;
    std::uint8_t unitOutset;
    std::uint8_t cautionBoxRise;
    LabelOrder labelOrder;
};

// Bar, then value right-aligned above the bar's right end, unit right-aligned at its end, label
// above its left end; the cross, when the link is lost, over bar and texts.
void DrawHorizontalBarGauge(const TGaugeParams& params, const BarGaugeTexts& texts,
                            const HorizontalBarLayout& layout, bool linkLost);
// Bar, then value to the right of the pointer (moving with it), unit left of the bar's top, label
// centred below it; the cross, when the link is lost, last.
void DrawVerticalBarGauge(const TGaugeParams& params, const BarGaugeTexts& texts, bool linkLost);

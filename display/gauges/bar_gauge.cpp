#include "display/gauges/bar_gauge.h"

#include <algorithm>

#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/settings.h"

TGaugeParams GaugeParams{};
std::uint16_t BarPointerY = 0;

namespace {

// Pixels from the scale's empty end to `level`: (level − min) / (span / length), truncated toward
// zero. A scale whose ends are equal counts as one unit wide and a bar without length puts every
// level at its start, so nothing divides by zero; the 64-bit result holds any 32-bit level.
std::int64_t ScaleOffset(const TGaugeParams& p, std::int32_t level, std::uint16_t length) {
    if (length == 0) return 0;
    const double scale = static_cast<double>(ScaleSpan(p.max, p.min)) / length;
    return static_cast<std::int64_t>((std::int64_t{level} - p.min) / scale);
}

// The column where a horizontal bar's zone for `level` ends, held within the bar: a limit beyond the
// scale (or any limit of a scale whose ends are equal, one unit over the whole width) would otherwise
// paint thousands of columns on, wrapping from row to row across the screen.
std::uint16_t HZoneEnd(const TGaugeParams& p, std::int32_t level) {
    return Shift(p.x, std::clamp<std::int64_t>(ScaleOffset(p, level, p.w), 0, p.w));
}

// The white pointer box of the horizontal painters at the value's column, held between x + 2 and
// x + w + 2.
void DrawHBarPointer(const TGaugeParams& p, std::uint16_t bottom) {
    std::int64_t pointer = p.x + ScaleOffset(p, p.value, p.w);
    if (pointer < p.x + 2) pointer = p.x + 2;
    if (pointer > p.x + p.w + 2) pointer = p.x + p.w + 2;
    const auto column = static_cast<std::uint16_t>(pointer);
    FillBox(Shift(column, -2), Shift(p.y, -3), Shift(column, 2), Shift(bottom, 3), ColourWhite);
}

}  // namespace

void DrawHBarGauge() {
    TGaugeParams& p = GaugeParams;
    if (p.lowAlarm < p.min) p.lowAlarm = p.min;
    if (p.lowCaution < p.min) p.lowCaution = p.min;

    const std::uint16_t bottom = Shift(p.y, p.h);
    const std::uint16_t a = HZoneEnd(p, p.lowAlarm);
    const std::uint16_t c = HZoneEnd(p, p.lowCaution);
    const std::uint16_t C = HZoneEnd(p, p.highCaution);
    const std::uint16_t A = HZoneEnd(p, p.highAlarm);
    FillBox(p.x, p.y, a, bottom, ColourRed);
    FillBox(a, p.y, c, bottom, ColourYellow);
    FillBox(c, p.y, C, bottom, ColourGreen);
    FillBox(C, p.y, A, bottom, ColourYellow);
    FillBox(A, p.y, Shift(p.x, p.w), bottom, ColourRed);
    DrawHBarPointer(p, bottom);
}

void DrawTankBar() {
    const TGaugeParams& p = GaugeParams;
    const std::uint16_t bottom = Shift(p.y, p.h);
    // The limits are not clamped, but their zones end within the bar: lowering a tank's size leaves
    // its low limits above it.
    const std::uint16_t a = HZoneEnd(p, p.lowAlarm);
    const std::uint16_t c = HZoneEnd(p, p.lowCaution);
    FillBox(p.x, p.y, a, bottom, ColourRed);
    FillBox(a, p.y, c, bottom, ColourYellow);
    FillBox(c, p.y, Shift(p.x, p.w), bottom, ColourGreen);
    DrawHBarPointer(p, bottom);
}

void DrawVBarGauge() {
    TGaugeParams& p = GaugeParams;
    for (std::int32_t* level : {&p.highAlarm, &p.highCaution, &p.lowCaution, &p.lowAlarm, &p.value}) {
        if (*level > p.max) *level = p.max;
        if (*level < p.min) *level = p.min;
    }
    if (p.highCaution > p.highAlarm) p.highCaution = p.highAlarm;
    if (p.highCaution < p.lowCaution) p.highCaution = p.lowCaution;
    if (p.lowCaution > p.highCaution) p.lowCaution = p.highCaution;
    if (p.lowCaution < p.lowAlarm) p.lowCaution = p.lowAlarm;

    // Offsets count upward from the bottom row.
    const std::uint16_t bottom = Shift(p.y, p.h);
    const std::uint16_t right = Shift(p.x, p.w);
    const std::uint16_t a = Shift(bottom, -ScaleOffset(p, p.lowAlarm, p.h));
    const std::uint16_t c = Shift(bottom, -ScaleOffset(p, p.lowCaution, p.h));
    const std::uint16_t C = Shift(bottom, -ScaleOffset(p, p.highCaution, p.h));
    const std::uint16_t A = Shift(bottom, -ScaleOffset(p, p.highAlarm, p.h));
    FillBox(p.x, a, right, bottom, ColourRed);
    FillBox(p.x, c, right, a, ColourYellow);
    FillBox(p.x, C, right, c, ColourGreen);
    FillBox(p.x, A, right, C, ColourYellow);
    FillBox(p.x, p.y, right, A, ColourRed);

    BarPointerY = Shift(bottom, -ScaleOffset(p, p.value, p.h));
    FillBox(Shift(p.x, -3), Shift(BarPointerY, -2), Shift(right, 3), Shift(BarPointerY, 2), ColourWhite);
}

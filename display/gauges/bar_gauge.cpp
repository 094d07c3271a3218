#include "display/gauges/bar_gauge.h"

#include "display/draw.h"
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

// Screen coordinates are 16-bit and wrap.
std::uint16_t At(std::uint16_t origin, std::int64_t offset) { return static_cast<std::uint16_t>(origin + offset); }

}  // namespace

void DrawHBarGauge() {
    TGaugeParams& p = GaugeParams;
    if (p.lowAlarm < p.min) p.lowAlarm = p.min;
    if (p.lowCaution < p.min) p.lowCaution = p.min;

    const std::uint16_t bottom = At(p.y, p.h);
    const std::uint16_t a = At(p.x, ScaleOffset(p, p.lowAlarm, p.w));
    const std::uint16_t c = At(p.x, ScaleOffset(p, p.lowCaution, p.w));
    const std::uint16_t C = At(p.x, ScaleOffset(p, p.highCaution, p.w));
    const std::uint16_t A = At(p.x, ScaleOffset(p, p.highAlarm, p.w));
    FillBox(p.x, p.y, a, bottom, ColourRed);
    FillBox(a, p.y, c, bottom, ColourYellow);
    FillBox(c, p.y, C, bottom, ColourGreen);
    FillBox(C, p.y, A, bottom, ColourYellow);
    FillBox(A, p.y, At(p.x, p.w), bottom, ColourRed);

    std::int64_t pointer = p.x + ScaleOffset(p, p.value, p.w);
    if (pointer < p.x + 2) pointer = p.x + 2;
    if (pointer > p.x + p.w + 2) pointer = p.x + p.w + 2;
    const auto column = static_cast<std::uint16_t>(pointer);
    FillBox(At(column, -2), At(p.y, -3), At(column, 2), At(bottom, 3), ColourWhite);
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
    const std::uint16_t bottom = At(p.y, p.h);
    const std::uint16_t right = At(p.x, p.w);
    const std::uint16_t a = At(bottom, -ScaleOffset(p, p.lowAlarm, p.h));
    const std::uint16_t c = At(bottom, -ScaleOffset(p, p.lowCaution, p.h));
    const std::uint16_t C = At(bottom, -ScaleOffset(p, p.highCaution, p.h));
    const std::uint16_t A = At(bottom, -ScaleOffset(p, p.highAlarm, p.h));
    FillBox(p.x, a, right, bottom, ColourRed);
    FillBox(p.x, c, right, a, ColourYellow);
    FillBox(p.x, C, right, c, ColourGreen);
    FillBox(p.x, A, right, C, ColourYellow);
    FillBox(p.x, p.y, right, A, ColourRed);

    BarPointerY = At(bottom, -ScaleOffset(p, p.value, p.h));
    FillBox(At(p.x, -3), At(BarPointerY, -2), At(right, 3), At(BarPointerY, 2), ColourWhite);
}

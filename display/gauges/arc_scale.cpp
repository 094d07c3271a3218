/*
 * Turns scale values into whole-degree offsets along an arc and paints zone bands and needles with
 * the draw layer's arc, trig and line helpers. DrawSingleArc is the composite path: DrawArcZones
 * places each zone edge through ZoneOffset, then DrawNeedle draws twice along one angle via
 * PointOnDial, white up to the band and black through it.
 */
#include "display/gauges/arc_scale.h"

#include <algorithm>

#include "display/draw.h"

std::uint16_t ZoneOffset(const ArcZones& zones, std::int64_t limit) {
    // For example, min 0, unitsPerDegree 25 and a limit of 2000 give 80 degrees; a limit below min
    // gives a negative value that the clamp turns into 0.
    const double degrees = static_cast<double>(limit - zones.min) / zones.unitsPerDegree;
    return static_cast<std::uint16_t>(std::clamp(degrees, 0.0, static_cast<double>(zones.sweep)));
}

void DrawArcZones(std::uint16_t cx, std::uint16_t cy, std::uint16_t width, std::uint16_t radius,
                  const ArcZones& zones, bool mirrored) {
    const auto band = [&](std::uint16_t from, std::uint16_t to, std::uint8_t colour) {
        const auto a0 = static_cast<std::uint16_t>(zones.start + from);
        const auto a1 = static_cast<std::uint16_t>(zones.start + to);
        // Equal offsets, such as two limits clamped to the same end, leave an empty zone; skipping
        // it keeps a zero or reversed span away from the band painter.
        if (a0 >= a1) return;
        if (mirrored)
            DrawArcBandMirrored(cx, cy, width, radius, a0, a1, colour);
        else
            DrawArcBand(cx, cy, width, radius, a0, a1, colour);
    };
    const std::uint16_t a = ZoneOffset(zones, zones.lowAlarm);
    const std::uint16_t c = ZoneOffset(zones, zones.lowCaution);
    const std::uint16_t C = ZoneOffset(zones, zones.highCaution);
    const std::uint16_t A = ZoneOffset(zones, zones.highAlarm);
    band(0, a, ColourRed);
    band(a, c, ColourYellow);
    band(c, C, ColourGreen);
    band(C, A, ColourYellow);
    band(A, zones.sweep, ColourRed);
    // Drawn last so the avoid range paints over whichever zones it crosses.
    if (zones.avoidOn) band(ZoneOffset(zones, zones.avoidLow), ZoneOffset(zones, zones.avoidHigh), ColourOrange);
}

std::uint16_t NeedleAngle(double angle, std::uint16_t start, std::uint16_t sweep) {
    const auto first = static_cast<double>(start);
    return static_cast<std::uint16_t>(std::clamp(angle, first, first + sweep));
}

DialPoint PointOnDial(std::uint16_t cx, std::uint16_t cy, std::uint16_t angle, std::uint16_t r, bool mirrored) {
    const auto a = static_cast<std::int16_t>(angle);
    // The CosDeg and SinDeg results times r are truncated toward zero into pixel offsets.
    const auto dx = static_cast<std::int32_t>(CosDeg(a) * r);
    const auto dy = static_cast<std::int32_t>(SinDeg(a) * r);
    return {static_cast<std::uint16_t>(mirrored ? cx - dx : cx + dx), static_cast<std::uint16_t>(cy + dy)};
}

void DrawNeedle(std::uint16_t cx, std::uint16_t cy, std::uint16_t angle, std::uint16_t r0, std::uint16_t r1,
                std::uint8_t colour, bool mirrored) {
    const DialPoint from = PointOnDial(cx, cy, angle, r0, mirrored);
    const DialPoint to = PointOnDial(cx, cy, angle, r1, mirrored);
    DrawThickLine(from.x, from.y, to.x, to.y, colour);
}

void DrawSingleArc(std::uint16_t x, std::uint16_t y, std::uint16_t radius, std::uint16_t arcWidth,
                   std::uint16_t needleInner, const ArcZones& zones, std::uint16_t needleAngle) {
    // Capping the width at the radius keeps radius − width from wrapping below zero in the
    // unsigned subtraction.
    const std::uint16_t width = std::min(arcWidth, radius);
    const auto bandInner = static_cast<std::uint16_t>(radius - width);
    DrawArcZones(x, y, width, radius, zones, false);
    DrawNeedle(x, y, needleAngle, needleInner, bandInner, ColourWhite, false);
    DrawNeedle(x, y, needleAngle, bandInner, radius, ColourBlack, false);
}

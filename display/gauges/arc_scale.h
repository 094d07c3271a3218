#pragma once
// The arithmetic and drawing that the MAP arc and the RPM arcs share: coloured zones along an arc,
// the needle's angle and points on a dial. Angles are whole degrees, 0 to the right and growing
// clockwise on the screen; a mirrored dial reflects every x offset about its centre's column.
#include <cstdint>

struct ArcZones {
    std::uint16_t start;    // angle of the scale's empty end
    std::uint16_t sweep;    // degrees from the empty to the full end
    double unitsPerDegree;  // never 0: the span comes from ScaleSpan
    std::int64_t min;
    std::int64_t lowAlarm;
    std::int64_t lowCaution;
    std::int64_t highCaution;
    std::int64_t highAlarm;
    bool avoidOn;
    std::int64_t avoidLow;
    std::int64_t avoidHigh;
};

// Degrees from the start to a limit, truncated toward zero and held within 0..sweep.
std::uint16_t ZoneOffset(const ArcZones& zones, std::int64_t limit);

// Red, yellow, green, yellow and red bands of the given outer radius and width, then the orange avoid
// band when it is on; a band whose ends meet or cross is not drawn.
void DrawArcZones(std::uint16_t cx, std::uint16_t cy, std::uint16_t width, std::uint16_t radius,
                  const ArcZones& zones, bool mirrored);

// A needle angle computed in double precision, held within start..start + sweep and truncated.
std::uint16_t NeedleAngle(double angle, std::uint16_t start, std::uint16_t sweep);

struct DialPoint {
    std::uint16_t x;
    std::uint16_t y;
};
// (cx ± trunc(cos·r), cy + trunc(sin·r)) from the per-degree tables.
DialPoint PointOnDial(std::uint16_t cx, std::uint16_t cy, std::uint16_t angle, std::uint16_t r, bool mirrored);

// A thick line along the angle from radius r0 to radius r1.
void DrawNeedle(std::uint16_t cx, std::uint16_t cy, std::uint16_t angle, std::uint16_t r0, std::uint16_t r1,
                std::uint8_t colour, bool mirrored);

// The 160-degree arc of the MAP and RPM 1 gauges, from 150 degrees (lower left) over the top to 310:
// the zones, then the needle white from needleInner to the band and black through the band, so it
// shows as a notch. A band wider than the radius is cut at the centre.
void DrawSingleArc(std::uint16_t x, std::uint16_t y, std::uint16_t radius, std::uint16_t arcWidth,
                   std::uint16_t needleInner, const ArcZones& zones, std::uint16_t needleAngle);

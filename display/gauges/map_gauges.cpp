/*
 * Draws the manifold pressure either as an arc with coloured zones and a needle, or as a compact
 * caption with its value. Both forms colour the value's box through MapState and the shared
 * limits, and cross out the gauge when the sensor unit's link is lost.
 */
#include "display/gauges/map_gauges.h"

#include <cstdio>

#include "display/draw.h"
#include "display/gauges/arc_scale.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

ValueState MapState() {
    const TMapSettings& s = SettingsRecord.MapSettings;
    // Alarm is tested before caution, and a value equal to a limit counts as inside it.
    return ClassifyValue(Map, s.LowAlarm, s.HighAlarm, s.LowCaution, s.HighCaution);
}

}  // namespace

void DrawMapGauge(std::uint16_t x, std::uint16_t y, std::uint16_t radius, std::uint16_t arcWidth,
                  std::uint16_t needleInner) {
    constexpr std::uint16_t Start = 150;
    constexpr std::uint16_t Sweep = 160;
    const TMapSettings& s = SettingsRecord.MapSettings;
    const auto span = static_cast<double>(ScaleSpan(s.DisplayMax, s.DisplayMin));
    // span times 0.00625 equals span divided by the 160-degree sweep, which gives units per
    // degree. The band is turned off, with zero bounds.
    const ArcZones zones{Start,        Sweep,         span * 0.00625, s.DisplayMin, s.LowAlarm, s.LowCaution,
                         s.HighCaution, s.HighAlarm, false,          0,            0};
    // With DisplayMin 0 and a span of 320, a Map of 160 gives 160/320·160 + 150 = 230, the middle
    // of the sweep.
    const double needle = Sweep / span * (Map - s.DisplayMin) + Start;
    DrawSingleArc(x, y, radius, arcWidth, needleInner, zones, NeedleAngle(needle, Start, Sweep));

    char value[ValueTextSize];
    FormatMapValue(value, Map);
    // The value is centred 15 columns right of the arc centre, with its box on rows y−12 to y+13.
    DrawGaugeValue(Shift(x, 15), Shift(y, -15), value, 16, AlignCentre, MapState(),
                   {2, 1, Shift(y, -12), Shift(y, 13)});

    char caption[16];
    std::snprintf(caption, sizeof caption, "MAP  %s", OptionText(MapUnitTexts, s.Unit));
    DrawString(Shift(x, 15), Shift(y, 25), caption, 8, AlignCentre, ColourSilver);

    // MAP always comes from the sensor unit.
    if (SensorLinkOk == 0) DrawLostLinkCross(Shift(x, -50), Shift(y, -60), Shift(x, 50), Shift(y, 40));
}

void DrawMapCompact(std::uint16_t x, std::uint16_t y) {
    DrawString(x, y, "MAP", 8, AlignLeft, ColourSilver);
    char value[ValueTextSize];
    FormatMapValue(value, Map);
    // The value is centred 35 columns right of the caption's left edge, with its box on rows y+15
    // to y+34.
    DrawGaugeValue(Shift(x, 35), Shift(y, 13), value, 12, AlignCentre, MapState(), {2, 0, Shift(y, 15), Shift(y, 34)});
    DrawString(Shift(x, 42), y, OptionText(MapUnitTexts, SettingsRecord.MapSettings.Unit), 8, AlignLeft,
               ColourSilver);
    // The cross covers the caption and the value, 70 columns wide.
    if (SensorLinkOk == 0) DrawLostLinkCross(x, Shift(y, 2), Shift(x, 70), Shift(y, 33));
}

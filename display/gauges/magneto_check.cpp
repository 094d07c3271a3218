/*
 * Draws the magneto-check readouts: the change of each RPM since the values stored when the check
 * began. DrawMagCheck shows RPM 1 alone, centred on one point; DrawMagnetoCheck shows RPM 1 and
 * RPM 2 on one row each. Both work out the change every frame from the live Rpm1 and Rpm2, so the
 * start values must be stored before the check is shown.
 */
#include "display/gauges/magneto_check.h"

#include <cstdio>

#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

// Both start at 0, so until they are set the change shown equals the live RPM.
std::int32_t Rpm1AtMagCheck = 0;
std::int32_t Rpm2AtMagCheck = 0;

namespace {

// The difference of two 32-bit values needs 33 bits.
void FormatRpmChange(char (&out)[ValueTextSize], std::int32_t rpm, std::int32_t atStart) {
    // An RPM of 2450 against a start of 2600 prints "-150".
    std::snprintf(out, sizeof out, "%lld", static_cast<long long>(std::int64_t{rpm} - atStart));
}

}  // namespace

void DrawMagCheck(std::uint16_t x, std::uint16_t y) {
    // All offsets are relative to the point passed in, from 60 rows above it to 25 below.
    DrawString(x, Shift(y, -60), "MAG CHECK", 9, AlignCentre, ColourWhite);
    char change[ValueTextSize];
    FormatRpmChange(change, Rpm1, Rpm1AtMagCheck);
    DrawString(x, Shift(y, -30), change, 16, AlignCentre, ColourWhite);
    DrawString(x, Shift(y, 10), FieldText(SettingsRecord.Rpm1Settings.Label).data(), 8, AlignCentre, ColourSilver);
    DrawString(x, Shift(y, 25), "RPM", 8, AlignCentre, ColourSilver);
    // RPM 1's link depends on whether the engine-control unit is fitted.
    if (UlPowerOrSensorLinkLost()) DrawLostLinkCross(Shift(x, -50), Shift(y, -60), Shift(x, 50), Shift(y, 40));
}

void DrawMagnetoCheck(std::uint16_t x, std::uint16_t y) {
    DrawString(Shift(x, 75), Shift(y, 5), "*** MAGNETO CHECK ***", 9, AlignCentre, ColourWhite);
    // One buffer serves both rows; each format call overwrites it just before its own DrawString.
    char change[ValueTextSize];
    DrawString(Shift(x, -15), Shift(y, 43), FieldText(SettingsRecord.Rpm1Settings.Label).data(), 8, AlignLeft,
               ColourSilver);
    FormatRpmChange(change, Rpm1, Rpm1AtMagCheck);
    DrawString(Shift(x, 60), Shift(y, 35), change, 16, AlignLeft, ColourWhite);
    DrawString(Shift(x, -15), Shift(y, 78), FieldText(SettingsRecord.Rpm2Settings.Label).data(), 8, AlignLeft,
               ColourSilver);
    FormatRpmChange(change, Rpm2, Rpm2AtMagCheck);
    DrawString(Shift(x, 60), Shift(y, 70), change, 16, AlignLeft, ColourWhite);

    // Each cross covers only the row of the RPM whose link is lost.
    if (UlPowerOrSensorLinkLost()) DrawLostLinkCross(Shift(x, -15), Shift(y, 40), Shift(x, 140), Shift(y, 60));
    // RPM 2 always comes from the sensor unit.
    if (SensorLinkOk == 0) DrawLostLinkCross(Shift(x, -15), Shift(y, 75), Shift(x, 140), Shift(y, 95));
}

#include "display/gauges/magneto_check.h"

#include <cstdio>

#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

std::int32_t Rpm1AtMagCheck = 0;
std::int32_t Rpm2AtMagCheck = 0;

namespace {

std::uint16_t Move(std::uint16_t origin, int delta) { return static_cast<std::uint16_t>(origin + delta); }

// The difference of two 32-bit values needs 33 bits.
void FormatRpmChange(char (&out)[ValueTextSize], std::int32_t rpm, std::int32_t atStart) {
    std::snprintf(out, sizeof out, "%lld", static_cast<long long>(std::int64_t{rpm} - atStart));
}

}  // namespace

void DrawMagCheck(std::uint16_t x, std::uint16_t y) {
    DrawString(x, Move(y, -60), "MAG CHECK", 9, AlignCentre, ColourWhite);
    char change[ValueTextSize];
    FormatRpmChange(change, Rpm1, Rpm1AtMagCheck);
    DrawString(x, Move(y, -30), change, 16, AlignCentre, ColourWhite);
    DrawString(x, Move(y, 10), FieldText(SettingsRecord.Rpm1Settings.Label).data(), 8, AlignCentre, ColourSilver);
    DrawString(x, Move(y, 25), "RPM", 8, AlignCentre, ColourSilver);
    if (Rpm1LinkLost()) DrawLostLinkCross(Move(x, -50), Move(y, -60), Move(x, 50), Move(y, 40));
}

void DrawMagnetoCheck(std::uint16_t x, std::uint16_t y) {
    DrawString(Move(x, 75), Move(y, 5), "*** MAGNETO CHECK ***", 9, AlignCentre, ColourWhite);
    char change[ValueTextSize];
    DrawString(Move(x, -15), Move(y, 43), FieldText(SettingsRecord.Rpm1Settings.Label).data(), 8, AlignLeft,
               ColourSilver);
    FormatRpmChange(change, Rpm1, Rpm1AtMagCheck);
    DrawString(Move(x, 60), Move(y, 35), change, 16, AlignLeft, ColourWhite);
    DrawString(Move(x, -15), Move(y, 78), FieldText(SettingsRecord.Rpm2Settings.Label).data(), 8, AlignLeft,
               ColourSilver);
    FormatRpmChange(change, Rpm2, Rpm2AtMagCheck);
    DrawString(Move(x, 60), Move(y, 70), change, 16, AlignLeft, ColourWhite);

    if (Rpm1LinkLost()) DrawLostLinkCross(Move(x, -15), Move(y, 40), Move(x, 140), Move(y, 60));
    // RPM 2 always comes from the sensor unit.
    if (SensorLinkOk == 0) DrawLostLinkCross(Move(x, -15), Move(y, 75), Move(x, 140), Move(y, 95));
}

/*
 * Draws the MIN/MAX popup over the run-time page on every frame: a black panel with a white frame
 * and a red title, then one line for each channel in use. The lines are built from SettingsRecord,
 * which decides the channels, labels and units, and from MinMaxRecords, which holds the recorded
 * values. DrawMinMaxLines walks the channels in a fixed order through one LineWriter whose
 * position carries from line to line, so a channel that is off takes no row and the next one moves
 * up. The EGT and CHT lines come last and may spill into a second column. Each frame takes the
 * pending key: EXIT closes the popup and RESET calls ResetMinMaxRecords.
 */
#include "display/menus/min_max_popup.h"

#include <cstdio>
#include <cstring>

#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/menus/menu_framework.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/nmea.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "display/value_format.h"

namespace {

// Room for the longest label built here, a field label plus its unit in brackets; snprintf cuts
// anything longer instead of overrunning.
constexpr std::size_t LineSize = 48;

// The lines from (30, 40) down, 15 apart: a silver label and, 135 to its right, a white value. The
// list goes on in a second column once an EGT or CHT line reaches y = 220.
class LineWriter {
public:
    // Each line moves down 15 pixels in whichever column it is in; plain lines never wrap, so
    // lines placed before the temperature list always stay in the first column.
    void Line(const char* label, const char* value) {
        DrawString(x_, y_, label, ListFont, AlignLeft, ColourSilver);
        DrawString(static_cast<std::uint16_t>(x_ + 135), y_, value, ListFont, AlignLeft, ColourWhite);
        y_ = static_cast<std::uint16_t>(y_ + 15);
    }
    void TemperatureLine(const char* label, const char* value) {
        Line(label, value);
        // A temperature line drawn at y = 205 brings y to 220 and sends the next one to the top of
        // the second column at x = 270; starting at 40, the first column holds 12 lines.
        if (y_ >= 220) {
            x_ = 270;
            y_ = 40;
        }
    }

private:
    std::uint16_t x_ = 30;
    std::uint16_t y_ = 40;
};

// Shows only the recorded maximum, formatted in the channel's own pressure unit; the unit text in
// the label comes from the same setting.
void PressureLine(LineWriter& lines, const PressureChannelSettings& channel, std::int16_t max) {
    char label[LineSize], value[ValueTextSize];
    std::snprintf(label, sizeof label, "%s (%s):", FieldText(channel.Label).data(),
                  OptionText(PressureUnitTexts, channel.Unit));
    FormatPressureValue(value, max, channel.Unit);
    lines.Line(label, value);
}

// The unit text comes from the global temperature unit, not from the channel, and the maximum is
// shown as a plain whole number.
void TemperatureInputLine(LineWriter& lines, const TemperatureChannelSettings& channel, std::int16_t max) {
    char label[LineSize], value[LineSize];
    std::snprintf(label, sizeof label, "%s (%s):", FieldText(channel.Label).data(),
                  OptionText(DegreeUnitTexts, SettingsRecord.TemperatureUnit));
    std::snprintf(value, sizeof value, "%d", max);
    lines.Line(label, value);
}

// Analog inputs 3 and 4 (n = 2, 3) by their type; the first two show only their own type.
void AnalogInputLine(LineWriter& lines, std::uint8_t n) {
    const TSettingsRecord& s = SettingsRecord;
    const TMinMaxRecords& r = MinMaxRecords;
    char label[LineSize], value[LineSize];
    // Any type value other than the four listed falls to the generic line.
    switch (s.AnalogInputTypes[n]) {
        case InputOff:
            break;
        case InputPressure:
            PressureLine(lines, s.AnalogPressure[n], r.AuxPressureMax[n]);
            break;
        case InputTemperature:
            TemperatureInputLine(lines, s.AnalogTemperature[n], r.AuxTemperatureMax[n]);
            break;
        case InputCurrent:
            // The label numbers the channel from 1, so n = 2 gives "CH3 (A):"; current channels
            // show both the minimum and the maximum.
            std::snprintf(label, sizeof label, "CH%u (A):", n + 1u);
            std::snprintf(value, sizeof value, "%d/%d", r.AuxCurrentMin[n], r.AuxCurrentMax[n]);
            lines.Line(label, value);
            break;
        default: {  // GENERIC
            const GenericChannelSettings& g = s.AnalogGeneric[n];
            char number[ValueTextSize];
            // The generic maximum is formatted with the channel's own Decimals setting, and its
            // unit is the channel's free text.
            FormatDecimalValue(number, r.AuxGenericMax[n], g.Decimals);
            std::snprintf(label, sizeof label, "%s (%s):", FieldText(g.Label).data(), FieldText(g.UnitText).data());
            lines.Line(label, number);
            break;
        }
    }
}

void RpmLine(LineWriter& lines, const char* name, std::uint8_t mode, std::int32_t max) {
    // Modes at or above RpmModeOff give no line; percent mode only adds "(%)" to the label, and
    // the value is the recorded maximum as it stands.
    if (mode >= RpmModeOff) return;
    char label[LineSize], value[LineSize];
    std::snprintf(label, sizeof label, "%s%s", name, mode == RpmModePercent ? " RPM (%):" : " RPM:");
    std::snprintf(value, sizeof value, "%d", max);
    lines.Line(label, value);
}

void TemperatureChannelLines(LineWriter& lines) {
    const std::uint8_t egt = EgtChannelCount();
    const std::uint8_t cht = ChtChannelCount();  // together at most the 12 records
    char label[LineSize], value[LineSize];
    // The records hold the EGT channels first and then the CHT channels, so i counts on across
    // both while each label counts from 1: with 4 EGT channels, i = 5 is "CHT 2".
    for (std::uint8_t i = 0; i < egt + cht; ++i) {
        const bool isEgt = i < egt;
        std::snprintf(label, sizeof label, "%s %u (", isEgt ? "EGT" : "CHT", isEgt ? i + 1u : i - egt + 1u);
        AppendTempUnit(label);
        // Appends only what still fits after the unit text, so the label stays terminated.
        std::strncat(label, "):", sizeof label - std::strlen(label) - 1);
        std::snprintf(value, sizeof value, "%d", MinMaxRecords.TempMax[i]);
        lines.TemperatureLine(label, value);
    }
}

void DrawMinMaxLines() {
    const TSettingsRecord& s = SettingsRecord;
    const TMinMaxRecords& r = MinMaxRecords;
    LineWriter lines;
    char label[LineSize], value[LineSize];

    std::snprintf(label, sizeof label, "%s (V):", FieldText(s.VoltsSettings.Label).data());
    // Volts are recorded in tenths: 138 shows as 13.8.
    std::snprintf(value, sizeof value, "%.1f/%.1f", r.VoltsMin * 0.1, r.VoltsMax * 0.1);
    lines.Line(label, value);

    if (s.OatSettings.On == 1) {
        std::snprintf(label, sizeof label, "OAT (%s):", OptionText(DegreeUnitTexts, s.OatSettings.Unit));
        std::snprintf(value, sizeof value, "%d/%d", r.OatMin, r.OatMax);
        lines.Line(label, value);
    }
    RpmLine(lines, FieldText(s.Rpm1Settings.Label).data(), s.Rpm1Settings.Mode, r.Rpm1Max);
    RpmLine(lines, FieldText(s.Rpm2Settings.Label).data(), s.Rpm2Settings.Mode, r.Rpm2Max);
    if (s.MapSettings.On == 1) {
        std::snprintf(label, sizeof label, "MAP (%s):", OptionText(MapUnitTexts, s.MapSettings.Unit));
        // MAP unit 0 is recorded in whole numbers and any other unit in tenths, so 295 shows as
        // 29.5.
        if (s.MapSettings.Unit == 0)
            std::snprintf(value, sizeof value, "%d/%d", r.MapMin, r.MapMax);
        else
            std::snprintf(value, sizeof value, "%.1f/%.1f", r.MapMin * 0.1, r.MapMax * 0.1);
        lines.Line(label, value);
    }
    // The ground-speed line appears only while the GPS fix is valid, so it can come and go between
    // frames and shift every line below it.
    if (GpsFixValid == 1) {
        // The ground speed is recorded in the GPS speed unit.
        std::snprintf(label, sizeof label, "GPS GS (%s):", OptionText(ShortSpeedUnitTexts, s.GpsSettings.SpeedUnit));
        std::snprintf(value, sizeof value, "%u", static_cast<unsigned>(r.GroundSpeedMax));
        lines.Line(label, value);
    }
    // Analog inputs 1 and 2 each appear only as their single type; inputs 3 and 4 go through every
    // type in AnalogInputLine.
    if (s.AnalogInputTypes[0] == InputTemperature)
        TemperatureInputLine(lines, s.AnalogTemperature[0], r.AuxTemperatureMax[0]);
    if (s.AnalogInputTypes[1] == InputPressure) PressureLine(lines, s.AnalogPressure[1], r.AuxPressureMax[1]);
    AnalogInputLine(lines, 2);
    AnalogInputLine(lines, 3);
    if (s.FuelPressureOn == 1) {
        std::snprintf(label, sizeof label, "FUEL P (%s):", OptionText(PressureUnitTexts, s.FuelPressureChannel.Unit));
        char pressure[ValueTextSize];
        FormatPressureValue(pressure, r.FuelPressureMax, s.FuelPressureChannel.Unit);
        lines.Line(label, pressure);
    }
    if (s.CurrentOn == 1) {
        std::snprintf(value, sizeof value, "%d/%d", r.CurrentMin, r.CurrentMax);
        lines.Line("AMPS (A):", value);
    }
    // The temperature lines come last, so they are the only lines that can reach the second
    // column.
    TemperatureChannelLines(lines);
}

}  // namespace

void MinMaxPopup() {
    DrawPopupSoftKeyBar("MIN/MAX", "EXIT", "RESET", "", "", "");
    // The panel is refilled on every frame, so a line that disappears, such as GPS losing its fix,
    // leaves nothing behind.
    FillBox(11, 11, 469, 228, ColourBlack);
    DrawRect(10, 10, 470, 227, ColourWhite);
    DrawString(240, 15, "MIN/MAX", 10, AlignCentre, ColourRed);
    DrawMinMaxLines();
    // Set again to 10 on every frame this popup draws.
    PopupMenuSeconds = 10;

    // RESET acts after this frame's lines are drawn, so the cleared values show from the next
    // frame.
    if (TakePopupKey() == KeySoft2) ResetMinMaxRecords();
}

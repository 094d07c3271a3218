#include "display/screens/main_page.h"

#include <cstdio>

#include "display/channels.h"
#include "display/clock.h"
#include "display/draw.h"
#include "display/gauges/aux_gauges.h"
#include "display/gauges/basic_gauges.h"
#include "display/gauges/gauge_common.h"
#include "display/gauges/magneto_check.h"
#include "display/gauges/map_gauges.h"
#include "display/gauges/rpm_gauges.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/screens/fuel_panel.h"
#include "display/screens/temperature_panels.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

constexpr std::uint8_t TopBarFont = 8;
constexpr std::uint8_t OatValueFont = 9;
constexpr std::size_t TopBarTextSize = 24;

using TopBarText = char[TopBarTextSize];

void DrawLabel(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t align = AlignLeft,
               std::uint8_t colour = ColourSilver) {
    DrawString(x, y, text, TopBarFont, align, colour);
}

void DrawValue(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t align = AlignLeft) {
    DrawString(x, y, text, TopBarFont, align, ColourWhite);
}

// A top-bar value that blinks on a red box while `alarm` holds; the box spans rows 16 to `boxBottom`.
void DrawTopBarValue(std::uint16_t x, const char* text, std::uint8_t size, std::uint8_t align, bool alarm,
                     std::uint16_t boxBottom) {
    DrawGaugeValue(x, 15, text, size, align, alarm ? ValueState::Alarm : ValueState::Normal, {2, 0, 16, boxBottom});
}

// ---- The top bar's values ----

// The colon blinks while a flight is in progress.
void FormatFlightTime(TopBarText& out) {
    const unsigned hours = FlightSeconds / 3600;
    const unsigned minutes = FlightSeconds % 3600 / 60;
    const bool blinkOff = FlightInProgress == 1 && BlinkPhase == 1;
    std::snprintf(out, sizeof out, blinkOff ? "%u %02u" : "%u:%02u", hours, minutes);
}

void FormatTimer(TopBarText& out) {
    std::snprintf(out, sizeof out, "%1u:%02u:%02u", TimerValue / 3600, TimerValue % 3600 / 60, TimerValue % 60);
}

void FormatClock(TopBarText& out, const DateTimeRecord& clock) {
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", clock.Hour, clock.Minute, clock.Second);
}

void FormatHobbs(TopBarText& out) {
    const unsigned hours = CounterBlock.HobbsHours;
    if (SettingsRecord.TimerSettings.HobbsHourFormat == 1)  // MINUTES
        std::snprintf(out, sizeof out, "%u:%02u", hours, static_cast<unsigned>(CounterBlock.HobbsFraction));
    else
        std::snprintf(out, sizeof out, "%u.%u", hours, static_cast<unsigned>(CounterBlock.HobbsFraction / 10));
}

// The maintenance hours on row 15; an expired maintenance timer blinks red behind the value.
void DrawMaintenance(std::uint16_t x, std::uint8_t align) {
    TopBarText text;
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(CounterBlock.MaintenanceHours));
    const bool expired = CounterBlock.MaintenanceHours == 0 && CounterBlock.MaintenanceFraction == 0;
    DrawTopBarValue(x, text, TopBarFont, align, expired, 29);
}

// The OAT shown as text in the top bar instead of a gauge.
bool OatTextItemInUse() { return SettingsRecord.OatSettings.On == 1 && SettingsRecord.OatSettings.Style == 2; }

// "OAT:", the value in a larger font blinking red past an alarm limit (whether or not the alarm is
// switched on), and the unit in grey behind it.
void DrawOatItem(std::uint16_t labelX, std::uint16_t valueX) {
    const TOatSettings& oat = SettingsRecord.OatSettings;
    DrawLabel(labelX, 15, "OAT:");
    char text[ValueTextSize];
    FormatOatValue(text, Oat, oat.Unit);
    const bool alarm = Oat < oat.LowAlarm || Oat > oat.HighAlarm;
    DrawTopBarValue(valueX, text, OatValueFont, AlignLeft, alarm, 31);
    DrawLabel(TextEndX, 15, OptionText(DegreeUnitTexts, oat.Unit), AlignLeft, ColourGrey);
}

// A percentage value with its "%" in grey right behind it.
void DrawPercent(std::uint16_t x, std::uint16_t y, unsigned value) {
    TopBarText text;
    std::snprintf(text, sizeof text, "%u", value);
    DrawValue(x, y, text);
    DrawLabel(static_cast<std::uint16_t>(TextEndX + 2), y, "%", AlignLeft, ColourGrey);
}

// Flight time, timer, clocks, Hobbs and maintenance of the two ECU layouts, labels and values
// left-aligned. `clockX` and `hobbsX` are the label columns of the clocks and of Hobbs and
// maintenance.
void DrawEcuLayoutTimes(std::uint16_t clockX, std::uint16_t hobbsX) {
    TopBarText text;
    DrawLabel(0, 0, "FT:");
    FormatFlightTime(text);
    DrawValue(40, 0, text);
    DrawLabel(0, 15, "TMR:");
    FormatTimer(text);
    DrawValue(40, 15, text);
    DrawLabel(clockX, 0, "Z:");
    FormatClock(text, PcClock);
    DrawValue(static_cast<std::uint16_t>(clockX + 20), 0, text);
    DrawLabel(clockX, 15, "L:");
    FormatClock(text, LocalClock);
    DrawValue(static_cast<std::uint16_t>(clockX + 20), 15, text);
    DrawLabel(hobbsX, 0, "HOBBS:");
    FormatHobbs(text);
    DrawValue(static_cast<std::uint16_t>(hobbsX + 60), 0, text);
    DrawLabel(hobbsX, 15, "MAINT:");
    DrawMaintenance(static_cast<std::uint16_t>(hobbsX + 60), AlignLeft);
}

// ---- The three layouts ----

// ROTAX 91XiS: times, then the throttle (crossed out without Rotax data) and the OAT item.
void DrawTopBarRotax() {
    DrawEcuLayoutTimes(130, 250);
    DrawLabel(370, 0, "THROT:", AlignLeft, ColourGrey);
    DrawPercent(430, 0, RotaxDirect() ? ActiveRotaxLane().LaneThrottle : SensorUnitData.RotaxThrottle);
    if (RotaxDataOk == 0) DrawLostLinkCross(370, 3, 450, 12);
    if (OatTextItemInUse()) DrawOatItem(370, 415);
}

// The rotating item of the UL POWER top bar: ECU temperature, air temperature, then the OAT when
// it is shown as text; without the OAT item the cycle starts over and the row stays empty once.
void DrawUlPowerCycleItem() {
    const auto drawTemperature = [](const char* label, std::int16_t value) {
        DrawLabel(320, 15, label, AlignLeft, ColourGrey);
        TopBarText text;
        std::snprintf(text, sizeof text, "%d", value);
        DrawValue(380, 15, text);
        DrawLabel(static_cast<std::uint16_t>(TextEndX + 2), 15,
                  OptionText(DegreeUnitTexts, SettingsRecord.EcuSettings.EcuTempUnit), AlignLeft, ColourGrey);
    };
    if (TopBarCycle <= 2)
        drawTemperature("ECU:", EcuTemperature);
    else if (TopBarCycle <= 5)
        drawTemperature("AIR:", AirTemperature);
    else if (OatTextItemInUse())
        DrawOatItem(320, 380);
    else
        TopBarCycle = 0;
}

// UL POWER: times, then the throttle, the rotating item and the ignition lamps, or the red
// "ECU COMMS ERROR" box while the ECU link is down.
void DrawTopBarUlPower() {
    DrawEcuLayoutTimes(105, 200);
    if (EcuLinkOk != 1) {
        FillBox(315, 0, 479, 29, ColourRed);
        DrawRect(315, 0, 479, 29, ColourWhite);
        DrawString(398, 8, "ECU COMMS ERROR", TopBarFont, AlignCentre, ColourWhite);
        return;
    }
    DrawLabel(320, 0, "THROT:", AlignLeft, ColourGrey);
    DrawPercent(380, 0, UlPowerData.UlThrottle);
    DrawUlPowerCycleItem();
    DrawEcuLamps();
}

// No engine-control unit: centred columns of label over value. With the OAT as text the clocks
// share one column and the OAT item takes the right end.
void DrawTopBarPlain() {
    TopBarText text;
    DrawLabel(27, 0, "FLIGHT", AlignCentre);
    FormatFlightTime(text);
    DrawValue(27, 15, text, AlignCentre);

    std::uint16_t timerX = 283, hobbsX = 368, maintenanceX = 455;
    if (OatTextItemInUse()) {
        DrawLabel(71, 0, "Z:");
        FormatClock(text, PcClock);
        DrawValue(119, 0, text, AlignCentre);
        DrawLabel(71, 15, "L:");
        FormatClock(text, LocalClock);
        DrawValue(119, 15, text, AlignCentre);
        DrawOatText();
        timerX = 194;
        hobbsX = 277;
        maintenanceX = 361;
    } else {
        DrawLabel(112, 0, "ZULU", AlignCentre);
        FormatClock(text, PcClock);
        DrawValue(112, 15, text, AlignCentre);
        DrawLabel(198, 0, "LOCAL", AlignCentre);
        FormatClock(text, LocalClock);
        DrawValue(198, 15, text, AlignCentre);
    }
    DrawLabel(timerX, 0, "TIMER", AlignCentre);
    FormatTimer(text);
    DrawValue(timerX, 15, text, AlignCentre);
    DrawLabel(hobbsX, 0, "HOBBS", AlignCentre);
    FormatHobbs(text);
    DrawValue(hobbsX, 15, text, AlignCentre);
    DrawLabel(maintenanceX, 0, "MAINT", AlignCentre);
    DrawMaintenance(maintenanceX, AlignCentre);
}

void DrawTopBar() {
    switch (SettingsRecord.EcuSettings.EcuType) {
        case EcuRotax:
            DrawTopBarRotax();
            break;
        case EcuUlPower:
            DrawTopBarUlPower();
            break;
        default:
            DrawTopBarPlain();
            break;
    }
}

// The EGT and CHT panels, both at the EGT settings' place, then their frame: a red cross while the
// sensor unit's data is lost, and the temperature unit.
void DrawTemperaturePanels() {
    if (EgtChannelCount() == 0 && ChtChannelCount() == 0) return;
    const std::uint16_t x = SettingsRecord.EgtSettings.X;
    const std::uint16_t y = SettingsRecord.EgtSettings.Y;
    if (EgtChannelCount() > 0) DrawEgtPanel(x, y);
    if (ChtChannelCount() > 0) DrawChtPanel(x, y);
    if (SensorLinkOk == 0) DrawLostLinkCross(x, Shift(y, -80), Shift(x, 275), Shift(y, 40));
    DrawLabel(Shift(x, 260), Shift(y, 28), OptionText(DegreeUnitTexts, SettingsRecord.TemperatureUnit));
}

// ---- The gauges, each at the place, size and style of its settings ----

// Style TEXT is drawn in the top bar instead.
void DrawOatGauge() {
    const TOatSettings& oat = SettingsRecord.OatSettings;
    if (oat.On != 1) return;
    if (oat.Style == 0)
        DrawOatGaugeH(oat.X, oat.Y, oat.Width, oat.Height);
    else if (oat.Style == 1)
        DrawOatGaugeV(oat.X, oat.Y, oat.Width, oat.Height);
}

// The volts gauge has no on/off setting.
void DrawVoltsGauge() {
    const TVoltsSettings& volts = SettingsRecord.VoltsSettings;
    if (volts.Style == 0)
        DrawVoltsGaugeH(volts.X, volts.Y, volts.Width, volts.Height);
    else
        DrawVoltsGaugeV(volts.X, volts.Y, volts.Width, volts.Height);
}

void DrawCurrentGauge() {
    const CurrentChannelSettings& current = SettingsRecord.CurrentChannel;
    if (current.Style == 0)
        DrawCurrentGaugeH(current.X, current.Y, current.Width, current.Height);
    else
        DrawCurrentGaugeV(current.X, current.Y, current.Width, current.Height);
}

void DrawMapGauges() {
    const TMapSettings& map = SettingsRecord.MapSettings;
    if (map.Style == 0)
        DrawMapGauge(map.X, map.Y, 60, map.ArcWidth, 37);
    else
        DrawMapCompact(map.X, map.Y);
}

// Each analog input from its record of the type it is set to; an input switched off draws nothing.
void DrawAnalogInputGauges() {
    const TSettingsRecord& s = SettingsRecord;
    for (std::uint8_t n = 0; n < AnalogInputCount; ++n) {
        const std::uint8_t type = s.AnalogInputTypes[n];
        const auto draw = [n, type](const auto& channel) {
            if (channel.Style == 0)
                DrawAuxGaugeH(n, type, channel.X, channel.Y, channel.Width, channel.Height);
            else
                DrawAuxGaugeV(n, type, channel.X, channel.Y, channel.Width, channel.Height);
        };
        switch (type) {
            case InputPressure:
                draw(s.AnalogPressure[n]);
                break;
            case InputTemperature:
                draw(s.AnalogTemperature[n]);
                break;
            case InputCurrent:
                draw(s.AnalogCurrent[n]);
                break;
            case InputGeneric:
                draw(s.AnalogGeneric[n]);
                break;
            default:
                break;
        }
    }
}

// RPM 1 and 2 as a pair of dials while RPM 2 is on, RPM 1 alone on an arc while only it is on, and
// in both cases the magneto check in their place while one runs.
void DrawRpmInstruments() {
    const TRpm1Settings& rpm1 = SettingsRecord.Rpm1Settings;
    if (SettingsRecord.Rpm2Settings.Mode != RpmModeOff) {
        if (MagCheckSeconds > 0)
            DrawMagnetoCheck(rpm1.X, rpm1.Y);
        else
            DrawRpmDial(rpm1.X, rpm1.Y);
    } else if (rpm1.Mode < RpmModeOff) {
        if (MagCheckSeconds > 0)
            DrawMagCheck(rpm1.X, rpm1.Y);
        else
            DrawRpmArcGauge(rpm1.X, rpm1.Y, 60, rpm1.ArcWidth, 25);
    }
}

// The label beside the bar in style HORIZONTAL 2.
void DrawFuelPressureGauge() {
    const PressureChannelSettings& fp = SettingsRecord.FuelPressureChannel;
    if (fp.Style == 0)
        DrawFuelPressureGaugeH1(fp.X, fp.Y, fp.Width, fp.Height);
    else if (fp.Style == 1)
        DrawFuelPressureGaugeV(fp.X, fp.Y, fp.Width, fp.Height);
    else
        DrawFuelPressureGaugeH2(fp.X, fp.Y, fp.Width, fp.Height, 1);
}

}  // namespace

void DrawMainPage() {
    const TSettingsRecord& s = SettingsRecord;
    ClearScreen();
    DrawTopBar();
    DrawHLine(0, 479, 31, ColourSilver);
    DrawOatGauge();
    DrawVoltsGauge();
    if (s.CurrentOn == 1) DrawCurrentGauge();
    if (s.MapSettings.On == 1) DrawMapGauges();
    DrawAnalogInputGauges();
    DrawTemperaturePanels();
    DrawRpmInstruments();
    DrawFuelPanel(s.FuelSettings.FuelPanelX, s.FuelSettings.FuelPanelY);
    if (s.FuelPressureOn == 1) DrawFuelPressureGauge();
}

void DrawStatusLamp(std::uint16_t x, std::uint16_t y, std::uint8_t colour) {
    constexpr std::uint8_t halfWidths[11] = {1, 3, 4, 4, 5, 5, 5, 4, 4, 3, 1};
    for (std::uint16_t k = 0; k < 11; ++k)
        DrawHLine(static_cast<std::uint16_t>(x - halfWidths[k]), static_cast<std::uint16_t>(x + halfWidths[k]),
                  static_cast<std::uint16_t>(y + k), colour);
}

void DrawEcuLamps() {
    std::uint8_t upper = ColourRed, lower = ColourRed;
    switch (UlPowerData.UlPowerStatus) {
        case 12:  // both ignitions on
            upper = lower = ColourGreen;
            break;
        case 4:  // ignition 1 only
            upper = ColourGreen;
            break;
        case 8:  // ignition 2 only
            lower = ColourGreen;
            break;
        default:
            break;
    }
    DrawStatusLamp(460, 2, upper);
    DrawStatusLamp(460, 15, lower);
}

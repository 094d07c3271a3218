/*
 * Draws four main-page bar gauges (supply volts, outside air temperature, fuel pressure and
 * current), mostly each in a horizontal and a vertical form, plus a top-bar OAT readout. A small
 * builder in the anonymous namespace reads the settings record and fills a TGaugeParams with the
 * bar's position, the live value, the scale ends and four limits; where the gauge has one, it also
 * formats the value text. The public Draw functions hand that bundle to DrawHorizontalBarGauge or
 * DrawVerticalBarGauge along with unit, label and a link test. DrawFuelPressureGaugeH2 instead
 * copies the params into the shared GaugeParams before calling DrawHBarGauge, so that assignment
 * has to come first.
 */
#include "display/gauges/basic_gauges.h"

#include <array>
#include <cstdio>

#include "display/channels.h"
#include "display/draw.h"
#include "display/gauges/bar_gauge_face.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {


// ---- Volts ----

struct VoltsGauge {
    // Filled in the order position, reading, scale max then min, then low alarm, low caution, high
    // caution and high alarm.
    TGaugeParams params;
    // Left zeroed by the aggregate initialiser and filled afterwards by VoltsReading.
    char value[ValueTextSize];
    // A copy of the settings label held in the gauge itself, so label.data() stays valid for as
    // long as the draw call that uses it.
    std::array<char, sizeof TVoltsSettings::Label> label;
};

VoltsGauge VoltsReading(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const TVoltsSettings& s = SettingsRecord.VoltsSettings;
    // The limits are unsigned tenths of a volt like the reading; only the scale ends are signed.
    VoltsGauge gauge{{x, y, w, h, Volts, s.DisplayMax, s.DisplayMin, static_cast<std::uint16_t>(s.LowAlarm),
                      static_cast<std::uint16_t>(s.LowCaution), static_cast<std::uint16_t>(s.HighCaution),
                      static_cast<std::uint16_t>(s.HighAlarm)},
                     {},
                     FieldText(s.Label)};
    // The text is written only after the aggregate is built, because the initialiser leaves value
    // empty.
    FormatDecimalValue(gauge.value, Volts, 1);
    return gauge;
}

// ---- OAT ----

// Each alarm limit stands in for the caution on its side: the bar shows red and green only and the
// value never gets a caution box.
TGaugeParams OatParams(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    // Each of the two limits is passed twice, once as the alarm and once as the caution, so the
    // two can never disagree.
    const TOatSettings& s = SettingsRecord.OatSettings;
    return {x, y, w, h, Oat, s.DisplayMax, s.DisplayMin, s.LowAlarm, s.LowAlarm, s.HighAlarm, s.HighAlarm};
}

// ---- Fuel pressure ----

struct FuelPressureGauge {
    TGaugeParams params;
    char value[ValueTextSize];
    // Chosen from PressureUnitTexts by the same Unit setting that picks the value format, so text
    // and unit always agree.
    const char* unit;
};

FuelPressureGauge FuelPressureReading(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const PressureChannelSettings& s = SettingsRecord.FuelPressureChannel;
    // ChannelGaugeParams builds position, reading, scale and limits from the fuel-pressure
    // channel's settings.
    FuelPressureGauge gauge{ChannelGaugeParams(s, FuelPressure, x, y, w, h), {}, OptionText(PressureUnitTexts, s.Unit)};
    // With unit 1 the raw value prints as whole psi; any other unit divides it by ten, so a raw 35
    // becomes "3.5".
    FormatPressureValue(gauge.value, FuelPressure, s.Unit);
    return gauge;
}

// ---- Current ----

// Bars and boxes follow the whole amperes even while the text shows tenths.
struct CurrentGauge {
    TGaugeParams params;
    char value[ValueTextSize];
};

CurrentGauge CurrentReading(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    // The bar reads the whole-ampere Current; CurrentTenths is used only for the text.
    CurrentGauge gauge{ChannelGaugeParams(SettingsRecord.CurrentChannel, Current, x, y, w, h), {}};
    // CurrentTenths 45 prints "4.5"; at 100 or above (or −100 or below) the whole Current prints
    // instead, e.g. "12".
    FormatCurrentValue(gauge.value, CurrentTenths, Current);
    return gauge;
}

}  // namespace

void DrawVoltsGaugeH(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const VoltsGauge gauge = VoltsReading(x, y, w, h);
    // Passes false where the fuel pressure and current gauges pass their link test.
    DrawHorizontalBarGauge(gauge.params, {gauge.value, "V", gauge.label.data()}, {15, 0, 5, LabelOrder::AfterUnit},
                           false);
}

void DrawVoltsGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const VoltsGauge gauge = VoltsReading(x, y, w, h);
    // The vertical form uses the same builder but takes no layout argument.
    DrawVerticalBarGauge(gauge.params, {gauge.value, "V", gauge.label.data()}, false);
}

void DrawOatGaugeH(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    char value[ValueTextSize];
    // "---" replaces the number above 150 with unit 0 or above 300 with unit 1.
    FormatOatValue(value, Oat, SettingsRecord.OatSettings.Unit);
    // The unit text comes from the same Unit setting that decides the "---" threshold.
    const char* unit = OptionText(DegreeUnitTexts, SettingsRecord.OatSettings.Unit);
    DrawHorizontalBarGauge(OatParams(x, y, w, h), {value, unit, "OAT"}, {17, 0, 6, LabelOrder::AfterUnit}, false);
}

void DrawOatGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    char value[ValueTextSize];
    FormatOatValue(value, Oat, SettingsRecord.OatSettings.Unit);
    const char* unit = OptionText(DegreeUnitTexts, SettingsRecord.OatSettings.Unit);
    DrawVerticalBarGauge(OatParams(x, y, w, h), {value, unit, "OAT"}, false);
}

void DrawOatText() {
    // The caption and the value are both centred on this column.
    constexpr std::uint16_t Column = 446;
    const TOatSettings& s = SettingsRecord.OatSettings;
    // Sixteen bytes, so snprintf cuts off a unit text too long to fit after "OAT (".
    char caption[16];
    std::snprintf(caption, sizeof caption, "OAT (%s)", OptionText(DegreeUnitTexts, s.Unit));
    DrawString(Column, 0, caption, 8, AlignCentre, ColourSilver);

    char value[ValueTextSize];
    FormatOatValue(value, Oat, s.Unit);
    // Alarm only: the top-bar item has no caution test.
    const ValueState state = Oat < s.LowAlarm || Oat > s.HighAlarm ? ValueState::Alarm : ValueState::Normal;
    // Box rows 16 to 31 under the value, reaching two columns left of the text.
    DrawGaugeValue(Column, 15, value, 9, AlignCentre, state, {2, 0, 16, 31});
}

void DrawFuelPressureGaugeH1(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const FuelPressureGauge gauge = FuelPressureReading(x, y, w, h);
    // Tests the engine-control unit's link when a UL POWER unit is fitted, and the sensor unit's
    // link otherwise.
    DrawHorizontalBarGauge(gauge.params, {gauge.value, gauge.unit, "FP"}, {25, 2, 6, LabelOrder::BeforeValue},
                           UlPowerOrSensorLinkLost());
}

void DrawFuelPressureGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const FuelPressureGauge gauge = FuelPressureReading(x, y, w, h);
    DrawVerticalBarGauge(gauge.params, {gauge.value, gauge.unit, "FP"}, UlPowerOrSensorLinkLost());
}

void DrawFuelPressureGaugeH2(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h,
                             std::uint8_t showLabel) {
    const FuelPressureGauge gauge = FuelPressureReading(x, y, w, h);
    // The state is worked out from the same params the bar draws, before they are copied into the
    // global.
    const ValueState state = BarValueState(gauge.params);
    // DrawHBarGauge takes no arguments and reads this global, so it must be set first.
    GaugeParams = gauge.params;
    DrawHBarGauge();

    // The label appears only when showLabel is exactly 1, 32 columns left of the bar.
    if (showLabel == 1) DrawString(Shift(x, -32), Shift(y, -3), "FP", 8, AlignLeft, ColourSilver);
    // The value starts 15 columns past the bar's right end, with its box on rows y−4 to y+11.
    DrawGaugeValue(Shift(x, w + 15), Shift(y, -5), gauge.value, 9, AlignLeft, state,
                   {2, 0, Shift(y, -4), Shift(y, 11)});
    // The unit sits 50 columns past the bar's end, clear of the value.
    DrawString(Shift(x, w + 50), Shift(y, -3), gauge.unit, 8, AlignLeft, ColourSilver);

    // The cross is drawn only when the link test fails.
    if (!UlPowerOrSensorLinkLost()) return;
    // The cross reaches one row higher when the engine-control unit's link is the lost one.
    const int top = UlPowerEcu() ? -4 : -3;
    // The cross spans from 30 columns left of the bar to 70 past its end, and down to 3 rows below
    // the bar's bottom.
    DrawLostLinkCross(Shift(x, -30), Shift(y, top), Shift(x, w + 70), Shift(y, h + 3));
}

void DrawCurrentGaugeH(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const CurrentGauge gauge = CurrentReading(x, y, w, h);
    // Current always comes from the sensor unit, so only that link is tested.
    DrawHorizontalBarGauge(gauge.params, {gauge.value, "A", "AMPS"}, {17, 0, 6, LabelOrder::BeforeUnit},
                           SensorLinkOk == 0);
}

void DrawCurrentGaugeV(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const CurrentGauge gauge = CurrentReading(x, y, w, h);
    DrawVerticalBarGauge(gauge.params, {gauge.value, "A", "AMPS"}, SensorLinkOk == 0);
}

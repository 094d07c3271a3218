#include "display/screens/fuel_panel.h"

#include <cstdio>

#include "display/channels.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/gauges/bar_gauge.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/nmea.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

constexpr std::uint8_t LabelFont = 8;
constexpr std::uint16_t TankBarWidth = 85;
constexpr std::uint16_t TankBarHeight = 13;
constexpr std::uint16_t NotAvailable = 65535;  // Endurance and Range without a value

const TFuelSettings& Fuel() { return SettingsRecord.FuelSettings; }

// Fuel units 0..5: even ones count litres, odd ones US gallons; beyond the list nothing is shown.
bool KnownFuelUnit() { return Fuel().FuelUnit <= 5; }

void DrawLabel(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t align = AlignLeft) {
    DrawString(x, y, text, LabelFont, align, ColourSilver);
}

// ---- Flows ----

// Tenths of the volume unit per hour. The DIFFERENTIAL mode shows flow 1 less flow 2, which can be
// negative; the other modes their sum.
std::int32_t CombinedFlow() {
    if (Fuel().FlowMode == FlowDifferential) return std::int32_t{FuelFlow1} - FuelFlow2;
    return std::int32_t{FuelFlow1} + FuelFlow2;
}

void DrawFlow(std::uint16_t x, std::uint16_t y, std::int32_t tenths, std::uint8_t size, std::uint8_t align) {
    char text[ValueTextSize];
    std::snprintf(text, sizeof text, "%.1f", tenths * 0.1);
    DrawString(x, y, text, size, align, ColourWhite);
}

void DrawFlowUnit(std::uint16_t x, std::uint16_t y, std::uint8_t align) {
    if (KnownFuelUnit()) DrawLabel(x, y, GallonFuelUnit() ? "G/hr" : "L/hr", align);
}

// Flow 1 while it is on, else flow 2.
std::uint16_t SingleFlow() { return Fuel().Flow1On == 1 ? FuelFlow1 : FuelFlow2; }

// A red cross over a row while `lost` holds.
void CrossIf(bool lost, std::uint16_t x, std::uint16_t y, int left, int top, int right, int bottom) {
    if (lost) DrawLostLinkCross(Shift(x, left), Shift(y, top), Shift(x, right), Shift(y, bottom));
}

bool SensorLinkLost() { return SensorLinkOk == 0; }

// ---- Tanks ----

// Tank 1 or 2 as a row of the standard size; `calculated` is the tank's mode or 0 for the layouts
// that show sender tanks only.
void DrawTank(std::uint8_t tank, std::uint16_t x, std::uint16_t y, const char* label, std::uint8_t calculated) {
    const TankSettings& t = tank == 1 ? Fuel().Tank1Settings : Fuel().Tank2Settings;
    const std::int16_t level = tank == 1 ? FuelLevel1 : FuelLevel2;
    const std::uint8_t failed = tank == 1 ? FuelSenderFail1 : FuelSenderFail2;
    DrawTankGauge(x, y, label, TankBarWidth, TankBarHeight, static_cast<std::uint16_t>(level), failed, t.Size,
                  t.LowCaution, t.LowAlarm, calculated);
}

std::uint8_t TankMode(std::uint8_t tank) { return tank == 1 ? Fuel().Tank1Mode : Fuel().Tank2Mode; }

// ---- Time remaining, speed and range ----

void DrawRemainingLines(std::uint16_t x, std::uint16_t y) {
    char text[ValueTextSize];
    DrawLabel(Shift(x, 8), Shift(y, 68), "TIME REMAIN:");
    if (Endurance == NotAvailable)
        std::snprintf(text, sizeof text, "-:--");
    else
        std::snprintf(text, sizeof text, "%u:%02u", Endurance / 60u, Endurance % 60u);
    DrawString(Shift(x, 123), Shift(y, 68), text, LabelFont, AlignLeft, ColourWhite);

    // The GPS ground speed in magenta while the fix has its position (the speed the range is computed
    // from), else the cruising speed of the settings; each in its own unit: the GPS page's for the
    // ground speed, the fuel unit's for the cruising speed, as its popup shows it.
    const std::uint16_t row = Shift(y, 83);
    DrawLabel(Shift(x, 8), row, "S:");
    const bool gps = GpsFixHasPosition();
    std::snprintf(text, sizeof text, "%d", gps ? int{GpsData.GroundSpeed} : int{Fuel().CruisingSpeed});
    DrawString(Shift(x, 55), row, text, LabelFont, AlignRight, gps ? ColourMagenta : ColourWhite);
    const char* unit = gps ? OptionText(ShortSpeedUnitTexts, SettingsRecord.GpsSettings.SpeedUnit)
                           : OptionText(FuelSpeedUnitTexts, Fuel().FuelUnit);
    DrawLabel(Shift(x, 90), row, unit, AlignRight);

    DrawLabel(Shift(x, 110), row, "R:");
    if (Range == NotAvailable)
        std::snprintf(text, sizeof text, "-");
    else
        std::snprintf(text, sizeof text, "%u", unsigned{Range});
    DrawString(Shift(x, 170), row, text, LabelFont, AlignRight, ColourWhite);
    static constexpr const char* distanceUnits[] = {"sm", "sm", "nm", "nm", "km", "km"};
    if (KnownFuelUnit()) DrawLabel(Shift(TextEndX, 2), row, distanceUnits[Fuel().FuelUnit]);
}

}  // namespace

void FormatFuelQuantity(char (&out)[ValueTextSize], std::uint16_t quantity) {
    if (!KnownFuelUnit())
        out[0] = '\0';
    else if (!GallonFuelUnit() && Fuel().LitreResolution == 0)
        std::snprintf(out, sizeof out, "%u", unsigned{quantity});
    else
        std::snprintf(out, sizeof out, "%.1f", quantity * 0.1);
}

void DrawTankGauge(std::uint16_t x, std::uint16_t y, const char* label, std::uint16_t w, std::uint16_t h,
                   std::uint16_t quantity, std::uint8_t failed, std::int16_t maximum, std::int16_t lowCaution,
                   std::int16_t lowAlarm, std::uint8_t calculated) {
    const std::uint16_t valueX = Shift(x, 135);
    if (failed == 1) {
        // The bar keeps the last level; the value blinks "FAIL" and is gone in the other phase.
        if (BlinkPhase == 1)
            DrawGaugeValue(valueX, y, "FAIL", 12, AlignLeft, ValueState::Alarm, {2, 0, Shift(y, 1), Shift(y, 20)});
    } else {
        char text[ValueTextSize];
        FormatFuelQuantity(text, quantity);
        const ValueState state = quantity < std::int32_t{lowAlarm}     ? ValueState::Alarm
                                 : quantity < std::int32_t{lowCaution} ? ValueState::Caution
                                                                        : ValueState::Normal;
        DrawGaugeValue(valueX, y, text, 12, AlignLeft, state, {2, 0, Shift(y, 2), Shift(y, 20)});
    }
    DrawLabel(Shift(x, 8), Shift(y, 3), label);

    GaugeParams = {};
    GaugeParams.max = maximum;
    GaugeParams.min = 0;
    GaugeParams.lowAlarm = lowAlarm;
    GaugeParams.lowCaution = lowCaution;
    GaugeParams.x = Shift(x, 40);
    GaugeParams.y = Shift(y, 4);
    GaugeParams.w = w;
    GaugeParams.h = h;
    GaugeParams.value = quantity;
    DrawTankBar();

    if (calculated == 1)
        DrawString(Shift(x, 45 + w / 2), Shift(y, -3 + h / 2), "CALC", LabelFont, AlignCentre, ColourBlack);
    if (KnownFuelUnit()) DrawLabel(Shift(x, 190), Shift(y, 6), GallonFuelUnit() ? "G" : "L", AlignCentre);
    // A calculated tank counts its fuel itself and needs no sender.
    if (SensorLinkLost() && calculated != 1)
        DrawLostLinkCross(Shift(x, 10), Shift(y, 4), Shift(x, w + 105), Shift(y, h + 5));
}

void DrawOneTankFlowPanel(std::uint16_t x, std::uint16_t y) {
    // Codes 0 and 12 show tank 1, codes 1 and 13 tank 2; codes 12 and 13 the combined flow.
    const std::uint8_t code = FuelSystemCode;
    const std::uint8_t tank = code == 1 || code == 13 ? 2 : 1;
    const std::int32_t flow = code == 0 ? FuelFlow1 : code == 1 ? FuelFlow2 : CombinedFlow();
    DrawLabel(Shift(x, 8), Shift(y, 13), "FF");
    DrawFlow(Shift(x, 130), y, flow, 16, AlignRight);
    DrawFlowUnit(Shift(x, 140), Shift(y, 13), AlignLeft);
    DrawTank(tank, x, Shift(y, 36), "FL", TankMode(tank));
    const bool lost = UlPowerOrSensorLinkLost();
    CrossIf(lost, x, y, 10, 6, 176, 26);
    CrossIf(lost, x, y, 10, 71, 190, 94);
}

void DrawOneTankPanel(std::uint16_t x, std::uint16_t y) {
    DrawTank(Fuel().Tank1Mode == TankSender ? 1 : 2, x, y, "FL", 0);
}

void DrawTwoTankPanel(std::uint16_t x, std::uint16_t y) {
    DrawTank(1, x, y, "FL1", 0);
    DrawTank(2, x, Shift(y, 35), "FL2", 0);
}

void DrawOneFlowPanel(std::uint16_t x, std::uint16_t y) {
    DrawLabel(Shift(x, 10), y, "FUEL FLOW");
    DrawFlow(Shift(x, 135), Shift(y, 17), SingleFlow(), 20, AlignRight);
    DrawFlowUnit(Shift(x, 170), Shift(y, 35), AlignCentre);
    CrossIf(UlPowerOrSensorLinkLost(), x, y, 10, 26, 180, 46);
}

void DrawTwoFlowPanel(std::uint16_t x, std::uint16_t y) {
    DrawLabel(Shift(x, 10), Shift(y, 11), "FF1");
    DrawLabel(Shift(x, 10), Shift(y, 51), "FF2");
    DrawFlow(Shift(x, 145), y, FuelFlow1, 20, AlignRight);
    DrawFlow(Shift(x, 145), Shift(y, 40), FuelFlow2, 20, AlignRight);
    DrawFlowUnit(Shift(x, 160), Shift(y, 18), AlignLeft);
    DrawFlowUnit(Shift(x, 160), Shift(y, 58), AlignLeft);
    // A UL POWER unit delivers flow 1 itself; flow 2 always comes from the sensor unit.
    CrossIf(UlPowerEcu() ? EcuLinkOk == 0 : SensorLinkLost(), x, y, 10, 7, 190, 30);
    CrossIf(SensorLinkLost(), x, y, 10, 47, 190, 70);
}

void DrawCombinedFlowPanel(std::uint16_t x, std::uint16_t y) {
    DrawFlow(Shift(x, 150), y, CombinedFlow(), 20, AlignRight);
    DrawLabel(Shift(x, 10), Shift(y, 45), "FF1");
    DrawFlow(Shift(x, 150), Shift(y, 40), FuelFlow1, 12, AlignRight);
    DrawLabel(Shift(x, 10), Shift(y, 75), "FF2");
    DrawFlow(Shift(x, 150), Shift(y, 70), FuelFlow2, 12, AlignRight);
    DrawFlowUnit(Shift(x, 180), Shift(y, 19), AlignCentre);
    DrawFlowUnit(Shift(x, 180), Shift(y, 45), AlignCentre);
    DrawFlowUnit(Shift(x, 180), Shift(y, 75), AlignCentre);
    CrossIf(SensorLinkLost(), x, y, 10, 5, 195, 88);
}

void DrawTwoTankTwoFlowPanel(std::uint16_t x, std::uint16_t y) {
    DrawFlow(Shift(x, 45), y, FuelFlow1, 16, AlignCentre);
    DrawFlow(Shift(x, 128), y, FuelFlow2, 16, AlignCentre);
    DrawTank(1, x, Shift(y, 29), "FL1", TankMode(1));
    DrawTank(2, x, Shift(y, 54), "FL2", TankMode(2));
    DrawFlowUnit(Shift(x, 184), Shift(y, 7), AlignCentre);
    CrossIf(UlPowerEcu() ? EcuLinkOk == 0 : SensorLinkLost(), x, y, 10, 7, 190, 24);
    CrossIf(SensorLinkLost(), x, y, 10, 47, 190, 70);
}

void DrawTwoTankFlowPanel(std::uint16_t x, std::uint16_t y) {
    const TFuelSettings& f = Fuel();
    const bool both = f.Flow1On == 1 && f.Flow2On == 1;
    DrawFlow(Shift(x, 100), y, both ? CombinedFlow() : std::int32_t{SingleFlow()}, 16, AlignCentre);
    DrawTank(1, x, Shift(y, 29), "FL1", TankMode(1));
    DrawTank(2, x, Shift(y, 54), "FL2", TankMode(2));
    DrawFlowUnit(Shift(x, 160), Shift(y, 7), AlignCentre);
    // Flow 1 alone comes from a UL POWER unit when one is fitted; then its link crosses the value.
    if (f.Flow1On == 1 && f.Flow2On != 1 && UlPowerEcu()) {
        CrossIf(EcuLinkOk == 0, x, y, 70, 7, 130, 24);
        CrossIf(EcuLinkOk == 0, x, y, 10, 80, 190, 102);
    } else {
        CrossIf(SensorLinkLost(), x, y, 10, 7, 176, 24);
        CrossIf(SensorLinkLost(), x, y, 10, 80, 190, 102);
    }
}

void DrawFuelPanel(std::uint16_t x, std::uint16_t y) {
    std::uint16_t remainingShift = 0;  // the two-tank layouts put the lines 8 rows lower
    switch (FuelSystemCode) {
        case 0:
        case 1:
        case 12:
        case 13:
            DrawOneTankFlowPanel(x, y);
            break;
        case 2:
        case 3:
            DrawOneTankPanel(x, y);
            return;
        case 4:
            DrawTwoTankPanel(x, y);
            return;
        case 5:
        case 6:
            DrawOneFlowPanel(x, y);
            return;
        case 7:
            DrawTwoFlowPanel(x, y);
            return;
        case 8:
            DrawCombinedFlowPanel(x, y);
            return;
        case 10:
            DrawTwoTankTwoFlowPanel(x, y);
            remainingShift = 8;
            break;
        case 11:
        case 14:
            DrawTwoTankFlowPanel(x, y);
            remainingShift = 8;
            break;
        default:  // 9: nothing is fitted that the panel shows
            return;
    }
    DrawRemainingLines(x, Shift(y, remainingShift));
}

// Draws every run-time gauge, the EGT/CHT panel and the fuel panel over an arbitrary settings record
// and arbitrary live values, as a loaded settings file and the inputs can make them: equal or reversed scale ends, limits far outside them,
// sizes of 0 or 65535, bands wider than their radius, option indices past their lists and texts
// without a terminator. The sanitizers judge the arithmetic and the frame buffer's bounds.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/gauges/aux_gauges.h"
#include "display/gauges/basic_gauges.h"
#include "display/gauges/magneto_check.h"
#include "display/gauges/map_gauges.h"
#include "display/gauges/rpm_gauges.h"
#include "display/inputs.h"
#include "display/nmea.h"
#include "display/records.h"
#include "display/screens/fuel_panel.h"
#include "display/screens/runtime_screen.h"
#include "display/screens/temperature_panels.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "tests/fuzz/fuzz_unit.h"

namespace {

// The live values and flags the gauges read, filled from the bytes after the record.
struct LiveInputs {
    std::uint16_t volts;
    std::int16_t oat, map, fuelPressure, current, currentTenths;
    std::int32_t rpm1, rpm1Percent, rpm2, rpm2Percent, rpm1AtMagCheck, rpm2AtMagCheck;
    std::int16_t auxPressure[AnalogInputCount], auxTemperature[AnalogInputCount], auxCurrent[AnalogInputCount],
        auxCurrentTenths[AnalogInputCount], auxGeneric[AnalogInputCount];
    std::uint8_t blinkPhase, sensorLinkOk, ecuLinkOk;
    PanelInputs panels;
    std::int16_t trendSample;
    std::uint16_t groundSpeed;
    // Arguments of the painters that the panels fix, tried at any value.
    std::uint16_t x, y, w, h, egtWidth, column;
    std::uint8_t kind, first, end, channel, mode, hottest, scanned;
    std::int16_t value, max, min, lowCaution, lowAlarm;
};

void SetLiveValues(const LiveInputs& in) {
    Volts = in.volts;
    Oat = in.oat;
    Map = in.map;
    FuelPressure = in.fuelPressure;
    Current = in.current;
    CurrentTenths = in.currentTenths;
    Rpm1 = in.rpm1;
    Rpm1Percent = in.rpm1Percent;
    Rpm2 = in.rpm2;
    Rpm2Percent = in.rpm2Percent;
    Rpm1AtMagCheck = in.rpm1AtMagCheck;
    Rpm2AtMagCheck = in.rpm2AtMagCheck;
    std::memcpy(AuxPressure, in.auxPressure, sizeof AuxPressure);
    std::memcpy(AuxTemperature, in.auxTemperature, sizeof AuxTemperature);
    std::memcpy(AuxCurrent, in.auxCurrent, sizeof AuxCurrent);
    std::memcpy(AuxCurrentTenths, in.auxCurrentTenths, sizeof AuxCurrentTenths);
    std::memcpy(AuxGeneric, in.auxGeneric, sizeof AuxGeneric);
    BlinkPhase = in.blinkPhase;
    SensorLinkOk = in.sensorLinkOk;
    EcuLinkOk = in.ecuLinkOk;
    ApplyPanelInputs(in.panels);
    for (auto& samples : TempTrend) std::fill(std::begin(samples), std::end(samples), in.trendSample);
    GpsData.GroundSpeed = in.groundSpeed;
}

// The EGT/CHT panel and the fuel panel at their settings' places, then their painters with the
// arguments that the panels fix taken from the input.
void DrawPanels(const LiveInputs& in) {
    const TSettingsRecord& s = SettingsRecord;
    DrawEgtPanel(s.EgtSettings.X, s.EgtSettings.Y);
    DrawChtPanel(s.EgtSettings.X, s.EgtSettings.Y);
    DrawFuelPanel(s.FuelSettings.FuelPanelX, s.FuelSettings.FuelPanelY);
    DrawTempBarGraph(in.x, in.y, in.kind, in.egtWidth, in.first, in.end, in.value, in.h);
    DrawCruiseBars(in.x, in.y, in.kind, in.egtWidth, in.first, in.end);
    DrawEgtTrend(in.x, in.y, in.hottest);
    DrawChtTrend(in.x, in.y, in.hottest);
    PlotTrendPoint(in.x, in.y, in.value, in.max, in.min, in.channel, in.column);
    DrawTempViewLabel(in.x, in.y, in.channel, in.mode, in.hottest, in.scanned, in.column, in.kind);
    DrawTankGauge(in.x, in.y, "FL", in.w, in.h, static_cast<std::uint16_t>(in.value), in.panels.fuelSenderFail1,
                  in.max, in.lowCaution, in.lowAlarm, in.mode);
}

template <typename Channel>
void DrawAuxBoth(std::uint8_t slot, std::uint8_t type, const Channel& c) {
    DrawAuxGaugeH(slot, type, c.X, c.Y, c.Width, c.Height);
    DrawAuxGaugeV(slot, type, c.X, c.Y, c.Width, c.Height);
}

// The gauges, in groups; each input draws one group, so that each input stays cheap. Spare bytes of
// the record stand in for the arguments that the main page fixes (radius, needle start, the label
// flag), so those are tried at any value too.
void DrawVolts(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    const TVoltsSettings& v = s.VoltsSettings;
    DrawVoltsGaugeH(v.X, v.Y, v.Width, v.Height);
    DrawVoltsGaugeV(v.X, v.Y, v.Width, v.Height);
}

void DrawOat(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    const TOatSettings& o = s.OatSettings;
    DrawOatGaugeH(o.X, o.Y, o.Width, o.Height);
    DrawOatGaugeV(o.X, o.Y, o.Width, o.Height);
    DrawOatText();
}

void DrawFuelPressure(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    const PressureChannelSettings& f = s.FuelPressureChannel;
    DrawFuelPressureGaugeH1(f.X, f.Y, f.Width, f.Height);
    DrawFuelPressureGaugeV(f.X, f.Y, f.Width, f.Height);
    DrawFuelPressureGaugeH2(f.X, f.Y, f.Width, f.Height, f.Pad123);
}

void DrawCurrent(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    const CurrentChannelSettings& c = s.CurrentChannel;
    DrawCurrentGaugeH(c.X, c.Y, c.Width, c.Height);
    DrawCurrentGaugeV(c.X, c.Y, c.Width, c.Height);
}

template <std::uint8_t Slot>
void DrawAux(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    DrawAuxBoth(Slot, 1, s.AnalogPressure[Slot]);
    DrawAuxBoth(Slot, 2, s.AnalogTemperature[Slot]);
    DrawAuxBoth(Slot, 3, s.AnalogCurrent[Slot]);
    DrawAuxBoth(Slot, 4, s.AnalogGeneric[Slot]);
    DrawAuxBoth(Slot, s.AnalogInputTypes[Slot], s.AnalogGeneric[Slot]);
}

void DrawMap(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    const TMapSettings& m = s.MapSettings;
    DrawMapGauge(m.X, m.Y, 60, m.ArcWidth, 37);
    DrawMapGauge(m.X, m.Y, m.Reserved446, m.ArcWidth, 37);
    DrawMapCompact(m.X, m.Y);
}

void DrawRpm(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    const TRpm1Settings& r = s.Rpm1Settings;
    DrawRpmArcGauge(r.X, r.Y, 60, r.ArcWidth, 25);
    DrawRpmArcGauge(r.X, r.Y, r.Reserved84, r.ArcWidth, r.Reserved80);
    DrawRpmDial(r.X, r.Y);
}

void DrawMagneto(const LiveInputs&) {
    const TSettingsRecord& s = SettingsRecord;
    const TRpm1Settings& r = s.Rpm1Settings;
    DrawMagCheck(r.X, r.Y);
    DrawMagnetoCheck(r.X, r.Y);
}

constexpr void (*GaugeGroups[])(const LiveInputs&) = {
    DrawVolts, DrawOat, DrawFuelPressure, DrawCurrent, DrawAux<0>, DrawAux<1>, DrawAux<2>, DrawAux<3>,
    DrawMap,   DrawRpm, DrawMagneto,      DrawPanels,
};

}  // namespace

// The input: a byte that chooses the group of gauges, the settings record, the live values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto draw = GaugeGroups[data[0] % std::size(GaugeGroups)];
    ++data;
    --size;
    UseFrameOfOwn();
    LoadFactoryDefaults();
    std::memcpy(&SettingsRecord, data, size < SettingsRecordSize ? size : SettingsRecordSize);

    LiveInputs inputs{};
    if (size > SettingsRecordSize) {
        const std::size_t rest = size - SettingsRecordSize;
        std::memcpy(&inputs, data + SettingsRecordSize, rest < sizeof inputs ? rest : sizeof inputs);
    }
    SetLiveValues(inputs);
    draw(inputs);
    return 0;
}

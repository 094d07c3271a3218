// Each run-time gauge drawn once at its factory place and settings, with live values inside their
// green zones and every link up, and all the factory gauges of the main page together.
#include <benchmark/benchmark.h>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/gauges/aux_gauges.h"
#include "display/gauges/basic_gauges.h"
#include "display/gauges/magneto_check.h"
#include "display/gauges/map_gauges.h"
#include "display/gauges/rpm_gauges.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/unit_state.h"

namespace {

// The buffer every gauge draws into. Gauges are drawn over one another with no clearing between
// iterations.
std::uint8_t Frame[FrameBufferSize];

// Order matters here. LoadFactoryDefaults sets the gauges' places, sizes and ranges. Only after it
// are the already-processed values written directly, because no channel processing runs in these
// benchmarks. Each current is given both in tenths and in whole units, and the two agree: 125
// beside 13, and 72 beside 7.
void Prepare() {
    FrameBuffer = Frame;
    InitTrigTables();
    LoadFactoryDefaults();
    SensorLinkOk = 1;
    EcuLinkOk = 1;
    BlinkPhase = 1;
    Volts = 125;
    Oat = 18;
    Map = 300;
    FuelPressure = 42;
    CurrentTenths = 125;
    Current = 13;
    Rpm1 = 2450;
    Rpm1Percent = 41;
    Rpm2 = 720;
    Rpm2Percent = 72;
    AuxTemperature[0] = 95;
    AuxPressure[1] = 42;
    AuxPressure[2] = 35;
    AuxGeneric[3] = 55;
    AuxCurrentTenths[0] = 72;
    AuxCurrent[0] = 7;
    Rpm1AtMagCheck = 2500;
    Rpm2AtMagCheck = 750;
}

// Prepare runs once, outside the timing, so each iteration times only the draw callable and the
// ClobberMemory that keeps its buffer writes.
template <typename Draw>
void RunGauge(benchmark::State& state, Draw draw) {
    Prepare();
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
    }
}

// A namespace-scope alias, so the lambdas below can read it without a capture. Its fields are read
// when each lambda runs, after Prepare's LoadFactoryDefaults has filled them.
const TSettingsRecord& S = SettingsRecord;

void BM_VoltsGaugeH(benchmark::State& state) {
    RunGauge(state, [] {
        DrawVoltsGaugeH(S.VoltsSettings.X, S.VoltsSettings.Y, S.VoltsSettings.Width, S.VoltsSettings.Height);
    });
}
BENCHMARK(BM_VoltsGaugeH);

// The vertical variants are drawn at fixed places and sizes, not at places taken from settings.
void BM_VoltsGaugeV(benchmark::State& state) {
    RunGauge(state, [] { DrawVoltsGaugeV(60, 60, 10, 150); });
}
BENCHMARK(BM_VoltsGaugeV);

void BM_OatGaugeH(benchmark::State& state) {
    RunGauge(state, [] { DrawOatGaugeH(S.OatSettings.X, S.OatSettings.Y, S.OatSettings.Width, S.OatSettings.Height); });
}
BENCHMARK(BM_OatGaugeH);

void BM_OatGaugeV(benchmark::State& state) {
    RunGauge(state, [] { DrawOatGaugeV(160, 60, 10, 150); });
}
BENCHMARK(BM_OatGaugeV);

void BM_OatText(benchmark::State& state) { RunGauge(state, [] { DrawOatText(); }); }
BENCHMARK(BM_OatText);

void BM_FuelPressureGaugeH1(benchmark::State& state) {
    RunGauge(state, [] { DrawFuelPressureGaugeH1(160, 180, 130, 8); });
}
BENCHMARK(BM_FuelPressureGaugeH1);

void BM_FuelPressureGaugeV(benchmark::State& state) {
    RunGauge(state, [] { DrawFuelPressureGaugeV(260, 60, 10, 150); });
}
BENCHMARK(BM_FuelPressureGaugeV);

void BM_FuelPressureGaugeH2(benchmark::State& state) {
    RunGauge(state, [] {
        const PressureChannelSettings& r = S.FuelPressureChannel;
        DrawFuelPressureGaugeH2(r.X, r.Y, r.Width, r.Height, 1);
    });
}
BENCHMARK(BM_FuelPressureGaugeH2);

void BM_CurrentGaugeH(benchmark::State& state) {
    RunGauge(state, [] {
        const CurrentChannelSettings& r = S.CurrentChannel;
        DrawCurrentGaugeH(r.X, r.Y, r.Width, r.Height);
    });
}
BENCHMARK(BM_CurrentGaugeH);

void BM_CurrentGaugeV(benchmark::State& state) {
    RunGauge(state, [] { DrawCurrentGaugeV(360, 60, 10, 150); });
}
BENCHMARK(BM_CurrentGaugeV);

// Argument: the input type, 1 pressure, 2 temperature, 3 current, 4 generic.
void BM_AuxGaugeH(benchmark::State& state) {
    // The run's argument picks the aux input type drawn in slot 0.
    const auto type = static_cast<std::uint8_t>(state.range(0));
    RunGauge(state, [type] { DrawAuxGaugeH(0, type, 320, 132, 130, 8); });
}
// DenseRange(1, 4) registers four runs, with arguments 1, 2, 3 and 4.
BENCHMARK(BM_AuxGaugeH)->DenseRange(1, 4);

void BM_AuxGaugeV(benchmark::State& state) {
    const auto type = static_cast<std::uint8_t>(state.range(0));
    RunGauge(state, [type] { DrawAuxGaugeV(0, type, 200, 60, 10, 150); });
}
BENCHMARK(BM_AuxGaugeV)->DenseRange(1, 4);

void BM_MapGauge(benchmark::State& state) {
    RunGauge(state, [] { DrawMapGauge(S.MapSettings.X, S.MapSettings.Y, 60, S.MapSettings.ArcWidth, 37); });
}
BENCHMARK(BM_MapGauge);

void BM_MapCompact(benchmark::State& state) {
    RunGauge(state, [] { DrawMapCompact(S.MapSettings.X, S.MapSettings.Y); });
}
BENCHMARK(BM_MapCompact);

void BM_RpmArcGauge(benchmark::State& state) {
    RunGauge(state, [] { DrawRpmArcGauge(S.Rpm1Settings.X, S.Rpm1Settings.Y, 60, S.Rpm1Settings.ArcWidth, 25); });
}
BENCHMARK(BM_RpmArcGauge);

// Argument: the face, 0 classic, 1 arcs.
void BM_RpmDial(benchmark::State& state) {
    const auto style = static_cast<std::uint8_t>(state.range(0));
    RunGauge(state, [style] {
        // Both settings are written inside the lambda. Prepare runs LoadFactoryDefaults before the
        // loop and would overwrite them if they were set earlier. As a result, these two stores
        // are timed with the dial.
        SettingsRecord.Rpm2Settings.Mode = 0;
        SettingsRecord.Rpm2Settings.Style = style;
        DrawRpmDial(S.Rpm1Settings.X, S.Rpm1Settings.Y);
    });
}
// Two runs, one for each face.
BENCHMARK(BM_RpmDial)->Arg(0)->Arg(1);

void BM_MagCheck(benchmark::State& state) {
    RunGauge(state, [] { DrawMagCheck(S.Rpm1Settings.X, S.Rpm1Settings.Y); });
}
BENCHMARK(BM_MagCheck);

void BM_MagnetoCheck(benchmark::State& state) {
    RunGauge(state, [] { DrawMagnetoCheck(S.Rpm1Settings.X, S.Rpm1Settings.Y); });
}
BENCHMARK(BM_MagnetoCheck);

// The gauges that the factory settings put on the main page, as it lays them out.
void BM_FactoryGaugesTogether(benchmark::State& state) {
    // The slot and type of each aux gauge match the values Prepare sets. Slot 0 is drawn as
    // temperature (AuxTemperature[0]), slots 1 and 2 as pressure (AuxPressure), and slot 3 as
    // generic (AuxGeneric[3]).
    RunGauge(state, [] {
        DrawOatText();
        DrawVoltsGaugeH(S.VoltsSettings.X, S.VoltsSettings.Y, S.VoltsSettings.Width, S.VoltsSettings.Height);
        DrawCurrentGaugeH(S.CurrentChannel.X, S.CurrentChannel.Y, S.CurrentChannel.Width, S.CurrentChannel.Height);
        const TemperatureChannelSettings& oilTemperature = S.AnalogTemperature[0];
        DrawAuxGaugeH(0, 2, oilTemperature.X, oilTemperature.Y, oilTemperature.Width, oilTemperature.Height);
        // Slots 1 and 2 share the pressure settings layout and are drawn in the same way.
        for (const std::uint8_t slot : {1, 2}) {
            const PressureChannelSettings& r = S.AnalogPressure[slot];
            DrawAuxGaugeH(slot, 1, r.X, r.Y, r.Width, r.Height);
        }
        const GenericChannelSettings& generic = S.AnalogGeneric[3];
        DrawAuxGaugeH(3, 4, generic.X, generic.Y, generic.Width, generic.Height);
        DrawRpmArcGauge(S.Rpm1Settings.X, S.Rpm1Settings.Y, 60, S.Rpm1Settings.ArcWidth, 25);
        const PressureChannelSettings& fuel = S.FuelPressureChannel;
        DrawFuelPressureGaugeH2(fuel.X, fuel.Y, fuel.Width, fuel.Height, 1);
    });
}
BENCHMARK(BM_FactoryGaugesTogether);

}  // namespace

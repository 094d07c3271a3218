// One whole frame of the main page as the run loop makes it: channel processing, then the run-time
// screen drawing the page and its alarm popup. At factory settings, and in the worst case with
// every gauge switched on, every value past its alarm limits and an alarm popup up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include "display/channels.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "bench/bench_support.h"
#include "simulator/run_loop.h"

namespace {

// Sensor readings of an engine running normally.
void NormalInputs() {
    TSensorUnitData& raw = SensorUnitData;
    raw.Rpm1Period = 900;
    raw.VoltsRaw = 1500;
    OatRaw = 2900;
    raw.ColdJunctionRaw = 2400;
    raw.MapRaw = 2000;
    raw.AnalogRaw1 = 1500;
    raw.AnalogRaw2 = 300;
    raw.AnalogRaw3 = 300;
    raw.AnalogRaw4 = 2000;
    raw.FuelPressureRaw = 2000;
    raw.CurrentRaw = 2100;
    raw.FuelLevelRaw1 = 500;
    raw.FuelLevelRaw2 = 500;
    raw.FlowPulses1 = 100;
    for (std::int16_t& tc : raw.Thermocouple) tc = 600;
}

void BM_MainPageFrameFactory(benchmark::State& state) {
    StartUnitFromFactorySettings();
    NormalInputs();
    for (auto _ : state) {
        ProcessChannels();
        CurrentScreen();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MainPageFrameFactory);

// Every gauge on in its larger style, RPM 2 beside RPM 1, six EGT and six CHT channels, every reading
// at the top of its range, so every value box is red in blink phase 1.
void EveryGaugeOnEveryValueInAlarm() {
    StartUnitFromFactorySettings();
    TSettingsRecord& s = SettingsRecord;
    s.Rpm2Settings.Mode = 0;
    s.MapSettings.On = 1;
    s.OatSettings.Style = 1;
    s.VoltsSettings.Style = 1;
    s.CurrentChannel.Style = 1;
    s.FuelPressureChannel.Style = 1;
    s.EgtSettings.Count = 6;
    s.ChtSettings.Count = 6;
    Rpm2 = 9999;
    NormalInputs();
    TSensorUnitData& raw = SensorUnitData;
    raw.Rpm1Period = 200;
    raw.VoltsRaw = 4095;
    OatRaw = 4095;
    raw.MapRaw = 4095;
    raw.AnalogRaw1 = raw.AnalogRaw2 = raw.AnalogRaw3 = raw.AnalogRaw4 = 4095;
    raw.FuelPressureRaw = 4095;
    raw.CurrentRaw = 4095;
    for (std::int16_t& tc : raw.Thermocouple) tc = 1200;
    BlinkPhase = 1;
}

// One frame with every alarm source active and unacknowledged, so its popup is up.
void RunAlarmFrames(benchmark::State& state) {
    for (auto _ : state) {
        ProcessChannels();
        AlarmActive = AlarmSourceMask;
        AlarmAcknowledged = 0;
        CurrentScreen();
        benchmark::ClobberMemory();
    }
    BlinkPhase = 0;
}

void BM_MainPageFrameWorstCase(benchmark::State& state) {
    EveryGaugeOnEveryValueInAlarm();
    RunAlarmFrames(state);
}
BENCHMARK(BM_MainPageFrameWorstCase);

// The same with every panel at its fullest: the twelve thermocouple channels in the view of the
// argument (0 bar graph, 1 EGT trend, 2 CHT trend) with full trends, and the fuel panel in the
// two-tank two-flow layout with its time-remaining, speed and range lines.
void BM_MainPageFrameEveryPanel(benchmark::State& state) {
    EveryGaugeOnEveryValueInAlarm();
    TFuelSettings& fuel = SettingsRecord.FuelSettings;
    fuel.Flow2On = 1;
    fuel.FlowMode = FlowDual;
    fuel.Tank2Mode = TankSender;
    ClassifyFuelSystem();
    SensorUnitData.FlowPulses2 = 80;
    for (int n = 0; n < TemperatureChannelCount; ++n)
        for (int c = 0; c < 250; ++c) TempTrend[n][c] = static_cast<std::int16_t>(n < 6 ? 500 + c + 10 * n : 60 + n + c / 4);
    TempView = static_cast<std::uint8_t>(state.range(0));
    RunAlarmFrames(state);
    state.counters["fuel_code"] = FuelSystemCode;
    TempView = 0;
}
BENCHMARK(BM_MainPageFrameEveryPanel)->DenseRange(0, 2);

}  // namespace

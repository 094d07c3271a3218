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

// Every gauge on in its larger style, RPM 2 beside RPM 1, every reading at the top of its range, so
// every value box is red in blink phase 1, and every alarm source active and unacknowledged.
void BM_MainPageFrameWorstCase(benchmark::State& state) {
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
    for (auto _ : state) {
        ProcessChannels();
        AlarmActive = AlarmSourceMask;
        AlarmAcknowledged = 0;
        CurrentScreen();
        benchmark::ClobberMemory();
    }
    BlinkPhase = 0;
}
BENCHMARK(BM_MainPageFrameWorstCase);

}  // namespace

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

// Every gauge on at the top of its range, so every value box is red in blink phase 1.
void EveryGaugeOnEveryValueInAlarm() {
    StartUnitFromFactorySettings();
    EveryGaugeOnAtTheTopOfItsRange();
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

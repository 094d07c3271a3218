// One frame of channel processing as the run loop runs it, with every raw input moving between
// frames as the host's sliders would move them.
#include <benchmark/benchmark.h>

#include "display/channels.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "bench/bench_support.h"
#include "simulator/run_loop.h"

namespace {

// A triangle wave between low and high over 2 × period frames.
std::uint16_t Wave(std::uint32_t frame, std::uint32_t period, std::uint32_t low, std::uint32_t high) {
    const std::uint32_t phase = frame % (2 * period);
    const std::uint32_t rising = phase < period ? phase : 2 * period - phase;
    return static_cast<std::uint16_t>(low + (high - low) * rising / period);
}

void MoveInputs(std::uint32_t frame) {
    TSensorUnitData& raw = SensorUnitData;
    raw.Rpm1Period = Wave(frame, 97, 200, 3000);
    raw.VoltsRaw = Wave(frame, 89, 1100, 1800);
    OatRaw = Wave(frame, 83, 1500, 2100);
    raw.ColdJunctionRaw = Wave(frame, 79, 2300, 2600);
    raw.MapRaw = Wave(frame, 73, 100, 3000);
    raw.AnalogRaw1 = Wave(frame, 71, 60, 3000);
    raw.AnalogRaw2 = Wave(frame, 67, 41, 629);
    raw.AnalogRaw3 = Wave(frame, 61, 26, 449);
    raw.AnalogRaw4 = Wave(frame, 59, 0, 4095);
    raw.FuelPressureRaw = Wave(frame, 53, 408, 3705);
    raw.CurrentRaw = Wave(frame, 47, 1000, 3000);
    raw.FuelLevelRaw1 = Wave(frame, 43, 251, 809);
    raw.FuelLevelRaw2 = Wave(frame, 41, 251, 809);
    raw.FlowPulses1 = Wave(frame, 37, 0, 200);
    raw.FlowPulses2 = Wave(frame, 31, 0, 100);
    for (std::uint8_t n = 0; n < TemperatureChannelCount; ++n)
        raw.Thermocouple[n] = static_cast<std::int16_t>(Wave(frame + 7 * n, 29, 20, 900));
}

void RunFrames(benchmark::State& state, bool bookFuelEveryFrame) {
    std::uint32_t frame = 0;
    for (auto _ : state) {
        MoveInputs(frame++);
        if (bookFuelEveryFrame) FuelBookingDue = 1;
        ProcessChannels();
        benchmark::ClobberMemory();
    }
}

void BM_ChannelProcessingFrameFactorySettings(benchmark::State& state) {
    StartUnitFromFactorySettings();
    RunFrames(state, false);
}
BENCHMARK(BM_ChannelProcessingFrameFactorySettings);

// Every channel in use: 6 EGT and 6 CHT on J probes, MAP, two flows into two tanks (one
// calculated), and fuel booked in every frame.
void BM_ChannelProcessingFrameEverythingOn(benchmark::State& state) {
    StartUnitFromFactorySettings();
    TSettingsRecord& s = SettingsRecord;
    s.EgtSettings.Count = 6;
    s.ChtSettings.Count = 6;
    s.EgtSettings.ProbeType = s.ChtSettings.ProbeType = 1;
    s.MapSettings.On = 1;
    s.FuelSettings.Flow2On = 1;
    s.FuelSettings.FlowMode = 1;
    s.FuelSettings.Tank2Mode = 1;
    ClassifyFuelSystem();
    CounterBlock.FuelRemaining2 = 7000u * 45;
    RunFrames(state, true);
}
BENCHMARK(BM_ChannelProcessingFrameEverythingOn);

}  // namespace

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

// Every gauge on at the top of its range, so every value box is red in blink phase 1, and every
// alarm source active and unacknowledged.
void BM_MainPageFrameWorstCase(benchmark::State& state) {
    StartUnitFromFactorySettings();
    EveryGaugeOnAtTheTopOfItsRange();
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

// The costliest frames of the menus: the tile menus with their icons, the sensor info pages, a list
// screen, and the quick menu and the MIN/MAX popup over the fullest main page (each with the channel
// processing of its frame, as the run loop makes it).
#include <benchmark/benchmark.h>

#include "display/inputs.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/min_max_popup.h"
#include "display/menus/quick_menus.h"
#include "display/records.h"
#include "display/unit_state.h"
#include "bench/bench_support.h"
#include "simulator/run_loop.h"

namespace {

// The frames of one screen, `cursor` selected, without a key.
void RunScreen(benchmark::State& state, ScreenHandler screen, std::uint8_t cursor) {
    StartUnitFromFactorySettings();
    NormalInputs();
    CurrentScreen = screen;
    for (auto _ : state) {
        MenuCursor = cursor;
        ProcessChannels();
        CurrentScreen();
        benchmark::ClobberMemory();
    }
    MenuCursor = 0;
}

void BM_MainMenuFrame(benchmark::State& state) { RunScreen(state, MainMenuScreen, 4); }
BENCHMARK(BM_MainMenuFrame);

// Eight icons and the two drawn thermocouples.
void BM_EmsSetupPage1Frame(benchmark::State& state) { RunScreen(state, EmsSetupScreen, 2); }
BENCHMARK(BM_EmsSetupPage1Frame);

void BM_SensorInfoPage1Frame(benchmark::State& state) { RunScreen(state, SensorInfoScreen, 0); }
BENCHMARK(BM_SensorInfoPage1Frame);

void BM_SensorInfoPage2Frame(benchmark::State& state) { RunScreen(state, SensorInfoScreen, 1); }
BENCHMARK(BM_SensorInfoPage2Frame);

void BM_ListScreenFrame(benchmark::State& state) { RunScreen(state, DataRecordingSetupScreen, 0); }
BENCHMARK(BM_ListScreenFrame);

// A popup over the main page with every gauge on, six EGT and six CHT channels: the page, then the
// popup over it, in one frame.
void RunPopupOverFullMainPage(benchmark::State& state, ScreenHandler popup, std::uint8_t cursor) {
    StartUnitFromFactorySettings();
    EveryGaugeOnAtTheTopOfItsRange();
    SettingsRecord.MapSettings.On = 1;
    GpsFixValid = 1;  // the ground-speed line too
    QuickMenuItemCount = 12;
    PopupMenuHandler = popup;
    for (auto _ : state) {
        PopupMenuSeconds = 10;
        MenuCursor = cursor;
        ProcessChannels();
        CurrentScreen();
        benchmark::ClobberMemory();
    }
    GpsFixValid = 0;
    PopupMenuSeconds = 0;
    PopupMenuHandler = nullptr;
    MenuCursor = 0;
}

void BM_MinMaxPopupOverFullMainPage(benchmark::State& state) { RunPopupOverFullMainPage(state, MinMaxPopup, 0); }
BENCHMARK(BM_MinMaxPopupOverFullMainPage);

void BM_QuickMenuOverFullMainPage(benchmark::State& state) { RunPopupOverFullMainPage(state, QuickMenuPopup, 11); }
BENCHMARK(BM_QuickMenuOverFullMainPage);

}  // namespace

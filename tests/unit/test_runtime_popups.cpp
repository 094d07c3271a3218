// The run-time popups of the main page's quick menu: timer, lean and cruise modes, fuel refill,
// fuel totals, cruising speed and backlight, each reached through the quick menu by keys.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/menus/menu_framework.h"
#include "display/menus/quick_menus.h"
#include "display/menus/runtime_popups.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// Opens each run-time popup through the quick menu and checks three things: what the keys change
// in the global timer, fuel, mode and settings state, what the popup draws, and which save hooks
// it calls. Choose classifies the fuel system before choosing the row, which sets the
// FuelSystemCode the fuel popups read. Digits reads the digit cells of the edit box back in screen
// order. In the digit popups Push moves the digit cursor and Plus or Minus change the selected
// digit. PopupMenuSeconds at 0 means the popup has closed.
class PopupTest : public ::testing::Test {
protected:
    // Opens the main page's quick menu and pushes the row with that text.
    void Choose(const std::string& row) {
        ClassifyFuelSystem();
        ChooseQuickMenuRow(unit, row);
    }
    // The digits (and separators) that the last frame drew in the popup box on y = 150, left to right.
    std::string Digits() const {
        std::vector<std::pair<std::uint16_t, std::string>> cells;
        // Only 16-point text on y = 150 between x 150 and 330 counts, which leaves out captions
        // and labels. Sorting by startX gives screen order whatever order the cells were drawn in.
        for (const DrawnText& t : unit.Texts())
            if (t.y == 150 && t.size == 16 && t.x >= 150 && t.x <= 330) cells.emplace_back(t.startX, t.text);
        std::sort(cells.begin(), cells.end());
        std::string digits;
        for (const auto& cell : cells) digits += cell.second;
        return digits;
    }
    bool Captioned(const char* caption) const {
        const DrawnText* t = unit.Find(caption);
        // Soft-key captions sit on y = 254, so the same word drawn elsewhere does not count.
        return t != nullptr && t->y == 254;
    }

    UnitDriver unit;
};

}  // namespace

TEST_F(PopupTest, TimerShowsThePresetAndItsDigitsWrapWithinTheirRanges) {
    TimerPreset = 3454;
    Choose("TIMER");
    EXPECT_EQ(PopupMenuHandler, TimerPopup);
    // 3454 s is 0 h 57 min 34 s.
    EXPECT_EQ(Digits(), "0:57:34");
    EXPECT_TRUE(unit.Drew("THE TIMER"));
    EXPECT_TRUE(Captioned("UP"));
    EXPECT_TRUE(Captioned("START"));
    SaveScreen("popup_timer");
    // The first Push selects digit 1, the tens of minutes, and 5 + 1 wraps to 0: 3454 − 3000 =
    // 454.
    unit.Press({keys::Push, keys::Plus});  // digit 1, a 5, wraps to 0
    EXPECT_EQ(TimerPreset, 454u);
    unit.Frame();
    EXPECT_EQ(Digits(), "0:07:34");
    // Two pushes move to digit 3, the tens of seconds: 454 − 10 = 444.
    unit.Press({keys::Push, keys::Push, keys::Minus});  // digit 3: 3 -> 2
    EXPECT_EQ(TimerPreset, 444u);  // 0:07:24
    // Two more pushes run past digit 4 and wrap to digit 0, the hours, where 0 − 1 wraps to 9 and
    // adds 9 × 3600.
    unit.Press({keys::Push, keys::Push, keys::Minus});  // past digit 4 back to digit 0: 0 -> 9
    EXPECT_EQ(TimerPreset, 9 * 3600u + 444u);
    // Four slow ticks would count PopupMenuSeconds down, but the popup sets it back to 10 in each
    // frame it draws.
    unit.SlowTicks(4);
    unit.Frame();
    EXPECT_EQ(PopupMenuSeconds, 10) << "the popup re-arms itself every frame";
}

TEST_F(PopupTest, TimerDirectionStartAndResetWhileRunning) {
    TimerPreset = 100;
    TimerValue = 50;
    TimerCountsUp = 0;
    Choose("TIMER");
    // The caption names the direction the key will set, so it reads UP while the timer counts
    // down.
    EXPECT_TRUE(Captioned("UP"));
    // Back flips TimerCountsUp to 1. Step then starts the timer, which counts up from 50 to 53
    // over three slow ticks.
    unit.Press(keys::Back);
    unit.Frame();
    EXPECT_EQ(TimerCountsUp, 1);
    EXPECT_TRUE(Captioned("DOWN"));
    unit.Press(keys::Step);
    EXPECT_EQ(TimerRunning, 1);
    unit.SlowTicks(3);  // the timer counts slow ticks
    EXPECT_EQ(TimerValue, 53u);
    unit.Press(keys::Soft4);  // RESET reloads the preset and the timer keeps running
    EXPECT_EQ(TimerValue, 100u);
    EXPECT_EQ(TimerRunning, 1);
    unit.Press(keys::Exit);
    EXPECT_EQ(PopupMenuSeconds, 0);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("0:01:40")) << "the top bar shows the running timer";
}

TEST_F(PopupTest, LeanModeExcludesCruiseModeAndTakesThePeaksFromThePresentTemperatures) {
    // Every thermocouple reads 600, so the peaks taken on entering lean mode are non-zero.
    for (std::int16_t& tc : SensorUnitData.Thermocouple) tc = 600;
    CruiseModeOn = 1;
    TempView = 2;
    Choose("LEAN MODE");
    EXPECT_EQ(PopupMenuHandler, LeanModePopup);
    EXPECT_TRUE(Captioned("ON")) << "names the change the key makes";
    SaveScreen("popup_lean_mode");
    unit.SlowTicks(3);
    unit.Frame();
    EXPECT_EQ(PopupMenuSeconds, 10);
    // A stale delta that entering lean mode must clear.
    LeanDelta[0] = 9;
    unit.Press(keys::Back);
    EXPECT_EQ(std::make_tuple(LeanModeOn, CruiseModeOn, TempView, PopupMenuSeconds), std::make_tuple(1, 0, 0, 0));
    // Each peak starts from the present channel temperature, and the peak count starts at 1.
    EXPECT_EQ(LeanPeak[0], TempChannel[0]);
    EXPECT_GT(LeanPeak[0], 0);
    EXPECT_EQ(LeanDelta[0], 0);
    EXPECT_EQ(LeanPeakCount, 1);

    Choose("CRUISE MODE");
    EXPECT_TRUE(Captioned("ON"));
    SaveScreen("popup_cruise_mode");
    // Back turns cruise mode on and lean mode off, the mirror image of the lean-mode popup.
    unit.Press(keys::Back);
    EXPECT_EQ(std::make_tuple(LeanModeOn, CruiseModeOn), std::make_tuple(0, 1));
    Choose("CRUISE MODE");
    EXPECT_TRUE(Captioned("OFF"));
    unit.Press(keys::Push);  // the push closes without a change
    EXPECT_EQ(std::make_tuple(CruiseModeOn, PopupMenuSeconds), std::make_tuple(1, 0));
    Choose("CRUISE MODE");
    // A third Back toggles cruise mode off again.
    unit.Press(keys::Back);
    EXPECT_EQ(CruiseModeOn, 0);
}

TEST_F(PopupTest, RefillOfACalculatedTankIsHeldAtItsSizeAndGoesOnWithTheSecondTank) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    f.Tank1Mode = TankCalculated;  // size 45 litres, whole litres
    CounterBlock.FuelRemaining1 = 12u * 7000u;  // the level follows the remaining fuel: 12 litres
    Choose("FUEL REFILL");
    EXPECT_EQ(PopupMenuHandler, FuelRefillTank1Popup);
    EXPECT_TRUE(unit.Drew("ENTER YOUR FUEL LEVEL 1"));
    EXPECT_TRUE(unit.Drew("L"));
    // 12 × 7000 counts show as 012 over three whole-litre digits, and RefillAmount1 starts from
    // that level.
    EXPECT_EQ(Digits(), "012");
    EXPECT_EQ(RefillAmount1, 12u);
    SaveScreen("popup_fuel_refill");
    // Push selects the tens digit, and five Plus presses make it 6 (062). The next Push selects
    // the units, and two Minus presses make them 0 (060).
    unit.Press({keys::Push, keys::Plus, keys::Plus, keys::Plus, keys::Plus, keys::Plus});
    unit.Press({keys::Push, keys::Minus, keys::Minus});
    unit.Frame();
    EXPECT_EQ(Digits(), "060");
    EXPECT_EQ(RefillAmount1, 60u);
    DeviceHookRecorder hooks;
    // Exit stores the amount held at the tank size: 60 becomes 45, the remaining fuel becomes 45 ×
    // 7000, and the state is saved once.
    unit.Press(keys::Exit);
    EXPECT_EQ(RefillAmount1, 45u);
    EXPECT_EQ(CounterBlock.FuelRemaining1, 45u * 7000u);
    EXPECT_EQ(PopupMenuSeconds, 0);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveFuelState});

    CounterBlock.FuelRemaining1 = 0;
    f.Tank2Mode = TankCalculated;
    f.Flow2On = 1;
    f.FlowMode = FlowDifferential;
    // With tank 2 calculated, the second flow on and differential flow, the refill goes on to a
    // second popup for tank 2.
    Choose("FUEL REFILL");
    unit.Press(keys::Back);  // FULL stores the size at once, then tank 2 follows
    EXPECT_EQ(CounterBlock.FuelRemaining1, 45u * 7000u);
    EXPECT_EQ(PopupMenuHandler, FuelRefillTank2Popup);
    EXPECT_EQ(PopupMenuSeconds, 10);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("ENTER YOUR FUEL LEVEL 2"));
    unit.Press(keys::Exit);
    EXPECT_EQ(PopupMenuSeconds, 0);
}

TEST_F(PopupTest, RefillInGallonsAndTenthsUsesTheDecimalDigitsAndNeverOverflows) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    f.Tank1Mode = TankCalculated;
    f.FuelUnit = 1;  // GAL/SM
    // The largest size, this K-factor and an injector sender give a full-tank count past 32 bits,
    // and the expected value is held at 0xFFFFFFFF rather than wrapped.
    f.Tank1Settings.Size = 32767;
    f.KFactor1 = 60000;
    f.FlowSender = FlowSenderInjector;  // 600,000 pulses a gallon... times 3.785
    Choose("FUEL REFILL");
    EXPECT_TRUE(unit.Drew("G"));
    EXPECT_TRUE(unit.Drew("."));
    unit.Press(keys::Back);  // FULL: 32767 tenths of a gallon
    EXPECT_EQ(CounterBlock.FuelRemaining1, 0xFFFFFFFFu) << "held at the counter's largest value";

    // With a K-factor of 0 and a negative size, both the stored amount and the count come out as
    // 0.
    f.KFactor1 = 0;  // a loaded K-factor of 0
    f.Tank1Settings.Size = -5;  // and a size below 0
    Choose("FUEL REFILL");
    unit.Press(keys::Exit);
    EXPECT_EQ(RefillAmount1, 0u);
    EXPECT_EQ(CounterBlock.FuelRemaining1, 0u);
}

TEST_F(PopupTest, FuelTotalsByFuelSystemCode) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    // Code 7: two flows, no tank: two totals in the tall box.
    f.Flow2On = 1;
    f.Tank1Mode = TankOff;
    // 12 × 7000 and 5 × 7000 counts are drawn as 12 L and 5 L.
    CounterBlock.FuelUsedTotal1 = 7000 * 12;
    CounterBlock.FuelUsedTotal2 = 7000 * 5;
    Choose("FUEL TOTALS");
    ASSERT_EQ(FuelSystemCode, 7);
    EXPECT_EQ(unit.Find("TOTAL 1:")->y, 127);
    EXPECT_EQ(unit.Find("TOTAL 2:")->y, 157);
    EXPECT_EQ(unit.Find("12 L")->y, 114);
    EXPECT_TRUE(unit.Drew("5 L"));
    EXPECT_EQ(PixelAt(200, 182), ColourWhite) << "the tall box";
    SaveScreen("popup_fuel_totals");
    unit.Press(keys::Exit);

    // Code 12 with differential flow: one line with the difference, which may be negative.
    f.Tank1Mode = TankSender;
    f.FlowMode = FlowDifferential;
    // A tank sender with differential flow gives code 12, and the single line shows flow 1 minus
    // flow 2: 12 − 5 = 7 L.
    Choose("FUEL TOTALS");
    ASSERT_EQ(FuelSystemCode, 12);
    EXPECT_TRUE(unit.Drew("TOTAL:"));
    EXPECT_TRUE(unit.Drew("7 L"));
    EXPECT_FALSE(unit.Drew("TOTAL 2:"));
    EXPECT_EQ(PixelAt(200, 155), ColourWhite) << "the short box";
    // 3 − 5 gives −2 L, drawn with its sign.
    CounterBlock.FuelUsedTotal1 = 7000 * 3;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("-2 L"));

    f.LitreResolution = 1;
    f.KFactor1 = 0;  // a loaded K-factor of 0 divides nothing
    unit.Frame();
    EXPECT_TRUE(unit.Drew("2099.5 L"));

    DeviceHookRecorder hooks;
    // RESET zeroes both totals and saves once, and the popup stays open.
    unit.Press(keys::Back);  // RESET
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 0u);
    EXPECT_EQ(CounterBlock.FuelUsedTotal2, 0u);
    EXPECT_EQ(PopupMenuSeconds, 10) << "stays open";
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveFuelState});
}

TEST_F(PopupTest, CruisingSpeedChangesLiveAndExitStoresTheSettings) {
    SettingsRecord.FuelSettings.CruisingSpeed = 50;
    SettingsRecord.FuelSettings.FuelUnit = 2;  // LITRE/NM
    Choose("CRUISE SPEED");
    // 50 shows as 050 over three digits, and FuelUnit 2 labels it kts.
    EXPECT_EQ(Digits(), "050");
    EXPECT_TRUE(unit.Drew("kts"));
    SaveScreen("popup_cruising_speed");
    // Plus adds 1 to the first digit (150). Two pushes reach the units digit, where Minus turns 0
    // into 9, giving 159. The setting changes at once, before Exit.
    unit.Press({keys::Plus, keys::Push, keys::Push, keys::Minus});
    EXPECT_EQ(SettingsRecord.FuelSettings.CruisingSpeed, 159);
    DeviceHookRecorder hooks;
    unit.Press(keys::Exit);
    EXPECT_EQ(PopupMenuSeconds, 0);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});
}

TEST_F(PopupTest, BacklightStepsByTwoBetweenTwoAndThirtyOne) {
    std::uint8_t& level = SettingsRecord.MiscSettings.Backlight;
    // The factory level is 31, and at that level the red bar fills the 154 × 14 interior exactly.
    ASSERT_EQ(level, 31);
    Choose("BACKLIGHT");
    EXPECT_EQ(CountPixels(ColourRed, {163, 156, 316, 169}), 154 * 14) << "31 fills the frame exactly";
    SaveScreen("popup_backlight");
    std::vector<int> down;
    for (int i = 0; i < 16; ++i) {
        unit.Press(keys::Minus);
        down.push_back(level);
    }
    // Minus steps by 2 from 31 down to 3, then goes to 2 and stays there.
    EXPECT_EQ(down, (std::vector<int>{29, 27, 25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 2, 2}));
    std::vector<int> up;
    for (int i = 0; i < 16; ++i) {
        unit.Press(keys::Plus);
        up.push_back(level);
    }
    // From 2, Plus steps by 2 up to 30, then goes to 31 and stays there.
    EXPECT_EQ(up, (std::vector<int>{4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 31}));
    unit.Press({keys::Exit, keys::Back});  // no soft-key bar: consumed, nothing
    EXPECT_EQ(PopupMenuSeconds, 10);
    level = 200;  // a loaded level: drawn as the full bar, edited from the brightest
    unit.Frame();
    // No red from x 318 onward means a level above 31 is drawn no wider than the full bar.
    EXPECT_EQ(CountPixels(ColourRed, {318, 150, 479, 175}), 0);
    unit.Press(keys::Minus);
    // Minus from 200 gives 29, the same result as from 31.
    EXPECT_EQ(level, 29);
    DeviceHookRecorder hooks;
    // Push closes the popup and saves the settings once.
    unit.Press(keys::Push);
    EXPECT_EQ(PopupMenuSeconds, 0);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});
}

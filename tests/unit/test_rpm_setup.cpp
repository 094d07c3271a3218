// RPM 1 SETUP and RPM 2 SETUP driven by keys: the worked examples, the mode cycle that keeps RPM 1
// on while RPM 2 is shown, the rows by mode and by the direct ROTAX connection, the step cycle on
// every item, the label, and the RPM constant that follows pulses per revolution when the screen is
// left, whatever the record holds.
#include <algorithm>
#include <string>
#include <vector>

#include "display/channels.h"
#include "display/inputs.h"
#include "display/menus/rpm_setup.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

using namespace testsupport::keys;

namespace {

// Drives the RPM 1 and RPM 2 setup screens with keys through the SetupScreenTest fixture and
// checks both the settings record and what the screen draws. In each example RunExamples opens the
// tile, prepares the record, selects an item, presses the keys, and compares the stored value with
// its shown text. The step key cycles the edit step over 1, 10, 100 and 1000, and the step carries
// over to the next selected item. RpmConstant is recomputed from PulsesPerRev only when the screen
// is left, and the run-time RPM follows it from the next frame.
class RpmSetupTest : public SetupScreenTest {};

TRpm1Settings& Rpm1Block() { return SettingsRecord.Rpm1Settings; }
TRpm2Settings& Rpm2Block() { return SettingsRecord.Rpm2Settings; }

// Items of RPM 1 in mode RPM.
enum : std::uint8_t { Rpm1Max = 1, Rpm1Min = 2, Rpm1HighAlarmOn = 3, Rpm1Pulses = 12, Rpm1Label = 14, Rpm1ArcWidth = 17 };

}  // namespace

TEST_F(RpmSetupTest, Rpm1WorkedExamples) {
    // The Step presses pick the edit step starting from 1: three presses give 1000, and two give
    // 100, which is 1.00 on PulsesPerRev because it is kept in hundredths. Limits wrap at the
    // ends, so 500 − 1000 on DISPLAY MIN becomes 99000 and 1.00 − 1.00 on pulses becomes 990.00,
    // while 0.02 − 0.01 stops at 0.01. A loaded 0 raised by 0.01 gives 0.02, not 0.01.
    RunExamples([this] { OpenEmsTile(EmsTileRpm1); },
                {
                    {"98500 by 1000 wraps to 100", [] { Rpm1Block().DisplayMax = 98500; }, Rpm1Max, {Step, Step, Step, Push, Plus},
                     [] { return Rpm1Block().DisplayMax; }, 100, "100"},
                    {"500 by 1000 down wraps to 99000", [] { Rpm1Block().DisplayMin = 500; }, Rpm1Min,
                     {Step, Step, Step, Push, Minus}, [] { return Rpm1Block().DisplayMin; }, 99000, "99000"},
                    {"1.00 by 1.0 down wraps to 990.00", [] { Rpm1Block().PulsesPerRev = 100; }, Rpm1Pulses,
                     {Step, Step, Push, Minus}, [] { return Rpm1Block().PulsesPerRev; }, 99000, "990.00"},
                    {"a loaded 0 never comes back", [] { Rpm1Block().PulsesPerRev = 0; }, Rpm1Pulses, {Push, Plus},
                     [] { return Rpm1Block().PulsesPerRev; }, 2, "0.02"},
                    {"pulses stop at 0.01 going down", [] { Rpm1Block().PulsesPerRev = 2; }, Rpm1Pulses, {Push, Minus},
                     [] { return Rpm1Block().PulsesPerRev; }, 1, "0.01"},
                    {"arc width 100 wraps to 5 by 1", [] { Rpm1Block().ArcWidth = 100; }, Rpm1ArcWidth, {Step, Push, Plus},
                     [] { return Rpm1Block().ArcWidth; }, 5, "5"},
                    {"increment cycles over five", [] { Rpm1Block().Increment = 4; }, 13, {Push, Plus},
                     [] { return Rpm1Block().Increment; }, 0, "1 RPM"},
                    {"avoid zone switch", [] {}, 11, {Push, Minus}, [] { return Rpm1Block().AvoidOn; }, 1, "ON"},
                    {"a 32-bit limit shows whole", [] { Rpm1Block().HighAlarm = 98999; }, 4, {Push, Plus},
                     [] { return Rpm1Block().HighAlarm; }, 99000, "99000"},
                });
}

TEST_F(RpmSetupTest, Rpm1ModeStaysOnWhileRpm2IsShown) {
    const auto rpm2 = [](std::uint8_t mode) { Rpm2Block().Mode = mode; };
    const auto mode = [] { return Rpm1Block().Mode; };
    // Item 0 is the mode. With RPM 2 off, RPM 1 cycles over all three modes. While RPM 2 is on,
    // RPM 1 moves only between RPM and PERCENT, an OFF value goes to RPM going up and to PERCENT
    // going down, and a loaded 9 goes up to RPM.
    RunExamples([this] { OpenEmsTile(EmsTileRpm1); },
                {
                    {"alone: RPM up to PERCENT", [] {}, 0, {Push, Plus}, mode, RpmModePercent, "PERCENT"},
                    {"alone: PERCENT up to OFF", [] { Rpm1Block().Mode = RpmModePercent; }, 0, {Push, Plus}, mode, RpmModeOff,
                     "OFF"},
                    {"alone: RPM down to OFF", [] {}, 0, {Push, Minus}, mode, RpmModeOff, "OFF"},
                    {"beside RPM 2: PERCENT up to RPM", [=] { rpm2(RpmModeRpm); Rpm1Block().Mode = RpmModePercent; }, 0,
                     {Push, Plus}, mode, RpmModeRpm, "RPM"},
                    {"beside RPM 2: RPM down to PERCENT", [=] { rpm2(RpmModePercent); }, 0, {Push, Minus}, mode,
                     RpmModePercent, "PERCENT"},
                    // A mode outside the two (an earlier setting, a loaded file): key 7 takes the first.
                    {"beside RPM 2: OFF up to RPM", [=] { rpm2(RpmModeRpm); Rpm1Block().Mode = RpmModeOff; }, 0,
                     {Push, Plus}, mode, RpmModeRpm, "RPM"},
                    {"beside RPM 2: OFF down to PERCENT", [=] { rpm2(RpmModeRpm); Rpm1Block().Mode = RpmModeOff; }, 0,
                     {Push, Minus}, mode, RpmModePercent, "PERCENT"},
                    {"a loaded 9 up to RPM", [] { Rpm1Block().Mode = 9; }, 0, {Push, Plus}, mode, RpmModeRpm, "RPM"},
                });
    // RPM 2 keeps the plain three-mode cycle whatever RPM 1 holds, so Minus from RPM gives OFF.
    RunExamples([this] { OpenEmsTile(EmsTileRpm2); },
                {
                    {"RPM 2 cycles over three whatever RPM 1", [] { Rpm2Block().Mode = RpmModeRpm; }, 0, {Push, Minus},
                     [] { return Rpm2Block().Mode; }, RpmModeOff, "OFF"},
                    {"RPM 2 style", [] { Rpm2Block().Mode = RpmModeRpm; }, 15, {Push, Plus},
                     [] { return Rpm2Block().Style; }, 1, "ARCS"},
                    {"RPM 2 side", [] { Rpm2Block().Mode = RpmModeRpm; }, 16, {Push, Minus},
                     [] { return Rpm2Block().Position; }, 1, "LEFT"},
                });
}

TEST_F(RpmSetupTest, RowsFollowTheModeAndTheDirectRotax) {
    // In mode OFF the screen has a single item, so the cursor keys leave MenuCursor on 0.
    Rpm1Block().Mode = RpmModeOff;
    OpenEmsTile(EmsTileRpm1);
    EXPECT_EQ(Rows(), std::vector<std::string>{"RPM DISPLAY: "});
    Keys({Plus, Plus, Minus});
    EXPECT_EQ(MenuCursor, 0);

    // The mode changed to PERCENT shows its items below in the same frame.
    Keys(Push);
    // The frame that handles Minus still draws row 0 as OFF, yet the rows below already follow the
    // new PERCENT mode.
    unit.Press(Minus);
    EXPECT_EQ(Value(0), "OFF");
    const std::vector<std::string> percent{"RPM DISPLAY: ", "RPM 100% DISPLAY: ", "DISPLAY MAX: ", "DISPLAY MIN: ",
                                           "HIGH ALARM: ",  "HIGH ALARM: ",       "HIGH CAUTION: ", "LOW CAUTION: ",
                                           "LOW ALARM: ",   "LOW ALARM: ",        "AVOID HIGH: "};
    EXPECT_EQ(Rows(), percent);
    Keys(Push);
    EXPECT_EQ(Value(1), "6000");
    Keys(Minus);
    // Minus from item 0 wraps to the last item, so a cursor of 18 means nineteen items.
    EXPECT_EQ(MenuCursor, 18) << "nineteen items in mode PERCENT";
    EXPECT_EQ(Rows().back(), "DISPLAY ARC WIDTH: ");
    const auto showsPulses = [this] {
        const std::vector<std::string> rows = Rows();
        return std::find(rows.begin(), rows.end(), "PULSES/REV: ") != rows.end();
    };
    EXPECT_TRUE(showsPulses());

    // The direct ROTAX supplies the engine speed: no pulses per revolution on RPM 1, but on RPM 2.
    SettingsRecord.EcuSettings.EcuType = EcuRotax;
    SettingsRecord.EcuSettings.EcuConnection = EcuConnectionDirect;
    Keys({Plus, Minus});
    // From 18, Plus wraps to 0 and Minus goes back to the last item, now 17: the pulses row is
    // gone, which leaves eighteen items.
    EXPECT_EQ(MenuCursor, 17);
    EXPECT_FALSE(showsPulses());
    Rpm2Block().Mode = RpmModeRpm;
    OpenEmsTile(EmsTileRpm2);
    Keys(Minus);
    // For RPM 2 in mode RPM, Minus from 0 lands on 16, so it has seventeen items, and it keeps
    // PULSES/REV under the direct ROTAX.
    EXPECT_EQ(MenuCursor, 16);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"LOW CAUTION: ", "LOW ALARM: ", "LOW ALARM: ", "AVOID HIGH: ",
                                                "AVOID LOW: ", "AVOID ZONE: ", "PULSES/REV: ", "INCREMENT: ",
                                                "LABEL: ", "STYLE: ", "POSITION: "}));
}

TEST_F(RpmSetupTest, KeyThreeCyclesTheStepOnEveryItem) {
    OpenEmsTile(EmsTileRpm1);
    // The step is shared between items: four Step presses on the first item bring it back to 1, so
    // the second item cycles from 1 again.
    for (const std::uint8_t item : {Rpm1HighAlarmOn, Rpm1Pulses}) {
        Select(item);
        std::vector<int> steps;
        for (int i = 0; i < 4; ++i) {
            Keys(Step);
            steps.push_back(EditStep);
        }
        EXPECT_EQ(steps, (std::vector<int>{10, 100, 1000, 1})) << int{item};
    }
    // Three more presses give a step of 1000, which the hint shows as X10.0 because pulses are
    // kept in hundredths.
    Keys({Step, Step, Step});
    EXPECT_EQ(Hint(), "X10.0") << "pulses per revolution in hundredths";
    // Selecting another item keeps the step of 1000, which that item shows as X1000.
    Select(Rpm1Max);
    EXPECT_EQ(Hint(), "X1000");
}

TEST_F(RpmSetupTest, LabelOfSixCharacters) {
    OpenEmsTile(EmsTileRpm1);
    Select(Rpm1Label);
    EXPECT_EQ(SelectedValue(), "ENGINE");
    // Push starts character editing on the first character, and Minus turns E into D.
    Keys({Push, Minus});
    EXPECT_EQ(std::string(Rpm1Block().Label, 6), "DNGINE");
    // Each further push moves one character on. After five pushes the cursor is on the sixth
    // character (index 5) and editing continues.
    Keys({Push, Push, Push, Push, Push});
    EXPECT_EQ(EditMode, 1);
    EXPECT_EQ(EditCharIndex, 5);
    Keys(Push);
    EXPECT_EQ(EditMode, 0) << "the sixth push ends editing";
}

TEST_F(RpmSetupTest, LeavingRpm1RecomputesTheRpmConstantFromPulsesPerRevolution) {
    Rpm1Block().PulsesPerRev = 100;
    // Baseline constant for 1.00 pulses per revolution, computed by the same call the screen makes
    // on leaving.
    ComputeRpmConstant();
    const std::int32_t single = RpmConstant;
    OpenEmsTile(EmsTileRpm1);
    Select(Rpm1Pulses);
    // Two Steps give 100; then Push, Plus, Push raise 1.00 to 2.00 and end editing without leaving
    // the screen.
    Keys({Step, Step, Push, Plus, Push});
    EXPECT_EQ(Rpm1Block().PulsesPerRev, 200);
    EXPECT_EQ(RpmConstant, single) << "not before the screen is left";
    Keys(keys::Back);
    // Doubling the pulses per revolution halves the constant.
    EXPECT_EQ(RpmConstant, single / 2);
    EXPECT_EQ(CurrentScreen, EmsSetupScreen);
    EXPECT_EQ(MenuCursor, EmsTileRpm1);

    // Whatever a loaded record holds, leaving divides by something.
    for (const std::int32_t loaded : {0, -1, -2147483647 - 1}) {
        Rpm1Block().PulsesPerRev = loaded;
        OpenEmsTile(EmsTileRpm1);
        Keys(keys::Exit);
        EXPECT_EQ(RpmConstant, 60000 / (loaded == 0 ? 1 : loaded) * 15586) << loaded;
    }
}

TEST_F(RpmSetupTest, TheRunTimeRpmFollowsPulsesPerRevolutionAfterExit) {
    // A period of 500, with pulses per revolution at 6.00, yields 3117 RPM in the next frame.
    SensorUnitData.Rpm1Period = 500;
    unit.Frame();
    ASSERT_EQ(Rpm1, 3117);
    EXPECT_TRUE(unit.Drew("3117"));
    OpenEmsTile(EmsTileRpm1);
    Select(Rpm1Pulses);
    // Step, Step choose 100 (1.00), and each of the six Plus presses adds 1.00.
    Keys({Step, Step, Push, Plus, Plus, Plus, Plus, Plus, Plus});  // 6.00 to 12.00
    Keys(keys::Exit);
    unit.Frame();
    // Twice the pulses halves the RPM, and 3117 / 2 truncates to 1558.
    EXPECT_EQ(Rpm1, 1558);
    EXPECT_TRUE(unit.Drew("1558"));
}

TEST_F(RpmSetupTest, Pictures) {
    OpenEmsTile(EmsTileRpm1);
    Select(Rpm1Pulses);
    Keys(Step);
    SaveScreen("rpm1_setup");
    Rpm2Block().Mode = RpmModePercent;
    OpenEmsTile(EmsTileRpm2);
    Select(17);
    SaveScreen("rpm2_setup");
}

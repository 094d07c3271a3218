// EGT SETUP and CHT SETUP driven by keys: the channel counts and how they share the twelve
// channels (NTC senders included), the rows that follow the count, the mode and the direct ROTAX
// connection, the temperature bounds by unit, the analog inputs handed to NTC senders on leaving,
// and the EGT/CHT panel after EXIT.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "display/menus/egt_cht_setup.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

using namespace testsupport::keys;

namespace {

// The CHT probe type these tests treat as NTC senders. In the probe example below, a Minus from
// type 0 wraps to it and the row reads "NTC (AUX 1/2)".
constexpr std::uint8_t NtcProbe = 3;

class EgtChtSetupTest : public SetupScreenTest {};

// Both accessors return references into the global SettingsRecord. Setup lambdas and checks
// therefore edit and read the same record the screens use.
TProbeSettings& Egt() { return SettingsRecord.EgtSettings; }
TProbeSettings& Cht() { return SettingsRecord.ChtSettings; }

}  // namespace

TEST_F(EgtChtSetupTest, ChannelCountsShareTheTwelveChannels) {
    // Packs both counts into one number: EGT count times 100 plus CHT count. For example, 7 EGTs
    // and 5 CHTs read 705.
    const auto counts = [] { return Egt().Count * 100 + Cht().Count; };
    const auto egt = [this] { OpenEmsTile(EmsTileEgt); };
    const auto cht = [this] { OpenEmsTile(EmsTileCht); };
    // Returns a setup lambda that captures the counts by value, so each example sets its own
    // starting record. The probe defaults to 0, a type other than NtcProbe.
    const auto set = [](int e, int c, std::uint8_t probe = 0) {
        return [=] {
            Egt().Count = static_cast<std::uint8_t>(e);
            Cht().Count = static_cast<std::uint8_t>(c);
            Cht().ProbeType = probe;
        };
    };
    // Row 0 is the count row. Two EGT cases start with all twelve channels in use (6 + 6, and 0 +
    // 2 wrapping to 12). There, raising EGT takes channels from the CHTs: 6 up gives 7 and CHT
    // drops to 5 (705), and 0 down wraps to 12 with CHT forced to 0 (1200). EGT 12 up wraps to 0
    // and leaves CHT at 3 (3).
    RunExamples(egt, {
                         {"EGT 6 up takes a CHT", set(6, 6), 0, {Push, Plus}, counts, 705, "7"},
                         {"EGT 12 up gives 0 and leaves the CHTs", set(12, 3), 0, {Push, Plus}, counts, 3, "0"},
                         {"EGT 0 down gives 12 and no CHT", set(0, 2), 0, {Push, Minus}, counts, 1200, "12"},
                     });
    // The CHT count wraps within the channels the EGTs leave: 12 - 8 = 4, so 4 up gives 0 and 0
    // down gives 4. NTC senders cap it at 2 and also at the channels left. With 12 EGTs nothing is
    // left, so Minus, Plus and Plus all stay at 0.
    RunExamples(cht, {
                         {"CHT up to the channels left, then 0", set(8, 4), 0, {Push, Plus}, counts, 800, "0"},
                         {"CHT 0 down gives the channels left", set(8, 0), 0, {Push, Minus}, counts, 804, "4"},
                         {"NTC count 2 up gives 0", set(2, 2, NtcProbe), 0, {Push, Plus}, counts, 200, "0"},
                         {"NTC count 0 down gives 2", set(2, 0, NtcProbe), 0, {Push, Minus}, counts, 202, "2"},
                         // Two NTC senders, but only one channel left beside eleven EGTs.
                         {"NTC beside 11 EGTs: 0 down gives 1", set(11, 0, NtcProbe), 0, {Push, Minus}, counts, 1101,
                          "1"},
                         {"NTC beside 12 EGTs stays 0", set(12, 0, NtcProbe), 0, {Push, Minus, Plus, Plus}, counts,
                          1200, "0"},
                         {"changing the probe keeps the count", set(2, 5), 7, {Push, Minus}, [] {
                              // 305 reads as probe type 3 (NtcProbe) with the count of 5
                              // untouched. Changing the probe does not clamp the count.
                              return Cht().ProbeType * 100 + Cht().Count;
                          }, 305, "NTC (AUX 1/2)"},
                     });
}

TEST_F(EgtChtSetupTest, TheCountShownIsTheCountInUse) {
    // A stored count above twelve: the count row shows 12, the most it can use.
    Egt().Count = 200;  // a loaded file
    Cht().Count = 5;
    OpenEmsTile(EmsTileEgt);
    EXPECT_EQ(Value(0), "12");
    OpenEmsTile(EmsTileCht);
    EXPECT_EQ(Value(0), "0");
    // With no CHT channel in use, only the count row is listed.
    EXPECT_EQ(Rows(), std::vector<std::string>{"CHT CHANNELS: "}) << "no CHT channel in use";
    // The EGT count is lowered outside the screen. The push that starts editing recomputes the CHT
    // count in use as 12 - 10 = 2.
    Egt().Count = 10;
    Keys(Push);
    EXPECT_EQ(Value(0), "2");
    // Plus from 2, the most channels left, wraps to 0. It does not count up from the stored 5.
    Keys(Plus);
    EXPECT_EQ(Cht().Count, 0) << "from the 2 in use, not from the 5 stored";
}

TEST_F(EgtChtSetupTest, TemperatureLimitsWrapWithinTheBoundsOfTheUnit) {
    // Unit 1 is Fahrenheit, as the expected texts ending in °F show.
    const auto fahrenheit = [] { SettingsRecord.TemperatureUnit = 1; };
    // Celsius limits wrap within 0..1200 and Fahrenheit limits within 30..2190. A Step before Push
    // sets the step to 10, and two Steps set it to 100. So 1195 + 10 passes 1200 and wraps to 0,
    // and 2100 + 100 passes 2190 and wraps to 30. Row 11 on the CHT screen edits Egt().Y, so the
    // one panel position lives in the EGT settings.
    RunExamples([this] { OpenEmsTile(EmsTileCht); },
                {
                    {"1195 C by 10 wraps to 0", [] { Cht().HighAlarm = 1195; }, 5, {Step, Push, Plus},
                     [] { return Cht().HighAlarm; }, 0, "0\xB0" "C"},
                    {"0 C down wraps to 1200", [] { Cht().DisplayMax = 0; }, 2, {Push, Minus},
                     [] { return Cht().DisplayMax; }, 1200, "1200\xB0" "C"},
                    {"30 F down wraps to 2190", [=] { fahrenheit(); Cht().DisplayMin = 30; }, 3, {Push, Minus},
                     [] { return Cht().DisplayMin; }, 2190, "2190\xB0" "F"},
                    {"2100 F by 100 wraps to 30", [=] { fahrenheit(); Cht().Caution = 2100; }, 6, {Step, Step, Push, Plus},
                     [] { return Cht().Caution; }, 30, "30\xB0" "F"},
                    {"the unit toggles for EGT and CHT", [] {}, 1, {Push, Minus},
                     [] { return SettingsRecord.TemperatureUnit; }, 1, "\xB0" "F"},
                    {"high alarm switch", [] {}, 4, {Push, Plus}, [] { return Cht().HighAlarmOn; }, 0, "OFF"},
                    {"scan time 60 S up gives 1 S", [] { Cht().ScanDwellIndex = 6; }, 9, {Push, Plus},
                     [] { return Cht().ScanDwellIndex; }, 0, "1S"},
                    {"the CHT screen moves the EGT/CHT panel", [] { Egt().Y = 230; }, 11, {Push, Minus},
                     [] { return Egt().Y; }, 229, "229"},
                });
}

TEST_F(EgtChtSetupTest, RowsFollowTheCountTheModeAndTheDirectRotax) {
    // In HIGHEST mode there is no SCAN TIME row, so the list has eleven rows.
    Egt().Mode = ProbeHighest;
    OpenEmsTile(EmsTileEgt);
    // The first HIGH ALARM row is the on/off switch and the second is the alarm value, as rows 4
    // and 5 of the temperature examples show.
    const std::vector<std::string> highest{"EGT CHANNELS: ", "TEMPERATURE UNIT: ", "DISPLAY MAX: ", "DISPLAY MIN: ",
                                           "HIGH ALARM: ",   "HIGH ALARM: ",       "HIGH CAUTION: ", "PROBE: ",
                                           "MODE: ",         "DISPLAY POSITION X: ", "DISPLAY POSITION Y: "};
    EXPECT_EQ(Rows(), highest);

    // X on row 9: the knob moves the panel, key 3 the step, which the hint shows.
    Select(9);
    // Step sets the step to 10 before editing, so one Plus moves X by 10. The step is shown as the
    // hint "X10".
    Keys({Step, Push, Plus});
    EXPECT_EQ(Egt().X, 10);
    EXPECT_EQ(Hint(), "X10");
    // Push ends editing, then two Steps cycle 10 to 100 to 1.
    Keys({Push, Step, Step});
    EXPECT_EQ(Hint(), "X1") << "1 -> 10 -> 100 -> 1";

    // The mode switched to SCANNING adds SCAN TIME below it in the same frame; the mode's own row
    // follows from the next frame on.
    Select(8);
    // The press alone, without Keys, leaves the screen on the frame drawn while the mode changes.
    unit.Press({Push, Plus});
    std::vector<std::string> scanning = highest;
    scanning.insert(scanning.begin() + 9, "SCAN TIME: ");
    // SCAN TIME is inserted at index 9. Only eleven rows are drawn, so DISPLAY POSITION Y falls
    // off the list in this frame.
    EXPECT_EQ(Rows(), std::vector<std::string>(scanning.begin(), scanning.begin() + 11)) << "and Y below the rows";
    EXPECT_EQ(Value(8), "HIGHEST");
    unit.Frame();
    EXPECT_EQ(Value(8), "SCANNING");
    EXPECT_EQ(Value(9), "1S");
    // Ends editing of the mode row.
    Keys(Push);

    // The direct ROTAX takes the EGT probe row away; the CHT screen keeps it.
    SettingsRecord.EcuSettings.EcuType = EcuRotax;
    SettingsRecord.EcuSettings.EcuConnection = EcuConnectionDirect;
    unit.Frame();
    std::vector<std::string> direct = scanning;
    // The direct ROTAX connection removes PROBE at index 7, which brings the list back to eleven
    // rows with Y included.
    direct.erase(direct.begin() + 7);
    EXPECT_EQ(Rows(), direct);
    OpenEmsTile(EmsTileCht);
    EXPECT_EQ(Rows()[7], "PROBE: ");

    // No channel: the count alone, and the cursor stays on it.
    OpenEmsTile(EmsTileEgt);
    // Two Minus from the count of 2 reach 0, and the second Push ends editing.
    Keys({Push, Minus, Minus, Push});
    EXPECT_EQ(Egt().Count, 0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"EGT CHANNELS: "});
    // With only the count row left, Plus and Minus cannot move the cursor off row 0.
    Keys({Plus, Minus});
    EXPECT_EQ(MenuCursor, 0);
}

TEST_F(EgtChtSetupTest, LeavingChtWithNtcSendersTurnsAnalogInputsThreeAndFourOff) {
    // A copy of the four analog input types, restored before each leaving case.
    const std::uint8_t factory[4] = {SettingsRecord.AnalogInputTypes[0], SettingsRecord.AnalogInputTypes[1],
                                     SettingsRecord.AnalogInputTypes[2], SettingsRecord.AnalogInputTypes[3]};
    // Both inputs must start switched on, or switching them off could not be seen.
    ASSERT_NE(factory[2], InputOff);
    ASSERT_NE(factory[3], InputOff);

    OpenEmsTile(EmsTileCht);
    // With the probe unchanged, BACK goes back to the CHT tile of EMS SETUP and both inputs keep
    // their types.
    Keys(keys::Back);
    EXPECT_EQ(CurrentScreen, EmsSetupScreen);
    EXPECT_EQ(MenuCursor, EmsTileCht);
    EXPECT_EQ(SettingsRecord.AnalogInputTypes[2], factory[2]) << "K probes leave the inputs";
    EXPECT_EQ(SettingsRecord.AnalogInputTypes[3], factory[3]);

    // Each leaving key starts from the copied inputs and probe 0. Row 7 is PROBE, and Minus from 0
    // wraps to NtcProbe.
    for (const std::uint8_t key : {keys::Back, keys::Exit}) {
        // int{} makes the uint8_t key print as a number rather than a character.
        SCOPED_TRACE(int{key});
        std::copy(std::begin(factory), std::end(factory), SettingsRecord.AnalogInputTypes);
        Cht().ProbeType = 0;
        OpenEmsTile(EmsTileCht);
        Select(7);
        Keys({Push, Minus, Push});
        ASSERT_EQ(Cht().ProbeType, NtcProbe);
        EXPECT_EQ(SettingsRecord.AnalogInputTypes[2], factory[2]) << "only when the screen is left";
        // Only leaving the screen switches inputs 3 and 4 (indexes 2 and 3) off. Inputs 1 and 2
        // are left as they were.
        Keys(key);
        EXPECT_EQ(SettingsRecord.AnalogInputTypes[0], factory[0]);
        EXPECT_EQ(SettingsRecord.AnalogInputTypes[1], factory[1]);
        EXPECT_EQ(SettingsRecord.AnalogInputTypes[2], InputOff);
        EXPECT_EQ(SettingsRecord.AnalogInputTypes[3], InputOff);
    }
    // The last pass used EXIT, which ends on the run-time screen.
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

TEST_F(EgtChtSetupTest, TheEgtChtPanelFollowsTheCountsAfterExit) {
    // The channel numbers under the bars of both groups (a highlighted one is drawn twice).
    const auto channelNumbers = [this] {
        unit.Frame();
        // Reads every text on the single pixel row three below the panel's Y, across the full
        // 0..479 width.
        std::vector<std::string> numbers =
            unit.TextsIn({0, static_cast<std::uint16_t>(Egt().Y + 3), 479, static_cast<std::uint16_t>(Egt().Y + 3)});
        // std::unique drops only adjacent repeats, which removes the second drawing of a
        // highlighted number.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        return numbers;
    };
    // A fresh record has two EGT numbers followed by two CHT numbers.
    EXPECT_EQ(channelNumbers(), (std::vector<std::string>{"1", "2", "1", "2"}));
    OpenEmsTile(EmsTileEgt);
    // EGT goes from 2 to 3, and EXIT applies the change before the panel is drawn.
    Keys({Push, Plus, Push, keys::Exit});
    EXPECT_EQ(channelNumbers(), (std::vector<std::string>{"1", "2", "3", "1", "2"}));
    OpenEmsTile(EmsTileCht);
    // Two Minus take CHT from 2 to 0, so only the three EGT numbers remain.
    Keys({Push, Minus, Minus, Push, keys::Exit});
    EXPECT_EQ(channelNumbers(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(EgtChtSetupTest, Pictures) {
    OpenEmsTile(EmsTileEgt);
    Select(10);
    SaveScreen("egt_setup");
    // With NTC selected, the CHT picture shows the probe row being edited.
    Cht().ProbeType = NtcProbe;
    OpenEmsTile(EmsTileCht);
    Select(7);
    Keys(Push);
    SaveScreen("cht_setup");
}

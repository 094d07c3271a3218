// VOLTS SETUP, OAT SETUP and MAP SETUP driven by keys: the worked examples of each list, the rows
// that come and go with the display switches and the direct ROTAX connection, the steps and their
// hints, the calibration rows and hooks, and what the run-time screen shows after EXIT.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/channels.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

using namespace testsupport::keys;

namespace {

// An empty fixture: every test here takes its helpers (OpenEmsTile, Keys, Rows, Value, Hint,
// Select, unit) from SetupScreenTest and only gets its own name for the report.
class VoltsOatMapSetupTest : public SetupScreenTest {};

// The setup lists read these settings when they build their rows, so a test can call this before
// opening a tile or between key presses, and the next key sees the shorter list.
void DirectRotax() {
    SettingsRecord.EcuSettings.EcuType = EcuRotax;
    SettingsRecord.EcuSettings.EcuConnection = EcuConnectionDirect;
}

// The red pixels of a value box behind the first drawing of `text` on the last frame.
int RedBehind(const UnitDriver& unit, const std::string& text) {
    // A text that was not drawn gives -1, so a following EXPECT_GT fails instead of counting
    // pixels in some unrelated box.
    const DrawnText* drawn = unit.Find(text);
    if (drawn == nullptr) return -1;
    // The box runs from 3 pixels left of and above the text to 1 pixel past its end and 20 below
    // its y; text drawn at x 100 to 140 on y 50 gives the box 97,47 to 141,70.
    return CountPixels(ColourRed, {static_cast<std::uint16_t>(drawn->startX - 3), static_cast<std::uint16_t>(drawn->y - 3),
                                   static_cast<std::uint16_t>(drawn->endX + 1), static_cast<std::uint16_t>(drawn->y + 20)});
}

}  // namespace

// ---- VOLTS SETUP ----

TEST_F(VoltsOatMapSetupTest, VoltsWorkedExamples) {
    // A reference, so each example's set-up lambda writes the live settings and its getter reads
    // what the keys left there.
    TVoltsSettings& v = SettingsRecord.VoltsSettings;
    // Each example gives a name, a set-up, the item to select, the keys, a getter, the value
    // expected and, where given, the text shown. Values are tenths of a volt: DISPLAY MAX 295 with
    // Step (X0.1 to X1.0) moves by 10 to 305, past the top of 300, and wraps to the bottom, 80.
    RunExamples([this] { OpenEmsTile(EmsTileVolts); },
                {
                    {"29.5 V by X1.0 wraps to 8.0 V", [&] { v.DisplayMax = 295; }, 0, {Step, Push, Plus},
                     [&] { return v.DisplayMax; }, 80, "8.0V"},
                    {"8.5 V by X1.0 down wraps to 30.0 V", [&] { v.DisplayMin = 85; }, 1, {Step, Push, Minus},
                     [&] { return v.DisplayMin; }, 300, "30.0V"},
                    {"low caution by X0.1", [&] { v.LowCaution = 110; }, 5, {Push, Minus, Minus},
                     [&] { return v.LowCaution; }, 108, "10.8V"},
                    {"high alarm switch toggles", [] {}, 2, {Push, Plus}, [&] { return v.HighAlarmOn; }, 0, "OFF"},
                    {"style toggles", [] {}, 9, {Push, Minus}, [&] { return v.Style; }, 1, "VERTICAL"},
                    {"X 475 by 10 wraps to 0", [&] { v.X = 475; }, 10, {Step, Push, Plus}, [&] { return v.X; }, 0, "0"},
                    {"Y 5 by 10 down gives 271", [&] { v.Y = 5; }, 11, {Step, Push, Minus}, [&] { return v.Y; }, 271,
                     "271"},
                    {"bar width moves by 1 whatever the step", [&] { v.Width = 150; EditStep = 10; }, 12, {Push, Plus},
                     [&] { return v.Width; }, 5, "5"},
                    {"calibration 150 stays at 150", [] { CalibrationData.VoltsCalibration = 150; }, 14, {Push, Plus},
                     [] { return CalibrationData.VoltsCalibration; }, 150},
                    {"a loaded 9999 comes back within the bounds", [&] { v.HighCaution = 9999; }, 4, {Push, Minus},
                     [&] { return v.HighCaution; }, 299},
                });
}

TEST_F(VoltsOatMapSetupTest, VoltsRowsHintsAndTheCalibrationRow) {
    OpenEmsTile(EmsTileVolts);
    // Only eleven rows fit on the page, so the list of fifteen items shows items 0 to 10 when it
    // opens.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"DISPLAY MAX: ", "DISPLAY MIN: ", "HIGH ALARM: ", "HIGH ALARM: ",
                                                "HIGH CAUTION: ", "LOW CAUTION: ", "LOW ALARM: ", "LOW ALARM: ",
                                                "LABEL: ", "DISPLAY STYLE: ", "DISPLAY POSITION X: "}));
    EXPECT_EQ(Value(0), "20.0V");
    EXPECT_EQ(Hint(), "X0.1");
    Keys(Step);
    EXPECT_EQ(Hint(), "X1.0");
    Keys(Step);
    EXPECT_EQ(Hint(), "X0.1") << "1 -> 10 -> 1";
    // Step sets the step back to 10 before two Plus turns move the cursor to item 2, the HIGH
    // ALARM switch, so the following Step can show that a switch keeps the step.
    Keys({Step, Plus, Plus});
    EXPECT_EQ(Hint(), "") << "a switch shows no step";
    Keys(Step);
    EXPECT_EQ(EditStep, 10) << "key 3 on a switch leaves the step";

    // The list scrolls to the calibration row: the factor and the volts it gives.
    Keys({Minus, Minus, Minus});  // from item 2 to the first, then to the last
    EXPECT_EQ(MenuCursor, 14);
    // Fifteen items on eleven rows: putting item 14 on the last row makes the first row 14 - 11 +
    // 1 = 4.
    EXPECT_EQ(MenuFirstRow, 4);
    char expected[32];
    // The row shows the factor as a percentage, then Volts (in tenths) with one decimal: a factor
    // of 100 and Volts 138 read "100% 13.8V".
    std::snprintf(expected, sizeof expected, "%d%% %.1fV", CalibrationData.VoltsCalibration, Volts * 0.1);
    EXPECT_EQ(SelectedValue(), expected);
}

TEST_F(VoltsOatMapSetupTest, VoltsWithTheDirectRotaxHasNoCalibrationRowAndWrapsFromItemThirteen) {
    DirectRotax();
    OpenEmsTile(EmsTileVolts);
    // Minus on item 0 wraps to the last item, which is 13 once the calibration row is gone.
    Keys(Minus);
    EXPECT_EQ(MenuCursor, 13);
    EXPECT_EQ(Rows().back(), "DISPLAY BAR HEIGHT: ");
    Keys(Plus);
    EXPECT_EQ(MenuCursor, 0);
}

TEST_F(VoltsOatMapSetupTest, VoltsLabelEditedCharacterByCharacter) {
    OpenEmsTile(EmsTileVolts);
    Select(8);
    // The first Push starts editing at the first character and each further Push moves on by one,
    // so four pushes leave the fourth character, index 3.
    Keys({Push, Push, Push, Push});
    EXPECT_EQ(EditMode, 1);
    EXPECT_EQ(EditCharIndex, 3);
    // The fourth character, the space, is red and the others white.
    std::vector<std::uint8_t> colours;
    // Only texts one character long on the LABEL row are kept, so these are the label's characters
    // drawn one by one.
    for (const DrawnText& t : unit.Texts())
        if (t.y == ListRowY(8) && t.text.size() == 1) colours.push_back(t.colour);
    EXPECT_EQ(colours, (std::vector<std::uint8_t>{ColourWhite, ColourWhite, ColourWhite, ColourRed}));
    // Minus on the space wraps it round to '~'.
    Keys(Minus);
    EXPECT_EQ(std::string(SettingsRecord.VoltsSettings.Label, 4), "BAT~");
    Keys(Push);
    EXPECT_EQ(EditMode, 0) << "the push on the fourth character ends editing";
    EXPECT_EQ(Value(8), "BAT~");
}

TEST_F(VoltsOatMapSetupTest, VoltsLeavesByBackOrExitStoringTheCalibration) {
    // Records the device hooks the menu calls, in order.
    DeviceHookRecorder hooks;
    OpenEmsTile(EmsTileVolts);
    // Back returns to EMS SETUP with the cursor on the volts tile and page 2 drawn.
    Keys(keys::Back);
    EXPECT_EQ(CurrentScreen, EmsSetupScreen);
    EXPECT_EQ(MenuCursor, EmsTileVolts);
    EXPECT_TRUE(unit.Drew("PAGE 2"));
    OpenEmsTile(EmsTileVolts);
    // Cleared so only the hooks called by Exit are compared.
    hooks.Clear();
    Keys(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    // Exit saves the settings first and then the calibration.
    EXPECT_EQ(hooks.Calls(), (std::vector<DeviceHook>{DeviceHook::SaveSettings, DeviceHook::SaveCalibration}));
}

TEST_F(VoltsOatMapSetupTest, AVoltsAlarmSetBelowTheReadingShowsRedOnTheRunTimeScreen) {
    // A hundred frames let the filtered reading settle; the next frame must leave it unchanged.
    unit.Frame(100);  // the volts filter settles
    const int volts = Volts;
    unit.Frame();
    ASSERT_EQ(Volts, volts);
    ASSERT_GT(volts, 90);
    // Both limits are set to 300 so the reading starts below them and nothing is red until the
    // alarm is lowered.
    SettingsRecord.VoltsSettings.HighAlarm = 300;
    SettingsRecord.VoltsSettings.HighCaution = 300;
    OpenEmsTile(EmsTileVolts);
    Select(3);
    // Item 3 is the alarm value; Step makes it move by a whole volt and Push starts editing.
    Keys({Step, Push});
    while (SettingsRecord.VoltsSettings.HighAlarm >= volts) Keys(Minus);
    Keys(keys::Exit);
    // The blink phase is fixed before the frame, so the count of red pixels does not depend on
    // where the blink happened to be.
    BlinkPhase = 1;
    unit.Frame();
    char text[16];
    // The reading is written as the run-time screen writes it, tenths with one decimal: 138
    // becomes "13.8".
    std::snprintf(text, sizeof text, "%.1f", volts * 0.1);
    EXPECT_GT(RedBehind(unit, text), 20) << text << " on a red box";
}

TEST_F(VoltsOatMapSetupTest, ReachedByKeysFromTheRunTimeScreenAndItsLabelShownThereAfterExit) {
    unit.Frame();
    EXPECT_TRUE(unit.Drew("BAT "));
    unit.Press({Push, Minus, Push});  // the quick menu, MENU: the main menu
    ASSERT_EQ(CurrentScreen, MainMenuScreen);
    unit.Press({Plus, Push});  // EMS SETUP
    ASSERT_EQ(CurrentScreen, EmsSetupScreen);
    unit.Press({Soft5, Plus, Plus, Push});  // page 2, VOLTS
    ASSERT_EQ(CurrentScreen, VoltsSetupScreen);
    // Seven Minus presses from item 0 go 14, 13, 12, 11, 10, 9 and then 8, the LABEL.
    Keys({Minus, Minus, Minus, Minus, Minus, Minus, Minus});  // up from the first item to LABEL
    ASSERT_EQ(MenuCursor, 8);
    Keys({Push, Plus, Push, Push, Push, Push});  // "B" up to "C", then through the four characters
    EXPECT_EQ(EditMode, 0);
    Keys(Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_TRUE(unit.Drew("CAT "));
    EXPECT_FALSE(unit.Drew("BAT "));
}

// ---- OAT SETUP ----

TEST_F(VoltsOatMapSetupTest, OatWorkedExamples) {
    TOatSettings& o = SettingsRecord.OatSettings;
    // Limits in Celsius run from -50 to 150 and in Fahrenheit from -58 to 302. DISPLAY MAX 300 F
    // with Step moves by 10 to 310 and wraps to -58.
    RunExamples([this] { OpenEmsTile(EmsTileOat); },
                {
                    {"300 F by 10 wraps to -58", [&] { o.Unit = 1; o.DisplayMax = 300; }, 2, {Step, Push, Plus},
                     [&] { return o.DisplayMax; }, -58, "-58\xB0" "F"},
                    {"-50 C down wraps to 150", [&] { o.DisplayMin = -50; }, 3, {Push, Minus},
                     [&] { return o.DisplayMin; }, 150, "150\xB0" "C"},
                    {"-58 F down wraps to 302", [&] { o.Unit = 1; o.LowAlarm = -58; }, 7, {Push, Minus},
                     [&] { return o.LowAlarm; }, 302, "302\xB0" "F"},
                    {"X 475 by 10 gives 0", [&] { o.X = 475; }, 9, {Step, Push, Plus}, [&] { return o.X; }, 0, "0"},
                    {"X 5 by 10 down gives 479", [&] { o.X = 5; }, 9, {Step, Push, Minus}, [&] { return o.X; }, 479,
                     "479"},
                    {"style cycles over three", [&] { o.Style = 2; }, 8, {Push, Plus}, [&] { return o.Style; }, 0,
                     "HORIZONTAL"},
                    {"unit toggles and converts nothing", [&] { o.DisplayMax = 100; }, 1, {Push, Plus},
                     [&] { return o.Unit * 1000 + o.DisplayMax; }, 1100, "\xB0" "F"},
                    {"offset 20 stays at 20", [] { CalibrationData.OatOffset = 20; }, 13, {Push, Plus},
                     [] { return CalibrationData.OatOffset; }, 20},
                    {"offset moves by 1 down to -20", [] { CalibrationData.OatOffset = -19; }, 13, {Push, Minus, Minus},
                     [] { return CalibrationData.OatOffset; }, -20},
                });
}

TEST_F(VoltsOatMapSetupTest, OatDisplayOffLeavesOneRowThatKnobTurnsKeep) {
    OpenEmsTile(EmsTileOat);
    // With the display on, the page shows eleven rows.
    EXPECT_EQ(Rows().size(), 11u);
    // Push, Plus, Push toggles OAT DISPLAY off and leaves editing.
    Keys({Push, Plus, Push});
    EXPECT_EQ(SettingsRecord.OatSettings.On, 0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"OAT DISPLAY: "});
    EXPECT_EQ(Value(0), "OFF");
    // With a single row, turning either way leaves the cursor on it.
    Keys({Plus, Plus, Minus});
    EXPECT_EQ(MenuCursor, 0);
    // The display is turned back on, and Minus from item 0 wraps to the last item.
    Keys({Push, Plus, Push, Minus});
    EXPECT_EQ(MenuCursor, 13) << "fourteen items again";
    EXPECT_EQ(SelectedValue().substr(0, 3), "+0 ") << "offset, then the degrees C it gives";
}

TEST_F(VoltsOatMapSetupTest, OatInFahrenheitShowsOnTheRunTimeScreenAfterExit) {
    // The test expects the factory style 2, which draws the OAT as text in the top bar.
    ASSERT_EQ(SettingsRecord.OatSettings.Style, 2) << "the OAT as text in the top bar";
    unit.Frame();
    EXPECT_TRUE(unit.Drew("OAT (\xB0" "C)"));
    OpenEmsTile(EmsTileOat);
    // Plus moves to the unit row and Push Plus toggles it to Fahrenheit; Exit comes while still
    // editing, and the run-time screen still shows the new unit.
    Keys({Plus, Push, Plus, keys::Exit});
    unit.Frame();
    EXPECT_TRUE(unit.Drew("OAT (\xB0" "F)"));
}

// ---- MAP SETUP ----

TEST_F(VoltsOatMapSetupTest, MapWorkedExamples) {
    TMapSettings& m = SettingsRecord.MapSettings;
    const auto on = [&] { m.On = 1; };
    const auto millibar = [&] { m.On = 1; m.Unit = 0; };
    // Inch values are hundredths of an inch of mercury and millibar values run from 250 to 2500.
    // At 73.5 inHg, two Steps make the step 100 (X10), 735 + 100 passes the top, and the value
    // wraps to 73.
    RunExamples([this] { OpenEmsTile(EmsTileMap); },
                {
                    {"73.5 inHg by X10 wraps to 7.3", [&] { on(); m.DisplayMax = 735; }, 2, {Step, Step, Push, Plus},
                     [&] { return m.DisplayMax; }, 73, "7.3\"Hg"},
                    {"inches by 0.1", [&] { on(); m.HighAlarm = 413; }, 5, {Push, Plus}, [&] { return m.HighAlarm; },
                     414, "41.4\"Hg"},
                    {"millibar by tens", [&] { millibar(); m.LowAlarm = 900; }, 9, {Push, Plus},
                     [&] { return m.LowAlarm; }, 910, "910mb"},
                    {"millibar 2495 by 10 wraps to 250", [&] { millibar(); m.DisplayMax = 2495; }, 2, {Push, Plus},
                     [&] { return m.DisplayMax; }, 250, "250mb"},
                    {"millibar 300 by 100 down wraps to 2500", [&] { millibar(); m.DisplayMin = 300; }, 3,
                     {Step, Push, Minus}, [&] { return m.DisplayMin; }, 2500, "2500mb"},
                    {"high alarm on, off", [&] { on(); m.HighAlarmOn = 0; }, 4, {Push, Plus, Plus},
                     [&] { return m.HighAlarmOn; }, 0, "OFF"},
                    {"arc width 100 wraps to 5", [&] { on(); m.ArcWidth = 100; }, 13, {Push, Plus},
                     [&] { return m.ArcWidth; }, 5, "5"},
                    {"filter cycles", [&] { on(); m.Filter = 2; }, 14, {Push, Plus}, [&] { return m.Filter; }, 0,
                     "NONE"},
                    {"offset -50 stays at -50", [&] { on(); CalibrationData.MapOffset = -50; }, 15, {Push, Minus},
                     [] { return CalibrationData.MapOffset; }, -50},
                });
}

TEST_F(VoltsOatMapSetupTest, MapStepsAndHintsFollowTheUnit) {
    SettingsRecord.MapSettings.On = 1;
    SettingsRecord.MapSettings.Unit = 0;
    OpenEmsTile(EmsTileMap);
    // Opening the list in millibar sets the step to 10.
    EXPECT_EQ(EditStep, 10) << "millibar never move by 1";
    Select(2);
    std::vector<std::string> hints{Hint()};
    for (int i = 0; i < 3; ++i) {
        Keys(Step);
        hints.push_back(Hint());
    }
    // In millibar the step cycles 10, 100, 1000 and back to 10.
    EXPECT_EQ(hints, (std::vector<std::string>{"X10", "X100", "X1000", "X10"}));

    // The position shows the plain hint of the step, which key 3 leaves there.
    Keys(Step);  // 100
    Select(11);
    EXPECT_EQ(Hint(), "X100");
    // Step on the position row leaves the step unchanged at 100.
    Keys(Step);
    EXPECT_EQ(EditStep, 100);

    // In inches a step above 100 becomes 1 and the hints read in inches.
    Keys(Step);
    EXPECT_EQ(EditStep, 100);
    Select(1);
    // Push, Plus, Push on item 1 switches the unit to inches.
    Keys({Push, Plus, Push});
    ASSERT_EQ(SettingsRecord.MapSettings.Unit, 1);
    // A step of 1000 is set by hand; moving to another item brings it down to 1 in inches.
    EditStep = 1000;
    Keys(Plus);
    EXPECT_EQ(EditStep, 1);
    EXPECT_EQ(Hint(), "X0.1");
    hints = {};
    for (int i = 0; i < 3; ++i) {
        Keys(Step);
        hints.push_back(Hint());
    }
    // In inches the step cycles 1, 10, 100 and back to 1, read as X0.1, X1 and X10.
    EXPECT_EQ(hints, (std::vector<std::string>{"X1", "X10", "X0.1"}));
}

TEST_F(VoltsOatMapSetupTest, MapRowsFollowTheDisplaySwitchAndTheDirectRotax) {
    OpenEmsTile(EmsTileMap);
    EXPECT_EQ(Rows(), std::vector<std::string>{"MAP DISPLAY: "}) << "off at the factory";
    // With only the switch row, Plus and Minus keep the cursor on item 0.
    Keys({Plus, Minus});
    EXPECT_EQ(MenuCursor, 0);
    // The display is turned on, and Minus from 0 wraps to item 15, the last of sixteen.
    Keys({Push, Plus, Push, Minus});
    EXPECT_EQ(MenuCursor, 15);
    EXPECT_EQ(Rows().back(), "MAP CALIBRATION FACTOR: ");
    // The calibration row shows the offset, then in parentheses the pressure it gives, in
    // millibar.
    EXPECT_EQ(SelectedValue(), std::to_string(CalibrationData.MapOffset) + " (" + std::to_string(MapMillibar) + "mB)");

    DirectRotax();
    // The list is now shorter; Plus from the cursor on 15 lands on item 0.
    Keys(Plus);
    EXPECT_EQ(MenuCursor, 0);
    Keys(Minus);
    EXPECT_EQ(MenuCursor, 13) << "no filter and no calibration: the ROTAX supplies the pressure";
    EXPECT_EQ(Rows().back(), "DISPLAY ARC WIDTH: ");
}

TEST_F(VoltsOatMapSetupTest, AMapAlarmLimitTurnsTheRunTimeValueRed) {
    SensorUnitData.MapRaw = 600;  // about 460 mb
    SettingsRecord.MapSettings.Unit = 0;
    SettingsRecord.MapSettings.Filter = 0;  // the reading at once
    // Limits at 2000 and 250 put the reading of about 460 mb between them, so the first frames
    // show no alarm.
    SettingsRecord.MapSettings.HighAlarm = 2000;
    SettingsRecord.MapSettings.HighCaution = 2000;
    SettingsRecord.MapSettings.LowCaution = 250;
    SettingsRecord.MapSettings.LowAlarm = 250;
    OpenEmsTile(EmsTileMap);
    Keys({Push, Plus, Push});  // MAP DISPLAY: ON
    Keys(keys::Exit);
    BlinkPhase = 1;
    unit.Frame(3);
    char value[16];
    // The run-time value is the whole number of millibar in Map.
    std::snprintf(value, sizeof value, "%d", Map);
    ASSERT_TRUE(unit.Drew(value));
    // The red pixels behind the value before the alarm is changed, as a baseline.
    const int before = RedBehind(unit, value);

    // HIGH ALARM down below the reading by hundreds of millibar.
    CurrentScreen = EmsSetupScreen;
    OpenEmsTile(EmsTileMap);
    Select(5);
    // Item 5 is the alarm value; with the step raised from 10 to 100, each Minus lowers it by 100
    // mb.
    Keys({Step, Push});
    while (SettingsRecord.MapSettings.HighAlarm > Map) Keys(Minus);
    Keys(keys::Exit);
    BlinkPhase = 1;
    unit.Frame();
    // The value's box must gain more than 20 red pixels over the baseline.
    EXPECT_GT(RedBehind(unit, value), before + 20);
}

// Saves a picture of each list: VOLTS with the second label character being edited, OAT on item 2,
// and MAP, turned on, on item 12.
TEST_F(VoltsOatMapSetupTest, Pictures) {
    OpenEmsTile(EmsTileVolts);
    Select(8);
    Keys({Push, Push});
    SaveScreen("volts_setup");
    OpenEmsTile(EmsTileOat);
    Select(2);
    SaveScreen("oat_setup");
    SettingsRecord.MapSettings.On = 1;
    OpenEmsTile(EmsTileMap);
    Select(12);
    SaveScreen("map_setup");
}

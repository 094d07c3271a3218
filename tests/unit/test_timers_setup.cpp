// TIMERS SETUP and SET UTC DATE & TIME: the rows and their values, the UTC offset texts and bounds,
// the start-source rows, the minimum RPM wraps, the date editor's fields and year wrap, and the local
// clock of the top bar following the offset.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "display/clock.h"
#include "display/draw.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/timers_setup.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

using Rows = std::vector<std::string>;

// Row indices on the TIMERS SETUP menu; they match positions in the factory row list checked
// below.
enum : std::uint8_t {
    RowUtcOffset = 1,
    RowHobbsFormat = 4,
    RowStartSource = 6,
    RowMinimumRpm = 7,
};

// Opens TIMERS SETUP through its MAIN MENU tile before each test; each test then edits the live
// SettingsRecord through timers.
class TimersSetupTest : public ::testing::Test {
protected:
    // TIMERS SETUP as its MAIN MENU tile opens it, one frame drawn.
    void SetUp() override {
        OpenTile(unit, MainMenuScreen, MainTileTimersSetup);
        ASSERT_EQ(CurrentScreen, TimersSetupScreen);
    }

    // A reference into SettingsRecord, so values set here are the ones the menu reads and writes.
    TTimerSettings& timers = SettingsRecord.TimerSettings;
    UnitDriver unit;
};

}  // namespace

TEST_F(TimersSetupTest, FactorySettingsShowEightRows) {
    EXPECT_EQ(RowLabels(unit), (Rows{"SET UTC DATE & TIME", "UTC OFFSET: ", "SET HOBBS TIME", "CHANGE HOBBS CODE",
                                     "HOBBS HOUR: ", "SET MAINTENANCE TIMER", "HOBBS/MAINTENANCE TIMER START: ",
                                     "HOBBS MINIMUM RPM: "}));
    // A zero offset shows a plus sign.
    EXPECT_EQ(RowValue(unit, RowUtcOffset), "+00:00");
    EXPECT_EQ(RowValue(unit, RowHobbsFormat), "DECIMAL");
    EXPECT_EQ(RowValue(unit, RowStartSource), "RPM 1");
    EXPECT_EQ(RowValue(unit, RowMinimumRpm), "1000");
    // The first row is drawn red, as the date editor draws the field under its cursor.
    EXPECT_EQ(RowLabel(unit, 0)->colour, ColourRed);
    EXPECT_EQ(unit.Find("TIMERS SETUP")->y, 20);
    SaveScreen("timers_setup");
    // Back returns to MAIN MENU with the cursor on the tile that opened this menu.
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(MenuCursor, MainTileTimersSetup);
}

// Each key moves the offset by 30 minutes within ±780 (13 hours); at either limit the key leaves
// it unchanged, and -30 shows as "-00:30" with its sign although the hours are zero.
TEST_F(TimersSetupTest, UtcOffsetShowsHoursAndMinutesAndStopsAtThirteenHours) {
    struct Case {
        std::int16_t start;
        std::uint8_t key;
        std::int16_t expected;
        const char* shown;  // the expected value's text
    };
    const Case cases[] = {
        {0, keys::Minus, -30, "-00:30"},   {-60, keys::Minus, -90, "-01:30"}, {-30, keys::Plus, 0, "+00:00"},
        {750, keys::Plus, 780, "+13:00"},  {780, keys::Plus, 780, "+13:00"},  {-780, keys::Minus, -780, "-13:00"},
        {300, keys::Plus, 330, "+05:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        timers.UtcOffsetMinutes = c.start;
        EditRow(unit, RowUtcOffset, {c.key});
        EXPECT_EQ(timers.UtcOffsetMinutes, c.expected);
        unit.Frame();
        EXPECT_EQ(RowValue(unit, RowUtcOffset), c.shown);
    }
}

TEST_F(TimersSetupTest, PowerStartHidesTheMinimumRpmRow) {
    // Start source 0 shows POWER and drops the minimum RPM row, leaving 7 rows.
    timers.TimerStartSource = 0;
    unit.Frame();
    EXPECT_EQ(RowLabels(unit).size(), 7u);
    EXPECT_EQ(RowValue(unit, RowStartSource), "POWER");
    SelectRow(unit, RowStartSource);
    // Plus moves the cursor, and from the last row, 6, it wraps to 0.
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, 0) << "the cursor wraps from row 6";

    // Minus from 0 wraps to 2, "RPM 2", which brings row 7 back, so Plus from row 6 now reaches
    // it.
    EditRow(unit, RowStartSource, {keys::Minus});  // POWER -> RPM 2
    EXPECT_EQ(timers.TimerStartSource, 2);
    unit.Frame();
    EXPECT_EQ(RowValue(unit, RowStartSource), "RPM 2");
    EXPECT_EQ(RowLabel(unit, RowMinimumRpm)->text, "HOBBS MINIMUM RPM: ");
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, RowMinimumRpm);
}

// Values that would leave 100..99000 wrap to the other end rather than stopping: 98950 + 100 =
// 99050 gives 100, 500 - 1000 gives 99000, and an out-of-range 4000000000 + 1 gives 100.
TEST_F(TimersSetupTest, MinimumRpmWrapsBetween100And99000) {
    struct Case {
        std::uint32_t start;
        std::uint16_t step;
        std::uint8_t key;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {99000, 1, keys::Plus, 100},   {100, 1, keys::Minus, 99000},      {500, 1000, keys::Minus, 99000},
        {1000, 1000, keys::Plus, 2000}, {98950, 100, keys::Plus, 100},    {4000000000u, 1, keys::Plus, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " step " << c.step);
        timers.HobbsMinimumRpm = c.start;
        SelectRow(unit, RowMinimumRpm);
        SetEditStep(unit, c.step);
        EditRow(unit, RowMinimumRpm, {c.key});
        EXPECT_EQ(timers.HobbsMinimumRpm, c.expected);
    }
}

// An out-of-range value from a loaded record is shown as it is, unsigned, not cut to the range.
TEST_F(TimersSetupTest, LoadedMinimumRpmShowsAsTheUnsignedNumberItIs) {
    timers.HobbsMinimumRpm = 4000000000u;
    unit.Frame();
    EXPECT_EQ(RowValue(unit, RowMinimumRpm), "4000000000");
}

// Step leaves EditStep at 1 on rows 0, 1, 4 and 6; only on row 7 does it cycle 1, 10, 100, 1000
// and back to 1, shown as "X1", "X10" and so on.
TEST_F(TimersSetupTest, TheStepCyclesOnlyOnTheMinimumRpmRow) {
    for (const std::uint8_t row : {0, 1, 4, 6}) {
        SelectRow(unit, row);
        unit.Press(keys::Step);
        EXPECT_EQ(EditStep, 1) << int(row);
    }
    SelectRow(unit, RowMinimumRpm);
    EXPECT_TRUE(unit.Drew("X1"));
    for (const std::uint16_t step : {10, 100, 1000, 1}) {
        unit.Press(keys::Step);
        EXPECT_EQ(EditStep, step);
    }
    unit.Press(keys::Step);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("X10"));
}

TEST_F(TimersSetupTest, HobbsHourFormatToggles) {
    EditRow(unit, RowHobbsFormat, {keys::Plus});
    // Plus on row 4 sets the format to 1, shown as "MINUTES".
    EXPECT_EQ(timers.HobbsHourFormat, 1);
    unit.Frame();
    EXPECT_EQ(RowValue(unit, RowHobbsFormat), "MINUTES");
}

// ---- SET UTC DATE & TIME ----

namespace {

// The fields of the date editor in cursor order.
enum : std::uint8_t { FieldYear, FieldMonth, FieldDay, FieldHour, FieldMinute, FieldSecond };

class DateEditorTest : public TimersSetupTest {
protected:
    void OpenEditor() {
        unit.host.now = 1700000000;  // 2023-11-14 22:13:20 UTC
        // A frame is drawn first so that the copied clock reflects host.now; Push on row 0 then
        // opens the editor.
        unit.Frame();
        SelectRow(unit, 0);
        unit.Press(keys::Push);
        ASSERT_EQ(CurrentScreen, UtcDateTimeScreen);
        // A second frame draws the editor, so Find and Drew see its texts.
        unit.Frame();
    }
    // Push only moves the cursor forward, and a Push on the last field leaves the editor, so cases
    // must visit fields in non-decreasing order.
    void GoToField(std::uint8_t field) {
        while (MenuCursor < field) unit.Press(keys::Push);
    }
};

}  // namespace

// The editor starts on a copy of the UTC clock: the date on row 140 and the time on row 180, in
// size 20, with the year under the cursor in red.
TEST_F(DateEditorTest, OpensOnACopyOfTheUtcClock) {
    OpenEditor();
    EXPECT_EQ(MenuCursor, 0);
    struct Field {
        const char* text;
        std::uint16_t x, y;
    };
    for (const Field f : {Field{"2023", 149, 140}, Field{"11", 240, 140}, Field{"14", 291, 140}, Field{"22", 168, 180},
                          Field{"13", 220, 180}, Field{"20", 272, 180}}) {
        const DrawnText* drawn = unit.Find(f.text);
        ASSERT_NE(drawn, nullptr) << f.text;
        EXPECT_EQ(std::make_tuple(drawn->x, drawn->y, drawn->size), std::make_tuple(f.x, f.y, 20)) << f.text;
    }
    EXPECT_EQ(unit.Find("2023")->colour, ColourRed);
    EXPECT_EQ(unit.Find("11")->colour, ColourWhite);
    EXPECT_TRUE(unit.Drew("USE THE ROTARY CONTROL"));
    EXPECT_TRUE(unit.Drew("TO SET THE DATE & TIME"));
    EXPECT_EQ(unit.Find("SET UTC DATE & TIME")->y, 20);
    SaveScreen("utc_date_time");
}

// The year keeps to 2025..2100: 2023 - 1 wraps to 2100, 2100 + 1 to 2025, and 2020 + 1 to 2025.
TEST_F(DateEditorTest, AYearBeforeTheRangeWrapsToItsEnds) {
    OpenEditor();
    unit.Press(keys::Minus);
    EXPECT_EQ(DateTimeEdit.Year, 2100);
    unit.Press(keys::Plus);
    EXPECT_EQ(DateTimeEdit.Year, 2025);
    unit.Press(keys::Minus);
    EXPECT_EQ(DateTimeEdit.Year, 2100);

    DateTimeEdit.Year = 2020;
    unit.Press(keys::Plus);
    EXPECT_EQ(DateTimeEdit.Year, 2025) << "'+' with step 1 from before the range";
}

TEST_F(DateEditorTest, FieldsWrapByTheirRulesAndTheYearMinuteAndSecondByTheStep) {
    // Start source 1 keeps row 7 shown, so Step can be set to 10 there before the editor opens.
    timers.TimerStartSource = 1;
    SelectRow(unit, RowMinimumRpm);
    unit.Press(keys::Step);  // the step 10, chosen on the minimum RPM row
    OpenEditor();
    DateTimeEdit.Year = 2095;
    unit.Press(keys::Plus);
    // 2095 + 10 = 2105 lies past 2100 and wraps to 2025; the next Plus gives 2035.
    EXPECT_EQ(DateTimeEdit.Year, 2025) << "2105 is past the range";
    unit.Press(keys::Plus);
    EXPECT_EQ(DateTimeEdit.Year, 2035);

    struct Case {
        std::uint8_t field;
        std::uint8_t start;
        std::uint8_t key;
        std::uint8_t expected;
    };
    // Month, day and hour move by 1 and wrap; minute and second move by the step of 10 and wrap
    // (55 + 10 gives 0, 5 - 10 gives 59, 30 - 10 gives 20).
    const Case cases[] = {
        {FieldMonth, 12, keys::Plus, 1},    {FieldMonth, 1, keys::Minus, 12}, {FieldDay, 31, keys::Plus, 1},
        {FieldDay, 1, keys::Minus, 31},     {FieldHour, 23, keys::Plus, 0},   {FieldHour, 0, keys::Minus, 23},
        {FieldMinute, 55, keys::Plus, 0},   {FieldMinute, 5, keys::Minus, 59}, {FieldMinute, 20, keys::Plus, 30},
        {FieldSecond, 50, keys::Plus, 0},   {FieldSecond, 30, keys::Minus, 20},
    };
    // The year slot is null because the year cannot be held in a uint8_t; the index follows the
    // field enum.
    std::uint8_t* const fields[] = {nullptr, &DateTimeEdit.Month, &DateTimeEdit.Day, &DateTimeEdit.Hour,
                                    &DateTimeEdit.Minute, &DateTimeEdit.Second};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << int(c.field) << " from " << int(c.start));
        GoToField(c.field);
        *fields[c.field] = c.start;
        unit.Press(c.key);
        EXPECT_EQ(*fields[c.field], c.expected);
    }
    // The editor neither draws nor changes EditStep, so it is still the 10 set on the minimum RPM
    // row.
    EXPECT_EQ(EditStep, 10) << "the editor neither shows nor changes the step";
}

TEST_F(DateEditorTest, TheLastPushReturnsWithoutStoringAnything) {
    OpenEditor();
    GoToField(FieldMonth);
    unit.Press(keys::Minus);  // February
    GoToField(FieldDay);
    DateTimeEdit.Day = 30;
    // Day wraps at 31 whatever the month, so 31 February is accepted.
    unit.Press(keys::Plus);  // the 31st of February is taken as it is
    EXPECT_EQ(DateTimeEdit.Day, 31);
    const TSettingsRecord before = SettingsRecord;
    // Three pushes from Day reach Second, and one more returns to TIMERS SETUP with the cursor on
    // row 0.
    unit.Press({keys::Push, keys::Push, keys::Push});
    EXPECT_EQ(MenuCursor, FieldSecond);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, TimersSetupScreen);
    EXPECT_EQ(MenuCursor, 0);
    // Leaving the editor writes nothing to SettingsRecord, byte for byte.
    EXPECT_EQ(std::memcmp(&before, &SettingsRecord, sizeof before), 0);
    unit.Frame();
    // After a frame the clock again follows the host, November 14, not the edited February date.
    EXPECT_EQ(PcClock.Month, 11) << "the clocks follow the host";
    EXPECT_EQ(PcClock.Day, 14);
}

TEST_F(DateEditorTest, BackAndExitLeaveTheEditor) {
    OpenEditor();
    GoToField(FieldHour);
    // Back from any field returns to TIMERS SETUP; Exit goes straight to the run-time screen.
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, TimersSetupScreen);
    EXPECT_EQ(MenuCursor, 0);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, UtcDateTimeScreen);
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

// ---- End to end ----

TEST(TimersEndToEnd, AUtcOffsetMovesTheLocalClockOfTheTopBar) {
    UnitDriver unit;
    unit.host.now = 1700000000;  // 22:13:20 UTC
    unit.Frame(2);               // a frame draws, then takes the clocks for the next one
    // The text at (119, 15) is the local clock of the top bar, and the one at (119, 0) is UTC.
    EXPECT_EQ(unit.TextsIn({119, 15, 119, 15}), std::vector<std::string>{"22:13:20"});

    // By keys from the run-time screen: the quick menu's MENU, the TIMERS SETUP tile, UTC OFFSET.
    unit.Press({keys::Push, keys::Minus, keys::Push});
    ASSERT_EQ(CurrentScreen, MainMenuScreen);
    unit.Press({keys::Plus, keys::Plus, keys::Plus, keys::Push});
    ASSERT_EQ(CurrentScreen, TimersSetupScreen);
    unit.Press({keys::Plus, keys::Push});
    // Eleven steps of 30 minutes give 330, that is +5:30.
    for (int i = 0; i < 11; ++i) unit.Press(keys::Plus);  // +5:30
    unit.Press({keys::Push, keys::Exit});
    EXPECT_EQ(SettingsRecord.TimerSettings.UtcOffsetMinutes, 330);
    ASSERT_EQ(CurrentScreen, RunTimeScreen);
    unit.Frame();
    EXPECT_EQ(unit.TextsIn({119, 0, 119, 0}), std::vector<std::string>{"22:13:20"}) << "zulu stays";
    // 22:13:20 plus 5:30 is 27:43:20, shown as 03:43:20.
    EXPECT_EQ(unit.TextsIn({119, 15, 119, 15}), std::vector<std::string>{"03:43:20"}) << "local, the next day";
}

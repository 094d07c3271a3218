// The Hobbs code flows, the master code, the Hobbs time and maintenance editors, and the top bar
// showing what was entered.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/menus/hobbs_screens.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/timers_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// The host's master code for one test; none again afterwards.
class MasterCode {
public:
    // Sets the host's master code for the lifetime of the object, and the destructor puts it back
    // to none, so a case's master code never reaches the next case. Copying is deleted so that
    // only one object does the reset.
    explicit MasterCode(std::optional<std::uint16_t> code) { SetHobbsMasterCode(code); }
    ~MasterCode() { SetHobbsMasterCode(std::nullopt); }
    MasterCode(const MasterCode&) = delete;
    MasterCode& operator=(const MasterCode&) = delete;
};

// Fixture shared by every test here. `timers` refers to the global settings record, so writes
// through it change the real settings the screens read. `unit` drives key presses and frames
// against the global screen state.
class HobbsTest : public ::testing::Test {
protected:
    // TIMERS SETUP with the cursor on `row`, one frame drawn.
    void AtTimersRow(std::uint8_t row) {
        // Cleared before each showing so that an edit mode left by an earlier case does not carry
        // into this one.
        EditMode = 0;
        ShowAt(unit, TimersSetupScreen, row);
    }

    // Digits entered on a digit editor from its cells as they stand: each cell turned to its digit
    // by "+" (with the wrap from 9 to 0), then the push.
    void Enter(const std::string& digits) {
        // Each digit is reached by pressing Plus from whatever the current cell holds, wrapping
        // through 9 to 0. For example, from 8 to a target of 2 takes four presses: 8, 9, 0, 1, 2.
        // The limit of ten presses stops the loop on a cell that can never show the target. An
        // empty string presses nothing.
        for (const char d : digits) {
            const std::uint8_t target = static_cast<std::uint8_t>(d - '0');
            for (int turns = 0; EditDigits[MenuCursor] != target && turns < 10; ++turns) unit.Press(keys::Plus);
            unit.Press(keys::Push);
        }
    }

    // Copies the first `count` editor cells. `count` must not exceed the length of EditDigits.
    std::vector<int> Cells(int count) const { return std::vector<int>(EditDigits, EditDigits + count); }

    TTimerSettings& timers = SettingsRecord.TimerSettings;
    UnitDriver unit;
};

}  // namespace

// ---- Codes ----

TEST_F(HobbsTest, TheCodeChangeFlow) {
    // One code-change attempt. `entries` holds the digits typed on each screen in turn. A flow
    // that fails early has fewer entries, because a wrong entry leads straight to the result
    // screen.
    struct Case {
        const char* name;
        std::uint16_t code;                  // HobbsCode at the start
        std::optional<std::uint16_t> master;  // the host's master code
        std::vector<std::string> entries;    // current, new, confirmation
        bool changed;
        std::uint16_t stored;
    };
    // A HobbsCode of 0 means no code is set, so 0000 must be typed as the current code. A master
    // code above four digits is expected to count as none, so typing its last four digits fails.
    const Case cases[] = {
        {"no code: 0000 is the current code", 0, std::nullopt, {"0000", "1234", "1234"}, true, 1234},
        {"the current code, then a new one", 1234, std::nullopt, {"1234", "5678", "5678"}, true, 5678},
        {"a new code of 0000 removes the code", 1234, std::nullopt, {"1234", "0000", "0000"}, true, 0},
        {"a new code of 0001", 0, std::nullopt, {"0000", "0001", "0001"}, true, 1},
        {"a wrong current code", 1234, std::nullopt, {"4321"}, false, 1234},
        {"no code, but not 0000", 0, std::nullopt, {"0001"}, false, 0},
        {"a confirmation that differs", 1234, std::nullopt, {"1234", "5678", "5679"}, false, 1234},
        {"the master code in place of the current code", 1234, 2468, {"2468", "1111", "1111"}, true, 1111},
        {"no master code configured", 1234, std::nullopt, {"2468"}, false, 1234},
        {"a master code beyond four digits is none", 1234, 12468, {"2468"}, false, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scoped to the loop body, so the master code is cleared again at the end of every case.
        const MasterCode master(c.master);
        timers.HobbsCode = c.code;
        AtTimersRow(TimersRowHobbsCode);
        unit.Press(keys::Push);
        ASSERT_EQ(CurrentScreen, EnterCurrentCodeScreen);
        // The screens expected in order. Only as many as there are entries are checked, and the
        // digits typed on the last one lead to the result screen.
        const ScreenHandler screens[] = {EnterCurrentCodeScreen, EnterNewCodeScreen, ConfirmNewCodeScreen};
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            ASSERT_EQ(CurrentScreen, screens[i]);
            // Because each screen starts from zeros, Enter's Plus counting always starts at 0.
            EXPECT_EQ(Cells(4), (std::vector<int>{0, 0, 0, 0})) << "each screen starts from zeros";
            Enter(c.entries[i]);
        }
        ASSERT_EQ(CurrentScreen, HobbsCodeResultScreen);
        // A frame is drawn first, because the result text exists only once the screen has been
        // painted.
        unit.Frame();
        // Exactly one of the two words must appear, matching whether the code was stored.
        EXPECT_EQ(unit.Drew("CHANGED"), c.changed);
        EXPECT_EQ(unit.Drew("INCORRECT"), !c.changed);
        EXPECT_EQ(timers.HobbsCode, c.stored);
        // Soft4 leaves the result screen and returns to the code row of TIMERS SETUP.
        unit.Press(keys::Soft4);
        EXPECT_EQ(CurrentScreen, TimersSetupScreen);
        EXPECT_EQ(MenuCursor, TimersRowHobbsCode);
    }
}

TEST_F(HobbsTest, SetHobbsTimeAsksForTheCodeOnlyWhenOneIsSet) {
    struct Case {
        const char* name;
        std::uint16_t code;
        std::optional<std::uint16_t> master;
        const char* entry;  // at ENTER HOBBS CODE, or none when not asked
        bool opens;
    };
    const Case cases[] = {
        {"no code: the editor at once", 0, std::nullopt, nullptr, true},
        {"the right code", 1234, std::nullopt, "1234", true},
        {"a wrong code", 1234, std::nullopt, "1233", false},
        {"the master code does not open the Hobbs time", 1234, 2468, "2468", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MasterCode master(c.master);
        timers.HobbsCode = c.code;
        // With 321 hours, a successful open must show the four hour cells as 0, 3, 2, 1, with a
        // leading zero.
        CounterBlock.HobbsHours = 321;
        AtTimersRow(TimersRowHobbsTime);
        unit.Press(keys::Push);
        if (c.entry != nullptr) {
            ASSERT_EQ(CurrentScreen, EnterHobbsCodeScreen);
            EXPECT_EQ(Cells(4), (std::vector<int>{0, 0, 0, 0}));
            Enter(c.entry);
        }
        if (c.opens) {
            EXPECT_EQ(CurrentScreen, HobbsTimeScreen);
            EXPECT_EQ(MenuCursor, 0);
            // The cursor starts on the first cell, and the stored time is loaded into the cells
            // rather than zeros.
            EXPECT_EQ(Cells(4), (std::vector<int>{0, 3, 2, 1})) << "the Hobbs time loaded";
        } else {
            ASSERT_EQ(CurrentScreen, HobbsCodeResultScreen);
            unit.Frame();
            EXPECT_TRUE(unit.Drew("INCORRECT"));
            // Plus also leaves the result screen. Other tests use Soft4 and Exit for the same
            // return.
            unit.Press(keys::Plus);
            EXPECT_EQ(CurrentScreen, TimersSetupScreen);
            EXPECT_EQ(MenuCursor, TimersRowHobbsTime);
        }
    }
}

TEST_F(HobbsTest, CodeScreensShowTheirGroupPromptAndDigits) {
    struct Case {
        std::uint8_t row;         // the TIMERS SETUP row that starts the flow
        const char* entries;      // the codes entered before the screen
        ScreenHandler screen;
        const char* group;
        const char* prompt;
        const char* picture;
    };
    // With a code of 7, the current code is typed as "0007". "00073333" is the current code
    // followed by a new code of 3333, which ends on the confirmation screen.
    timers.HobbsCode = 7;
    const Case cases[] = {
        {TimersRowHobbsTime, "", EnterHobbsCodeScreen, "TIMERS SETUP", "ENTER HOBBS CODE", "enter_hobbs_code"},
        {TimersRowHobbsCode, "", EnterCurrentCodeScreen, "TIMER SETUPS", "ENTER CURRENT HOBBS CODE",
         "enter_current_hobbs_code"},
        {TimersRowHobbsCode, "0007", EnterNewCodeScreen, "TIMERS SETUP", "ENTER NEW CODE", "enter_new_hobbs_code"},
        {TimersRowHobbsCode, "00073333", ConfirmNewCodeScreen, "TIMERS SETUP", "CONFIRM NEW CODE",
         "confirm_new_hobbs_code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        AtTimersRow(c.row);
        unit.Press(keys::Push);
        Enter(c.entries);
        // Plus turns the first cell from 0 to 1, Push moves to the second cell, and Minus wraps it
        // from 0 to 9.
        unit.Press({keys::Plus, keys::Push, keys::Minus});  // 1, then 9 on the second cell
        EXPECT_EQ(CurrentScreen, c.screen);
        EXPECT_EQ(Cells(4), (std::vector<int>{1, 9, 0, 0}));
        EXPECT_EQ(unit.Find("HOBBS CODE")->y, 20);
        EXPECT_TRUE(unit.Drew(c.group));
        const DrawnText* prompt = unit.Find(c.prompt);
        ASSERT_NE(prompt, nullptr);
        // The prompt must sit at x 240, y 96, in size 10 on every one of the four screens.
        EXPECT_EQ(std::make_tuple(prompt->x, prompt->y, prompt->size), std::make_tuple(240, 96, 10));
        std::vector<std::uint16_t> xs;
        std::vector<std::uint8_t> colours;
        for (const DrawnText& t : unit.Texts())
            if (t.y == 160 && t.size == 20) {
                xs.push_back(t.x);
                colours.push_back(t.colour);
            }
        // The four cells are spaced 20 pixels apart from x 210. The cell under the cursor, here
        // the second, is drawn red and the others white.
        EXPECT_EQ(xs, (std::vector<std::uint16_t>{210, 230, 250, 270}));
        EXPECT_EQ(colours, (std::vector<std::uint8_t>{ColourWhite, ColourRed, ColourWhite, ColourWhite}));
        SaveScreen(c.picture);
        // Back from any of these screens returns to the starting row. A new code of 3333 still
        // awaiting confirmation is not stored, so the code stays 7.
        unit.Press(keys::Back);
        EXPECT_EQ(CurrentScreen, TimersSetupScreen);
        EXPECT_EQ(MenuCursor, c.row);
        EXPECT_EQ(timers.HobbsCode, 7);
    }
}

TEST_F(HobbsTest, BackOrExitInTheMiddleOfTheChangeStoresNothing) {
    timers.HobbsCode = 1234;
    for (const std::uint8_t key : {keys::Back, keys::Exit}) {
        AtTimersRow(TimersRowHobbsCode);
        unit.Press(keys::Push);
        Enter("1234");
        // Only two digits of the new code are typed, so the flow is still on the new-code screen
        // when the key is pressed.
        Enter("99");
        ASSERT_EQ(CurrentScreen, EnterNewCodeScreen);
        unit.Press(key);
        // Back returns to TIMERS SETUP, while Exit goes to the run-time screen.
        EXPECT_EQ(CurrentScreen, key == keys::Back ? TimersSetupScreen : RunTimeScreen);
        EXPECT_EQ(timers.HobbsCode, 1234);
    }
    // The same holds on the confirmation screen, after a complete new code has been typed but
    // before it is confirmed.
    AtTimersRow(TimersRowHobbsCode);
    unit.Press(keys::Push);
    Enter("1234");
    Enter("5678");
    ASSERT_EQ(CurrentScreen, ConfirmNewCodeScreen);
    unit.Press(keys::Back);
    EXPECT_EQ(MenuCursor, TimersRowHobbsCode);
    EXPECT_EQ(timers.HobbsCode, 1234);
}

TEST_F(HobbsTest, ResultMessagesSayWhetherTheCodeChanged) {
    struct Case {
        std::uint16_t result;
        const char* first;
        const char* second;
        const char* picture;
    };
    for (const Case c : {Case{1, "CODE", "CHANGED", "hobbs_code_changed"},
                         Case{0, "INCORRECT", "CODE", "hobbs_code_incorrect"}}) {
        // Sets the result flag and return screen directly, skipping the code flow: 1 means changed
        // and 0 means incorrect.
        CodeScratch = c.result;
        ReturnScreen = TimersSetupScreen;
        CurrentScreen = HobbsCodeResultScreen;
        unit.Frame();
        EXPECT_TRUE(unit.Drew("MESSAGE"));
        std::vector<std::string> lines;
        for (const DrawnText& t : unit.Texts())
            if (t.x == 250 && t.size == 20 && t.align == AlignCentre) lines.push_back(t.text + "@" + std::to_string(t.y));
        EXPECT_EQ(lines, (std::vector<std::string>{std::string(c.first) + "@105", std::string(c.second) + "@145"}));
        EXPECT_FALSE(unit.Drew("EXIT")) << "no soft-key bar";
        SaveScreen(c.picture);
        // Exit here goes to the saved return screen, TIMERS SETUP, not to the run-time screen.
        unit.Press(keys::Exit);
        EXPECT_EQ(CurrentScreen, TimersSetupScreen);
    }
}

// ---- The Hobbs time editor ----

TEST_F(HobbsTest, TheHobbsEditorLoadsTheTimeInEitherFormatAndPushingThroughStoresWhatItShowed) {
    // Format 0 shows four hour cells and one tenth cell; format 1 shows four hour cells and two
    // minute cells.
    struct Case {
        std::uint8_t format;
        std::uint16_t hours;
        std::uint8_t fraction;
        std::vector<int> cells;
        std::uint16_t storedHours;
        std::uint8_t storedFraction;
    };
    // Values are clamped to what the cells can hold. In format 0, a fraction of 200 loads as a
    // tenth of 9 and is stored back as 90, ten times the digit; 50 loads as 5 and is stored as 50.
    // In format 1, 75 loads as 5 and 9 and is stored as 59.
    const Case cases[] = {
        {0, 1234, 50, {1, 2, 3, 4, 5}, 1234, 50},
        {1, 12, 45, {0, 0, 1, 2, 4, 5}, 12, 45},
        // Clamped to what the cells can show: 12345 hours are not stored as 1234.
        {0, 12345, 90, {9, 9, 9, 9, 9}, 9999, 90},
        {0, 7, 200, {0, 0, 0, 7, 9}, 7, 90},
        {1, 65535, 75, {9, 9, 9, 9, 5, 9}, 9999, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hours << " and " << int(c.fraction));
        timers.HobbsHourFormat = c.format;
        CounterBlock.HobbsHours = c.hours;
        CounterBlock.HobbsFraction = c.fraction;
        AtTimersRow(TimersRowHobbsTime);
        unit.Press(keys::Push);
        ASSERT_EQ(CurrentScreen, HobbsTimeScreen);
        EXPECT_EQ(Cells(static_cast<int>(c.cells.size())), c.cells);
        // The recorder is created after the editor opens, so only hooks caused by the pushes below
        // are counted.
        DeviceHookRecorder hooks;
        // Pushing through every cell but the last neither leaves the editor nor saves. The final
        // push stores the values and calls SaveTimers exactly once.
        for (std::size_t i = 0; i + 1 < c.cells.size(); ++i) unit.Press(keys::Push);
        EXPECT_EQ(CurrentScreen, HobbsTimeScreen);
        EXPECT_TRUE(hooks.Calls().empty());
        unit.Press(keys::Push);
        EXPECT_EQ(CurrentScreen, TimersSetupScreen);
        EXPECT_EQ(MenuCursor, TimersRowHobbsTime);
        EXPECT_EQ(CounterBlock.HobbsHours, c.storedHours);
        EXPECT_EQ(CounterBlock.HobbsFraction, c.storedFraction);
        EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveTimers});
    }
}

TEST_F(HobbsTest, HobbsEditorCellsAndTheirPlaces) {
    struct Case {
        std::uint8_t format;
        std::vector<std::uint16_t> xs;
        const char* picture;
    };
    const Case cases[] = {
        {0, {185, 205, 225, 245, 276}, "hobbs_time_decimal"},
        {1, {175, 195, 215, 235, 270, 290}, "hobbs_time_minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        timers.HobbsHourFormat = c.format;
        CounterBlock.HobbsHours = 1234;
        // Gives each format a fraction it can show: 50 for the tenth cell in format 0, and 45 for
        // the two minute cells in format 1.
        CounterBlock.HobbsFraction = c.format == 0 ? 50 : 45;
        AtTimersRow(TimersRowHobbsTime);
        unit.Press(keys::Push);
        unit.Frame();
        std::vector<std::uint16_t> xs;
        for (const DrawnText& t : unit.Texts())
            if (t.y == 160 && t.size == 20 && t.text != ".") xs.push_back(t.x);
        EXPECT_EQ(xs, c.xs);
        // The first cell of 1234 is under the cursor, so it is drawn red.
        EXPECT_EQ(unit.Find("1")->colour, ColourRed);
        EXPECT_EQ(unit.Find("HOBBS TIME")->y, 20);
        EXPECT_TRUE(unit.Drew("TO ADJUST THE HOBBS TIME"));
        SaveScreen(c.picture);
    }
}

TEST_F(HobbsTest, DigitsWrapAndTheTensOfMinutesStopAtFive) {
    // Minutes format with 9 hours and 50 minutes, so the cells are 0, 0, 0, 9, 5, 0.
    timers.HobbsHourFormat = 1;
    CounterBlock.HobbsHours = 9;
    CounterBlock.HobbsFraction = 50;
    AtTimersRow(TimersRowHobbsTime);
    unit.Press(keys::Push);
    // Three pushes move the cursor to the units of the hours, which hold 9.
    unit.Press({keys::Push, keys::Push, keys::Push});
    unit.Press(keys::Plus);
    EXPECT_EQ(EditDigits[3], 0) << "9 + 1 wraps to 0";
    unit.Press(keys::Minus);
    EXPECT_EQ(EditDigits[3], 9);
    unit.Press(keys::Push);
    unit.Press(keys::Plus);
    EXPECT_EQ(EditDigits[4], 0) << "the tens of the minutes: 5 + 1 wraps to 0";
    unit.Press(keys::Minus);
    EXPECT_EQ(EditDigits[4], 5);
    // Minus on the last cell wraps it from 0 to 9. The final push then stores 5 tens and 9 units
    // as 59.
    unit.Press({keys::Push, keys::Minus});
    EXPECT_EQ(EditDigits[5], 9) << "the units of the minutes run to 9";
    unit.Press(keys::Push);
    EXPECT_EQ(CounterBlock.HobbsFraction, 59);
}

TEST_F(HobbsTest, ExitOrBackInTheMiddleOfAnEditorLeavesTheCountersAlone) {
    CounterBlock.HobbsHours = 1234;
    CounterBlock.HobbsFraction = 50;
    CounterBlock.MaintenanceHours = 25;
    CounterBlock.MaintenanceFraction = 3;
    // A whole copy of the counters is kept, so the byte comparison below catches any field the
    // editors might touch.
    const TCounterBlock before = CounterBlock;
    struct Case {
        std::uint8_t row;
        std::uint8_t key;
        ScreenHandler after;
    };
    const Case cases[] = {
        {TimersRowHobbsTime, keys::Exit, RunTimeScreen},
        {TimersRowHobbsTime, keys::Back, TimersSetupScreen},
        {TimersRowMaintenance, keys::Exit, RunTimeScreen},
        {TimersRowMaintenance, keys::Back, TimersSetupScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " key " << int(c.key));
        AtTimersRow(c.row);
        DeviceHookRecorder hooks;
        // Push opens the editor, then a digit is changed on each of the first two cells, leaving
        // an edit in progress.
        unit.Press({keys::Push, keys::Plus, keys::Push, keys::Plus});
        unit.Press(c.key);
        EXPECT_EQ(CurrentScreen, c.after);
        if (c.after == TimersSetupScreen) {
            EXPECT_EQ(MenuCursor, c.row);
        }
        EXPECT_EQ(std::memcmp(&before, &CounterBlock, sizeof before), 0);
        // Other hooks may fire, but a save of the timers must not.
        for (const DeviceHook hook : hooks.Calls()) EXPECT_NE(hook, DeviceHook::SaveTimers);
    }
}

// ---- The maintenance editor ----

TEST_F(HobbsTest, MaintenanceDigitsOneFiveZeroStore150Hours) {
    CounterBlock.MaintenanceHours = 0;
    // The maintenance editor shows three hour cells and does not load the fraction: 0 hours with a
    // fraction of 40 loads as zeros, and storing sets the fraction to 0.
    CounterBlock.MaintenanceFraction = 40;
    AtTimersRow(TimersRowMaintenance);
    unit.Press(keys::Push);
    ASSERT_EQ(CurrentScreen, MaintenanceTimerScreen);
    EXPECT_EQ(Cells(3), (std::vector<int>{0, 0, 0}));
    unit.Frame();
    EXPECT_EQ(unit.Find("MAINTENANCE TIMER")->y, 20);
    EXPECT_TRUE(unit.Drew("TO ADJUST THE MAINTENANCE TIMER"));
    const DrawnText* hours = unit.Find("HOURS");
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(std::make_tuple(hours->x, hours->y, hours->size), std::make_tuple(250, 174, 10));
    DeviceHookRecorder hooks;
    // The first two digits are typed, and the picture is taken mid-edit. The third digit's push
    // stores the value and returns to the maintenance row.
    Enter("15");
    SaveScreen("maintenance_timer");
    Enter("0");
    EXPECT_EQ(CurrentScreen, TimersSetupScreen);
    EXPECT_EQ(MenuCursor, TimersRowMaintenance);
    EXPECT_EQ(CounterBlock.MaintenanceHours, 150);
    EXPECT_EQ(CounterBlock.MaintenanceFraction, 0);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveTimers});
}

TEST_F(HobbsTest, MaintenanceBeyondThreeDigitsLoadsAsTheMostTheyShow) {
    // 1234 does not fit in three cells, so it loads as 999. Pushing through without a change
    // stores 999.
    CounterBlock.MaintenanceHours = 1234;
    AtTimersRow(TimersRowMaintenance);
    unit.Press(keys::Push);
    EXPECT_EQ(Cells(3), (std::vector<int>{9, 9, 9}));
    unit.Press({keys::Push, keys::Push, keys::Push});
    EXPECT_EQ(CounterBlock.MaintenanceHours, 999);
}

// ---- End to end ----

TEST_F(HobbsTest, TheTopBarShowsTheHobbsAndMaintenanceTimesEntered) {
    // Starts from the main menu with the cursor on the TIMERS SETUP tile.
    CurrentScreen = MainMenuScreen;
    MenuCursor = MainTileTimersSetup;
    unit.Press(keys::Push);
    unit.Press({keys::Plus, keys::Plus, keys::Push});  // SET HOBBS TIME, no code
    ASSERT_EQ(CurrentScreen, HobbsTimeScreen);
    // Typed over the loaded cells: 1234 hours and a tenth of 5.
    Enter("12345");
    ASSERT_EQ(CurrentScreen, TimersSetupScreen);
    unit.Press({keys::Plus, keys::Plus, keys::Plus, keys::Push});  // SET MAINTENANCE TIMER
    ASSERT_EQ(CurrentScreen, MaintenanceTimerScreen);
    Enter("150");
    // Exit from TIMERS SETUP goes to the run-time screen, whose top bar must show both entered
    // values.
    unit.Press(keys::Exit);
    ASSERT_EQ(CurrentScreen, RunTimeScreen);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("1234.5"));
    EXPECT_TRUE(unit.Drew("150"));
    SaveScreen("main_page_after_hobbs_and_maintenance");
}

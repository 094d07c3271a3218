// The quick menus of the run-time pages: their rows by configuration, the knob's moves and wrap, the
// actions of MENU, EXIT, MAG CHECK and START/STOP FLIGHT, the time-out and a row count that changes
// while a menu is open.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/gauges/magneto_check.h"
#include "display/inputs.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/quick_menus.h"
#include "display/menus/runtime_popups.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/support/card_folder.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// Drives the run-time screen through UnitDriver and reads the quick menu back from the texts of
// the last frame.
class QuickMenuTest : public ::testing::Test {
protected:
    // The rows the last frame drew in the menu, from the bottom up, and the red one.
    std::vector<std::string> Rows() const { return QuickMenuRows(unit); }
    // The cursor row is found by colour: it is the label drawn in red at x 360. The result is
    // empty when the menu is closed and nothing red is drawn there.
    std::string RedRow() const {
        for (const DrawnText& t : unit.Texts())
            if (t.x == 360 && t.colour == ColourRed) return t.text;
        return "";
    }
    // The quick menu of `page`, opened by the knob and drawn once.
    void Open(std::uint8_t page = PageMain) {
        // The page is set before the knob's PUSH so that the press opens that page's menu, and the
        // frame then draws it for Rows and RedRow to read.
        RunTimePage = page;
        unit.Press(keys::Push);
        unit.Frame();
    }

    UnitDriver unit;
};

}  // namespace

TEST_F(QuickMenuTest, TheFullMenuShowsTheRowsOfTheConfigurationFromTheBottomUp) {
    struct Case {
        const char* what;
        std::function<void(TSettingsRecord&)> change;
        std::vector<std::string> rows;
    };
    // Each case changes the factory settings. The fuel rows follow the flow and tank settings,
    // LEAN MODE goes with the EGT channels while CRUISE MODE stays with CHT alone, and the short
    // case drops MAG CHECK and START FLIGHT with RPM 1 off and automatic detection.
    const Case cases[] = {
        {"factory: one flow, tank 1 by sender, two EGT and two CHT, RPM 1 shown, manual flight detection",
         [](TSettingsRecord&) {},
         {"MENU", "BACKLIGHT", "MIN/MAX", "TIMER", "FUEL TOTALS", "CRUISE MODE", "LEAN MODE", "CRUISE SPEED",
          "MAG CHECK", "START FLIGHT", "EXIT"}},
        {"a calculated tank brings FUEL REFILL",
         [](TSettingsRecord& s) { s.FuelSettings.Tank1Mode = TankCalculated; },
         {"MENU", "BACKLIGHT", "MIN/MAX", "TIMER", "FUEL TOTALS", "CRUISE MODE", "LEAN MODE", "CRUISE SPEED",
          "FUEL REFILL", "MAG CHECK", "START FLIGHT", "EXIT"}},
        {"no flow: no totals, and a tank without a flow has no cruising speed",
         [](TSettingsRecord& s) { s.FuelSettings.Flow1On = 0; },
         {"MENU", "BACKLIGHT", "MIN/MAX", "TIMER", "CRUISE MODE", "LEAN MODE", "MAG CHECK", "START FLIGHT", "EXIT"}},
        {"CHT channels alone: cruise but no lean mode",
         [](TSettingsRecord& s) { s.EgtSettings.Count = 0; },
         {"MENU", "BACKLIGHT", "MIN/MAX", "TIMER", "FUEL TOTALS", "CRUISE MODE", "CRUISE SPEED", "MAG CHECK",
          "START FLIGHT", "EXIT"}},
        {"no EGT or CHT channel, RPM 1 off, automatic flight detection: the short full menu",
         [](TSettingsRecord& s) {
             s.EgtSettings.Count = 0;
             s.ChtSettings.Count = 0;
             s.Rpm1Settings.Mode = RpmModeOff;
             s.FlightLogSettings.FlightDetect = 1;
         },
         {"MENU", "BACKLIGHT", "MIN/MAX", "TIMER", "FUEL TOTALS", "CRUISE SPEED", "EXIT"}},
        {"code 11 with two sender tanks: no refill",
         [](TSettingsRecord& s) {
             s.FuelSettings.Flow2On = 1;
             s.FuelSettings.FlowMode = FlowDifferential;
             s.FuelSettings.Tank2Mode = TankSender;
         },
         {"MENU", "BACKLIGHT", "MIN/MAX", "TIMER", "FUEL TOTALS", "CRUISE MODE", "LEAN MODE", "CRUISE SPEED",
          "MAG CHECK", "START FLIGHT", "EXIT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFactoryDefaults();
        c.change(SettingsRecord);
        // ClassifyFuelSystem runs after the change because the fuel rows depend on what it
        // derives. Setting PopupMenuSeconds to 0 leaves no menu open from the previous case.
        ClassifyFuelSystem();
        PopupMenuSeconds = 0;
        Open();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(QuickMenuItemCount, c.rows.size());
        // The cursor starts on EXIT at the top, which has the highest index because rows count
        // from the bottom, so it is 10 of 11.
        EXPECT_EQ(MenuCursor, c.rows.size() - 1);
        EXPECT_EQ(RedRow(), "EXIT");
        // The box: its white frame's top at 257 - 18 n.
        EXPECT_EQ(PixelAt(400, static_cast<std::uint16_t>(257 - 18 * c.rows.size())), ColourWhite);
        unit.Press(keys::Push);  // EXIT
        EXPECT_EQ(PopupMenuSeconds, 0);
    }
}

TEST_F(QuickMenuTest, PagesOneToThreeAndTheInfoPageHaveTheirOwnMenus) {
    SettingsRecord.EcuSettings.EcuType = EcuRotax;
    for (const std::uint8_t page : {PageEcuStatus, PageEcuFaults, PageGps}) {
        Open(page);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"MENU", "BACKLIGHT", "EXIT"})) << int(page);
        EXPECT_EQ(RedRow(), "EXIT");
        EXPECT_EQ(PopupMenuHandler, ShortQuickMenuPopup);
        if (page == PageEcuStatus) SaveScreen("quick_menu_short");
        unit.Press(keys::Push);
    }
    const CardFolder card;  // a card with one picture, for the list to show
    card.Write("INFOPAGE/PAGE.RLP", Bytes{1, 0, 1, 0, 0x81, ColourWhite});
    Open(PageInfo);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"MENU", "BACKLIGHT", "CHECKLISTS", "INFO PAGES", "EXIT"}));
    SaveScreen("quick_menu_info");
    // PLUS from EXIT moves down one row to INFO PAGES. Its list then opens as a new popup, with
    // the time-out set to 10 again.
    unit.Press({keys::Plus, keys::Push});  // INFO PAGES
    EXPECT_EQ(PopupMenuSeconds, 10);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("INFO PAGES"));
    EXPECT_EQ(unit.Find("INFO PAGES")->y, 20) << "the list's title bar";
}

TEST_F(QuickMenuTest, TheKnobMovesTheRedRowWithWrapAndEveryKeyIsConsumed) {
    Open();
    EXPECT_EQ(PopupMenuSeconds, 10);
    SaveScreen("quick_menu_full");
    unit.Press(keys::Plus);  // "+" moves down
    unit.Frame();
    EXPECT_EQ(RedRow(), "START FLIGHT");
    unit.Press(keys::Minus);
    unit.Press(keys::Minus);  // "-" on EXIT wraps to MENU at the bottom
    unit.Frame();
    EXPECT_EQ(RedRow(), "MENU");
    unit.Press(keys::Plus);  // and "+" on MENU to EXIT at the top
    unit.Frame();
    EXPECT_EQ(RedRow(), "EXIT");

    // None of these keys reaches the page beneath: the page, the view, the popup handler and its
    // time-out all stay as they were.
    for (const std::uint8_t key : {keys::Exit, keys::Back, keys::Step, keys::Soft4, keys::Soft5}) unit.Press(key);
    EXPECT_EQ(RunTimePage, PageMain);
    EXPECT_EQ(TempView, 0);
    EXPECT_EQ(PopupMenuHandler, QuickMenuPopup);
    EXPECT_EQ(PopupMenuSeconds, 10);
    unit.Press(keys::Push);  // EXIT closes at once
    EXPECT_EQ(PopupMenuSeconds, 0);
    unit.Frame();
    EXPECT_FALSE(unit.Drew("EXIT"));
}

TEST_F(QuickMenuTest, AMenuLeftAloneClosesTenSlowTicksAfterTheLastTurn) {
    Open();
    // Three ticks pass, then the turn starts the count again. Nine more ticks leave the menu up,
    // and the tenth closes it.
    unit.SlowTicks(3);
    unit.Press(keys::Plus);  // a turn re-arms the time-out
    unit.SlowTicks(9);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("MENU"));
    unit.SlowTicks(1);
    unit.Frame();
    EXPECT_FALSE(unit.Drew("MENU"));
}

TEST_F(QuickMenuTest, MenuOpensTheMainMenuWithItsFirstTileAndThePageIsNoLongerDrawn) {
    // Scroll and edit state are left over on purpose, to show that opening the main menu clears
    // them. MINUS from EXIT wraps round to MENU.
    MenuFirstRow = 5;
    EditMode = 1;
    Open();
    unit.Press({keys::Minus, keys::Push});
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(std::make_tuple(MenuCursor, EditMode, MenuFirstRow), std::make_tuple(0, 0, 0));
    unit.Frame();
    EXPECT_TRUE(unit.Drew("MAIN MENU"));
    EXPECT_FALSE(unit.Drew("MENU"));
    EXPECT_EQ(PixelAt(2, 48), ColourRed) << "tile 0 framed";
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(PopupMenuSeconds, 0) << "EXIT leaves the page without the menu";
}

TEST_F(QuickMenuTest, MagCheckStartsWithTheRpmsOfTheMomentAndStopsARunningCheck) {
    Rpm2 = 2200;
    Open();
    // From EXIT, two PLUS presses pass START FLIGHT and reach MAG CHECK. Starting the check also
    // closes the menu.
    unit.Press({keys::Plus, keys::Plus, keys::Push});  // MAG CHECK
    EXPECT_EQ(MagCheckSeconds, 60);
    EXPECT_EQ(Rpm1AtMagCheck, Rpm1);
    EXPECT_GT(Rpm1AtMagCheck, 0);
    EXPECT_EQ(Rpm2AtMagCheck, 2200);
    EXPECT_EQ(PopupMenuSeconds, 0);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("MAG CHECK")) << "the main page's check display";
    Open();
    // The same row, chosen while a check is running, sets MagCheckSeconds back to 0.
    unit.Press({keys::Plus, keys::Plus, keys::Push});
    EXPECT_EQ(MagCheckSeconds, 0);
    EXPECT_EQ(PopupMenuSeconds, 0);
}

TEST_F(QuickMenuTest, StartFlightStartsAndStopFlightStopsWithItsRecord) {
    // Records the device hooks that are called: starting a flight calls none, and stopping it
    // calls FlightRecord once.
    DeviceHookRecorder hooks;
    Open();
    unit.Press({keys::Plus, keys::Push});
    EXPECT_EQ(FlightInProgress, 1);
    EXPECT_EQ(PopupMenuSeconds, 0);
    Open();
    // With a flight running, the row at index 9, where START FLIGHT was, reads STOP FLIGHT.
    EXPECT_EQ(Rows()[9], "STOP FLIGHT");
    unit.Press({keys::Plus, keys::Push});
    EXPECT_EQ(FlightInProgress, 0);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::FlightRecord});
}

TEST_F(QuickMenuTest, RowsThatDisappearWhileOpenKeepTheCursorOnTheRowsDrawn) {
    // The full factory menu has 11 rows, and with no EGT or CHT channel the next frame draws 9.
    // The cursor on 10 is therefore held at 8, still EXIT, while the box keeps the height of 11
    // rows.
    Open();
    ASSERT_EQ(QuickMenuItemCount, 11);
    SettingsRecord.EgtSettings.Count = 0;
    SettingsRecord.ChtSettings.Count = 0;
    unit.Frame();
    EXPECT_EQ(Rows().size(), 9u);
    EXPECT_EQ(MenuCursor, 8);
    EXPECT_EQ(RedRow(), "EXIT");
    EXPECT_EQ(PixelAt(400, 257 - 18 * 11), ColourWhite) << "the box keeps its height";
    // MINUS on 8 wraps to 0 and PLUS on 0 goes back to 8, following the 9 rows drawn and not the
    // 11 the menu opened with.
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, 0) << "the wrap is at the rows drawn";
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, 8);

    QuickMenuItemCount = 0;  // a count of 0 neither divides nor indexes anything
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, 0);
}

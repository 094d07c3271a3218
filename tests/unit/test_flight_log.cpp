// FLIGHT LOG: its rows and the flight-detection settings, the export hook, the viewer's headings and
// the erase confirmation.
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/menus/flight_log.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "simulator/host_controls.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// Row indices on FLIGHT LOG. Rows 0 to 2 are the export, view and erase actions. Rows 5 to 7 exist
// only with automatic detection.
enum : std::uint8_t { RowPilot = 3, RowDetect = 4, RowMinRpm1 = 5, RowMinRpm2 = 6, RowMinSpeed = 7 };

// Each test gets its own UnitDriver. The settings reference is an alias into the global record.
class FlightLogTest : public ::testing::Test {
protected:
    TFlightLogSettings& settings = SettingsRecord.FlightLogSettings;

    // Opens FLIGHT LOG with the cursor on the given row through ShowAt.
    void Show(std::uint8_t row) { ShowAt(unit, FlightLogScreen, row); }

    UnitDriver unit;
};

TEST_F(FlightLogTest, ManualDetectionShowsFiveRowsAndTheCursorWrapsOverThem) {
    // FlightDetect 0 is MANUAL, which hides the three threshold rows.
    ASSERT_EQ(settings.FlightDetect, 0);
    Show(0);
    const char* rows[] = {"EXPORT FLIGHT LOG TO SD CARD (.CSV)", "VIEW FLIGHT LOG", "ERASE FLIGHT LOG",
                          "PILOT NUMBER: ", "FLIGHT DETECT: "};
    for (int r = 0; r < 5; ++r) {
        const DrawnText* row = unit.Find(rows[r]);
        ASSERT_NE(row, nullptr) << rows[r];
        // Rows are spaced 18 pixels apart from y 50 in font 8. For example, PILOT NUMBER (row 3)
        // sits at y 104.
        EXPECT_EQ(std::make_tuple(row->x, row->y, row->size), std::make_tuple(100, 50 + 18 * r, 8)) << rows[r];
        // Only the cursor row, row 0 here, is drawn red.
        EXPECT_EQ(row->colour, r == 0 ? ColourRed : ColourWhite) << rows[r];
    }
    EXPECT_TRUE(unit.Drew("MANUAL"));
    EXPECT_FALSE(unit.Drew("FLIGHT DETECT MIN RPM 1: "));
    EXPECT_EQ(unit.Find("FLIGHT LOG")->y, 20);
    SaveScreen("flight_log_manual");

    // Minus from row 0 wraps to the last row shown, which is RowDetect while the thresholds are
    // hidden.
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, RowDetect) << "from the first row to the last shown";
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, 0);
    Show(RowDetect);
    unit.Press({keys::Back});
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(MenuCursor, MainTileFlightLog);
}

TEST_F(FlightLogTest, SwitchingToAutomaticShowsTheThresholdsAndManualHidesThemAgain) {
    Show(RowDetect);
    // Push starts editing and Plus switches from MANUAL (0) to AUTOMATIC (1).
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(settings.FlightDetect, 1);
    unit.Press(keys::Push);
    ASSERT_EQ(EditMode, 0);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("AUTOMATIC"));
    for (const auto& [label, value] : std::vector<std::pair<std::string, std::string>>{
             {"FLIGHT DETECT MIN RPM 1: ", "1000"},
             {"FLIGHT DETECT MIN RPM 2: ", "1000"},
             {"FLIGHT DETECT MIN GROUND SPEED: ", "30mph"}}) {
        ASSERT_TRUE(unit.Drew(label)) << label;
        EXPECT_TRUE(unit.Drew(value)) << label;
    }
    // The last threshold row is row 7, so it sits at y 50 + 18 * 7 = 176.
    EXPECT_EQ(unit.Find("FLIGHT DETECT MIN GROUND SPEED: ")->y, 50 + 18 * 7);
    // Speed unit 2 shows knots. The same stored 30 is drawn as 30kts, with no conversion.
    SettingsRecord.GpsSettings.SpeedUnit = 2;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("30kts")) << "the ground speed in the GPS speed unit";
    Show(RowMinRpm1);
    EXPECT_TRUE(unit.Drew("X1")) << "the thresholds show their step";
    SaveScreen("flight_log_automatic");
    // Five Minus from row 5 reach 0, and one more wraps to row 7, now the last row.
    for (int i = 0; i < RowMinRpm1; ++i) unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, 0) << "the cursor passes every row";
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, RowMinSpeed);

    Show(RowDetect);
    // Back to MANUAL. The hidden rows drop out, so Plus from row 4 wraps to 0 again.
    unit.Press({keys::Push, keys::Minus, keys::Push});
    EXPECT_EQ(settings.FlightDetect, 0);
    unit.Frame();
    EXPECT_FALSE(unit.Drew("FLIGHT DETECT MIN RPM 1: "));
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, 0);
}

TEST_F(FlightLogTest, SettingsWrapAtTheirBoundsByTheStep) {
    settings.FlightDetect = 1;
    struct Case {
        std::uint8_t row;
        std::uint16_t step;
        std::int64_t before;
        std::uint8_t key;
        std::int64_t after;
    };
    // RPM thresholds wrap within 100..99000. 500 - 1000 and 100 - 1 both fall below 100 and wrap
    // to 99000, and 99000 + 10 or 98950 + 100 = 99050 wrap to 100. Ground speed wraps within
    // 10..250: 12 - 10 = 2 wraps to 250, 245 + 10 = 255 wraps to 10, and 150 + 100 lands exactly
    // on 250. The pilot number wraps across the byte range, 255 to 0 and back.
    const Case cases[] = {
        {RowMinRpm1, 1000, 500, keys::Minus, 99000}, {RowMinRpm1, 1, 100, keys::Minus, 99000},
        {RowMinRpm1, 10, 99000, keys::Plus, 100},    {RowMinRpm2, 100, 98950, keys::Plus, 100},
        {RowMinRpm2, 1000, 1000, keys::Plus, 2000},  {RowMinSpeed, 10, 12, keys::Minus, 250},
        {RowMinSpeed, 10, 245, keys::Plus, 10},      {RowMinSpeed, 100, 150, keys::Plus, 250},
        {RowPilot, 1, 255, keys::Plus, 0},           {RowPilot, 1, 0, keys::Minus, 255},
    };
    // Widens each field to int64 so one comparison covers all four field types.
    const auto field = [this](std::uint8_t row) -> std::int64_t {
        switch (row) {
            case RowMinRpm1: return settings.MinRpm1;
            case RowMinRpm2: return settings.MinRpm2;
            case RowMinSpeed: return settings.MinGroundSpeed;
            default: return settings.PilotNumber;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int{c.row} << " from " << c.before << " by " << c.step);
        switch (c.row) {
            case RowMinRpm1: settings.MinRpm1 = static_cast<std::uint32_t>(c.before); break;
            case RowMinRpm2: settings.MinRpm2 = static_cast<std::uint32_t>(c.before); break;
            case RowMinSpeed: settings.MinGroundSpeed = static_cast<std::uint16_t>(c.before); break;
            default: settings.PilotNumber = static_cast<std::uint8_t>(c.before); break;
        }
        Show(c.row);
        // The step is set after Show so it applies to the row just selected.
        EditStep = c.step;
        unit.Press({keys::Push, c.key, keys::Push});
        EXPECT_EQ(field(c.row), c.after);
        EXPECT_EQ(MenuCursor, c.row) << "editing does not move the cursor";
    }
}

TEST_F(FlightLogTest, StepCyclesOfTheThresholdsAndEveryCursorMoveStartsAgainAtOne) {
    settings.FlightDetect = 1;
    Show(RowMinRpm1);
    std::vector<int> steps;
    // On the RPM rows, key 3 cycles 1, 10, 100, 1000 and back to 1.
    for (int i = 0; i < 4; ++i) {
        unit.Press(keys::Step);
        steps.push_back(EditStep);
    }
    EXPECT_EQ(steps, (std::vector<int>{10, 100, 1000, 1}));
    // Two Steps leave the step at 100, then a cursor move drops it back to 1.
    unit.Press({keys::Step, keys::Step});
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, RowMinRpm2);
    EXPECT_EQ(EditStep, 1) << "a cursor move resets the step";

    Show(RowMinSpeed);
    steps.clear();
    // The ground speed row cycles only 1, 10, 100.
    for (int i = 0; i < 3; ++i) {
        unit.Press(keys::Step);
        steps.push_back(EditStep);
    }
    EXPECT_EQ(steps, (std::vector<int>{10, 100, 1}));
    // From 1, Step gives 10, Push starts editing and Step gives 100. Key 3 still works while
    // editing.
    unit.Press({keys::Step, keys::Push, keys::Step});
    EXPECT_EQ(EditStep, 100) << "key 3 also while editing";
    unit.Frame();
    EXPECT_TRUE(unit.Drew("X100"));
    unit.Press(keys::Push);

    Show(RowPilot);
    // The step stays at 100 from before, and no X hint is drawn on the pilot row.
    unit.Press(keys::Step);
    EXPECT_EQ(EditStep, 100) << "the pilot number has no step to change";
    unit.Frame();
    EXPECT_FALSE(unit.Drew("X100"));
}

TEST_F(FlightLogTest, ExportIsAnEmptyHookAndWithoutACardShowsTheCardPrompt) {
    DeviceHookRecorder hooks;
    Show(0);
    // Export stays on the screen, calls its hook exactly once and does not start editing.
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, FlightLogScreen);
    EXPECT_EQ(std::make_tuple(MenuCursor, EditMode), std::make_tuple(0, 0));
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::ExportFlightLog});

    hooks.Clear();
    // Removing the SD-card box from the host sends export to the card prompt without calling the
    // hook. Push then returns to row 0.
    unit.host.ticked.erase(HostCheckBox::SdCardMounted);
    Show(0);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, InsertSdCardScreen);
    EXPECT_TRUE(hooks.Calls().empty());
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, FlightLogScreen);
    EXPECT_EQ(MenuCursor, 0);
}

TEST_F(FlightLogTest, ViewerShowsItsHeadingsAndScrollsItsBarWithoutEntries) {
    Show(1);
    unit.Press(keys::Push);
    ASSERT_EQ(CurrentScreen, ViewFlightLogScreen);
    // The viewer opens scrolled to row 0.
    EXPECT_EQ(FlightLogViewRow, 0);
    unit.Frame();
    struct Heading {
        const char* text;
        std::uint16_t x, y;
    };
    for (const Heading& h : {Heading{"PILOT", 230, 55}, Heading{"FLIGHT", 160, 47}, Heading{"HOBBS", 300, 47},
                             Heading{"MAINTENANCE", 400, 47}}) {
        const DrawnText* drawn = unit.Find(h.text);
        ASSERT_NE(drawn, nullptr) << h.text;
        EXPECT_EQ(std::make_tuple(drawn->x, drawn->y, drawn->align, drawn->colour),
                  std::make_tuple(h.x, h.y, AlignCentre, ColourSilver));
    }
    // The entry area between y 81 and 249 is empty. The silver pixels at y 80 on both edges bound
    // it from above.
    EXPECT_EQ(unit.TextsIn({0, 81, 460, 249}).size(), 0u) << "no entries";
    EXPECT_EQ(PixelAt(0, 80), ColourSilver);
    EXPECT_EQ(PixelAt(462, 80), ColourSilver);
    SaveScreen("view_flight_log");

    // Scrolling clamps rather than wraps: 25 Plus stop at 19 and 25 Minus stop at 0. Push does
    // nothing here.
    for (int i = 0; i < 25; ++i) unit.Press(keys::Plus);
    EXPECT_EQ(FlightLogViewRow, 19);
    unit.Press(keys::Minus);
    EXPECT_EQ(FlightLogViewRow, 18);
    for (int i = 0; i < 25; ++i) unit.Press(keys::Minus);
    EXPECT_EQ(FlightLogViewRow, 0);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, ViewFlightLogScreen);

    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, FlightLogScreen);
    EXPECT_EQ(MenuCursor, 1);
    // Push reopens the viewer from row 1, and EXIT goes straight to the run-time screen.
    unit.Press(keys::Push);
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

TEST_F(FlightLogTest, EraseAsksAndOnlyTheKnobAnswers) {
    // A nonzero flight time, so keeping it on NO and clearing it on YES can both be seen.
    FlightSeconds = 5400;
    Show(2);
    unit.Press(keys::Push);
    ASSERT_EQ(CurrentScreen, EraseFlightLogScreen);
    unit.Frame();
    EXPECT_EQ(unit.Find("NO")->colour, ColourRed);
    EXPECT_EQ(unit.Find("YES")->colour, ColourWhite);
    EXPECT_TRUE(unit.Drew("ARE YOU SURE YOU WANT TO"));
    // No white pixels on row y 250 means the soft-key bar is not drawn.
    EXPECT_EQ(CountPixels(ColourWhite, {0, 250, 479, 250}), 0) << "no soft-key bar";
    SaveScreen("erase_flight_log");

    // None of these keys leaves the confirmation. Only the knob's push answers it.
    unit.Press({keys::Exit, keys::Back, keys::Step, keys::Soft4, keys::Soft5});
    EXPECT_EQ(CurrentScreen, EraseFlightLogScreen) << "the soft keys do nothing here";
    unit.Press(keys::Push);  // NO
    EXPECT_EQ(CurrentScreen, FlightLogScreen);
    EXPECT_EQ(MenuCursor, 2);
    EXPECT_EQ(FlightSeconds, 5400u);

    unit.Press(keys::Push);
    // The choice toggles between the two answers: Plus to YES, Minus to NO, Minus to YES.
    unit.Press({keys::Plus, keys::Minus, keys::Minus});
    unit.Frame();
    EXPECT_EQ(unit.Find("YES")->colour, ColourRed);
    unit.Press(keys::Push);
    EXPECT_EQ(FlightSeconds, 0u);
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    // After the done message, Step returns to row 2 with the step at 1 and editing off.
    unit.Press(keys::Step);
    EXPECT_EQ(CurrentScreen, FlightLogScreen);
    EXPECT_EQ(std::make_tuple(MenuCursor, EditStep, EditMode), std::make_tuple(2, 1, 0));
}

}  // namespace

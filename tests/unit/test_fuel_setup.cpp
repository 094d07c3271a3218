// FUEL SETUP: the rows that the flow settings show, the rows that move in the frame of a change, the
// K-factor and position wraps, the sub-screens with their return row, and the fuel system following
// the choices once the screen is left.
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/tank_setup.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

using Rows = std::vector<std::string>;

// The factory rows (flow 1 on, flow 2 off, TURBINE).
enum : std::uint8_t {
    // Row indices under the factory settings. The flow settings add or hide rows, so tests that
    // change them use literal indices instead.
    RowUnit = 0,
    RowFlow1 = 1,
    RowKFactor1 = 2,
    RowFlow2 = 3,
    RowFlowSender = 4,
    RowTank1 = 5,
    RowTank2 = 6,
    RowFuelPressure = 7,
    RowPositionX = 8,
    RowPositionY = 9,
};

// Each test starts on FUEL SETUP as opened from the EMS SETUP fuel tile. fuel is a reference into
// the global settings, so each edit is visible at once.
class FuelSetupTest : public ::testing::Test {
protected:
    // FUEL SETUP as the EMS SETUP tile opens it, one frame drawn.
    void SetUp() override {
        OpenEmsTile(unit, EmsTileFuel);
        ASSERT_EQ(CurrentScreen, FuelSetupScreen);
    }

    TFuelSettings& fuel = SettingsRecord.FuelSettings;
    UnitDriver unit;
};

}  // namespace

// With the factory settings: ten rows with their values, the cursor's UNIT label red, the title at
// y 20, the EMS SETUP header and a BACK soft key.
TEST_F(FuelSetupTest, FactorySettingsShowTenRowsWithTheirValues) {
    EXPECT_EQ(RowLabels(unit), (Rows{"UNIT: ", "FLOW 1: ", "K-FACTOR 1: ", "FLOW 2: ", "FLOW SENDER: ", "TANK 1 SETUP",
                                     "TANK 2 SETUP", "FUEL PRESSURE SETUP", "DISPLAY POSITION X: ",
                                     "DISPLAY POSITION Y: "}));
    EXPECT_EQ(RowValue(unit, RowUnit), "LITRE/SM");
    EXPECT_EQ(RowValue(unit, RowFlow1), "ON");
    EXPECT_EQ(RowValue(unit, RowKFactor1), "7000");
    EXPECT_EQ(RowValue(unit, RowFlow2), "OFF");
    EXPECT_EQ(RowValue(unit, RowFlowSender), "TURBINE");
    EXPECT_EQ(RowValue(unit, RowPositionX), "280");
    EXPECT_EQ(RowValue(unit, RowPositionY), "147");
    EXPECT_EQ(RowLabel(unit, RowUnit)->colour, ColourRed);
    EXPECT_EQ(unit.Find("FUEL SETUP")->y, 20);
    EXPECT_TRUE(unit.Drew("EMS SETUP"));
    EXPECT_TRUE(unit.Drew("BACK"));
    SaveScreen("fuel_setup");
}

// With flow 1 off, K-FACTOR 1 is hidden. Flow 2 adds K-FACTOR 2. With no flow at all, FLOW SENDER
// is hidden. An INJECTOR sender adds an INJECTOR row, and a TURBINE sender with both flows adds
// FLOW MODE instead.
TEST_F(FuelSetupTest, TheFlowSettingsDecideWhichRowsAreShown) {
    const Rows tail = {"TANK 1 SETUP", "TANK 2 SETUP", "FUEL PRESSURE SETUP", "DISPLAY POSITION X: ",
                       "DISPLAY POSITION Y: "};
    struct Case {
        std::uint8_t flow1, flow2, sender;
        Rows head;
    };
    const Case cases[] = {
        {0, 0, FlowSenderTurbine, {"UNIT: ", "FLOW 1: ", "FLOW 2: "}},
        {0, 0, FlowSenderInjector, {"UNIT: ", "FLOW 1: ", "FLOW 2: "}},
        {1, 0, FlowSenderInjector, {"UNIT: ", "FLOW 1: ", "K-FACTOR 1: ", "FLOW 2: ", "FLOW SENDER: ", "INJECTOR: "}},
        {0, 1, FlowSenderTurbine, {"UNIT: ", "FLOW 1: ", "FLOW 2: ", "K-FACTOR 2: ", "FLOW SENDER: "}},
        {1, 1, FlowSenderTurbine,
         {"UNIT: ", "FLOW 1: ", "K-FACTOR 1: ", "FLOW 2: ", "K-FACTOR 2: ", "FLOW SENDER: ", "FLOW MODE: "}},
        {1, 1, FlowSenderInjector,
         {"UNIT: ", "FLOW 1: ", "K-FACTOR 1: ", "FLOW 2: ", "K-FACTOR 2: ", "FLOW SENDER: ", "INJECTOR: "}},
    };
    // The cursor is reset to row 0 before each frame so the list is drawn unscrolled from the top.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.flow1) << int(c.flow2) << int(c.sender));
        fuel.Flow1On = c.flow1;
        fuel.Flow2On = c.flow2;
        fuel.FlowSender = c.sender;
        MenuCursor = 0;
        unit.Frame();
        Rows expected = c.head;
        expected.insert(expected.end(), tail.begin(), tail.end());
        // Twelve rows at most: the eleven visible ones from row 0.
        if (expected.size() > ListRowCount) expected.resize(ListRowCount);
        EXPECT_EQ(RowLabels(unit), expected);
        // The cursor wraps over the rows shown.
        unit.Press(keys::Minus);
        // From row 0, Minus wraps to the last listed row even when that row is past the eleven
        // drawn. For example, both flows with TURBINE list 7 + 5 = 12 rows, so the cursor lands on
        // 11.
        EXPECT_EQ(MenuCursor, c.head.size() + tail.size() - 1);
    }
}

// With an INJECTOR sender and flow 1 on, row 2 starts as K-FACTOR 1. Push enters editing on FLOW
// 1, and Plus turns flow 1 off.
TEST_F(FuelSetupTest, TurningFlow1OffMovesTheRowsBelowUpInTheSameFrame) {
    fuel.FlowSender = FlowSenderInjector;
    SelectRow(unit, RowFlow1);
    unit.Press(keys::Push);
    unit.Frame();
    EXPECT_EQ(RowLabel(unit, 2)->text, "K-FACTOR 1: ");
    unit.Press(keys::Plus);
    EXPECT_EQ(fuel.Flow1On, 0);
    // The key is handled right after the FLOW 1 row is drawn: that row still shows the old value,
    // the rows below it are already laid out without the flow rows.
    EXPECT_EQ(RowValue(unit, RowFlow1), "ON");
    EXPECT_EQ(RowLabels(unit), (Rows{"UNIT: ", "FLOW 1: ", "FLOW 2: ", "TANK 1 SETUP", "TANK 2 SETUP",
                                     "FUEL PRESSURE SETUP", "DISPLAY POSITION X: ", "DISPLAY POSITION Y: "}));
    // On the next frame the edited row shows OFF. The cursor and the edit mode are unchanged, and
    // while editing, the label is white.
    unit.Frame();
    EXPECT_EQ(RowValue(unit, RowFlow1), "OFF");
    EXPECT_EQ(MenuCursor, RowFlow1);
    EXPECT_EQ(EditMode, 1);
    EXPECT_EQ(RowLabel(unit, RowFlow1)->colour, ColourWhite) << "only the edited value is red";
}

// Both flows on, a TURBINE sender and summation mode list FLOW MODE at row 6. Choosing INJECTOR
// resets the mode to DUAL and shows the INJECTOR row in its place. Going back to TURBINE keeps
// DUAL rather than restoring summation.
TEST_F(FuelSetupTest, InjectorStartsTheFlowModeAgainFromDual) {
    fuel.Flow2On = 1;
    fuel.FlowMode = FlowSummation;
    unit.Frame();
    constexpr std::uint8_t sender = 5;  // after both K-factors
    ASSERT_EQ(RowLabel(unit, 6)->text, "FLOW MODE: ");
    EXPECT_EQ(RowValue(unit, 6), "SUMMATION");
    SelectRow(unit, sender);
    unit.Press(keys::Push);
    unit.Press(keys::Plus);
    EXPECT_EQ(fuel.FlowSender, FlowSenderInjector);
    EXPECT_EQ(fuel.FlowMode, FlowDual);
    EXPECT_EQ(RowLabel(unit, 6)->text, "INJECTOR: ") << "FLOW MODE is hidden in the same frame";
    unit.Press(keys::Minus);
    EXPECT_EQ(fuel.FlowSender, FlowSenderTurbine);
    EXPECT_EQ(fuel.FlowMode, FlowDual) << "back to TURBINE keeps DUAL";
    EXPECT_EQ(RowValue(unit, 6), "DUAL");
}

// K-factors stay within 10 to 60000. A step past either end lands on the opposite end rather than
// carrying the remainder: 59950 + 100 gives 10, and 15 − 10 gives 60000. Flow 2 is turned on so
// that K-FACTOR 2 is listed at row 4.
TEST_F(FuelSetupTest, KFactorsWrapBetween10And60000ByTheStep) {
    struct Case {
        std::uint16_t start, step;
        std::uint8_t key;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {60000, 1, keys::Plus, 10},  {10, 1, keys::Minus, 60000},  {59950, 100, keys::Plus, 10},
        {7000, 10, keys::Plus, 7010}, {7000, 100, keys::Minus, 6900}, {15, 10, keys::Minus, 60000},
    };
    fuel.Flow2On = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " step " << c.step);
        fuel.KFactor1 = c.start;
        fuel.KFactor2 = c.start;
        SetEditStep(unit, c.step);
        EditRow(unit, RowKFactor1, {c.key});
        EXPECT_EQ(fuel.KFactor1, c.expected);
        EditRow(unit, 4, {c.key});  // K-FACTOR 2
        EXPECT_EQ(fuel.KFactor2, c.expected);
    }
}

// Each case sets one panel coordinate, edits it once by the step and checks the result at both
// ends of the axis. A step that stays inside the axis adds plainly: Y 100 + 100 = 200.
TEST_F(FuelSetupTest, PanelPositionsWrapOnTheScreen) {
    struct Case {
        std::uint8_t row;
        std::uint16_t start, step;
        std::uint8_t key;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {RowPositionX, 478, 1, keys::Plus, 0}, {RowPositionX, 0, 1, keys::Minus, 479},
        {RowPositionX, 5, 10, keys::Minus, 479}, {RowPositionY, 270, 1, keys::Plus, 0},
        {RowPositionY, 100, 100, keys::Plus, 200}, {RowPositionY, 50, 100, keys::Minus, 271},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.row) << " from " << c.start);
        (c.row == RowPositionX ? fuel.FuelPanelX : fuel.FuelPanelY) = c.start;
        SetEditStep(unit, c.step);
        EditRow(unit, c.row, {c.key});
        EXPECT_EQ(c.row == RowPositionX ? fuel.FuelPanelX : fuel.FuelPanelY, c.expected);
    }
}

// The fuel unit has six values, 0 to 5. Minus from 0 wraps to 5, shown as GAL/KM. Plus twice goes
// 5, 0, 1.
TEST_F(FuelSetupTest, TheUnitCyclesThroughItsSixOptions) {
    EditRow(unit, RowUnit, {keys::Minus});
    EXPECT_EQ(fuel.FuelUnit, 5);
    unit.Frame();
    EXPECT_EQ(RowValue(unit, RowUnit), "GAL/KM");
    EditRow(unit, RowUnit, {keys::Plus, keys::Plus});
    EXPECT_EQ(fuel.FuelUnit, 1);
}

// Step changes the step on any row. Its "X" hint is drawn at StepHintX only on the K-factor and
// position rows: not on UNIT, and not on the tank rows.
TEST_F(FuelSetupTest, TheStepChangesOnAnyRowAndShowsOnTheKFactorAndPositionRows) {
    unit.Press(keys::Step);
    EXPECT_EQ(EditStep, 10);
    EXPECT_FALSE(unit.Drew("X10")) << "no hint on the UNIT row";
    SelectRow(unit, RowKFactor1);
    EXPECT_TRUE(unit.Drew("X10"));
    EXPECT_EQ(unit.Find("X10")->x, StepHintX);
    unit.Press({keys::Step, keys::Step});
    EXPECT_EQ(EditStep, 1) << "1, 10, 100, then 1 again";
    SelectRow(unit, RowTank1);
    unit.Press(keys::Step);
    EXPECT_EQ(EditStep, 10);
    EXPECT_FALSE(unit.Drew("X10"));
    SelectRow(unit, RowPositionY);
    EXPECT_TRUE(unit.Drew("X10"));
}

// With flow 2 also on, there are twelve rows. Minus from row 0 wraps to 11, and the next frame
// scrolls the first shown row to 1, so row 11 is drawn red in the last slot (10). Plus from 11
// wraps to 0 and scrolls back to the top.
TEST_F(FuelSetupTest, TwelveRowsScrollByOneWithTheLastSelected) {
    fuel.Flow2On = 1;
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, 11);
    unit.Frame();
    EXPECT_EQ(MenuFirstRow, 1);
    EXPECT_EQ(RowLabel(unit, 0)->text, "FLOW 1: ");
    EXPECT_EQ(RowLabel(unit, 10)->text, "DISPLAY POSITION Y: ");
    EXPECT_EQ(RowLabel(unit, 10)->colour, ColourRed);
    SaveScreen("fuel_setup_both_flows");
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, 0);
    unit.Frame();
    EXPECT_EQ(RowLabel(unit, 0)->text, "UNIT: ");
}

// Push on a tank row opens that tank's screen instead of editing. It records the row in
// FuelSetupReturnCursor, starts the tank screen on row 0 and keeps the step. Back restores the
// recorded row.
TEST_F(FuelSetupTest, TankRowsOpenTheirScreensAndBackReturnsToTheRow) {
    struct Case {
        std::uint8_t row;
        ScreenHandler screen;
        const char* title;
    };
    const Case cases[] = {{RowTank1, Tank1SetupScreen, "TANK 1 SETUP"}, {RowTank2, Tank2SetupScreen, "TANK 2 SETUP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SelectRow(unit, c.row);
        EXPECT_EQ(RowLabel(unit, c.row)->colour, ColourRed);
        SetEditStep(unit, 10);
        unit.Press(keys::Push);
        EXPECT_EQ(CurrentScreen, c.screen);
        EXPECT_EQ(FuelSetupReturnCursor, c.row);
        EXPECT_EQ(MenuCursor, 0);
        EXPECT_EQ(EditMode, 0) << "the push opened the screen instead of editing";
        EXPECT_EQ(EditStep, 10) << "the step carries into the tank screen";
        unit.Frame();
        EXPECT_EQ(unit.Find(c.title)->y, 20);
        unit.Press(keys::Back);
        EXPECT_EQ(CurrentScreen, FuelSetupScreen);
        EXPECT_EQ(MenuCursor, c.row);
    }
}

// Push on the fuel pressure row points the Pressure record slot at FuelPressureChannel and records
// the return row. Unlike the tank rows, it resets the cursor, the scroll, the edit mode and the
// step (to 1).
TEST_F(FuelSetupTest, FuelPressureRowOpensItsScreenOnTheFuelPressureInput) {
    SelectRow(unit, RowFuelPressure);
    SetEditStep(unit, 100);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, FuelPressureSetupScreen);
    EXPECT_EQ(AnalogRecordPointers.Pressure, &SettingsRecord.FuelPressureChannel);
    EXPECT_EQ(FuelSetupReturnCursor, RowFuelPressure);
    EXPECT_EQ(std::make_tuple(MenuCursor, MenuFirstRow, EditStep, EditMode), std::make_tuple(0, 0, 1, 0));
    unit.Frame();
    EXPECT_TRUE(unit.Drew("FUEL PRESSURE SETUP"));
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, FuelSetupScreen);
    EXPECT_EQ(MenuCursor, RowFuelPressure);
}

// FuelSystemCode is recomputed only when FUEL SETUP is left, by Back or by Exit. Turning flow 1
// off gives 2, and turning it back on gives 0 again once Exit reaches the run-time screen. Back
// also keeps the step of 10.
TEST_F(FuelSetupTest, TheFuelSystemFollowsTheChoicesOnlyOnceTheScreenIsLeft) {
    ASSERT_EQ(FuelSystemCode, 0) << "flow 1 with tank 1";
    EditRow(unit, RowFlow1, {keys::Plus});  // no flow: tank 1 by its sender alone
    EXPECT_EQ(FuelSystemCode, 0) << "unchanged while the screen is open";
    SetEditStep(unit, 10);
    unit.Press(keys::Back);
    EXPECT_EQ(FuelSystemCode, 2);
    EXPECT_EQ(CurrentScreen, EmsSetupScreen);
    EXPECT_EQ(MenuCursor, EmsTileFuel);
    EXPECT_EQ(EditStep, 10) << "BACK keeps the step";

    // Push on the EMS SETUP fuel tile, where Back left the cursor, reopens FUEL SETUP.
    unit.Press(keys::Push);
    EditRow(unit, RowFlow1, {keys::Plus});
    EXPECT_EQ(FuelSystemCode, 2);
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(FuelSystemCode, 0);
}

// ---- End to end ----

TEST(FuelSetupEndToEnd, LeavingWithASecondTankSwitchesTheMainPageFuelPanel) {
    // A fresh driver starts on the run-time screen. Under the factory settings, the fuel panel
    // labels a single flow as FL, not FL1 or FL2.
    UnitDriver unit;
    unit.Frame();
    ASSERT_TRUE(unit.Drew("FL")) << "one tank with a flow";
    EXPECT_FALSE(unit.Drew("FL2"));

    // By keys from the run-time screen: the quick menu's MENU, EMS SETUP, the FUEL tile.
    unit.Press({keys::Push, keys::Minus, keys::Push});
    ASSERT_EQ(CurrentScreen, MainMenuScreen);
    unit.Press({keys::Plus, keys::Push});
    ASSERT_EQ(CurrentScreen, EmsSetupScreen);
    unit.Press({keys::Plus, keys::Plus, keys::Plus, keys::Plus, keys::Push});
    ASSERT_EQ(CurrentScreen, FuelSetupScreen);
    // Six Plus presses move the cursor from row 0 to TANK 2 SETUP (row 6).
    for (int row = 0; row < RowTank2; ++row) unit.Press(keys::Plus);
    unit.Press({keys::Push, keys::Push, keys::Minus, keys::Push});  // TANK 2: OFF -> CALCULATED
    ASSERT_EQ(SettingsRecord.FuelSettings.Tank2Mode, TankCalculated);
    // Back from the tank screen returns to FUEL SETUP. Exit then reaches the run-time screen and
    // recomputes the fuel system, so the next frame draws FL1, FL2 and CALC.
    unit.Press(keys::Back);
    ASSERT_EQ(CurrentScreen, FuelSetupScreen);
    unit.Press(keys::Exit);
    ASSERT_EQ(CurrentScreen, RunTimeScreen);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("FL1"));
    EXPECT_TRUE(unit.Drew("FL2"));
    EXPECT_TRUE(unit.Drew("CALC")) << "tank 2 is counted down by the flow";
    SaveScreen("main_page_two_tanks_after_fuel_setup");
}

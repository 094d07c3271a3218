// TANK 1 / TANK 2 SETUP and CALIBRATE: the rows each mode shows, the amounts in the unit's
// resolution, the low alarm wraps, the capture of sender readings against their manual entry, and the
// check that refuses a table which does not run one way.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/menu_framework.h"
#include "display/menus/tank_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

using Rows = std::vector<std::string>;
using Table = std::array<std::int16_t, 6>;

// Menu row indices in the full SENDER layout. CALCULATED and OFF drop rows, so in those modes the
// later indices name other rows.
enum : std::uint8_t {
    RowMode = 0,
    RowSize = 1,
    RowLowAlarmOn = 2,
    RowLowAlarm = 3,
    RowLowCaution = 4,
    RowAddToRange = 5,
    RowCalibrate = 6,
    RowFilter = 7,
    RowResolution = 8,  // in SENDER mode
};

// Fixture shared by the setup and calibration tests. fuel refers to the live settings record, so
// every edit made through the menu shows up in it directly.
class TankSetupTest : public ::testing::Test {
protected:
    // A tank's setup screen as FUEL SETUP opens it, one frame drawn.
    void Open(ScreenHandler screen) {
        // Lets the BACK tests check that FUEL SETUP reopens with its cursor on row 5.
        FuelSetupReturnCursor = 5;
        CurrentScreen = screen;
        MenuCursor = 0;
        // Opens out of edit mode with step 1. Tests that need another step set it after opening.
        EditMode = 0;
        EditStep = 1;
        // One frame draws the rows, which RowLabels and RowValue then read back.
        unit.Frame();
    }

    void SetCalibration(TankSettings& tank, const Table& table) {
        // Copies the six points in order. Calibration[0] belongs to the first point row, which
        // sits just below MODE.
        for (std::size_t i = 0; i < table.size(); ++i) tank.Calibration[i] = table[i];
    }

    TFuelSettings& fuel = SettingsRecord.FuelSettings;
    UnitDriver unit;
};

}  // namespace

TEST_F(TankSetupTest, FactoryTank1ShowsEveryRowOfASenderTankInLitres) {
    Open(Tank1SetupScreen);
    EXPECT_EQ(RowLabels(unit), (Rows{"TANK 1: ", "TANK SIZE: ", "LOW ALARM: ", "LOW ALARM: ", "LOW CAUTION: ",
                                     "ADD TO RANGE: ", "CALIBRATE TANK", "TANK FILTER: ", "TANK LITRE RESOLUTION: "}));
    // The values are in RowMode..RowResolution order. CALIBRATE TANK is an action row and shows no
    // value.
    const Rows values = {"SENDER", "45L", "ON", "10L", "20L", "YES", "", "HIGH", "1L"};
    for (std::uint8_t row = 0; row < values.size(); ++row) EXPECT_EQ(RowValue(unit, row), values[row]) << int(row);
    EXPECT_EQ(unit.Find("TANK 1 SETUP")->y, 20);
    EXPECT_TRUE(unit.Drew("FUEL SETUP"));
    SaveScreen("tank1_setup");
}

TEST_F(TankSetupTest, TheModeAndTheUnitDecideTheRows) {
    const Rows amounts = {"TANK SIZE: ", "LOW ALARM: ", "LOW ALARM: ", "LOW CAUTION: ", "ADD TO RANGE: "};
    struct Case {
        std::uint8_t mode, unit;
        Rows after;  // the rows after the amounts
    };
    // Litre units (0 and 4 here) add the resolution row, gallon units (3 and 5) leave it out. Tank
    // 2 labels its filter row "FILTER: " rather than "TANK FILTER: ".
    const Case cases[] = {
        {TankSender, 0, {"CALIBRATE TANK", "FILTER: ", "TANK LITRE RESOLUTION: "}},
        {TankSender, 3, {"CALIBRATE TANK", "FILTER: "}},
        {TankCalculated, 4, {"TANK LITRE RESOLUTION: "}},
        {TankCalculated, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " unit " << int(c.unit));
        fuel.Tank2Mode = c.mode;
        fuel.FuelUnit = c.unit;
        Open(Tank2SetupScreen);
        Rows expected = {"TANK 2: "};
        expected.insert(expected.end(), amounts.begin(), amounts.end());
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(RowLabels(unit), expected);
        // MINUS from row 0 wraps to the last row shown, so the expected index is the number of
        // rows minus one.
        unit.Press(keys::Minus);
        EXPECT_EQ(MenuCursor, expected.size() - 1) << "the cursor wraps over the rows shown";
    }
}

TEST_F(TankSetupTest, ModeOffShowsOnlyTheModeAndKeepsTheCursorOnIt) {
    Open(Tank2SetupScreen);  // OFF at the factory
    EXPECT_EQ(RowLabels(unit), Rows{"TANK 2: "});
    EXPECT_EQ(RowValue(unit, RowMode), "OFF");
    // PLUS, PLUS, MINUS would move the cursor if any other row existed. It stays at 0 because only
    // MODE is drawn.
    unit.Press({keys::Plus, keys::Plus, keys::Minus});
    EXPECT_EQ(MenuCursor, 0);
    SaveScreen("tank2_setup_off");
}

TEST_F(TankSetupTest, SenderToCalculatedMovesTheResolutionRowUpFromTheNextFrame) {
    Open(Tank1SetupScreen);
    // PUSH enters edit on MODE and PLUS steps SENDER to CALCULATED. The setting changes at once,
    // but the rows are laid out again only on the next frame.
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(fuel.Tank1Mode, TankCalculated);
    unit.Frame();
    EXPECT_EQ(RowLabels(unit), (Rows{"TANK 1: ", "TANK SIZE: ", "LOW ALARM: ", "LOW ALARM: ", "LOW CAUTION: ",
                                     "ADD TO RANGE: ", "TANK LITRE RESOLUTION: "}));
    EXPECT_EQ(RowValue(unit, RowMode), "CALCULATED");
    // MODE is still in edit mode after the frame, so its label keeps the editing colour.
    EXPECT_EQ(RowLabel(unit, RowMode)->colour, ColourWhite) << "still editing";
}

TEST_F(TankSetupTest, AmountsFollowTheUnitAndResolutionAndTank2ShowsGallonsWithoutTheirLetter) {
    struct Case {
        ScreenHandler screen;
        std::uint8_t unit, resolution;
        const char* size;
    };
    const Case cases[] = {
        {Tank1SetupScreen, 0, 0, "45L"}, {Tank1SetupScreen, 2, 1, "4.5L"}, {Tank1SetupScreen, 1, 0, "4.5G"},
        {Tank1SetupScreen, 5, 1, "4.5G"}, {Tank2SetupScreen, 4, 0, "45L"}, {Tank2SetupScreen, 4, 1, "4.5L"},
        {Tank2SetupScreen, 3, 0, "4.5"},
    };
    // Tank 2 must not be OFF, or its amount rows would not be drawn.
    fuel.Tank2Mode = TankCalculated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        fuel.FuelUnit = c.unit;
        fuel.LitreResolution = c.resolution;
        Open(c.screen);
        EXPECT_EQ(RowValue(unit, RowSize), c.size);
    }
}

TEST_F(TankSetupTest, StepHintsShowWholeOrTenthsOnTheAmountRowsOnly) {
    struct Case {
        std::uint8_t unit, resolution;
        std::array<const char*, 3> hints;  // for the steps 1, 10, 100
    };
    // Whole units give X1/X10/X100. Under tenths, from litre resolution 1 or from gallons, the
    // same steps read X0.1/X1/X10.
    const Case cases[] = {{0, 0, {"X1", "X10", "X100"}}, {0, 1, {"X0.1", "X1", "X10"}}, {1, 0, {"X0.1", "X1", "X10"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hints[1]);
        fuel.FuelUnit = c.unit;
        fuel.LitreResolution = c.resolution;
        Open(Tank1SetupScreen);
        for (const std::uint8_t row : {RowSize, RowLowAlarm, RowLowCaution}) {
            SelectRow(unit, row);
            for (const char* hint : c.hints) {
                EXPECT_TRUE(unit.Drew(hint)) << hint << " on row " << int(row);
                unit.Press(keys::Step);
                // The frame after each Step redraws the hint for the next check.
                unit.Frame();
            }
            EXPECT_EQ(EditStep, 1) << "1, 10, 100, then 1 again";
        }
        // LOW ALARM ON/OFF is not an amount row: Step leaves the step at 1 and no hint is drawn.
        SelectRow(unit, RowLowAlarmOn);
        unit.Press(keys::Step);
        EXPECT_EQ(EditStep, 1) << "key 3 changes nothing on the other rows";
        EXPECT_FALSE(unit.Drew(c.hints[0]));
    }
}

TEST_F(TankSetupTest, SizeAndLowLevelsWrapWithinTheirBounds) {
    struct Case {
        std::uint8_t row;
        std::int16_t size, start;
        std::uint16_t step;
        std::uint8_t key;
        std::int16_t expected;
    };
    // Size wraps within 0..999 and both low levels within 0..size. An overshooting step wraps to
    // the other end instead of clamping: 950+100 gives 0, 40+10 past 45 gives 0, and 5-10 gives
    // 45. LOW CAUTION 20+10 stays inside at 30.
    const Case cases[] = {
        {RowSize, 45, 999, 1, keys::Plus, 0},        {RowSize, 45, 0, 1, keys::Minus, 999},
        {RowSize, 45, 950, 100, keys::Plus, 0},      {RowLowAlarm, 45, 45, 1, keys::Plus, 0},
        {RowLowAlarm, 45, 0, 1, keys::Minus, 45},    {RowLowAlarm, 45, 40, 10, keys::Plus, 0},
        {RowLowCaution, 45, 45, 1, keys::Plus, 0},   {RowLowCaution, 45, 5, 10, keys::Minus, 45},
        {RowLowCaution, 45, 20, 10, keys::Plus, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " from " << c.start);
        TankSettings& tank = fuel.Tank1Settings;
        // Size is set first because it bounds the low levels. On the size row, field then
        // overwrites it with start.
        tank.Size = c.size;
        // A reference to the edited field, so the final check reads its value after the edit.
        std::int16_t& field = c.row == RowSize ? tank.Size : c.row == RowLowAlarm ? tank.LowAlarm : tank.LowCaution;
        field = c.start;
        Open(Tank1SetupScreen);
        SelectRow(unit, c.row);
        SetEditStep(unit, c.step);
        EditRow(unit, c.row, {c.key});
        EXPECT_EQ(field, c.expected);
    }
}

TEST_F(TankSetupTest, ExitReclassifiesTheFuelSystemAndBackLeavesItToFuelSetup) {
    fuel.Tank2Mode = TankOff;
    Open(Tank2SetupScreen);
    // MINUS wraps OFF round to CALCULATED, and the second PUSH leaves edit mode.
    unit.Press({keys::Push, keys::Minus, keys::Push});  // OFF -> CALCULATED
    EXPECT_EQ(fuel.Tank2Mode, TankCalculated);
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, FuelSetupScreen);
    EXPECT_EQ(MenuCursor, 5) << "FuelSetupReturnCursor";
    EXPECT_EQ(FuelSystemCode, 0) << "unchanged until FUEL SETUP is left";

    Open(Tank2SetupScreen);
    // EXIT goes straight to the run-time screen and recomputes FuelSystemCode on the way.
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(FuelSystemCode, 14) << "one flow feeding a sender tank and a calculated one";
}

// ---- Calibration ----

namespace {

// Calibration is entered through the setup screen, so it inherits that screen's state, such as
// EditStep.
class TankCalibrateTest : public TankSetupTest {
protected:
    // TANK n CALIBRATE opened from its setup screen's CALIBRATE TANK row.
    void OpenCalibration(ScreenHandler setup) {
        Open(setup);
        SelectRow(unit, RowCalibrate);
        unit.Press(keys::Push);
        // The push only switches the screen handler. This frame draws the calibration screen.
        unit.Frame();
    }
};

}  // namespace

TEST_F(TankCalibrateTest, OpensInSenderModeWithTheAmountLabelsAndTheLiveReading) {
    SensorUnitData.FuelLevelRaw1 = 612;
    // Starting in MANUAL shows that opening the screen sets the mode back to SENDER.
    TankCalibrationMode = CalibrationManual;
    Open(Tank1SetupScreen);
    SelectRow(unit, RowSize);
    // Step on the size row raises EditStep from 1 to 10, and the calibration screen keeps that
    // value.
    unit.Press(keys::Step);
    SelectRow(unit, RowCalibrate);
    unit.Press(keys::Push);
    unit.Frame();
    EXPECT_EQ(CurrentScreen, Tank1CalibrateScreen);
    EXPECT_EQ(TankCalibrationMode, CalibrationBySender);
    EXPECT_EQ(MenuCursor, 0);
    // The point labels split the 45L size into five equal steps of 9.
    EXPECT_EQ(RowLabels(unit), (Rows{"MODE: ", "0L: ", "9L: ", "18L: ", "27L: ", "36L: ", "45L: "}));
    const Rows values = {"SENDER", "809", "680", "520", "427", "356", "251"};
    for (std::uint8_t row = 0; row < values.size(); ++row) EXPECT_EQ(RowValue(unit, row), values[row]);
    const DrawnText* adc = unit.Find("TANK 1 ADC: 612 ");
    ASSERT_NE(adc, nullptr);
    // The live reading line sits at (100,200), in size 10, in red.
    EXPECT_EQ(std::make_tuple(adc->x, adc->y, adc->size, adc->colour), std::make_tuple(100, 200, 10, ColourRed));
    EXPECT_TRUE(unit.Drew("TANK 1 SETUP"));
    EXPECT_EQ(unit.Find("TANK 1 CALIBRATE")->y, 20);
    EXPECT_EQ(EditStep, 10) << "the step comes as the setup screen left it";
    SaveScreen("tank1_calibrate");
}

TEST_F(TankCalibrateTest, PointLabelsFollowTheResolutionAndUnitOfEitherTank) {
    struct Case {
        ScreenHandler setup;
        std::uint8_t unit, resolution;
        std::int16_t size;
        Rows labels;
    };
    // Each label is size*i/5 in the displayed units, cut toward zero. For example, 999 gives
    // 199.8, shown as 199, and -32768 gives -6553.6, shown as -6553.
    const Case cases[] = {
        {Tank1SetupScreen, 0, 1, 45, {"0.0L: ", "0.9L: ", "1.8L: ", "2.7L: ", "3.6L: ", "4.5L: "}},
        {Tank1SetupScreen, 1, 0, 45, {"0.0G: ", "0.9G: ", "1.8G: ", "2.7G: ", "3.6G: ", "4.5G: "}},
        {Tank2SetupScreen, 3, 0, 45, {"0.0G: ", "0.9G: ", "1.8G: ", "2.7G: ", "3.6G: ", "4.5G: "}},
        {Tank2SetupScreen, 2, 0, 999, {"0L: ", "199L: ", "399L: ", "599L: ", "799L: ", "999L: "}},
        // What a loaded file may hold: nothing divides by the size.
        {Tank1SetupScreen, 0, 0, 0, {"0L: ", "0L: ", "0L: ", "0L: ", "0L: ", "0L: "}},
        {Tank1SetupScreen, 0, 0, -32768, {"0L: ", "-6553L: ", "-13107L: ", "-19660L: ", "-26214L: ", "-32768L: "}},
    };
    // In SENDER mode tank 2's setup screen has its CALIBRATE TANK row at RowCalibrate.
    fuel.Tank2Mode = TankSender;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels[5]);
        fuel.FuelUnit = c.unit;
        fuel.LitreResolution = c.resolution;
        fuel.Tank1Settings.Size = c.size;
        fuel.Tank2Settings.Size = c.size;
        OpenCalibration(c.setup);
        Rows labels = RowLabels(unit);
        ASSERT_EQ(labels.size(), 7u) << "the mode and six points";
        // The reading line is drawn for every size, zero and negative included.
        EXPECT_TRUE(unit.Drew(c.setup == Tank1SetupScreen ? "TANK 1 ADC: 0 " : "TANK 2 ADC: 0 ")) << "the reading line";
        EXPECT_EQ(Rows(labels.begin() + 1, labels.begin() + 7), c.labels);
    }
}

TEST_F(TankCalibrateTest, SenderModeCapturesTheLiveReadingWithThePush) {
    OpenCalibration(Tank1SetupScreen);
    SensorUnitData.FuelLevelRaw1 = 1234;
    // Row 3 is the third point, held in Calibration[2], since row 0 is MODE.
    SelectRow(unit, 3);
    unit.Press(keys::Push);
    EXPECT_EQ(fuel.Tank1Settings.Calibration[2], 1234);
    EXPECT_EQ(EditMode, 0) << "the push stores at once";
    // Step does nothing here. PLUS, outside edit mode, moves the cursor from 3 to 4 rather than
    // changing a reading.
    unit.Press({keys::Step, keys::Plus});
    EXPECT_EQ(EditStep, 1) << "no step in SENDER mode";
    EXPECT_EQ(MenuCursor, 4);
    EXPECT_EQ(fuel.Tank1Settings.Calibration[2], 1234) << "nothing edits a reading in SENDER mode";
}

TEST_F(TankCalibrateTest, ManualModeEditsTheReadingByTheStep) {
    OpenCalibration(Tank1SetupScreen);
    // MINUS moves SENDER to MANUAL, and the second PUSH leaves edit.
    unit.Press({keys::Push, keys::Minus, keys::Push});
    EXPECT_EQ(TankCalibrationMode, CalibrationManual);
    EXPECT_FALSE(unit.Drew("X1")) << "no hint on the mode row";
    // 4096 is the top of the manual range, so the next PLUS must wrap.
    fuel.Tank1Settings.Calibration[5] = 4096;
    SelectRow(unit, 6);
    EXPECT_TRUE(unit.Drew("X1"));
    // MANUAL ignores the live reading: the next PUSH enters edit instead of capturing 77.
    SensorUnitData.FuelLevelRaw1 = 77;
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(fuel.Tank1Settings.Calibration[5], 0) << "4096 wraps to 0";
    unit.Press({keys::Step, keys::Minus});
    // The step is now 10, so MINUS takes 0 below zero and it wraps to 4096.
    EXPECT_EQ(EditStep, 10);
    EXPECT_EQ(fuel.Tank1Settings.Calibration[5], 4096) << "below 0 wraps to 4096";
    unit.Press({keys::Step, keys::Minus});
    // A second Step gives 100, and 4096-100 is 3996 with no wrap.
    EXPECT_EQ(fuel.Tank1Settings.Calibration[5], 3996);
    EXPECT_TRUE(unit.Drew("X100"));
    unit.Press(keys::Push);
    EXPECT_EQ(EditMode, 0);
    SaveScreen("tank1_calibrate_manual");
}

TEST_F(TankCalibrateTest, OnlyATableThatRunsOneWayPasses) {
    struct Case {
        Table table;
        bool good;
    };
    // Every neighbouring pair must change in the same direction, strictly. Any equal pair or
    // change of direction sends the screen to SlopeErrorScreen.
    const Case cases[] = {
        {{809, 680, 520, 427, 356, 251}, true},   // the factory table, falling
        {{100, 200, 300, 400, 500, 600}, true},   // rising
        {{0, 0, 0, 0, 0, 0}, false},              // equal readings count as rising
        {{100, 200, 300, 400, 500, 450}, false},  // the last pair falls in a rising table
        {{500, 400, 300, 200, 100, 450}, false},  // falling, then rising
        {{100, 200, 200, 300, 400, 500}, false},  // two equal neighbours
        {{-32768, -1, 0, 1, 4096, 32767}, true},  // the whole range of a loaded file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table[0] << " .. " << c.table[5]);
        SetCalibration(fuel.Tank1Settings, c.table);
        OpenCalibration(Tank1SetupScreen);
        // Recording starts here, so only the calls made by the BACK press are seen.
        DeviceHookRecorder hooks;
        unit.Press(keys::Back);
        if (c.good) {
            EXPECT_EQ(CurrentScreen, Tank1SetupScreen);
            EXPECT_EQ(MenuCursor, RowCalibrate);
            // A table that passes is saved once, through the SaveSettings hook, on leaving.
            EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});
        } else {
            EXPECT_EQ(CurrentScreen, SlopeErrorScreen);
            // A refused table is not saved.
            EXPECT_TRUE(hooks.Calls().empty());
        }
    }
}

TEST_F(TankCalibrateTest, SlopeErrorReturnsToTheCalibrationScreenAsItWasLeft) {
    fuel.Tank2Mode = TankSender;
    OpenCalibration(Tank2SetupScreen);
    ASSERT_EQ(CurrentScreen, Tank2CalibrateScreen);
    // The last pair falls in an otherwise rising table, so leaving must fail.
    SetCalibration(fuel.Tank2Settings, {100, 200, 300, 400, 500, 450});
    unit.Press({keys::Push, keys::Plus, keys::Push});  // MANUAL
    SelectRow(unit, 4);
    // Entering edit on a point lets the test check that edit mode survives the error screen.
    unit.Press(keys::Push);
    ASSERT_EQ(EditMode, 1);
    // EXIT runs the same table check as BACK.
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, SlopeErrorScreen);
    unit.Frame();
    const DrawnText* message = unit.Find("SLOPE ERROR");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(std::make_tuple(message->x, message->y, message->size), std::make_tuple(260, 120, 20));
    EXPECT_TRUE(unit.Drew("MESSAGE"));
    SaveScreen("slope_error");
    // Any key returns. PLUS here changes no reading.
    unit.Press(keys::Plus);
    EXPECT_EQ(CurrentScreen, Tank2CalibrateScreen);
    EXPECT_EQ(std::make_tuple(MenuCursor, EditMode, TankCalibrationMode), std::make_tuple(4, 1, CalibrationManual));
    EXPECT_EQ(fuel.Tank2Settings.Calibration[5], 450) << "the readings stay as entered";

    // Mended, EXIT stores, reclassifies and leaves.
    fuel.Tank2Settings.Calibration[5] = 600;
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_EQ(EditMode, 0);
    EXPECT_EQ(FuelSystemCode, 11) << "tank 2 became a sender tank beside tank 1";
}

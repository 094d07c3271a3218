// CALIBRATE SENDER: the user table edited on a working copy with the sender's live reading, BACK
// storing it and EXIT dropping it; the step hints the sender setup lists share.
#include <cstring>
#include <functional>

#include "display/inputs.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/sender_calibration.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// Each test drives a fresh UnitDriver. The table under test is always element [1] of the settings
// arrays, because Open selects analog input 1 first.
class CalibrationTest : public ::testing::Test {
protected:
    // The calibration screen of analog input 1's table of `kind`, opened from its setup screen.
    void Open(std::uint8_t kind) {
        SelectAnalogInput(1);
        // The calibration screen is opened from the channel setup screen, so BACK has a screen and
        // a row to return to. The BACK checks below depend on this.
        CurrentScreen = AnalogChannelSetupScreen;
        OpenCalibrateSender(kind);
        // Drawing one frame fills the rows, so ValueAfter can read POINTS and the point values
        // before any key is pressed.
        unit.Frame();
    }

    // This is the stored record. The screen edits CalibrationTableEdit instead, and the record
    // changes only when BACK is pressed.
    SensorTable& PressureTable() { return SettingsRecord.AnalogPressure[1].Table; }

    UnitDriver unit;
};

}  // namespace

// Wrapping: 16 + 1 gives 2 and 2 - 1 gives 16. Then 16 - 11 gives 5, which BACK stores. No point
// is edited, so the whole Points array must match the record as it was before.
TEST_F(CalibrationTest, PointCountWrapsWithinTwoToSixteenAndLoweringItKeepsThePairsBeyond) {
    Open(CalibratePressure);
    ASSERT_EQ(CalibrationTableEdit.Count, 16);
    EXPECT_EQ(ValueAfter(unit, "POINTS: "), "16");
    // PUSH starts editing the POINTS row, where the cursor sits on opening. PLUS then raises the
    // count.
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(CalibrationTableEdit.Count, 2) << "16 + 1";
    unit.Press(keys::Minus);
    EXPECT_EQ(CalibrationTableEdit.Count, 16) << "2 - 1";

    const SensorTable before = PressureTable();
    for (int i = 0; i < 11; ++i) unit.Press(keys::Minus);
    // PUSH leaves edit mode before BACK stores the working copy into the record.
    unit.Press({keys::Push, keys::Back});
    EXPECT_EQ(PressureTable().Count, 5);
    // The whole Points array is compared, not just the first five pairs. Lowering the count must
    // not clear the slots past it.
    EXPECT_EQ(std::memcmp(PressureTable().Points, before.Points, sizeof before.Points), 0)
        << "pairs 6 to 21 keep their values";
}

// Both limits are tested in each direction. A value inside its range moves by the full step even
// past the limit, for example 995 + 10 = 1005. A value already at or beyond the limit jumps to the
// other end. So 1005 + 10 gives 0, and reading 4095 + 1 gives 0 at once.
TEST_F(CalibrationTest, PointsGrowPastTheirLimitOnceThenStartAgain) {
    struct Case {
        const char* what;
        std::uint8_t item;  // 1 the first value, 2 the first reading
        std::int16_t start;
        std::uint16_t step;
        std::uint8_t key;
        std::int16_t once, twice;
    };
    const Case cases[] = {
        {"value 995 + 10 passes 999, then starts at 0", 1, 995, 10, keys::Plus, 1005, 0},
        {"value 5 - 10 passes below 0, then gives 999", 1, 5, 10, keys::Minus, -5, 999},
        {"reading 4095 + 1 starts at 0", 2, 4095, 1, keys::Plus, 0, 1},
        {"reading 0 - 1 gives 4095", 2, 0, 1, keys::Minus, 4095, 4094},
        {"reading 4000 + 100 passes 4095, then starts at 0", 2, 4000, 100, keys::Plus, 4100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Decimals is set before Open on every case, and every case reopens the screen. Each case
        // therefore starts from a working copy taken fresh from the record.
        SettingsRecord.AnalogGeneric[1].Decimals = 0;
        Open(CalibrateGeneric);
        SensorTablePoint& point = CalibrationTableEdit.Points[0];
        // One FieldRef per case lets the same loop write and read either the value or the reading
        // of point 1.
        const FieldRef field = c.item == 1 ? MENU_FIELD(point.Value) : MENU_FIELD(point.Reading);
        field.Write(c.start);
        // Each EditRow call edits row c.item at step c.step and presses the key once. The first
        // call shows the overshoot and the second shows the wrap.
        EditRow(unit, c.item, c.step, {c.key});
        EXPECT_EQ(field.Read(), c.once);
        EditRow(unit, c.item, c.step, {c.key});
        EXPECT_EQ(field.Read(), c.twice);
    }
    // The last case ends with reading 4000 + 100 + 100 wrapped to 0. A fresh frame shows it as
    // four zero-padded digits.
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "ADC 1: "), "0000");
}

TEST_F(CalibrationTest, ValuesShowInTheUnitOfTheirKind) {
    struct Case {
        const char* what;
        std::uint8_t kind;
        std::function<void()> setup;
        std::int16_t value;
        const char* text;
    };
    const Case cases[] = {
        {"pressure in tenths of a bar", CalibratePressure, [] { SettingsRecord.AnalogPressure[1].Unit = 0; }, 25,
         "2.5 bar"},
        {"pressure in whole psi", CalibratePressure, [] { SettingsRecord.AnalogPressure[1].Unit = 1; }, 25, "25 psi"},
        {"pressure in tenths of a psi", CalibratePressure, [] { SettingsRecord.AnalogPressure[1].Unit = 2; }, 25,
         "2.5 psi"},
        {"pressure in a unit only a loaded file holds", CalibratePressure,
         [] { SettingsRecord.AnalogPressure[1].Unit = 9; }, 25, "2.5 ???"},
        {"temperature in degrees C, three digits", CalibrateTemperature, [] { SettingsRecord.TemperatureUnit = 0; }, 85,
         "085 \xB0" "C"},
        {"temperature in degrees F", CalibrateTemperature, [] { SettingsRecord.TemperatureUnit = 1; }, -5,
         "-05 \xB0" "F"},
        {"generic with two decimals and its unit text", CalibrateGeneric,
         [] {
             SettingsRecord.AnalogGeneric[1].Decimals = 2;
             // Four bytes are copied so the terminator comes with "l/h". The last case changes
             // only Decimals and relies on this unit text still being there.
             std::memcpy(SettingsRecord.AnalogGeneric[1].UnitText, "l/h", 4);
         },
         1234, "12.34l/h"},
        {"generic with no decimals", CalibrateGeneric, [] { SettingsRecord.AnalogGeneric[1].Decimals = 0; }, -7,
         "-7l/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setup runs before Open, so the screen draws with the unit chosen for the case.
        c.setup();
        Open(c.kind);
        // The value is written into the working copy after Open, because Open replaces the copy
        // from the record.
        CalibrationTableEdit.Points[0].Value = c.value;
        // Reading 7 checks that readings are shown as four digits padded with zeros, whatever the
        // kind.
        CalibrationTableEdit.Points[0].Reading = 7;
        unit.Frame();
        EXPECT_EQ(ValueAfter(unit, "DISPLAY 1: "), c.text);
        EXPECT_EQ(ValueAfter(unit, "ADC 1: "), "0007");
    }
}

// BACK returns to the CALIBRATE SENDER row, which is a different row on each setup screen: 3 for
// pressure, 2 for temperature and 1 for generic. EXIT goes to the runtime screen.
TEST_F(CalibrationTest, ExitDropsTheCopyAndBackStoresItAndReturnsToTheCalibrateRow) {
    struct Case {
        std::uint8_t kind;
        std::function<SensorTable&()> table;
        std::uint8_t returnRow;
    };
    const Case cases[] = {
        {CalibratePressure, []() -> SensorTable& { return SettingsRecord.AnalogPressure[1].Table; }, 3},
        {CalibrateTemperature, []() -> SensorTable& { return SettingsRecord.AnalogTemperature[1].Table; }, 2},
        {CalibrateGeneric, []() -> SensorTable& { return SettingsRecord.AnalogGeneric[1].Table; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        // Point 1 of the record is seeded with value 10 and reading 100. Both Opens copy it into
        // the working copy, so both rounds start from the same numbers.
        c.table().Points[0] = {10, 100};
        Open(c.kind);
        // The snapshot is taken after Open. The memcmp can then prove that EXIT wrote no byte
        // anywhere in the settings record.
        const TSettingsRecord before = SettingsRecord;
        EditRow(unit, 1, 10, {keys::Plus, keys::Plus});
        EditRow(unit, 2, 1, {keys::Minus});
        unit.Press(keys::Exit);
        EXPECT_EQ(CurrentScreen, RunTimeScreen);
        EXPECT_EQ(std::memcmp(&SettingsRecord, &before, sizeof before), 0) << "EXIT stores nothing";

        Open(c.kind);
        EditRow(unit, 1, 10, {keys::Plus, keys::Plus});
        EditRow(unit, 2, 1, {keys::Minus});
        // Edit mode is forced on to show that BACK also leaves edit mode.
        EditMode = 1;
        unit.Press(keys::Back);
        EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen);
        EXPECT_EQ(MenuCursor, c.returnRow);
        EXPECT_EQ(EditMode, 0);
        EXPECT_EQ(c.table().Points[0].Value, 30) << "10 + 2 x 10";
        // The reading was 100, less one after a step of 1.
        EXPECT_EQ(c.table().Points[0].Reading, 99);
    }
}

// A count from a loaded file may lie outside 2 to 21. The screen shows and uses the count held in
// that range, so 300 shows as 21 and both -5 and 0 show as 2. The raw count stays in the record
// until BACK stores the held one.
TEST_F(CalibrationTest, ALoadedPointCountIsHeldWithinTheTableAndTheRecordKeepsItUntilBack) {
    struct Case {
        std::int16_t stored;
        std::int16_t shown;
    };
    for (const Case c : {Case{300, 21}, Case{-5, 2}, Case{0, 2}, Case{21, 21}}) {
        SCOPED_TRACE(c.stored);
        PressureTable().Count = c.stored;
        Open(CalibratePressure);
        EXPECT_EQ(ValueAfter(unit, "POINTS: "), std::to_string(c.shown));
        unit.Press(keys::Minus);
        // Row 0 is POINTS and each point adds a value row and a reading row. MINUS from row 0
        // wraps to the last reading, row 2 × shown. With 21 points that is row 42.
        EXPECT_EQ(MenuCursor, 2 * c.shown) << "the cursor wraps over the shown points";
        unit.Press(keys::Exit);
        EXPECT_EQ(PressureTable().Count, c.stored) << "EXIT leaves the record as it was";

        Open(CalibratePressure);
        unit.Press(keys::Back);
        EXPECT_EQ(PressureTable().Count, c.shown) << "BACK stores a count within the table";
    }
}

// Point k's value is on row 2k - 1 and its reading on row 2k, so point 18 uses rows 35 and 36.
// Such points come only from a loaded count above 16.
TEST_F(CalibrationTest, PointsBeyondSixteenAreShownAndSelectableButNotEdited) {
    PressureTable().Count = 18;
    PressureTable().Points[17] = {123, 456};
    Open(CalibratePressure);
    SelectRow(unit, 35);  // the value of point 18
    // The ten-row window ending on row 35 starts at row 26.
    EXPECT_EQ(MenuFirstRow, 26);
    EXPECT_EQ(ValueAfter(unit, "DISPLAY 18: "), "12.3 bar");
    EXPECT_EQ(StepHint(unit), "") << "no hint";
    // The step key, and PUSH with PLUS and MINUS, are all pressed on point 18's value. Neither the
    // step nor the value may change.
    unit.Press({keys::Step, keys::Push, keys::Plus, keys::Minus, keys::Minus, keys::Push});
    EXPECT_EQ(EditStep, 1) << "key 3 changes nothing";
    EXPECT_EQ(CalibrationTableEdit.Points[17].Value, 123);
    SelectRow(unit, 36);
    unit.Press({keys::Push, keys::Plus, keys::Push});
    EXPECT_EQ(CalibrationTableEdit.Points[17].Reading, 456);
}

// Drawing the row can also correct the step. A pressure value at step 100 and a temperature value
// at step 1000 fall back to 1 in the same frame. A reading keeps step 1000 with no hint. A generic
// value whose decimals count is not 0 to 2 shows no hint, but its steps still cycle.
TEST_F(CalibrationTest, StepHintsAndStepCyclesByItemAndKind) {
    struct Case {
        const char* what;
        std::uint8_t kind;
        std::uint8_t unitOrDecimals;
        std::uint8_t item;
        std::uint16_t step;
        const char* hint;
        std::uint16_t stepAfter;  // after this frame
        std::uint16_t nextStep;   // after key 3
    };
    const Case cases[] = {
        {"POINTS has no hint and no steps", CalibratePressure, 0, 0, 10, "", 10, 10},
        {"a bar value by tenths", CalibratePressure, 0, 1, 1, "X0.1", 1, 10},
        {"a bar value at step 10 shows X1", CalibratePressure, 0, 1, 10, "X1", 10, 1},
        {"a psi value", CalibratePressure, 1, 1, 10, "X10", 10, 1},
        {"a pressure value at step 100 shows nothing and goes back to 1", CalibratePressure, 0, 1, 100, "", 1, 10},
        {"a temperature value", CalibrateTemperature, 0, 1, 10, "X10", 10, 1},
        {"a temperature value at step 1000", CalibrateTemperature, 0, 1, 1000, "", 1, 10},
        {"a generic value with one decimal", CalibrateGeneric, 1, 1, 100, "X10.0", 100, 1},
        {"a generic value with two decimals", CalibrateGeneric, 2, 1, 10, "X0.10", 10, 100},
        {"a generic value with a loaded decimals count", CalibrateGeneric, 7, 1, 10, "", 10, 100},
        {"a reading", CalibratePressure, 0, 2, 100, "X100", 100, 1},
        {"a reading at step 1000 shows nothing and keeps it", CalibratePressure, 0, 2, 1000, "", 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are set, because each kind reads only one of them.
        SettingsRecord.AnalogPressure[1].Unit = c.unitOrDecimals;
        SettingsRecord.AnalogGeneric[1].Decimals = c.unitOrDecimals;
        Open(c.kind);
        SelectRow(unit, c.item);
        // The step is set after the row is chosen and before the frame. The frame then draws the
        // hint and makes any correction to the step.
        EditStep = c.step;
        unit.Frame();
        EXPECT_EQ(StepHint(unit), c.hint);
        EXPECT_EQ(EditStep, c.stepAfter);
        // The step key moves the step to its next value, checked against nextStep.
        unit.Press(keys::Step);
        EXPECT_EQ(EditStep, c.nextStep);
    }
}

TEST_F(CalibrationTest, TheWindowShowsTenRowsAndKnobTurnsWrap) {
    Open(CalibratePressure);
    // From POINTS, MINUS wraps to row 32, the reading of point 16.
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, 32) << "the last ADC item";
    SelectRow(unit, 12);
    // Keeping row 12 at the bottom of a ten-row window puts row 3 at the top. Row 3 is point 2's
    // value.
    EXPECT_EQ(MenuFirstRow, 3);
    const std::vector<std::string> expected{"DISPLAY 2: ", "ADC 2: ", "DISPLAY 3: ", "ADC 3: ", "DISPLAY 4: ",
                                            "ADC 4: ",     "DISPLAY 5: ", "ADC 5: ", "DISPLAY 6: ", "ADC 6: "};
    EXPECT_EQ(RowLabels(unit), expected);
    // Rows are 18 pixels apart starting at y 50, so the tenth row is at 50 + 18 × 9. The selected
    // row is drawn in red.
    EXPECT_EQ(unit.Find("ADC 6: ")->y, 50 + 18 * 9);
    EXPECT_EQ(unit.Find("ADC 6: ")->colour, ColourRed);
    unit.Press(keys::Plus);
    unit.Frame();
    // PLUS moves the cursor to row 13, and the window scrolls by one row.
    EXPECT_EQ(MenuFirstRow, 4);
}

// The title and the live line name the sender kind. The live line shows the raw reading, formatted
// again on every frame, so a changed reading appears without reopening the screen.
TEST_F(CalibrationTest, TitleAndLiveLineFollowTheSenderOfTheRecord) {
    SensorUnitData.AnalogRaw2 = 1234;
    Open(CalibrateTemperature);
    EXPECT_TRUE(unit.Drew("TEMPERATURE SETUP"));
    EXPECT_TRUE(unit.Drew("CALIBRATE SENDER"));
    const testsupport::DrawnText* live = unit.Find("TEMPERATURE SENDER ADC: 1234");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->x, 100);
    EXPECT_EQ(live->y, 230);
    EXPECT_EQ(live->colour, ColourRed);
    SensorUnitData.AnalogRaw2 = 2000;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("TEMPERATURE SENDER ADC: 2000")) << "formatted anew every frame";
    SaveScreen("calibrate_sender_temperature");

    // AnalogRaw2 still holds 2000, and the generic and pressure screens show that same raw field
    // for input 1.
    Open(CalibrateGeneric);
    EXPECT_TRUE(unit.Drew("GENERIC SETUP"));
    EXPECT_TRUE(unit.Drew("GENERIC SENDER ADC: 2000"));
    Open(CalibratePressure);
    EXPECT_TRUE(unit.Drew("PRESSURE SETUP"));
    EXPECT_TRUE(unit.Drew("PRESSURE SENDER ADC: 2000"));
    SaveScreen("calibrate_sender_pressure");
}

// TableSource 0 is set so that row 3 of the fuel pressure setup is CALIBRATE SENDER. The ASSERT
// checks this before PUSH.
TEST_F(CalibrationTest, FromFuelPressureSetupItShowsTheFuelPressureInputAndReturnsThere) {
    SettingsRecord.FuelPressureChannel.TableSource = 0;
    SensorUnitData.FuelPressureRaw = 777;
    CurrentScreen = FuelPressureSetupScreen;
    unit.Frame();
    SelectRow(unit, 3);
    ASSERT_EQ(RowLabels(unit)[3], "CALIBRATE SENDER");
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, CalibrateSenderScreen);
    EXPECT_EQ(MenuCursor, 0) << "on POINTS";
    unit.Frame();
    EXPECT_TRUE(unit.Drew("FUEL PRESSURE SETUP"));
    EXPECT_TRUE(unit.Drew("FUEL PRESSURE ADC: 777"));
    SaveScreen("calibrate_sender_fuel_pressure");
    // Point 1's value goes down by one step of 10. BACK must then return to row 3 of the fuel
    // pressure setup and store value 0 in that record's table.
    EditRow(unit, 1, 10, {keys::Minus});
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, FuelPressureSetupScreen);
    EXPECT_EQ(MenuCursor, 3);
    EXPECT_EQ(SettingsRecord.FuelPressureChannel.Table.Points[0].Value, 0);
}

// The step hints are drawn on their own, without the calibration screen. Modes 0 and 2 show
// tenths, mode 1 shows whole units, and mode 3 uses the generic decimals count. Steps other than
// 1, 10 and 100 give no hint. Unlike the calibration screen, these calls never change the step.
TEST(SenderStepHints, WholeTenthsAndDecimalsBySteps) {
    UnitDriver unit;
    struct Case {
        std::uint16_t step;
        const char* whole;
        const char* tenths;
        const char* generic[3];
    };
    const Case cases[] = {
        {1, "X1", "X0.1", {"X1", "X0.1", "X0.01"}},
        {10, "X10", "X1.0", {"X10", "X1.0", "X0.10"}},
        {100, "X100", "X10.0", {"X100", "X10.0", "X1.00"}},
        {1000, "", "", {"", "", ""}},
        {7, "", "", {"", "", ""}},
    };
    // These are static because CurrentScreen is given a lambda with no capture, which can still
    // read statics.
    static std::uint8_t decimals;
    static std::uint8_t mode;
    CurrentScreen = [] {
        DrawTitleBar("", "HINTS");
        if (mode == 3) {
            // Mode 3 sets Decimals through the record that AnalogRecordPointers.Generic points at,
            // since DrawGenericStepHint takes only the item.
            AnalogRecordPointers.Generic->Decimals = decimals;
            DrawGenericStepHint(4);
        } else {
            DrawSenderStepHint(mode, 4);
        }
        KeyEvent = KeyNone;
    };
    // The hint belongs to item 4, so the cursor is placed on item 4. Moving it to 5 later must
    // hide the hint.
    MenuCursor = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EditStep = c.step;
        for (mode = 0; mode <= 2; ++mode) {
            unit.Frame();
            EXPECT_EQ(StepHint(unit), mode == 1 ? c.whole : c.tenths);
        }
        mode = 3;
        for (decimals = 0; decimals <= 2; ++decimals) {
            unit.Frame();
            EXPECT_EQ(StepHint(unit), c.generic[decimals]);
        }
        EXPECT_EQ(EditStep, c.step) << "never changed";
    }
    MenuCursor = 5;
    EditStep = 1;
    unit.Frame();
    EXPECT_EQ(StepHint(unit), "") << "another item";
}

TEST(SenderCalibrationEndToEnd, AUserTableEnteredByKeysChangesWhatTheOilPressureGaugeShows) {
    UnitDriver unit;
    // A raw reading of 1000 lies half-way along the two-point table entered below.
    SensorUnitData.AnalogRaw2 = 1000;  // the oil-pressure slider, left where it is
    unit.Frame();
    // The oil-pressure gauge's value, right-aligned 25 pixels before the end of its 130-pixel bar.
    const testsupport::Rect value{320 + 130 - 25, 55 - 22, 320 + 130 - 25, 55 - 22};
    // Without text in that rectangle there would be no before value, and the final check would
    // prove nothing.
    ASSERT_FALSE(unit.TextsIn(value).empty());
    const std::string before = unit.TextsIn(value)[0];

    // EMS SETUP, OIL PRESSURE; SENDER from VDO to USER; CALIBRATE SENDER.
    CurrentScreen = EmsSetupScreen;
    MenuCursor = EmsTileOilPressure;
    unit.Press(keys::Push);
    unit.Press({keys::Plus, keys::Plus, keys::Push, keys::Minus, keys::Push});
    // After the sender is changed, TableSource 0 is the user table, which CALIBRATE SENDER then
    // edits.
    EXPECT_EQ(SettingsRecord.AnalogPressure[1].TableSource, 0);
    unit.Press({keys::Plus, keys::Push});
    ASSERT_EQ(CurrentScreen, CalibrateSenderScreen);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("PRESSURE SENDER ADC: 1000")) << "the reading to copy into a point";

    // Two points: 0.0 bar at reading 0, 10.0 bar at reading 2000.
    unit.Press({keys::Push, keys::Plus, keys::Push});                   // POINTS 16 + 1 = 2
    // After this, point 1 reads value 0 and reading 0, as the two-point plan above needs.
    unit.Press({keys::Plus, keys::Step, keys::Push, keys::Minus, keys::Push});  // DISPLAY 1: 10 - 10
    unit.Press({keys::Plus, keys::Step, keys::Push, keys::Minus, keys::Push});  // ADC 1: 100 - 100
    unit.Press({keys::Plus, keys::Step, keys::Push});  // DISPLAY 2 by 10 (its hint took step 100 back to 1)
    // Step 10, starting from 20: 20 + 8 × 10 = 100 tenths, which is 10.0 bar.
    for (int i = 0; i < 8; ++i) unit.Press(keys::Plus);                         // 20 + 80
    unit.Press({keys::Push, keys::Plus, keys::Step, keys::Push});               // ADC 2 by 100
    // Step 100, starting from 200: 200 + 18 × 100 = 2000.
    for (int i = 0; i < 18; ++i) unit.Press(keys::Plus);                        // 200 + 1800
    unit.Press(keys::Push);
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "DISPLAY 2: "), "10.0 bar");
    EXPECT_EQ(ValueAfter(unit, "ADC 2: "), "2000");
    SaveScreen("calibrate_sender_two_points");

    // BACK stores the table in the record. EXIT then returns to the runtime screen, where the
    // gauge reads the stored table.
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen);
    unit.Press(keys::Exit);
    unit.Frame();
    // The line runs from 0 tenths at reading 0 to 100 tenths at reading 2000. Reading 1000 gives
    // 50 tenths, shown as "5.0".
    EXPECT_EQ(unit.TextsIn(value), std::vector<std::string>{"5.0"}) << "1000 of 2000 is 5.0 bar, not " << before;
    // The earlier text had to differ from "5.0", or the check above would not show that the table
    // changed anything.
    EXPECT_NE(before, "5.0");
}

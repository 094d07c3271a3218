// The pressure rows that the analog input screen and FUEL PRESSURE SETUP share: the sender rows by
// sender type and source, the unit with its clamp of the limits, the wraps, the label.
#include <cstring>
#include <functional>

#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/pressure_setup_items.h"
#include "display/menus/sender_calibration.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

// Each test edits either the fuel channel through FUEL PRESSURE SETUP or the oil one through the
// analog input screen. Both references point into the global SettingsRecord, so a test writes
// settings before opening a screen and reads them back after key presses.
class PressureItemsTest : public ::testing::Test {
protected:
    void OpenOilPressure() {
        // Input 1 is made a pressure input before the tile is opened, so the EMS tile shows the
        // OIL PRESSURE rows of AnalogPressure[1].
        SettingsRecord.AnalogInputTypes[1] = InputPressure;
        OpenEmsTile(unit, EmsTileOilPressure);
    }

    UnitDriver unit;
    PressureChannelSettings& fuel = SettingsRecord.FuelPressureChannel;
    PressureChannelSettings& oil = SettingsRecord.AnalogPressure[1];
};

// Keeps the first count rows, or all of them when fewer are drawn, so a case need only list the
// rows after TYPE that it checks. With five rows and a count of 3, the first three are kept.
std::vector<std::string> Head(const std::vector<std::string>& rows, std::size_t count) {
    return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(count, rows.size()))};
}

}  // namespace

TEST_F(PressureItemsTest, SenderRowsBySenderTypeAndSourceOnBothScreens) {
    struct Case {
        std::uint8_t sender, source;
        std::vector<std::string> rows;      // after TYPE on the analog input screen
        std::vector<std::string> fuelRows;  // after TYPE on FUEL PRESSURE SETUP
        const char* senderText;
    };
    // Both channels get the same sender and source in each case. The analog screen ends the sender
    // rows with LABEL and FUEL PRESSURE SETUP ends them with PRESSURE UNIT, and the 4-20mA fuel
    // channel has no SENDER row. Source 0 is USER with a CALIBRATE SENDER row, and the unknown
    // type 7 is drawn as RESISTIVE with VDO.
    const Case cases[] = {
        {SenderResistive, 1, {"SENDER: ", "MODEL: ", "LABEL: "}, {"SENDER: ", "MODEL: ", "PRESSURE UNIT: "}, "VDO"},
        {SenderVoltage, 1, {"SENDER: ", "MODEL: ", "LABEL: "}, {"SENDER: ", "MODEL: ", "PRESSURE UNIT: "}, "UMA"},
        {SenderVoltage,
         2,
         {"SENDER: ", "PRESSURE @ 0.5V: ", "PRESSURE @ 4.5V: ", "LABEL: "},
         {"SENDER: ", "PRESSURE @ 0.5V: ", "PRESSURE @ 4.5V: ", "PRESSURE UNIT: "},
         "0.5-4.5V"},
        {SenderCurrent,
         1,
         {"SENDER: ", "PRESSURE @ 4mA: ", "PRESSURE @ 20mA: ", "LABEL: "},
         {"PRESSURE @ 4mA: ", "PRESSURE @ 20mA: ", "PRESSURE UNIT: "},
         "4-20mA"},
        {SenderResistive, 0, {"SENDER: ", "CALIBRATE SENDER", "LABEL: "},
         {"SENDER: ", "CALIBRATE SENDER", "PRESSURE UNIT: "}, "USER"},
        {SenderCurrent, 0, {"SENDER: ", "CALIBRATE SENDER", "LABEL: "},
         {"SENDER: ", "CALIBRATE SENDER", "PRESSURE UNIT: "}, "USER"},
        {7, 1, {"SENDER: ", "MODEL: ", "LABEL: "}, {"SENDER: ", "MODEL: ", "PRESSURE UNIT: "}, "VDO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sender) + "/" + std::to_string(c.source));
        oil.SenderType = fuel.SenderType = c.sender;
        oil.TableSource = fuel.TableSource = c.source;
        OpenOilPressure();
        std::vector<std::string> rows = RowLabels(unit);
        // Rows 0 and 1 are the screen's own row and TYPE, so the sender rows start at index 2.
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[1], "TYPE: ");
        EXPECT_EQ(Head({rows.begin() + 2, rows.end()}, c.rows.size()), c.rows);
        EXPECT_EQ(ValueAfter(unit, "SENDER: "), c.senderText);

        OpenFuelPressureSetup(unit);
        rows = RowLabels(unit);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0], "FUEL PRESSURE DISPLAY: ");
        EXPECT_EQ(rows[1], "TYPE: ");
        EXPECT_EQ(Head({rows.begin() + 2, rows.end()}, c.fuelRows.size()), c.fuelRows);
    }
    // The last case leaves type 7 on the fuel screen, which is still open, and that type has no
    // name for the TYPE value.
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "TYPE: "), "???");
}

TEST_F(PressureItemsTest, ChangingTheSenderTypeResetsASourceItLacksInTheSameFrame) {
    fuel.SenderType = SenderVoltage;
    fuel.TableSource = 2;
    OpenFuelPressureSetup(unit);
    // Row 1 is TYPE. PUSH starts the edit and PLUS moves VOLTAGE on to CURRENT, whose choices lack
    // source 2, so the source falls to 0 (USER) while that key is handled.
    SelectRow(unit, 1);
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(fuel.SenderType, SenderCurrent);
    EXPECT_EQ(fuel.TableSource, 0);
    const std::vector<std::string> rows = RowLabels(unit);
    EXPECT_EQ(Head(rows, 4), (std::vector<std::string>{"FUEL PRESSURE DISPLAY: ", "TYPE: ", "SENDER: ",
                                                       "CALIBRATE SENDER"}))
        << "the frame of the key already shows them";
    EXPECT_EQ(ValueAfter(unit, "SENDER: "), "USER");

    // A source kept by the new type stays: VOLTAGE's UMA is RESISTIVE's VDO.
    fuel.SenderType = SenderVoltage;
    fuel.TableSource = 1;
    unit.Press(keys::Minus);
    EXPECT_EQ(fuel.SenderType, SenderResistive);
    EXPECT_EQ(fuel.TableSource, 1);
    // A loaded source beyond every type's choices goes back to USER when the rows are drawn.
    unit.Press(keys::Push);
    // The value is written directly, as a loaded record might hold it, and only the next drawn
    // frame corrects it.
    fuel.TableSource = 200;
    unit.Frame();
    EXPECT_EQ(fuel.TableSource, 0);
}

TEST_F(PressureItemsTest, SourceAndModelRowsCycleWithinTheirChoices) {
    oil.SenderType = SenderVoltage;
    oil.TableSource = 1;
    oil.VoltageModel = 11;
    OpenOilPressure();
    EXPECT_EQ(ValueAfter(unit, "MODEL: "), "N1EU150");
    // Row 3 is MODEL, where model 11 wraps to 0 on PLUS. Row 2 is SENDER, where VOLTAGE wraps 1 +
    // 2 back to 0 and RESISTIVE wraps 1 + 1 back to 0.
    EXPECT_EQ(EditRow(unit, 3, MENU_FIELD(oil.VoltageModel), 11, 1, {keys::Plus}), 0);
    EXPECT_EQ(EditRow(unit, 2, MENU_FIELD(oil.TableSource), 1, 1, {keys::Plus, keys::Plus}), 0) << "three choices";
    oil.SenderType = SenderResistive;
    EXPECT_EQ(EditRow(unit, 2, MENU_FIELD(oil.TableSource), 1, 1, {keys::Plus}), 0) << "two choices";
    oil.TableSource = 1;
    EXPECT_EQ(EditRow(unit, 3, MENU_FIELD(oil.ResistiveRange), 2, 1, {keys::Plus}), 0);
    oil.ResistiveRange = 5;
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "MODEL: "), "???");
}

// Each case edits one row of the 0.5-4.5 V fuel screen and checks both the stored number and its
// text. The unit sets the scale and the maximum: bar and psi(0.1) store tenths up to 100 and 999,
// and psi stores whole units up to 150. Display limits wrap to 1 at the bottom and end values to
// 0, so bar's display max 95 + 10 = 105 passes 100 and gives 1.
TEST_F(PressureItemsTest, PressuresWrapWithinTheUnitsMaximum) {
    struct Case {
        const char* what;
        std::uint8_t unitOfRecord;
        std::uint8_t row;  // on FUEL PRESSURE SETUP with a 0.5-4.5 V sender
        FieldRef field;
        std::int64_t start;
        std::uint16_t step;
        std::uint8_t key;
        std::int64_t result;
        const char* shown;
    };
    PressureChannelSettings& f = fuel;
    const Case cases[] = {
        {"bar: display max 95 + 10 wraps to 1", 0, 6, MENU_FIELD(f.DisplayMax), 95, 10, keys::Plus, 1, "0.1 bar"},
        {"bar: display min 1 - 10 wraps to 10.0 bar", 0, 7, MENU_FIELD(f.DisplayMin), 1, 10, keys::Minus, 100,
         "10.0 bar"},
        {"bar: the low end 95 + 10 wraps to 0", 0, 3, MENU_FIELD(f.LowEndValue), 95, 10, keys::Plus, 0, "0.0 bar"},
        {"bar: the low end 0 - 1 wraps to 100", 0, 3, MENU_FIELD(f.LowEndValue), 0, 1, keys::Minus, 100,
         "10.0 bar"},
        {"psi: the high end reaches 150", 1, 4, MENU_FIELD(f.HighEndValue), 145, 1, keys::Plus, 146, "146 psi"},
        {"psi: a negative loaded end value is printed signed", 1, 4, MENU_FIELD(f.HighEndValue), -5, 1,
         keys::Minus, 150, "150 psi"},
        {"psi(0.1): the high alarm reaches 99.9", 2, 9, MENU_FIELD(f.HighAlarm), 990, 1, keys::Plus, 991, "99.1 psi"},
        {"a loaded unit is bounded as psi(0.1)", 5, 13, MENU_FIELD(f.LowAlarm), 995, 10, keys::Plus, 1, "0.1 ???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fuel.SenderType = SenderVoltage;
        fuel.TableSource = 2;
        fuel.Unit = c.unitOfRecord;
        OpenFuelPressureSetup(unit);
        // RowValue counts from the first drawn row, so the scroll offset MenuFirstRow is taken off
        // the absolute row.
        EXPECT_EQ(EditRow(unit, c.row, c.field, c.start, c.step, {c.key}), c.result);
        unit.Frame();
        EXPECT_EQ(RowValue(unit, c.row - MenuFirstRow), c.shown);
    }
    // It is set directly, because an edit wraps anything below 0 to the maximum, as the -5 - 1
    // case shows.
    fuel.HighEndValue = -5;
    fuel.Unit = 1;
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "PRESSURE @ 4.5V: "), "-5 psi") << "not as an unsigned number";
}

TEST_F(PressureItemsTest, AUnitChangeHoldsTheLimitsWithinTheNewUnitWithoutConverting) {
    fuel.SenderType = SenderVoltage;
    fuel.TableSource = 1;
    fuel.Unit = 1;
    fuel.HighAlarm = 140;
    fuel.DisplayMax = 150;
    fuel.DisplayMin = 0;
    // 300 lies above every unit's range, so it shows that a unit change clamps only the limits and
    // leaves the end values alone.
    fuel.LowEndValue = 300;
    OpenFuelPressureSetup(unit);
    SelectRow(unit, 4);
    ASSERT_EQ(RowLabels(unit)[4], "PRESSURE UNIT: ");
    EXPECT_EQ(ValueAfter(unit, "PRESSURE UNIT: "), "psi");
    // PUSH and PLUS turn psi (1) into psi(0.1) (2). The limits keep their stored numbers, and
    // DisplayMin 0 is raised to that unit's floor of 1.
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(fuel.Unit, 2);
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "PRESSURE UNIT: "), "psi(0.1)");
    EXPECT_EQ(fuel.HighAlarm, 140) << "now read as 14.0 psi";
    EXPECT_EQ(fuel.DisplayMin, 1) << "below 1 becomes 1";
    // PLUS wraps 2 round to bar (0), whose maximum of 100 clamps HighAlarm 140 and DisplayMax 150.
    unit.Press(keys::Plus);
    EXPECT_EQ(fuel.Unit, 0);
    EXPECT_EQ(fuel.HighAlarm, 100);
    EXPECT_EQ(fuel.DisplayMax, 100);
    EXPECT_EQ(fuel.LowEndValue, 300) << "the end values are left alone";
    unit.Press(keys::Plus);
    EXPECT_EQ(fuel.Unit, 1);
    EXPECT_EQ(fuel.DisplayMax, 100) << "stays 100 back in psi";
    // An out-of-range unit of 9 is stepped as if it were 2, so MINUS gives 1.
    fuel.Unit = 9;
    unit.Press(keys::Minus);
    EXPECT_EQ(fuel.Unit, 1) << "a loaded unit is edited from psi(0.1)";
}

TEST_F(PressureItemsTest, PositionAndBarSizeWrap) {
    oil.SenderType = SenderResistive;
    oil.TableSource = 1;
    OpenOilPressure();
    // OIL PRESSURE DISPLAY, TYPE, SENDER, MODEL, LABEL, UNIT, 8 limits, STYLE, X, Y, WIDTH, HEIGHT.
    ASSERT_EQ(RowLabels(unit)[0], "OIL PRESSURE DISPLAY: ");
    // With a RESISTIVE VDO sender the placement rows are 14 to 18. X 470 + 10 and Y 265 + 10 both
    // wrap to 0, while WIDTH and HEIGHT run from 5 to 150.
    EXPECT_EQ(EditRow(unit, 14, MENU_FIELD(oil.Style), 0, 1, {keys::Plus}), 1);
    EXPECT_EQ(EditRow(unit, 15, MENU_FIELD(oil.X), 470, 10, {keys::Plus}), 0);
    EXPECT_EQ(EditRow(unit, 15, MENU_FIELD(oil.X), 10, 10, {keys::Minus}), 479);
    EXPECT_EQ(EditRow(unit, 16, MENU_FIELD(oil.Y), 265, 10, {keys::Plus}), 0);
    EXPECT_EQ(EditRow(unit, 17, MENU_FIELD(oil.Width), 150, 100, {keys::Plus}), 5) << "by 1 whatever the step";
    EXPECT_EQ(EditRow(unit, 17, MENU_FIELD(oil.Width), 5, 1, {keys::Minus}), 150);
    EXPECT_EQ(EditRow(unit, 18, MENU_FIELD(oil.Height), 5, 1, {keys::Minus}), 150);
    SelectRow(unit, 15);
    // On X a step of 10 is hinted as X10, while a step of 1000 gives no hint.
    EditStep = 10;
    unit.Frame();
    EXPECT_EQ(StepHint(unit), "X10") << "the whole hint";
    EditStep = 1000;
    unit.Frame();
    EXPECT_EQ(StepHint(unit), "");
}

TEST_F(PressureItemsTest, PressureHintsFollowTheUnit) {
    fuel.SenderType = SenderVoltage;
    fuel.TableSource = 2;
    struct Case {
        std::uint8_t unitOfRecord;
        std::uint16_t step;
        const char* hint;
    };
    // Row 3 is PRESSURE @ 0.5V, and its step hint is scaled by the unit. Step 1 in bar tenths
    // reads X0.1, step 10 in psi(0.1) reads X1.0, and step 1000 shows nothing.
    for (const Case c : {Case{0, 1, "X0.1"}, Case{0, 100, "X10.0"}, Case{1, 10, "X10"}, Case{2, 10, "X1.0"},
                         Case{2, 1000, ""}}) {
        SCOPED_TRACE(std::to_string(c.unitOfRecord) + " " + std::to_string(c.step));
        fuel.Unit = c.unitOfRecord;
        OpenFuelPressureSetup(unit);
        SelectRow(unit, 3);
        EditStep = c.step;
        unit.Frame();
        EXPECT_EQ(StepHint(unit), c.hint);
        EXPECT_EQ(EditStep, c.step) << "the sender hint never changes the step";
    }
}

// The setup list of an analog input: the type row, the rows of each type with their bounds, texts
// and step cycles, the sub-screens they open, and what the run-time screen shows afterwards.
#include <cstring>
#include <functional>

#include "display/derived_settings.h"
#include "display/inputs.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/sender_calibration.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;
using testsupport::Rect;

namespace {

// The four inputs' tiles follow each other from the oil temperature tile. Input 1, for example, is
// EmsTileOilTemp + 1, the oil pressure tile opened in the bezel test.
constexpr std::uint8_t InputTile(std::uint8_t n) { return static_cast<std::uint8_t>(EmsTileOilTemp + n); }

// Every test drives the unit headlessly through `unit`; `s` is shorthand for the global settings
// record the screens edit.
class AnalogSetupTest : public ::testing::Test {
protected:
    // Input n's list with its type set, opened from its tile.
    void Open(std::uint8_t n, std::uint8_t type) {
        // The type is stored before the tile opens, so the first frame already lists that type's
        // rows.
        SettingsRecord.AnalogInputTypes[n] = type;
        OpenEmsTile(unit, InputTile(n));
    }

    UnitDriver unit;
    TSettingsRecord& s = SettingsRecord;
};

}  // namespace

// The title and rows depend on the input, its type, the engine control unit and its connection. A
// UL POWER drops the SENDER row of oil temperature. A ROTAX retitles input 2 COOLANT TEMP and
// removes its MODE row, and a direct ROTAX also removes the SENDER row of input 2 as temperature.
TEST_F(AnalogSetupTest, TitlesAndTypeRowsOfTheFourInputsUnderEachEngineControlUnit) {
    struct Case {
        const char* what;
        std::uint8_t n;
        std::uint8_t type;
        std::uint8_t ecu, connection;
        const char* title;
        std::vector<std::string> firstRows;
    };
    const Case cases[] = {
        {"oil temperature", 0, InputTemperature, EcuNone, 0, "OIL TEMPERATURE SETUP",
         {"OIL TEMPERATURE DISPLAY: ", "SENDER: ", "LABEL: "}},
        {"oil temperature from a UL POWER", 0, InputTemperature, EcuUlPower, 0, "OIL TEMPERATURE SETUP",
         {"OIL TEMPERATURE DISPLAY: ", "LABEL: "}},
        {"oil pressure", 1, InputPressure, EcuNone, 0, "OIL PRESSURE SETUP",
         {"OIL PRESSURE DISPLAY: ", "TYPE: ", "SENDER: ", "MODEL: ", "LABEL: "}},
        {"oil pressure from a UL POWER", 1, InputPressure, EcuUlPower, 0, "OIL PRESSURE SETUP",
         {"OIL PRESSURE DISPLAY: ", "LABEL: ", "PRESSURE UNIT: "}},
        {"oil pressure from a ROTAX through the sensor unit", 1, InputPressure, EcuRotax, EcuConnectionZeda,
         "OIL PRESSURE SETUP", {"OIL PRESSURE DISPLAY: ", "TYPE: "}},
        {"oil pressure from a direct ROTAX", 1, InputPressure, EcuRotax, EcuConnectionDirect, "OIL PRESSURE SETUP",
         {"OIL PRESSURE DISPLAY: ", "LABEL: "}},
        {"input 2 without an ECU", 2, InputPressure, EcuNone, 0, "ANALOG AUX 1", {"MODE: ", "TYPE: "}},
        {"input 2 with a UL POWER", 2, InputTemperature, EcuUlPower, 0, "ANALOG AUX 1", {"MODE: ", "SENDER: "}},
        {"input 2 with a ROTAX: coolant, no MODE row", 2, InputTemperature, EcuRotax, EcuConnectionZeda,
         "COOLANT TEMP", {"SENDER: ", "LABEL: "}},
        {"input 2 with a direct ROTAX: the list begins with the label", 2, InputTemperature, EcuRotax,
         EcuConnectionDirect, "COOLANT TEMP", {"LABEL: ", "TEMPERATURE UNIT: "}},
        {"input 2 with a ROTAX as pressure", 2, InputPressure, EcuRotax, EcuConnectionDirect, "COOLANT TEMP",
         {"TYPE: ", "SENDER: "}},
        {"input 3 with a direct ROTAX keeps its sender", 3, InputTemperature, EcuRotax, EcuConnectionDirect,
         "ANALOG AUX 2", {"MODE: ", "SENDER: "}},
        {"input 3 off", 3, InputOff, EcuNone, 0, "ANALOG AUX 2", {"MODE: "}},
        {"input 3 of a type only a loaded file holds", 3, 9, EcuNone, 0, "ANALOG AUX 2", {"MODE: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Factory settings are reloaded for each case, so the ECU type and connection of one case
        // do not carry into the next.
        LoadFactoryDefaults();
        s.EcuSettings.EcuType = c.ecu;
        s.EcuSettings.EcuConnection = c.connection;
        Open(c.n, c.type);
        EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen);
        ASSERT_NE(unit.Find(c.title), nullptr);
        EXPECT_EQ(unit.Find(c.title)->y, 20);
        EXPECT_TRUE(unit.Drew("EMS SETUP"));
        const std::vector<std::string> rows = RowLabels(unit);
        ASSERT_GE(rows.size(), c.firstRows.size());
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + c.firstRows.size()), c.firstRows);
        // Off, or any type above InputGeneric such as 9 from a loaded file, leaves the type row
        // alone in the list.
        if (c.type == InputOff || c.type > InputGeneric) {
            EXPECT_EQ(rows.size(), 1u);
        }
        // Back returns to the EMS setup tiles with the cursor on the input's own tile.
        unit.Press(keys::Back);
        EXPECT_EQ(CurrentScreen, EmsSetupScreen);
        EXPECT_EQ(MenuCursor, InputTile(c.n));
    }
}

// With NTC probes for CHT, inputs 2 and 3 show only the white row "MODE: CHT NTC" at the top. No
// turn or push moves the cursor or changes the stored type.
TEST_F(AnalogSetupTest, ChtNtcProbesTakeInputsTwoAndThree) {
    s.ChtSettings.ProbeType = ChtProbeNtc;
    for (const std::uint8_t n : {2, 3}) {
        SCOPED_TRACE(int{n});
        Open(n, InputPressure);
        EXPECT_EQ(RowLabels(unit), std::vector<std::string>{"MODE: CHT NTC"});
        EXPECT_EQ(unit.Find("MODE: CHT NTC")->y, 50);
        EXPECT_EQ(unit.Find("MODE: CHT NTC")->colour, ColourWhite);
        if (n == 2) SaveScreen("analog_input_cht_ntc");
        // Turns and pushes that start and change an edit on the ordinary lists.
        unit.Press({keys::Plus, keys::Minus, keys::Push, keys::Plus, keys::Push});
        EXPECT_EQ(MenuCursor, 0);
        EXPECT_EQ(s.AnalogInputTypes[n], InputPressure) << "nothing edits it";
        unit.Press(keys::Back);
        EXPECT_EQ(CurrentScreen, EmsSetupScreen);
        EXPECT_EQ(MenuCursor, InputTile(n));
    }
    // Inputs 0 and 1 are unaffected by the probe type.
    Open(1, InputPressure);
    EXPECT_TRUE(unit.Drew("OIL PRESSURE DISPLAY: ")) << "inputs 0 and 1 keep their lists";
}

TEST_F(AnalogSetupTest, TypeRowsSwitchOrCycleTheType) {
    struct Case {
        const char* what;
        std::uint8_t n;
        std::uint8_t from;
        std::uint8_t key;
        std::uint8_t to;
        const char* shown;  // the row's value before the key
    };
    const Case cases[] = {
        {"oil temperature on", 0, InputOff, keys::Plus, InputTemperature, "OFF"},
        {"oil temperature off", 0, InputTemperature, keys::Minus, InputOff, "ON"},
        {"oil temperature off from another type", 0, InputGeneric, keys::Plus, InputOff, "ON"},
        {"oil pressure on", 1, InputOff, keys::Minus, InputPressure, "OFF"},
        {"oil pressure off", 1, InputPressure, keys::Plus, InputOff, "ON"},
        {"MODE before OFF is GENERIC", 3, InputOff, keys::Minus, InputGeneric, "OFF"},
        {"MODE after GENERIC is OFF", 3, InputGeneric, keys::Plus, InputOff, "GENERIC"},
        {"MODE of input 2", 2, InputPressure, keys::Plus, InputTemperature, "PRESSURE"},
        {"a loaded type is edited from GENERIC", 3, 9, keys::Minus, InputCurrent, "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.n, c.from);
        EXPECT_EQ(RowLabels(unit)[0], c.n == 0   ? "OIL TEMPERATURE DISPLAY: "
                                      : c.n == 1 ? "OIL PRESSURE DISPLAY: "
                                                 : "MODE: ");
        EXPECT_EQ(ValueAfter(unit, RowLabels(unit)[0]), c.shown);
        // The push starts editing the type row and the key changes it; the push after it ends
        // editing, so the next case opens in browsing.
        unit.Press({keys::Push, c.key});
        EXPECT_EQ(s.AnalogInputTypes[c.n], c.to);
        unit.Press(keys::Push);
    }
}

// Each limit wraps to the other bound when a step passes it. In C, 295 + 10 passes 300 and gives
// -40, and -35 - 10 passes -40 and gives 300. In F the top is 570, so 565 + 1 stays at 566 but 565
// + 10 gives -40. Any unit other than 0 is bounded as F. Current wraps between -100 and 100, and
// generic values between -999 and 999.
TEST_F(AnalogSetupTest, LimitsWrapWithinTheBoundsOfEachType) {
    struct Case {
        const char* what;
        std::uint8_t type;
        std::function<void()> setup;
        std::uint8_t row;
        FieldRef field;
        std::int16_t start;
        std::uint16_t step;
        std::uint8_t key;
        std::int16_t result;
        const char* shown;  // the row's value afterwards
    };
    // References to input 3's records, whose fields the cases name.
    auto& t = s.AnalogTemperature[3];
    auto& c3 = s.AnalogCurrent[3];
    auto& g = s.AnalogGeneric[3];
    const Case cases[] = {
        {"temperature max in C wraps past 300", InputTemperature, [] { SettingsRecord.TemperatureUnit = 0; }, 4,
         MENU_FIELD(t.DisplayMax), 295, 10, keys::Plus, -40, "-40\xB0" "C"},
        {"temperature min in C wraps below -40", InputTemperature, [] { SettingsRecord.TemperatureUnit = 0; }, 5,
         MENU_FIELD(t.DisplayMin), -35, 10, keys::Minus, 300, "300\xB0" "C"},
        {"temperature in F reaches 570", InputTemperature, [] { SettingsRecord.TemperatureUnit = 1; }, 7,
         MENU_FIELD(t.HighAlarm), 565, 1, keys::Plus, 566, "566\xB0" "F"},
        {"temperature in F wraps past 570", InputTemperature, [] { SettingsRecord.TemperatureUnit = 1; }, 11,
         MENU_FIELD(t.LowAlarm), 565, 10, keys::Plus, -40, "-40\xB0" "F"},
        {"temperature in a loaded unit is bounded as in F", InputTemperature,
         [] { SettingsRecord.TemperatureUnit = 6; }, 8, MENU_FIELD(t.HighCaution), 565, 10, keys::Plus, -40, "-40???"},
        {"current high alarm wraps past 100", InputCurrent, [] {}, 4, MENU_FIELD(c3.HighAlarm), 95, 10, keys::Plus,
         -100, "-100A"},
        {"current high alarm wraps below -100", InputCurrent, [] {}, 4, MENU_FIELD(c3.HighAlarm), -95, 10,
         keys::Minus, 100, "100A"},
        {"generic max wraps past 999", InputGeneric, [] { SettingsRecord.AnalogGeneric[3].Decimals = 1; }, 5,
         MENU_FIELD(g.DisplayMax), 995, 10, keys::Plus, -999, "-99.9%  "},
        {"generic low caution by 100", InputGeneric, [] { SettingsRecord.AnalogGeneric[3].Decimals = 0; }, 10,
         MENU_FIELD(g.LowCaution), 50, 100, keys::Minus, -50, "-50%  "},
        {"a loaded value beyond the bounds is edited from the nearest", InputCurrent, [] {}, 1,
         MENU_FIELD(c3.DisplayMax), 3000, 1, keys::Minus, 99, "99A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        Open(3, c.type);
        // The result is the field after the key, from the given start value and step.
        EXPECT_EQ(EditRow(unit, c.row, c.field, c.start, c.step, {c.key}), c.result);
        // A list screen draws before it acts on a key, so one more frame shows the edited value.
        unit.Frame();
        // The value is read by visible row, which is the item index less the first row the list
        // has scrolled to.
        EXPECT_EQ(RowValue(unit, c.row - MenuFirstRow), c.shown);
    }
}

// Gain wraps between 1 and 1000: 995 + 10 gives 1, and 5 - 10 gives 1000. X wraps between 0 and
// 479, and 265 + 10 on Y gives 0. Width and height run from 5 to 150, moving by 1: 150 + 1 gives
// 5, 5 - 1 gives 150 and 50 - 1 gives 49.
TEST_F(AnalogSetupTest, GainPositionAndBarSizeWrapAndTheGainShowsTheLiveCurrent) {
    Open(3, InputCurrent);
    CurrentChannelSettings& c = s.AnalogCurrent[3];
    EXPECT_EQ(RowLabels(unit)[10], "CURRENT SENSOR GAIN: ");
    EXPECT_EQ(EditRow(unit, 10, MENU_FIELD(c.Gain), 995, 10, {keys::Plus}), 1);
    EXPECT_EQ(EditRow(unit, 10, MENU_FIELD(c.Gain), 5, 10, {keys::Minus}), 1000);
    EXPECT_EQ(EditRow(unit, 12, MENU_FIELD(c.X), 470, 10, {keys::Plus}), 0);
    EXPECT_EQ(EditRow(unit, 12, MENU_FIELD(c.X), 10, 10, {keys::Minus}), 479);
    EXPECT_EQ(EditRow(unit, 13, MENU_FIELD(c.Y), 265, 10, {keys::Plus}), 0);
    EXPECT_EQ(EditRow(unit, 14, MENU_FIELD(c.Width), 150, 10, {keys::Plus}), 5) << "by 1 whatever the step";
    EXPECT_EQ(EditRow(unit, 15, MENU_FIELD(c.Height), 5, 10, {keys::Minus}), 150);
    EXPECT_EQ(EditRow(unit, 15, MENU_FIELD(c.Height), 50, 10, {keys::Minus}), 49);

    // The gain row beside the live current of input 3: tenths while small, whole amperes otherwise.
    c.Gain = 315;
    // The stored zero is 16 times the raw reading, so here a raw 2048 is zero current.
    CalibrationData.AnalogCurrentZero[3] = 2048 * 16;
    SelectRow(unit, 10);
    SensorUnitData.AnalogRaw4 = 2100;  // 52 above the zero: 52 x 315.0 / 2048 = 8.0 A
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "CURRENT SENSOR GAIN: "), "315 8.0A (2100)");
    // 1990 is 58 below the zero: 58 x 315.0 / 2048 = 8.92, shown as -8.9 A.
    SensorUnitData.AnalogRaw4 = 1990;  // -8.9 A
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "CURRENT SENSOR GAIN: "), "315 -8.9A (1990)");
    // 4000 - 2048 = 1952, and 1952 x 315 / 2048 = 300.2.
    SensorUnitData.AnalogRaw4 = 4000;  // 300.2 A: whole amperes
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "CURRENT SENSOR GAIN: "), "315 300A (4000)");
    SaveScreen("analog_input_current");
}

// Sender 3 shows WESTACH and has no row of its own, so LABEL follows SENDER. Plus moves to LM335,
// whose CAL row appears in the same frame.
TEST_F(AnalogSetupTest, TemperatureSenderRowsByTheSender) {
    SensorUnitData.AnalogRaw4 = 2236;
    TemperatureChannelSettings& t = s.AnalogTemperature[3];
    t.SensorType = 3;
    Open(3, InputTemperature);
    EXPECT_EQ(ValueAfter(unit, "SENDER: "), "WESTACH");
    EXPECT_EQ(RowLabels(unit)[2], "LABEL: ");
    // LM335: its offset with the sign, beside the live temperature in C.
    SelectRow(unit, 1);
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(t.SensorType, SensorLm335);
    EXPECT_EQ(RowLabels(unit)[2], "CAL: ") << "the row follows the sender in the same frame";
    unit.Press(keys::Push);
    t.Offset = 5;
    // The offset clamps at 30 and -30 rather than wrapping, and moves by 1 whatever the step.
    EXPECT_EQ(EditRow(unit, 2, MENU_FIELD(t.Offset), 30, 1, {keys::Plus}), 30) << "clamp at 30";
    EXPECT_EQ(EditRow(unit, 2, MENU_FIELD(t.Offset), -29, 10, {keys::Minus, keys::Minus}), -30) << "by 1";
    t.Offset = 5;
    unit.Frame(2);
    // 2236 x 1221 / 10000 is 273, so the offset of 5 alone gives 5.
    EXPECT_EQ(AuxTemperatureC[3], 5) << "2236 x 1221 / 10000 - 273 + 5";
    EXPECT_EQ(ValueAfter(unit, "CAL: "), "+5 5\xB0" "C");
    SaveScreen("analog_input_temperature_lm335");
    // USER: CALIBRATE SENDER, which opens the table.
    SelectRow(unit, 1);
    // Plus from LM335 gives USER, whose row opens the calibration table; the push ends editing.
    unit.Press({keys::Push, keys::Plus, keys::Push});
    EXPECT_EQ(t.SensorType, SensorUser);
    SelectRow(unit, 2);
    EXPECT_EQ(RowLabels(unit)[2], "CALIBRATE SENDER");
    // The selected CALIBRATE SENDER row is drawn red.
    EXPECT_EQ(unit.Find("CALIBRATE SENDER")->colour, ColourRed);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, CalibrateSenderScreen);
    EXPECT_EQ(CalibrationKind, CalibrateTemperature);
    EXPECT_EQ(MenuCursor, 0);
    // Back from the table returns to the setup list with the cursor on the row that opened it.
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen);
    EXPECT_EQ(MenuCursor, 2) << "back on CALIBRATE SENDER";
    // A sender only a loaded file holds: "???", no sender rows, edited from USER.
    t.SensorType = 9;
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "SENDER: "), "???");
    EXPECT_EQ(RowLabels(unit)[2], "LABEL: ");
    SelectRow(unit, 1);
    unit.Press({keys::Push, keys::Minus, keys::Push});
    EXPECT_EQ(t.SensorType, SensorLm335);
}

// Changing the unit converts no stored limit: the 150 read in C now reads 150 in F. The F bounds
// let 300 + 100 + 100 reach 500 without wrapping past 300.
TEST_F(AnalogSetupTest, TheTemperatureUnitMovesTheBoundsAndShowsOnEveryTemperatureRow) {
    Open(0, InputTemperature);
    SaveScreen("analog_input_oil_temperature");
    SelectRow(unit, 3);
    EXPECT_EQ(ValueAfter(unit, "TEMPERATURE UNIT: "), "\xB0" "C");
    unit.Press({keys::Push, keys::Plus, keys::Push});
    EXPECT_EQ(s.TemperatureUnit, 1);
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "DISPLAY MAX: "), "150\xB0" "F") << "the stored limit is not converted";
    EXPECT_EQ(EditRow(unit, 4, MENU_FIELD(s.AnalogTemperature[0].DisplayMax), 300, 100, {keys::Plus, keys::Plus}),
              500);
}

// Generic rows cycle the step 1, 10, 100, 1, 10; every other type cycles 1, 10, 1, 10. The cycle
// is checked while editing the MODE row and while browsing the last row, to which Minus wraps the
// cursor from MODE. EditStep is reset to 1 before each run.
TEST_F(AnalogSetupTest, StepCyclesOnAnyRowByType) {
    struct Case {
        std::uint8_t type;
        std::vector<std::uint16_t> steps;
    };
    const Case cases[] = {
        {InputGeneric, {10, 100, 1, 10}},
        {InputPressure, {10, 1, 10}},
        {InputTemperature, {10, 1, 10}},
        {InputCurrent, {10, 1, 10}},
        {InputOff, {10, 1, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        Open(3, c.type);
        for (const std::uint8_t key : {keys::Push, keys::Minus}) {  // on MODE while edited, on the last row
            unit.Press(key);
            EditStep = 1;
            for (const std::uint16_t step : c.steps) {
                unit.Press(keys::Step);
                EXPECT_EQ(EditStep, step);
            }
            unit.Press(keys::Push);
        }
        // A step this list never offers, left by another screen, restarts the cycle at 1.
        EditStep = 1000;
        unit.Press(keys::Step);
        EXPECT_EQ(EditStep, 1) << "from a step of another screen";
    }
}

// With two decimals, step 10 on DISPLAY MAX hints X0.10 and step 100 on DISPLAY MIN hints X1.00.
// Row 14 shows the whole X10. Step 1, row 16 and the MODE row show no hint.
TEST_F(AnalogSetupTest, WholeAndGenericHintsOnTheirRows) {
    s.AnalogGeneric[3].Decimals = 2;
    Open(3, InputGeneric);
    struct Case {
        std::uint8_t row;
        std::uint16_t step;
        const char* hint;
    };
    for (const Case c : {Case{5, 10, "X0.10"}, Case{6, 100, "X1.00"}, Case{7, 1, ""}, Case{14, 10, "X10"},
                         Case{16, 10, ""}, Case{1, 1, ""}}) {
        SCOPED_TRACE(int{c.row});
        SelectRow(unit, c.row);
        EditStep = c.step;
        unit.Frame();
        EXPECT_EQ(StepHint(unit), c.hint);
    }
}

TEST_F(AnalogSetupTest, GenericRowsAndTheirTextItems) {
    GenericChannelSettings& g = s.AnalogGeneric[3];
    // A table count far beyond the table is kept back to 21 once CALIBRATE SENDER has opened the
    // table.
    g.Table.Count = 7000;  // whatever the table holds, CALIBRATE SENDER opens it
    Open(3, InputGeneric);
    const std::vector<std::string> expected{
        "MODE: ",      "CALIBRATE SENDER", "LABEL: ",       "UNIT LABEL: ",    "DECIMAL PT: ", "DISPLAY MAX: ",
        "DISPLAY MIN: ", "HIGH ALARM: ",   "HIGH ALARM: ",  "HIGH CAUTION: ",  "LOW CAUTION: "};
    EXPECT_EQ(RowLabels(unit), expected);
    EXPECT_EQ(ValueAfter(unit, "DECIMAL PT: "), "XXX");
    SaveScreen("analog_input_generic");

    // The unit label: three characters, the third push ends editing.
    SelectRow(unit, 3);
    // Push starts on the first character and each further push moves to the next one. After three
    // characters editing is still on, so the third push is needed to end it.
    unit.Press({keys::Push, keys::Plus, keys::Push, keys::Minus, keys::Push});
    EXPECT_EQ(EditMode, 1);
    unit.Press({keys::Plus, keys::Push});
    EXPECT_EQ(EditMode, 0);
    EXPECT_EQ(std::string(g.UnitText, 3), "&~!");
    // Decimals cycle; the loaded ones show ??? and are edited from the nearest.
    g.Decimals = 2;
    unit.Press({keys::Plus, keys::Push, keys::Plus});
    EXPECT_EQ(g.Decimals, 0);
    g.Decimals = 40;
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "DECIMAL PT: "), "???");
    unit.Press({keys::Minus, keys::Push});
    EXPECT_EQ(g.Decimals, 1);

    SelectRow(unit, 1);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, CalibrateSenderScreen);
    EXPECT_EQ(CalibrationKind, CalibrateGeneric);
    unit.Press(keys::Back);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(g.Table.Count, 21) << "stored within the table";
}

// A current sender with table source 1 shows the 4 mA and 20 mA pressure rows between SENDER and
// LABEL.
TEST_F(AnalogSetupTest, PressureRowsOnTheAnalogInput) {
    PressureChannelSettings& p = s.AnalogPressure[1];
    p.SenderType = SenderCurrent;
    p.TableSource = 1;
    Open(1, InputPressure);
    const std::vector<std::string> expected{
        "OIL PRESSURE DISPLAY: ", "TYPE: ",       "SENDER: ",     "PRESSURE @ 4mA: ", "PRESSURE @ 20mA: ",
        "LABEL: ",                "PRESSURE UNIT: ", "DISPLAY MAX: ", "DISPLAY MIN: ",    "HIGH ALARM: ",
        "HIGH ALARM: "};
    EXPECT_EQ(RowLabels(unit), expected);
    EXPECT_EQ(ValueAfter(unit, "SENDER: "), "4-20mA");
    SaveScreen("analog_input_pressure");

    // The label: a space - gives ~, ~ + gives a space, the push on the fourth character ends.
    std::memcpy(p.Label, "O P ", 5);
    SelectRow(unit, 5);
    unit.Press({keys::Push, keys::Push, keys::Minus, keys::Push, keys::Push, keys::Minus, keys::Plus});
    EXPECT_EQ(std::string(p.Label, 4), "O~P ");
    unit.Press(keys::Push);
    EXPECT_EQ(EditMode, 0);
    SelectRow(unit, 5);
    // The same walk with Plus turns the ~ back into a blank, and the push on the fourth character
    // ends editing.
    unit.Press({keys::Push, keys::Push, keys::Plus, keys::Push, keys::Push, keys::Push});
    EXPECT_EQ(std::string(p.Label, 4), "O P ");
    EXPECT_EQ(EditMode, 0);
}

// A current input's ZERO CURRENT SENSOR row opens the zero screen with NO under the cursor. Its
// push returns to the list on row 9.
TEST_F(AnalogSetupTest, SubScreensOpenOnTheirRowsAndLabelRowsAboveTheWindowAreNotDrawn) {
    Open(2, InputCurrent);
    SelectRow(unit, 9);
    EXPECT_EQ(RowLabels(unit)[9], "ZERO CURRENT SENSOR");
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, ZeroAnalogCurrentScreen);
    EXPECT_EQ(MenuCursor, 0) << "NO selected";
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen);
    EXPECT_EQ(MenuCursor, 9);


    // A label-only row scrolled above the window draws nothing.
    s.AnalogPressure[1].TableSource = 0;
    Open(1, InputPressure);
    SelectRow(unit, 14);
    EXPECT_EQ(MenuFirstRow, 4);
    EXPECT_FALSE(unit.Drew("CALIBRATE SENDER"));
    SelectRow(unit, 13);
    // Back in the window, the row is drawn white, unselected, at y 50, the top row's place.
    unit.Frame();
    ASSERT_TRUE(unit.Drew("CALIBRATE SENDER"));
    EXPECT_EQ(unit.Find("CALIBRATE SENDER")->y, 50);
    EXPECT_EQ(unit.Find("CALIBRATE SENDER")->colour, ColourWhite);
}

// Minus from GENERIC gives CURRENT, and the gauge's X moves from 20 to 30. After Exit the run-time
// screen draws AMPS at x 30, y 180, which is 20 above the bar's Y of 200. GEN is no longer drawn.
TEST_F(AnalogSetupTest, AfterExitTheMainPageDrawsTheInputInItsNewTypeAndPlace) {
    // Input 3 from GENERIC to CURRENT, its current gauge moved and labelled AMPS.
    CurrentChannelSettings& c = s.AnalogCurrent[3];
    c.X = 20;
    c.Y = 200;
    Open(3, InputGeneric);
    unit.Press({keys::Push, keys::Minus, keys::Push});
    EXPECT_EQ(s.AnalogInputTypes[3], InputCurrent);
    EXPECT_EQ(EditRow(unit, 12, MENU_FIELD(c.X), 20, 10, {keys::Plus}), 30);
    unit.Press(keys::Exit);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    unit.Frame();
    EXPECT_EQ(unit.TextsIn(Rect{30, 180, 30, 180}), std::vector<std::string>{"AMPS"}) << "the label over the bar";
    EXPECT_FALSE(unit.Drew("GEN ")) << "the generic gauge is gone";
}

// An index of 200 selects input 3. The zero screen reads that input's raw value, and the setup
// screen stores 3 back and points the generic record at input 3. Back then lands on the ANALOG AUX
// 2 tile.
TEST_F(AnalogSetupTest, AnInputIndexSetToAnythingAddressesOneOfTheFourInputs) {
    AnalogChannelIndex = 200;
    EXPECT_EQ(SelectedAnalogInput(), 3);
    CurrentScreen = ZeroAnalogCurrentScreen;
    SensorUnitData.AnalogRaw4 = 1111;
    unit.Frame(2);
    EXPECT_TRUE(unit.Drew("CURRENT SENSOR ADC: 1111"));
    AnalogChannelIndex = 200;
    CurrentScreen = AnalogChannelSetupScreen;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("ANALOG AUX 2"));
    EXPECT_EQ(AnalogChannelIndex, 3);
    EXPECT_EQ(AnalogRecordPointers.Generic, &s.AnalogGeneric[3]);
    unit.Press(keys::Back);
    EXPECT_EQ(MenuCursor, EmsTileAnalogAux2);
}

// The whole path from the run-time screen: the quick menu, the main menu, EMS SETUP, then the oil
// pressure tile.
TEST_F(AnalogSetupTest, TheBezelReachesOilPressureSetupFromTheRunTimeScreen) {
    ASSERT_EQ(CurrentScreen, RunTimeScreen);
    // Quick menu (cursor on EXIT), down to MENU at the bottom, MAIN MENU, EMS SETUP, tile 7.
    unit.Press({keys::Push, keys::Minus, keys::Push, keys::Plus, keys::Push});
    ASSERT_EQ(CurrentScreen, EmsSetupScreen);
    // One Plus for each tile before the oil pressure tile, counted from tile 0.
    for (int tile = 0; tile < InputTile(1); ++tile) unit.Press(keys::Plus);
    unit.Press(keys::Push);
    unit.Frame();
    EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen);
    EXPECT_EQ(AnalogChannelIndex, 1);
    EXPECT_TRUE(unit.Drew("OIL PRESSURE SETUP"));
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, EmsSetupScreen);
    EXPECT_EQ(MenuCursor, InputTile(1));
}

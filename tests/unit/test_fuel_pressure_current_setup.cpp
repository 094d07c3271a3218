// FUEL PRESSURE SETUP, CURRENT SETUP and the zeroing of current sensors.
#include <algorithm>
#include <cstring>

#include "display/inputs.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/fuel_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;
using testsupport::DeviceHookRecorder;

namespace {

// Fixture for these tests: a UnitDriver to draw frames and press keys, and s as a reference to the
// global SettingsRecord, so each assignment through s changes the settings that the screens read.
class FuelPressureCurrentTest : public ::testing::Test {
protected:
    UnitDriver unit;
    TSettingsRecord& s = SettingsRecord;
};

}  // namespace

// Fuel pressure setup with a resistive sender, table source 1 and style 2. The title is drawn at y
// 20 under the EMS SETUP header, and selecting row 17 scrolls the list so that it ends on that
// row.
TEST_F(FuelPressureCurrentTest, FuelPressureListWithItsOwnStyleAndPlainPositionHints) {
    s.FuelPressureChannel.SenderType = SenderResistive;
    s.FuelPressureChannel.TableSource = 1;
    s.FuelPressureChannel.Style = 2;
    OpenFuelPressureSetup(unit);
    SaveScreen("fuel_pressure_setup");
    EXPECT_EQ(unit.Find("FUEL PRESSURE SETUP")->y, 20);
    EXPECT_TRUE(unit.Drew("EMS SETUP"));
    SelectRow(unit, 17);
    // With row 17 last, the eleven visible rows are rows 7 to 17: row 13 is DISPLAY STYLE and row
    // 14 is DISPLAY POSITION X. Each repeated alarm label is its own row.
    const std::vector<std::string> expected{
        "HIGH ALARM: ",    "HIGH ALARM: ",         "HIGH CAUTION: ",       "LOW CAUTION: ",
        "LOW ALARM: ",     "LOW ALARM: ",          "DISPLAY STYLE: ",      "DISPLAY POSITION X: ",
        "DISPLAY POSITION Y: ", "DISPLAY BAR WIDTH: ", "DISPLAY BAR HEIGHT: "};
    EXPECT_EQ(RowLabels(unit), expected) << "no LABEL row";
    EXPECT_EQ(ValueAfter(unit, "DISPLAY STYLE: "), "HORIZONTAL 2");
    SaveScreen("fuel_pressure_setup_end");

    // Push starts editing the style, Plus moves it from 2, and Push ends the edit. Landing on 0
    // shows that the style wraps after its third value.
    SelectRow(unit, 13);
    unit.Press({keys::Push, keys::Plus, keys::Push});
    EXPECT_EQ(s.FuelPressureChannel.Style, 0) << "a cycle of three";

    // On DISPLAY POSITION X the hint is "X" followed by EditStep. On this screen Step cycles 1 and
    // 10. A step of 1000 is set directly, not by key: it still prints as a plain hint, and Step
    // then returns it to 1.
    SelectRow(unit, 14);
    EditStep = 10;
    unit.Frame();
    EXPECT_EQ(StepHint(unit), "X10");
    unit.Press(keys::Step);
    EXPECT_EQ(EditStep, 1);
    unit.Frame();
    EXPECT_EQ(StepHint(unit), "X1");
    EditStep = 1000;
    unit.Frame();
    EXPECT_EQ(StepHint(unit), "X1000") << "the plain hint";
    unit.Press(keys::Step);
    EXPECT_EQ(EditStep, 1) << "1, 10, 1 on any row";
}

// With fuel pressure off, only the on/off row is listed. Plus followed by Minus on a one-row list
// comes back to row 0. Turning the display on lists the other rows in the same frame. Back goes to
// FUEL SETUP with the cursor taken from FuelSetupReturnCursor (5), resets the scroll from 3 to 0
// and clears the edit mode.
TEST_F(FuelPressureCurrentTest, FuelPressureOffListsOneRowAndBackReturnsToFuelSetup) {
    s.FuelPressureOn = 0;
    FuelSetupReturnCursor = 5;
    OpenFuelPressureSetup(unit);
    SaveScreen("fuel_pressure_setup_off");
    EXPECT_EQ(RowLabels(unit), std::vector<std::string>{"FUEL PRESSURE DISPLAY: "});
    EXPECT_EQ(ValueAfter(unit, "FUEL PRESSURE DISPLAY: "), "OFF");
    unit.Press({keys::Plus, keys::Minus});
    EXPECT_EQ(MenuCursor, 0);
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(s.FuelPressureOn, 1);
    EXPECT_EQ(RowLabels(unit).size(), 11u) << "the rows follow in the same frame";
    MenuFirstRow = 3;
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, FuelSetupScreen);
    EXPECT_EQ(MenuCursor, 5);
    EXPECT_EQ(MenuFirstRow, 0);
    EXPECT_EQ(EditMode, 0);
}

// With an EcuUlPower ECU, the first four rows run straight from the on/off row to the unit and the
// display range, with no sender rows between them.
TEST_F(FuelPressureCurrentTest, AUlPowerSuppliesTheFuelPressureSoNoSenderRowsAreListed) {
    s.EcuSettings.EcuType = EcuUlPower;
    OpenFuelPressureSetup(unit);
    const std::vector<std::string> rows = RowLabels(unit);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
              (std::vector<std::string>{"FUEL PRESSURE DISPLAY: ", "PRESSURE UNIT: ", "DISPLAY MAX: ",
                                        "DISPLAY MIN: "}));
    SaveScreen("fuel_pressure_setup_ul_power");
}

// SelectAnalogInput(2) points the analog record slots at input 2. Drawing the fuel pressure screen
// re-points only the Pressure slot, at FuelPressureChannel, and leaves Temperature on input 2.
// Drawing the current setup screen then re-points Current at CurrentChannel.
TEST_F(FuelPressureCurrentTest, TheScreenEditsTheFuelPressureRecordWhateverTheSlotHeld) {
    SelectAnalogInput(2);
    CurrentScreen = FuelPressureSetupScreen;
    unit.Frame();
    EXPECT_EQ(AnalogRecordPointers.Pressure, &s.FuelPressureChannel);
    EXPECT_EQ(AnalogRecordPointers.Temperature, &s.AnalogTemperature[2]) << "the other slots are left";
    CurrentScreen = CurrentSetupScreen;
    unit.Frame();
    EXPECT_EQ(AnalogRecordPointers.Current, &s.CurrentChannel);
}

// Current setup lists eleven rows. Step cycles 1, 10 and 100, so the presses read 10, 100, 1 and
// then 10 again.
TEST_F(FuelPressureCurrentTest, CurrentSetupListStepsAndGain) {
    OpenEmsTile(unit, EmsTileCurrent);
    const std::vector<std::string> expected{"CURRENT DISPLAY: ", "DISPLAY MAX: ",  "DISPLAY MIN: ", "HIGH ALARM: ",
                                            "HIGH ALARM: ",      "HIGH CAUTION: ", "LOW CAUTION: ", "LOW ALARM: ",
                                            "LOW ALARM: ",       "ZERO CURRENT SENSOR", "CURRENT SENSOR GAIN: "};
    EXPECT_EQ(RowLabels(unit), expected);
    SaveScreen("current_setup");
    for (const std::uint16_t step : {10, 100, 1, 10}) {
        unit.Press(keys::Step);
        EXPECT_EQ(EditStep, step);
    }
    // The gain row in whole amperes: CurrentTenths 123 from (200 x 16 - 0) / 16 x 615 / 1000.
    s.CurrentChannel.Gain = 615;
    CalibrationData.CurrentZero = 0;
    SensorUnitData.CurrentRaw = 200;
    SelectRow(unit, 10);
    // At 123 tenths the gain row shows whole amperes, "12A". After the raw reading drops to 100,
    // the same formula gives 61 tenths, which the row shows with a decimal as "6.1A".
    EXPECT_EQ(CurrentTenths, 123);
    EXPECT_EQ(ValueAfter(unit, "CURRENT SENSOR GAIN: "), "615 12A (200)");
    SensorUnitData.CurrentRaw = 100;
    unit.Frame();
    EXPECT_EQ(ValueAfter(unit, "CURRENT SENSOR GAIN: "), "615 6.1A (100)");

    // Back leaves for EMS SETUP with the cursor on the current tile it came from.
    unit.Press({keys::Back});
    EXPECT_EQ(CurrentScreen, EmsSetupScreen);
    EXPECT_EQ(MenuCursor, EmsTileCurrent);

    // With current off, only the on/off row is listed, and Minus from row 0 wraps back onto row 0.
    s.CurrentOn = 0;
    OpenEmsTile(unit, EmsTileCurrent);
    EXPECT_EQ(RowLabels(unit), std::vector<std::string>{"CURRENT DISPLAY: "});
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, 0);
}

// Row 9, ZERO CURRENT SENSOR, opens a confirmation screen with the cursor on NO (row 0). The
// selected answer is drawn red, and the live raw ADC reading is shown without a soft-key bar.
TEST_F(FuelPressureCurrentTest, ZeroingTheDedicatedInputOnYes) {
    DeviceHookRecorder hooks;
    OpenEmsTile(unit, EmsTileCurrent);
    SelectRow(unit, 9);
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, ZeroCurrentScreen);
    EXPECT_EQ(MenuCursor, 0);
    SensorUnitData.CurrentRaw = 2050;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("ZERO CURRENT SENSOR"));
    EXPECT_TRUE(unit.Drew("CURRENT SETUP"));
    EXPECT_TRUE(unit.Drew("ARE YOU SURE YOU WANT TO"));
    EXPECT_TRUE(unit.Drew("CURRENT SENSOR ADC: 2050"));
    EXPECT_EQ(unit.Find("NO")->colour, ColourRed);
    EXPECT_EQ(unit.Find("YES")->colour, ColourWhite);
    EXPECT_FALSE(unit.Drew("EXIT")) << "no soft-key bar";

    // Exit, Back, Step and both soft keys leave the confirmation open. Only Minus moves the
    // cursor, here onto YES.
    unit.Press({keys::Exit, keys::Back, keys::Step, keys::Soft4, keys::Soft5});
    EXPECT_EQ(CurrentScreen, ZeroCurrentScreen) << "keys 1 to 5 do nothing";
    unit.Press(keys::Minus);
    EXPECT_EQ(MenuCursor, 1);
    unit.Frame();
    EXPECT_EQ(unit.Find("YES")->colour, ColourRed);
    SaveScreen("zero_current_sensor");
    // The hook log is cleared so that the count below covers only the confirming push.
    hooks.Clear();
    unit.Press(keys::Push);
    // The dedicated zero stores the reading times sixteen: 2050 x 16 = 32800. The calibration is
    // saved once, and a DONE message follows.
    EXPECT_EQ(CalibrationData.CurrentZero, 32800);
    EXPECT_EQ(std::count(hooks.Calls().begin(), hooks.Calls().end(), DeviceHook::SaveCalibration), 1);
    EXPECT_EQ(CurrentScreen, MessageDoneScreen);
    unit.Frame();
    EXPECT_TRUE(unit.Drew("DONE"));
    // Any key on DONE, here Step, returns to CURRENT SETUP with the cursor back on row 9, drawn
    // red.
    unit.Press(keys::Step);
    EXPECT_EQ(CurrentScreen, CurrentSetupScreen);
    EXPECT_EQ(MenuCursor, 9) << "on ZERO CURRENT SENSOR";
    unit.Frame();
    EXPECT_EQ(unit.Find("ZERO CURRENT SENSOR")->colour, ColourRed);
}

// An analog input set to InputCurrent gets its own zero screen from row 9 of the channel setup.
// Plus twice goes 0, 1, 0 and ends on NO. Push then keeps the stored 1234 and returns straight to
// row 9 with no DONE screen.
TEST_F(FuelPressureCurrentTest, ZeroingOnNoStoresNothing) {
    SelectAnalogInput(3);
    s.AnalogInputTypes[3] = InputCurrent;
    CurrentScreen = AnalogChannelSetupScreen;
    MenuCursor = 9;
    unit.Frame();
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, ZeroAnalogCurrentScreen);
    CalibrationData.AnalogCurrentZero[3] = 1234;
    // Input 3 reads AnalogRaw4 (and input 2 reads AnalogRaw3), so the raw reading here is not used
    // on NO.
    SensorUnitData.AnalogRaw4 = 3000;
    unit.Press({keys::Plus, keys::Plus, keys::Push});
    EXPECT_EQ(CalibrationData.AnalogCurrentZero[3], 1234);
    EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen) << "no DONE screen";
    EXPECT_EQ(MenuCursor, 9);
}

TEST_F(FuelPressureCurrentTest, AnAnalogZeroIsTheInputsReadingTimesSixteenHeldWithinTheField) {
    struct Case {
        std::uint16_t reading;
        std::uint16_t zero;
    };
    // Input 3's zero is kept to check that zeroing input 2 leaves it alone.
    const std::uint16_t otherZero = CalibrationData.AnalogCurrentZero[3];
    // Each reading is multiplied by sixteen and held at 65535. For example, 4095 x 16 = 65520
    // fits, while 4096 x 16 = 65536 and 65535 x 16 both store 65535.
    for (const Case c : {Case{2050, 32800}, Case{0, 0}, Case{4095, 65520}, Case{4096, 65535}, Case{65535, 65535}}) {
        SCOPED_TRACE(c.reading);
        SelectAnalogInput(2);
        s.AnalogInputTypes[2] = InputCurrent;
        SensorUnitData.AnalogRaw3 = c.reading;
        CurrentScreen = AnalogChannelSetupScreen;
        MenuCursor = 9;
        unit.Frame();
        unit.Press(keys::Push);
        unit.Frame();
        EXPECT_TRUE(unit.Drew("CURRENT SENSOR ADC: " + std::to_string(c.reading)));
        if (c.reading == 2050) SaveScreen("zero_analog_current_sensor");
        // Plus moves from NO onto YES, and Push stores the zero.
        unit.Press({keys::Plus, keys::Push});
        EXPECT_EQ(CalibrationData.AnalogCurrentZero[2], c.zero);
        EXPECT_EQ(CalibrationData.AnalogCurrentZero[3], otherZero) << "only this input's";
        // This Push dismisses the DONE screen and returns to row 9.
        unit.Press(keys::Push);
        EXPECT_EQ(CurrentScreen, AnalogChannelSetupScreen);
        EXPECT_EQ(MenuCursor, 9);
    }
    // From the next frame on the channel reads 0 A at the zeroing reading.
    SensorUnitData.AnalogRaw3 = 2000;
    // The zero screen is opened directly with the cursor on YES, so one push stores 2000 x 16 =
    // 32000. The next frame's current for input 2 is then 0 tenths.
    CurrentScreen = ZeroAnalogCurrentScreen;
    MenuCursor = 1;
    unit.Frame();
    unit.Press(keys::Push);
    unit.Frame();
    EXPECT_EQ(AuxCurrentTenths[2], 0);
}

// Alarm popups: the priority walk, one acknowledgement per key, the texts with their LOW or HIGH
// choice, analog inputs by type (an input switched off is passed over), and the box itself.
#include <cstring>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/screens/alarm_popups.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/support/program_start.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

// Each test starts from the factory settings with the run-time screen current. Boxes draw only
// over that screen, as BoxesDrawOnlyOverTheRunTimeScreen shows, and the expected labels and limits
// come from the factory record.
class AlarmPopupTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        LoadFactoryDefaults();
        CurrentScreen = RunTimeScreen;
    }

    // The lines of the box drawn by one call of ShowAlarmPopups, joined by "|"; empty when none.
    std::string ShownBox() {
        // The recorder is local, so it holds only the texts drawn during this one call of
        // ShowAlarmPopups. Consecutive calls therefore never mix their lines.
        DrawStringRecorder texts;
        ShowAlarmPopups();
        std::string shown;
        for (const DrawnText& t : texts.Calls()) {
            if (!shown.empty()) shown += "|";
            shown += t.text;
        }
        return shown;
    }

    // Makes `bit` the only active alarm and clears every acknowledgement, so the box shows that
    // one source whatever the earlier state was.
    std::string BoxFor(std::uint8_t bit) {
        AlarmActive = 1u << bit;
        AlarmAcknowledged = 0;
        return ShownBox();
    }
};

}  // namespace

TEST_F(AlarmPopupTest, AlarmsAreAnnouncedInPriorityOrderOneKeyEach) {
    // Bits 0 to 19 are twenty sources, one for each expected text below, in the order the walk
    // takes them.
    AlarmActive = 0x000FFFFF;  // every source at once
    // The rotor rpm is above its low limit (99 reads LOW in the next test), so its text says HIGH.
    Rpm2 = 2000;
    const std::vector<std::string> expected = {
        "FUEL LEVEL 1",
        "FUEL LEVEL 2",
        "ENGINE RPM HIGH",  // RPM 1 has its low alarm off
        "ROTOR  RPM HIGH",  // the factory label ends in a blank
        "EGT/CHT HIGH",
        "MAP LOW",
        "VOLTS LOW",
        "OAT HIGH",
        " FUEL PRESSURE LOW",
        "CURRENT HIGH",
        "AIR TEMP SENSOR FAULT",
        "THROTTLE POSITION|SENSOR FAULT",
        "MAP SENSOR FAULT",
        "OIL TEMP SENSOR FAULT",
        "TURBO BOOST SENSOR FAULT",
        "POS-/SYNC SENSOR FAULT",
        "OILT TEMP LOW",  // analog inputs 1 to 4 with their factory types and labels
        "OILP PRESSURE LOW",
        "AUX  PRESSURE LOW",
        "GEN  LOW",
    };
    // A box stays up on repeated calls until a key comes. The call that sees the knob push still
    // draws the same box, acknowledges that source and clears KeyEvent, so the key never reaches
    // the screen. The next call moves on to the next source.
    for (const std::string& text : expected) {
        EXPECT_EQ(ShownBox(), text);  // shown until a key comes
        EXPECT_EQ(ShownBox(), text);
        ASSERT_TRUE(PressKey(KeyKnobPress));
        EXPECT_EQ(ShownBox(), text);
        EXPECT_EQ(KeyEvent, 0);
    }
    // Once all twenty bits are acknowledged the walk finds nothing. The acknowledged mask then
    // equals the active one.
    EXPECT_EQ(ShownBox(), "");
    EXPECT_EQ(AlarmAcknowledged, 0x000FFFFFu);
}

// The text chooses LOW or HIGH by comparing the live value with the low limit, not from the alarm
// bit itself. Rpm 1 says LOW only when its low alarm flag is exactly 1 and the value is below 500:
// 499 gives LOW, while 500, or any value with the flag off or set to 2, gives HIGH.
TEST_F(AlarmPopupTest, TheBitSaysAlarmTheLiveValueSaysLowOrHigh) {
    TSettingsRecord& s = SettingsRecord;
    struct Case {
        const char* name;
        std::uint8_t bit;
        void (*arrange)();
        const char* expected;
    };
    const Case cases[] = {
        {"rpm1 low", AlarmBitRpm1, [] { SettingsRecord.Rpm1Settings.LowAlarmOn = 1; Rpm1 = 499; }, "ENGINE RPM LOW"},
        {"rpm1 at limit", AlarmBitRpm1, [] { SettingsRecord.Rpm1Settings.LowAlarmOn = 1; Rpm1 = 500; },
         "ENGINE RPM HIGH"},
        {"rpm1 low alarm off", AlarmBitRpm1, [] { Rpm1 = 0; }, "ENGINE RPM HIGH"},
        {"rpm1 on flag not 1", AlarmBitRpm1, [] { SettingsRecord.Rpm1Settings.LowAlarmOn = 2; Rpm1 = 0; },
         "ENGINE RPM HIGH"},
        {"rpm2 low", AlarmBitRpm2, [] { Rpm2 = 99; }, "ROTOR  RPM LOW"},
        {"map high", AlarmBitMap, [] { Map = 420; }, "MAP HIGH"},
        {"volts high", AlarmBitVolts, [] { Volts = 151; }, "VOLTS HIGH"},
        // Volts compare unsigned: a negative low limit in a loaded file is a very high one.
        {"volts unsigned", AlarmBitVolts, [] { Volts = 151; SettingsRecord.VoltsSettings.LowAlarm = -1; },
         "VOLTS LOW"},
        {"oat low", AlarmBitOat, [] { Oat = -1; }, "OAT LOW"},
        {"fuel pressure high", AlarmBitFuelPressure, [] { FuelPressure = 81; }, " FUEL PRESSURE HIGH"},
        {"current low", AlarmBitCurrent, [] { Current = -41; }, "CURRENT LOW"},
        {"analog 2 high", AlarmBitAnalogInput1 + 1, [] { AuxPressure[1] = 81; }, "OILP PRESSURE HIGH"},
        {"analog 1 high", AlarmBitAnalogInput1, [] { AuxTemperature[0] = 136; }, "OILT TEMP HIGH"},
        {"analog 4 high", AlarmBitAnalogInput1 + 3, [] { AuxGeneric[3] = 91; }, "GEN  HIGH"},
    };
    for (const Case& c : cases) {
        // The globals are reset and the fixture set up again for each case, so the previous case's
        // live values and settings cannot change this one's text.
        ResetToProgramStart();
        SetUp();
        c.arrange();
        EXPECT_EQ(BoxFor(c.bit), c.expected) << c.name;
    }
    (void)s;
}

// Analog input 3 (index 2) gets a label for each record type. Type 1 uses the pressure label, 2
// the temperature label and 4 the generic label, while 3 prints CURRENT with no label. With the
// factory value the current text is HIGH.
TEST_F(AlarmPopupTest, AnalogInputTextsFollowTheInputsType) {
    // Five bytes copy the four letters and their terminator.
    std::memcpy(SettingsRecord.AnalogPressure[2].Label, "FUEL", 5);
    std::memcpy(SettingsRecord.AnalogTemperature[2].Label, "COOL", 5);
    std::memcpy(SettingsRecord.AnalogGeneric[2].Label, "FLAP", 5);
    struct Case {
        std::uint8_t type;
        const char* expected;
    };
    for (const Case& c : {Case{1, "FUEL PRESSURE LOW"}, Case{2, "COOL TEMP LOW"}, Case{3, "CURRENT HIGH"},
                          Case{4, "FLAP LOW"}}) {
        SettingsRecord.AnalogInputTypes[2] = c.type;
        EXPECT_EQ(BoxFor(AlarmBitAnalogInput1 + 2), c.expected) << int(c.type);
    }
    // A current of -41 is below the low limit and turns the same input's text to LOW, as -41 does
    // for the main current.
    AuxCurrent[2] = -41;
    SettingsRecord.AnalogInputTypes[2] = 3;
    EXPECT_EQ(BoxFor(AlarmBitAnalogInput1 + 2), "CURRENT LOW");
}

TEST_F(AlarmPopupTest, LabelsFromTheSettingsAreReadWithinTheirField) {
    // A loaded file may fill a label without its terminator; the text stops at the field's end.
    std::memset(SettingsRecord.Rpm1Settings.Label, 'X', sizeof SettingsRecord.Rpm1Settings.Label);
    std::memset(SettingsRecord.AnalogGeneric[3].Label, 'Y', sizeof SettingsRecord.AnalogGeneric[3].Label);
    // The box text holds exactly the field's bytes: six X for the rpm 1 label and four Y for
    // analog input 4's generic label.
    EXPECT_EQ(BoxFor(AlarmBitRpm1), "XXXXXX RPM HIGH");
    EXPECT_EQ(BoxFor(AlarmBitAnalogInput1 + 3), "YYYY LOW");
}

TEST_F(AlarmPopupTest, AnInputSwitchedOffIsPassedOverWithoutTakingTheKey) {
    // Each of these types makes input 1 count as switched off.
    for (std::uint8_t type : {0, 5, 255}) {  // OFF, and types no setup screen offers
        SettingsRecord.AnalogInputTypes[0] = type;
        // Inputs 1 and 2 are both active. The walk skips input 1, so the key is taken by input 2's
        // box, and only input 2's bit is acknowledged.
        AlarmActive = (1u << AlarmBitAnalogInput1) | (1u << (AlarmBitAnalogInput1 + 1));
        AlarmAcknowledged = 0;
        // The key is pressed before the box is drawn, so the same call both shows input 2 and
        // takes the key.
        ASSERT_TRUE(PressKey(KeySoft1));
        EXPECT_EQ(ShownBox(), "OILP PRESSURE LOW") << int(type);
        EXPECT_EQ(AlarmAcknowledged, 1u << (AlarmBitAnalogInput1 + 1)) << int(type);

        // With only the switched-off input active, no box is drawn and the key is left in KeyEvent
        // for the screen.
        AlarmActive = 1u << AlarmBitAnalogInput1;  // alone: no box, and the key stays for the screen
        AlarmAcknowledged = 0;
        ASSERT_TRUE(PressKey(KeySoft1));
        EXPECT_EQ(ShownBox(), "");
        EXPECT_EQ(KeyEvent, KeySoft1);
        EXPECT_EQ(AlarmAcknowledged, 0u);
        // Clears the key left for the screen, so the next type starts without a pending key.
        KeyEvent = 0;
    }
}

// An acknowledged alarm shows nothing. Bit 20 is outside the twenty sources, so it draws no box
// and leaves the key untouched.
TEST_F(AlarmPopupTest, AcknowledgedAndInactiveAlarmsShowNothing) {
    AlarmActive = 1u << AlarmBitVolts;
    AlarmAcknowledged = 1u << AlarmBitVolts;
    EXPECT_EQ(ShownBox(), "");
    AlarmActive = 1u << 20;  // not an alarm source
    AlarmAcknowledged = 0;
    ASSERT_TRUE(PressKey(KeySoft1));
    EXPECT_EQ(ShownBox(), "");
    EXPECT_EQ(KeyEvent, KeySoft1);
    KeyEvent = 0;
}

TEST_F(AlarmPopupTest, TheBoxFitsItsTextAndLeavesNothingBelowIt) {
    AlarmActive = 1u << AlarmBitTurboSensor;
    DrawStringRecorder texts;
    ShowAlarmPopups();
    // Only the text's extent is recorded here; the pixel checks below place the frame from that
    // extent.
    ASSERT_EQ(texts.Calls().size(), 1u);  // measured, not drawn
    const DrawnText& text = texts.Calls()[0];
    EXPECT_EQ(text.x, 240);
    EXPECT_EQ(text.y, 120);
    EXPECT_EQ(text.size, 16);
    EXPECT_EQ(text.align, AlignCentre);
    // The frame lies 10 pixels outside the measured text on each side, with its white border on
    // rows 104 and 166.
    const std::uint16_t left = text.startX - 10, right = text.endX + 10;
    EXPECT_EQ(PixelAt(left, 104), ColourWhite);
    EXPECT_EQ(PixelAt(right, 166), ColourWhite);
    EXPECT_EQ(PixelAt(left + 1, 105), ColourRed);
    EXPECT_EQ(PixelAt(right - 1, 165), ColourRed);
    EXPECT_EQ(PixelAt(left - 1, 130), ColourBlack);
    EXPECT_EQ(PixelAt(right + 1, 130), ColourBlack);
    // Rows 105 to 165 are 61 rows. Red plus white across the full width must equal the box width
    // times 61, so nothing red or white lies outside the box on those rows.
    EXPECT_EQ(CountPixels(ColourRed, {0, 105, 479, 165}) + CountPixels(ColourWhite, {0, 105, 479, 165}),
              (right - left + 1) * 61);
    // Nothing above or below the frame.
    EXPECT_EQ(CountPixels(ColourBlack, {0, 0, 479, 103}), 480 * 104);
    // Rows 167 to 271 are the 105 rows below the frame on the 272-row screen.
    EXPECT_EQ(CountPixels(ColourBlack, {0, 167, 479, 271}), 480 * 105);
    SaveScreen("alarm_box_one_line");
}

// The throttle fault uses two lines: the first at y 105 and the second at y 134, centred at x 240.
// The box width comes from the first line's extent, and the pixel one beyond its right edge is
// black.
TEST_F(AlarmPopupTest, TheTwoLineBoxIsSizedByItsFirstLine) {
    AlarmActive = 1u << AlarmBitUlThrottleSensor;
    DrawStringRecorder texts;
    ShowAlarmPopups();
    const DrawnText* first = texts.Find("THROTTLE POSITION");
    const DrawnText* second = texts.Find("SENSOR FAULT");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->y, 105);
    EXPECT_EQ(second->y, 134);
    EXPECT_EQ(second->x, 240);
    EXPECT_EQ(PixelAt(first->startX - 10, 104), ColourWhite);
    EXPECT_EQ(PixelAt(first->endX + 10, 166), ColourWhite);
    EXPECT_EQ(PixelAt(first->endX + 11, 166), ColourBlack);
    SaveScreen("alarm_box_two_lines");
}

// Over another screen neither box draws a single pixel: all 480 x 272 pixels stay black.
TEST_F(AlarmPopupTest, BoxesDrawOnlyOverTheRunTimeScreen) {
    CurrentScreen = InsertSdCardScreen;
    ShowAlarmBox("VOLTS LOW");
    ShowAlarmBox2("THROTTLE POSITION", "SENSOR FAULT");
    EXPECT_EQ(CountPixels(ColourBlack), 480 * 272);
    CurrentScreen = RunTimeScreen;
    ShowAlarmBox("VOLTS LOW");
    EXPECT_GT(CountPixels(ColourRed), 0);
}

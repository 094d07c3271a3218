// Analog input gauges: the record, value format, unit and label of each input type, the bounds of
// slot and type, the link each slot's cross follows, and alarm blinking.
#include <string>

#include "display/gauges/aux_gauges.h"
#include "display/text.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using namespace gaugetest;

namespace {

// Adds nothing of its own to GaugeTest.
class AuxGaugeTest : public GaugeTest {};

// Input type codes as stored in AnalogInputTypes. 0 and values above 4 draw nothing.
enum : std::uint8_t { Pressure = 1, Temperature = 2, CurrentType = 3, Generic = 4 };

// Checks the position, size and alignment of one recorded string. A null call fails, and ASSERT
// returns only from this helper, so the calling test goes on.
void ExpectText(const DrawnText* call, std::uint16_t x, std::uint16_t y, std::uint8_t size, std::uint8_t align) {
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->x, x) << call->text;
    EXPECT_EQ(call->y, y) << call->text;
    EXPECT_EQ(call->size, size) << call->text;
    EXPECT_EQ(call->align, align) << call->text;
}

}  // namespace

// For a horizontal gauge at x 200, y 100 with width 130, the bar ends at 330. The label is drawn
// at (200, y − 20) in size 8. The value is right-aligned in size 9 at 330 minus the case's inset,
// on row y − 22. The unit is right-aligned at 330 plus the outset.
TEST_F(AuxGaugeTest, EachTypeDrawsFromItsOwnRecordHorizontally) {
    struct Case {
        std::uint8_t slot, type;
        const char* value;
        const char* unit;
        const char* label;
        std::uint16_t valueInset;  // left of the bar's end
        std::uint16_t unitOutset;  // right of it
    };
    AuxPressure[1] = 45;
    AuxTemperature[0] = 101;
    // The current value is drawn from its tenths, −55 as "-5.5". The whole-ampere value is set to
    // match.
    AuxCurrentTenths[2] = -55;
    AuxCurrent[2] = -5;
    // Generic input 3 has two decimals, so 1234 is drawn as "12.34". TemperatureUnit 1 selects the
    // second temperature unit text.
    AuxGeneric[3] = 1234;
    SettingsRecord.AnalogGeneric[3].Decimals = 2;
    SettingsRecord.TemperatureUnit = 1;
    const Case cases[] = {
        {1, Pressure, "4.5", "bar", "OILP", 25, 2},
        {0, Temperature, "101", "\xB0" "F", "OILT", 17, 0},
        {2, CurrentType, "-5.5", "A", "AMPS", 17, 0},
        {3, Generic, "12.34", "%  ", "GEN ", 25, 2},
    };
    for (const Case& c : cases) {
        // Each case draws on a fresh frame buffer and with a fresh recorder.
        AllocateFrameBuffer();
        DrawStringRecorder recorder;
        DrawAuxGaugeH(c.slot, c.type, 200, 100, 130, 8);
        ASSERT_GE(recorder.Calls().size(), 3u);
        // Label first, then the value, then the unit.
        EXPECT_EQ(recorder.Calls()[0].text, c.label);
        EXPECT_EQ(recorder.Calls()[1].text, c.value);
        EXPECT_EQ(recorder.Calls().back().text, c.unit);
        ExpectText(recorder.Find(c.label), 200, 80, 8, AlignLeft);
        ExpectText(recorder.Find(c.value), static_cast<std::uint16_t>(330 - c.valueInset), 78, 9, AlignRight);
        ExpectText(&recorder.Calls().back(), static_cast<std::uint16_t>(330 + c.unitOutset), 80, 8, AlignRight);
    }
}

// A vertical gauge at x 200, y 50 with width 10 and height 100 spans rows 50 to 150. The value is
// left-aligned at x + w + 10 = 220, 7 rows above pointer row 100. The unit is right-aligned at x −
// 5 = 195 on the top row. The label is centred on row 158.
TEST_F(AuxGaugeTest, VerticalGaugesShareOnePlacement) {
    SettingsRecord.AnalogPressure[1].Unit = 1;  // whole psi
    AuxPressure[1] = 50;                        // pointer row 150 − 50 on a 0..100 scale of 100 rows
    DrawStringRecorder recorder;
    DrawAuxGaugeV(1, Pressure, 200, 50, 10, 100);
    ASSERT_EQ(recorder.Calls().size(), 3u);
    EXPECT_EQ(recorder.Calls()[0].text, "50");
    ExpectText(&recorder.Calls()[0], 220, 93, 9, AlignLeft);
    ExpectText(&recorder.Calls()[1], 195, 50, 8, AlignRight);
    EXPECT_EQ(recorder.Calls()[1].text, "psi");
    ExpectText(&recorder.Calls()[2], 208, 158, 8, AlignCentre);
    EXPECT_EQ(recorder.Calls()[2].text, "OILP");

    // The temperature unit follows the global temperature unit in both orientations.
    recorder.Clear();
    SettingsRecord.TemperatureUnit = 1;
    DrawAuxGaugeV(0, Temperature, 200, 50, 10, 100);
    EXPECT_NE(recorder.Find("\xB0" "F"), nullptr);
}

// Types 0, 5 and 255, slot 4 and slot 255 draw neither pixels nor text in either orientation.
TEST_F(AuxGaugeTest, TypeOffOrOutOfRangeAndSlotsPastTheFourthDrawNothing) {
    DrawStringRecorder recorder;
    for (const int type : {0, 5, 255}) {
        DrawAuxGaugeH(0, static_cast<std::uint8_t>(type), 200, 100, 130, 8);
        DrawAuxGaugeV(0, static_cast<std::uint8_t>(type), 200, 100, 10, 100);
    }
    DrawAuxGaugeH(4, Pressure, 200, 100, 130, 8);
    DrawAuxGaugeV(255, Generic, 200, 100, 10, 100);
    EXPECT_EQ(CountDrawn(), 0);
    EXPECT_TRUE(recorder.Calls().empty());
}

// Label and unit fields filled to the end with no terminator are drawn only up to their field end:
// the recorder finds "ABCD", "WXY" and "PQRST". A pressure unit index of 200 draws
// OptionPlaceholder.
TEST_F(AuxGaugeTest, LabelsAndUnitTextsWithoutTerminatorStopAtTheirFieldEnd) {
    std::memcpy(SettingsRecord.AnalogGeneric[3].Label, "ABCDE", 5);
    std::memcpy(SettingsRecord.AnalogGeneric[3].UnitText, "WXYZ", 4);
    std::memcpy(SettingsRecord.AnalogPressure[1].Label, "PQRSTU", 6);
    SettingsRecord.AnalogPressure[1].Unit = 200;
    DrawStringRecorder recorder;
    DrawAuxGaugeH(3, Generic, 200, 100, 130, 8);
    DrawAuxGaugeV(1, Pressure, 200, 50, 10, 100);
    EXPECT_NE(recorder.Find("ABCD"), nullptr);
    EXPECT_NE(recorder.Find("WXY"), nullptr);
    EXPECT_NE(recorder.Find("PQRST"), nullptr);
    EXPECT_NE(recorder.Find(OptionPlaceholder), nullptr);
}

TEST_F(AuxGaugeTest, PressureFormatsByUnitAndCurrentTestsWholeAmperes) {
    struct Case {
        std::uint8_t unit;
        const char* text;
    };
    AuxPressure[2] = 45;
    // Pressure units 0 and 2 draw 45 with one decimal as "4.5", and unit 1 draws it whole as "45".
    for (const Case c : {Case{0, "4.5"}, Case{1, "45"}, Case{2, "4.5"}}) {
        SettingsRecord.AnalogPressure[2].Unit = c.unit;
        DrawStringRecorder recorder;
        DrawAuxGaugeH(2, Pressure, 320, 94, 130, 8);
        EXPECT_NE(recorder.Find(c.text), nullptr) << int{c.unit};
    }

    // Tenths shown, whole amperes tested: 35 A is past the 30 A caution.
    AllocateFrameBuffer();
    // The tenths (99) and the whole amperes (35) are set apart on purpose. The value text shows
    // "9.9", while the yellow caution box comes from the whole-ampere test.
    AuxCurrentTenths[0] = 99;
    AuxCurrent[0] = 35;
    DrawStringRecorder recorder;
    DrawAuxGaugeH(0, CurrentType, 200, 100, 130, 8);
    const DrawnText* value = recorder.Find("9.9");
    ASSERT_NE(value, nullptr);
    // The yellow fill spans from 2 pixels left of the value text to its end, on rows 79 to 94, and
    // is the only yellow in rows 70 to 97.
    const Rect box{static_cast<std::uint16_t>(value->startX - 2), 79, value->endX, 94};
    EXPECT_EQ(Bounds(ColourYellow, {0, 70, 479, 97}), box);
}

TEST_F(AuxGaugeTest, AlarmBlinksRedAndNeverYellow) {
    AuxTemperature[0] = 140;  // above the 135 alarm and the 120 caution
    // The alarm is drawn only when BlinkPhase is 1. In that phase the red box covers rows 111 to
    // 126 behind the value. In phase 0 there is no red, and in neither phase is there any yellow.
    for (const std::uint8_t phase : {0, 1}) {
        AllocateFrameBuffer();
        BlinkPhase = phase;
        DrawStringRecorder recorder;
        DrawAuxGaugeH(0, Temperature, 160, 132, 130, 8);
        const DrawnText* value = recorder.Find("140");
        ASSERT_NE(value, nullptr);
        const Rect box{static_cast<std::uint16_t>(value->startX - 2), 111, value->endX, 126};
        EXPECT_EQ(CountPixels(ColourYellow, {0, 100, 479, 129}), 0) << int{phase};
        if (phase == 1)
            EXPECT_EQ(Bounds(ColourRed, {0, 100, 479, 129}), box);
        else
            EXPECT_EQ(CountPixels(ColourRed, {0, 100, 479, 129}), 0);
    }
}

// With ecuType 2, slot 0 temperature and slot 1 pressure are crossed when the ECU link is down.
// Every other slot, type and ECU type is crossed when the sensor link is down. Each pass sets
// exactly one of the two links as lost.
TEST_F(AuxGaugeTest, CrossFollowsTheEngineControlUnitOnlyForItsOilChannels) {
    struct Case {
        std::uint8_t slot, type, ecuType;
        bool followsEcu;
    };
    const Case cases[] = {
        {0, Temperature, 2, true},  {1, Pressure, 2, true},     {1, Temperature, 2, false},
        {0, Pressure, 2, false},    {2, Pressure, 2, false},    {0, CurrentType, 2, false},
        {1, Generic, 2, false},     {0, Temperature, 0, false}, {1, Pressure, 1, false},
    };
    for (const Case& c : cases) {
        SettingsRecord.EcuSettings.EcuType = c.ecuType;
        for (const bool sensorLost : {false, true}) {
            AllocateFrameBuffer();
            SensorLinkOk = sensorLost ? 0 : 1;
            EcuLinkOk = sensorLost ? 1 : 0;
            DrawAuxGaugeH(c.slot, c.type, 200, 100, 130, 8);
            const bool crossed = c.followsEcu ? !sensorLost : sensorLost;
            // The cross's top corners: (x, y − 20) and (x + w, y − 20).
            EXPECT_EQ(PixelAt(200, 80) == ColourRed, crossed) << int{c.slot} << "/" << int{c.type};
            EXPECT_EQ(PixelAt(330, 80) == ColourRed, crossed) << int{c.slot} << "/" << int{c.type};

            AllocateFrameBuffer();
            DrawAuxGaugeV(c.slot, c.type, 200, 50, 10, 100);
            // On the vertical gauge, the cross reaches (x − 10, y) = (190, 50) and (220, 165).
            EXPECT_EQ(PixelAt(190, 50) == ColourRed, crossed);
            EXPECT_EQ(PixelAt(220, 165) == ColourRed, crossed);
        }
    }
}

TEST_F(AuxGaugeTest, FactoryInputsPicture) {
    AuxTemperature[0] = 95;
    AuxPressure[1] = 42;
    AuxPressure[2] = 18;
    AuxGeneric[3] = 55;
    // Each slot is drawn with its factory type at the placement in the matching record. The
    // default case uses the generic record.
    for (std::uint8_t slot = 0; slot < AnalogInputCount; ++slot) {
        const std::uint8_t type = SettingsRecord.AnalogInputTypes[slot];
        std::uint16_t x = 0, y = 0, w = 0, h = 0;
        switch (type) {
            case Pressure: {
                const PressureChannelSettings& r = SettingsRecord.AnalogPressure[slot];
                x = r.X, y = r.Y, w = r.Width, h = r.Height;
                break;
            }
            case Temperature: {
                const TemperatureChannelSettings& r = SettingsRecord.AnalogTemperature[slot];
                x = r.X, y = r.Y, w = r.Width, h = r.Height;
                break;
            }
            default: {
                const GenericChannelSettings& r = SettingsRecord.AnalogGeneric[slot];
                x = r.X, y = r.Y, w = r.Width, h = r.Height;
            }
        }
        DrawAuxGaugeH(slot, type, x, y, w, h);
    }
    AuxCurrentTenths[0] = 72;
    AuxCurrent[0] = 7;
    // A current gauge is added at row 200 so that all four kinds appear in the saved horizontal
    // picture.
    DrawAuxGaugeH(0, CurrentType, 160, 200, 130, 8);
    SaveScreen("gauges_aux_horizontal");
    EXPECT_GT(CountPixels(ColourGreen), 0);

    // The vertical picture draws all four kinds on one row, each 150 rows tall.
    AllocateFrameBuffer();
    DrawAuxGaugeV(1, Pressure, 60, 60, 10, 150);
    DrawAuxGaugeV(0, Temperature, 160, 60, 10, 150);
    DrawAuxGaugeV(0, CurrentType, 260, 60, 10, 150);
    DrawAuxGaugeV(3, Generic, 360, 60, 10, 150);
    SaveScreen("gauges_aux_vertical");
    EXPECT_GT(CountPixels(ColourGreen), 0);
}

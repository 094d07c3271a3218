// Volts, OAT, fuel-pressure and current gauges: texts and their places, value boxes from the drawn
// text's extent, alarm blinking, the OAT without cautions, current and pressure formats, and the
// red cross of a lost link.
#include <string>

#include "display/gauges/basic_gauges.h"
#include "display/text.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using namespace gaugetest;

namespace {

// Adds nothing to GaugeTest; the separate name only groups these cases under their own suite in
// the test output.
class BasicGaugeTest : public GaugeTest {};

// Index of the first call that drew the text, or -1.
int CallIndex(const DrawStringRecorder& recorder, const std::string& text) {
    const auto& calls = recorder.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].text == text) return static_cast<int>(i);
    return -1;
}

// Counts every recorded call whose text matches exactly; alarm cases expect 2 when the value is
// drawn again over its box and 1 when it is drawn once.
int TimesDrawn(const DrawStringRecorder& recorder, const std::string& text) {
    int n = 0;
    for (const DrawnText& call : recorder.Calls()) n += call.text == text;
    return n;
}

void ExpectText(const DrawnText* call, std::uint16_t x, std::uint16_t y, std::uint8_t size, std::uint8_t align,
                std::uint8_t colour) {
    // A fatal assertion inside a helper returns only from the helper, so a missing text skips
    // these field checks while the calling test goes on.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->x, x) << call->text;
    EXPECT_EQ(call->y, y) << call->text;
    EXPECT_EQ(call->size, size) << call->text;
    EXPECT_EQ(call->align, align) << call->text;
    EXPECT_EQ(call->colour, colour) << call->text;
}

// The box of a value drawn once before it: from its start − 2 to its end, rows top..bottom.
Rect BoxOf(const DrawnText* call, std::uint16_t top, std::uint16_t bottom) {
    // Only the value's horizontal extent comes from the recorded call; rows are passed in because
    // the alarm box ends on row 49 and the caution box on row 50 in the same layout.
    return {static_cast<std::uint16_t>(call->startX - 2), top, call->endX, bottom};
}

}  // namespace

// Factory volts layout: bar at x 160, y 55, 130 wide; the value, its unit and the label are drawn
// in that order, and 12.5 V draws no box of either colour in the text band.
TEST_F(BasicGaugeTest, VoltsHorizontalPlacesValueUnitAndLabelAtFactoryLayout) {
    Volts = 125;
    DrawStringRecorder recorder;
    DrawVoltsGaugeH(160, 55, 130, 8);
    // The value sits 22 rows above the bar (55 − 22 = 33), the unit and label 20 rows above; the
    // unit is right-aligned at x + w = 290 and the label starts at x.
    ExpectText(recorder.Find("12.5"), 275, 33, 9, AlignRight, ColourWhite);
    ExpectText(recorder.Find("V"), 290, 35, 8, AlignRight, ColourSilver);
    ExpectText(recorder.Find("BAT "), 160, 35, 8, AlignLeft, ColourSilver);
    EXPECT_LT(CallIndex(recorder, "12.5"), CallIndex(recorder, "V"));
    EXPECT_LT(CallIndex(recorder, "V"), CallIndex(recorder, "BAT "));
    EXPECT_EQ(CountPixels(ColourRed, {0, 30, 479, 52}) + CountPixels(ColourYellow, {0, 30, 479, 52}), 0);
}

TEST_F(BasicGaugeTest, VoltsAlarmBlinksRedAndCautionBoxReachesOneRowLower) {
    Volts = 160;  // above the 15.0 V alarm and the 13.0 V caution
    BlinkPhase = 1;
    {
        DrawStringRecorder recorder;
        DrawVoltsGaugeH(160, 55, 130, 8);
        // Phase 1 draws the value twice, and the second recorded call is white; the red box runs
        // from two columns left of the value's start to its end, rows 34 to 49.
        ASSERT_EQ(TimesDrawn(recorder, "16.0"), 2);
        EXPECT_EQ(recorder.Calls()[1].colour, ColourWhite);
        EXPECT_EQ(Bounds(ColourRed, {0, 30, 479, 52}), BoxOf(recorder.Find("16.0"), 34, 49));
        EXPECT_EQ(CountPixels(ColourYellow, {0, 30, 479, 52}), 0);
    }

    AllocateFrameBuffer();
    BlinkPhase = 0;  // plain white, never the caution's yellow
    {
        DrawStringRecorder recorder;
        DrawVoltsGaugeH(160, 55, 130, 8);
        // Phase 0 draws the value only once, and no box of either colour appears.
        EXPECT_EQ(TimesDrawn(recorder, "16.0"), 1);
        EXPECT_EQ(CountPixels(ColourRed, {0, 30, 479, 52}) + CountPixels(ColourYellow, {0, 30, 479, 52}), 0);
    }

    AllocateFrameBuffer();
    Volts = 135;  // caution only: yellow in either phase, the value again in black
    {
        DrawStringRecorder recorder;
        DrawVoltsGaugeH(160, 55, 130, 8);
        ASSERT_EQ(TimesDrawn(recorder, "13.5"), 2);
        // The second drawing is black here where the alarm's was white, and the yellow box reaches
        // row 50, one row below the red box.
        EXPECT_EQ(recorder.Calls()[1].colour, ColourBlack);
        EXPECT_EQ(Bounds(ColourYellow, {0, 30, 479, 52}), BoxOf(recorder.Find("13.5"), 34, 50));
    }
}

TEST_F(BasicGaugeTest, VoltsLimitsCompareUnsigned) {
    // A low alarm of 0xFFFF tenths is 6553.5 V, not −0.1 V: 12.5 V lies below it.
    SettingsRecord.VoltsSettings.LowAlarm = -1;
    Volts = 125;
    BlinkPhase = 1;
    DrawStringRecorder recorder;
    DrawVoltsGaugeH(160, 55, 130, 8);
    EXPECT_EQ(TimesDrawn(recorder, "12.5"), 2);
}

TEST_F(BasicGaugeTest, VerticalGaugeValueFollowsThePointer) {
    Volts = 140;  // 60 tenths above the 8.0 V bottom of a 120-pixel bar: pointer row 120; caution
    DrawStringRecorder recorder;
    DrawVoltsGaugeV(100, 60, 10, 120);
    // The value is left-aligned ten columns right of the bar (100 + 10 + 10 = 120) and 7 rows
    // above the pointer row (120 − 7 = 113); its caution box spans rows 114 to 129.
    ExpectText(recorder.Find("14.0"), 120, 113, 9, AlignLeft, ColourWhite);
    ExpectText(recorder.Find("V"), 95, 60, 8, AlignRight, ColourSilver);
    ExpectText(recorder.Find("BAT "), 108, 188, 8, AlignCentre, ColourSilver);
    EXPECT_EQ(Bounds(ColourYellow, {116, 0, 479, 271}), BoxOf(recorder.Find("14.0"), 114, 129));

    // At the top of the scale the value stands 7 rows above the bar's top row.
    AllocateFrameBuffer();
    recorder.Clear();
    // Unit 1 is the whole-number psi form, as in FuelPressureFormatsByUnit, so a pressure of 100
    // prints as "100".
    SettingsRecord.FuelPressureChannel.Unit = 1;
    FuelPressure = 100;
    DrawFuelPressureGaugeV(100, 50, 10, 100);
    ExpectText(recorder.Find("100"), 120, 43, 9, AlignLeft, ColourWhite);
    // As with volts, the label stands 8 rows below the bar's bottom (50 + 100 + 8 = 158), and the
    // unit is right-aligned 5 columns left of the bar at its top row.
    ExpectText(recorder.Find("FP"), 108, 158, 8, AlignCentre, ColourSilver);
    ExpectText(recorder.Find("psi"), 95, 50, 8, AlignRight, ColourSilver);
}

TEST_F(BasicGaugeTest, OatShowsRedAndGreenOnlyAndDashesWithoutAReading) {
    Oat = -10;  // below the 0 °C alarm
    BlinkPhase = 1;
    DrawStringRecorder recorder;
    DrawOatGaugeH(258, 94, 97, 8);
    // The texts sit 22 and 20 rows above the bar at y 94, and the unit is right-aligned at x + w =
    // 258 + 97 = 355.
    ExpectText(recorder.Find("-10"), 338, 72, 9, AlignRight, ColourWhite);
    ExpectText(recorder.Find("\xB0" "C"), 355, 74, 8, AlignRight, ColourSilver);
    ExpectText(recorder.Find("OAT"), 258, 74, 8, AlignLeft, ColourSilver);
    EXPECT_EQ(Bounds(ColourRed, {0, 60, 479, 90}), BoxOf(recorder.Find("-10"), 73, 88));
    // The OAT gauge has no caution zone, so an alarm gives red and nothing gives yellow.
    EXPECT_EQ(CountPixels(ColourYellow), 0);

    struct Case {
        std::int16_t oat;
        std::uint8_t unit;
        const char* text;
    };
    // 151 in unit 0 and 301 in unit 1 print dashes while 150 and 300 still print, so the highest
    // reading shown is 150 in unit 0 and 300 in unit 1; −40 prints as a number.
    for (const Case c : {Case{150, 0, "150"}, Case{151, 0, "---"}, Case{300, 1, "300"}, Case{301, 1, "---"},
                         Case{-40, 0, "-40"}}) {
        AllocateFrameBuffer();
        recorder.Clear();
        Oat = c.oat;
        SettingsRecord.OatSettings.Unit = c.unit;
        DrawOatGaugeV(100, 60, 10, 120);
        // Every case lies outside 0..60, so the box blinks on whatever the text says.
        EXPECT_EQ(TimesDrawn(recorder, c.text), 2) << c.oat;
        EXPECT_EQ(CountPixels(ColourYellow), 0) << c.oat;
    }
}

TEST_F(BasicGaugeTest, OatTextItemInTheTopBar) {
    Oat = 20;
    DrawStringRecorder recorder;
    DrawOatText();
    // Title and value are both centred on column 446, the title on row 0 and the value on row 15.
    ExpectText(recorder.Find("OAT (\xB0" "C)"), 446, 0, 8, AlignCentre, ColourSilver);
    ExpectText(recorder.Find("20"), 446, 15, 9, AlignCentre, ColourWhite);
    // An in-range reading makes exactly these two calls and draws no box.
    EXPECT_EQ(recorder.Calls().size(), 2u);

    Oat = 70;
    BlinkPhase = 1;
    recorder.Clear();
    DrawOatText();
    // 70 is an alarm: phase 1 draws the value twice, and the red box takes rows 16 to 31, one row
    // below the value's row 15.
    EXPECT_EQ(TimesDrawn(recorder, "70"), 2);
    EXPECT_EQ(Bounds(ColourRed), BoxOf(recorder.Find("70"), 16, 31));

    AllocateFrameBuffer();
    BlinkPhase = 0;
    DrawOatText();
    EXPECT_EQ(CountPixels(ColourRed), 0);
}

TEST_F(BasicGaugeTest, FuelPressureFormatsByUnit) {
    struct Case {
        std::uint8_t unit;
        std::int16_t value;
        const char* text;
        const char* unitText;
    };
    // Units 0 and 2 print tenths with one decimal and unit 1 prints whole numbers; an unknown unit
    // 9 keeps the tenths form but shows OptionPlaceholder as its unit text.
    for (const Case c : {Case{0, 35, "3.5", "bar"}, Case{1, 35, "35", "psi"}, Case{2, 35, "3.5", "psi"},
                         Case{9, 35, "3.5", OptionPlaceholder}}) {
        AllocateFrameBuffer();
        SettingsRecord.FuelPressureChannel.Unit = c.unit;
        FuelPressure = c.value;
        DrawStringRecorder recorder;
        DrawFuelPressureGaugeH1(100, 100, 100, 8);
        // Rows 78 and 80 are 22 and 20 above the bar at y 100; the unit is right-aligned at x + w
        // + 2 = 202, two columns further right than the volts gauge's unit.
        ExpectText(recorder.Find(c.text), 175, 78, 9, AlignRight, ColourWhite);
        ExpectText(recorder.Find(c.unitText), 202, 80, 8, AlignRight, ColourSilver);
        ExpectText(recorder.Find("FP"), 100, 80, 8, AlignLeft, ColourSilver);
        EXPECT_EQ(CallIndex(recorder, "FP"), 0);  // the label comes before the value
    }
}

TEST_F(BasicGaugeTest, FuelPressureBesideTheBarAtFactoryLayout) {
    FuelPressure = 35;  // 3.5 psi in tenths
    DrawStringRecorder recorder;
    // The last argument 1 draws the "FP" label; the second call passes 0 and expects no label.
    DrawFuelPressureGaugeH2(320, 258, 80, 8, 1);
    // Here the texts sit beside the bar: the label 32 columns to its left (320 − 32 = 288), the
    // value 15 columns past its right end (400 + 15 = 415), the unit at 450.
    ExpectText(recorder.Find("FP"), 288, 255, 8, AlignLeft, ColourSilver);
    ExpectText(recorder.Find("3.5"), 415, 253, 9, AlignLeft, ColourWhite);
    ExpectText(recorder.Find("psi"), 450, 255, 8, AlignLeft, ColourSilver);

    recorder.Clear();
    AllocateFrameBuffer();
    FuelPressure = 75;  // caution
    DrawFuelPressureGaugeH2(320, 258, 80, 8, 0);
    EXPECT_EQ(recorder.Find("FP"), nullptr);
    // 7.5 is in caution, so its yellow box spans rows 254 to 269 beside the bar.
    EXPECT_EQ(Bounds(ColourYellow, {405, 240, 479, 271}), BoxOf(recorder.Find("7.5"), 254, 269));
}

TEST_F(BasicGaugeTest, FuelPressureCrossFollowsTheLinkOfItsSource) {
    struct Case {
        std::uint8_t ecuType, sensorOk, ecuOk;
        bool crossed;
        std::uint16_t top;  // first red row: the cross's top edge less the pen's arm
    };
    // With EcuType 0 or 1 the cross follows SensorLinkOk, and with 2 it follows EcuLinkOk; the
    // cross's top row is 254 for the sensor and 253 for the ECU.
    for (const Case c : {Case{0, 0, 1, true, 254}, Case{0, 1, 0, false, 0}, Case{2, 1, 0, true, 253},
                         Case{2, 0, 1, false, 0}, Case{1, 0, 1, true, 254}}) {
        AllocateFrameBuffer();
        SettingsRecord.EcuSettings.EcuType = c.ecuType;
        SensorLinkOk = c.sensorOk;
        EcuLinkOk = c.ecuOk;
        FuelPressure = 35;
        DrawFuelPressureGaugeH2(320, 258, 80, 8, 1);
        const auto red = Bounds(ColourRed);
        ASSERT_TRUE(red.has_value());
        if (c.crossed)
            EXPECT_EQ(*red, (Rect{289, c.top, 471, 270})) << int{c.ecuType};
        else
            EXPECT_EQ(*red, (Rect{320, 258, 400, 266})) << int{c.ecuType};  // the bar's red zones only
    }
}

TEST_F(BasicGaugeTest, CurrentShowsTenthsBelowTenAmperesAndTestsWholeAmperes) {
    struct Case {
        std::int16_t tenths, amperes;
        const char* text;
    };
    // Magnitudes below 100 tenths print one decimal from CurrentTenths; from 100 tenths in either
    // sign the text switches to whole amperes without a decimal.
    for (const Case c : {Case{0, 0, "0.0"}, Case{99, 9, "9.9"}, Case{-99, -9, "-9.9"}, Case{100, 10, "10"},
                         Case{-100, -10, "-10"}, Case{355, 35, "35"}}) {
        AllocateFrameBuffer();
        CurrentTenths = c.tenths;
        Current = c.amperes;
        DrawStringRecorder recorder;
        DrawCurrentGaugeH(160, 94, 130, 8);
        ExpectText(recorder.Find(c.text), 273, 72, 9, AlignRight, ColourWhite);
    }

    // The box follows the whole amperes, whatever the text.
    AllocateFrameBuffer();
    CurrentTenths = 5;
    // The two globals disagree here: the text "0.5" comes from CurrentTenths while Current of 35
    // puts the box in caution.
    Current = 35;
    DrawStringRecorder recorder;
    DrawCurrentGaugeH(160, 94, 130, 8);
    EXPECT_EQ(Bounds(ColourYellow, {0, 60, 479, 91}), BoxOf(recorder.Find("0.5"), 73, 88));
    ExpectText(recorder.Find("AMPS"), 160, 74, 8, AlignLeft, ColourSilver);
    ExpectText(recorder.Find("A"), 290, 74, 8, AlignRight, ColourSilver);
    // The "AMPS" label is drawn before the "A" unit, which is right-aligned at x + w = 290.
    EXPECT_LT(CallIndex(recorder, "AMPS"), CallIndex(recorder, "A"));
}

TEST_F(BasicGaugeTest, CurrentCrossAlwaysFollowsTheSensorUnit) {
    // Under EcuType 2 the fuel pressure cross follows the ECU link, but the current gauge stays
    // uncrossed with that link down.
    SettingsRecord.EcuSettings.EcuType = 2;
    EcuLinkOk = 0;
    DrawCurrentGaugeH(160, 94, 130, 8);
    EXPECT_NE(PixelAt(160, 74), ColourRed);

    AllocateFrameBuffer();
    // Losing the sensor link crosses the current gauge even though EcuLinkOk is 1; the cross spans
    // from the label at 160 to the unit at 290 on row 74.
    SensorLinkOk = 0;
    EcuLinkOk = 1;
    DrawCurrentGaugeH(160, 94, 130, 8);
    EXPECT_EQ(PixelAt(160, 74), ColourRed);
    EXPECT_EQ(PixelAt(290, 74), ColourRed);

    AllocateFrameBuffer();
    DrawCurrentGaugeV(100, 60, 10, 120);
    // On the vertical gauge the cross's red box runs from 89 to 121 across and from 59 to 196
    // down.
    EXPECT_EQ(Bounds(ColourRed), (Rect{89, 59, 121, 196}));
}

TEST_F(BasicGaugeTest, FactoryStylesPicture) {
    Volts = 138;
    Oat = 18;
    FuelPressure = 42;
    CurrentTenths = 125;
    Current = 13;
    DrawOatText();
    DrawVoltsGaugeH(160, 55, 130, 8);
    DrawCurrentGaugeH(160, 94, 130, 8);
    DrawOatGaugeH(160, 132, 130, 8);
    DrawFuelPressureGaugeH1(160, 180, 130, 8);
    DrawFuelPressureGaugeH2(320, 258, 80, 8, 1);
    // The first two pictures are saved only for viewing; only the alarm picture below has a check.
    SaveScreen("gauges_bars_horizontal");

    AllocateFrameBuffer();
    DrawVoltsGaugeV(60, 60, 10, 150);
    DrawOatGaugeV(160, 60, 10, 150);
    DrawFuelPressureGaugeV(260, 60, 10, 150);
    DrawCurrentGaugeV(360, 60, 10, 150);
    SaveScreen("gauges_bars_vertical");

    // Alarms in blink phase 1, cautions, and every link lost.
    AllocateFrameBuffer();
    BlinkPhase = 1;
    SensorLinkOk = 0;
    Volts = 160;
    Oat = 70;
    FuelPressure = 75;
    CurrentTenths = 450;
    Current = 45;
    DrawOatText();
    DrawVoltsGaugeH(160, 55, 130, 8);
    DrawCurrentGaugeH(160, 94, 130, 8);
    DrawOatGaugeH(160, 132, 130, 8);
    DrawFuelPressureGaugeH1(160, 180, 130, 8);
    DrawFuelPressureGaugeH2(320, 258, 80, 8, 1);
    SaveScreen("gauges_bars_alarms");
    EXPECT_GT(CountPixels(ColourRed), 0);
}

// RPM instruments: the single arc with its zones, avoid band and value box, the classic and arcs
// dial pairs on either side, the readouts and the crosses, and extreme settings.
#include <climits>
#include <string>

#include "display/derived_settings.h"
#include "display/gauges/rpm_gauges.h"
#include "display/text.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using namespace gaugetest;

namespace {

// Each test draws into the frame buffer and then reads pixels back at points given in degrees and
// radius about a dial centre. Loops call AllocateFrameBuffer before each case so that every case
// is drawn onto its own buffer.
class RpmGaugeTest : public GaugeTest {
protected:
    // The base SetUp has to run before the override below, so the RPM 2 setting lands on the
    // settings it prepares.
    void SetUp() override {
        GaugeTest::SetUp();
        SettingsRecord.Rpm2Settings.Mode = 0;  // dials need RPM 2 on
    }
    // The factory RPM 1 arc: centre (80, 100), radius 60, band 7 wide, needle from radius 25.
    static void DrawFactoryArc() { DrawRpmArcGauge(80, 100, 60, 7, 25); }
    // Passes mirrored on to OnDial. The left dials are sampled this way, mirrored about their own
    // centre.
    static std::uint8_t ColourOnDial(int cx, int cy, int degrees, int radius, bool mirrored = false) {
        const Point p = OnDial(cx, cy, degrees, radius, mirrored);
        return PixelAt(p.x, p.y);
    }
    // Looks for any white pixel in the 3×3 square around p. This allows a one-pixel rounding error
    // in where the needle crosses the sampled radius.
    static bool WhiteNear(Point p) {
        return CountPixels(ColourWhite, {static_cast<std::uint16_t>(p.x - 1), static_cast<std::uint16_t>(p.y - 1),
                                         static_cast<std::uint16_t>(p.x + 1), static_cast<std::uint16_t>(p.y + 1)}) > 0;
    }
};

}  // namespace

TEST_F(RpmGaugeTest, ArcZonesAvoidBandAndNeedle) {
    // 6000 RPM over 160 degrees: 37.5 RPM per degree; zone edges 13, 26, 146 and 154 degrees from
    // 150; the avoid band 3000..3500 from 80 to 93.
    SettingsRecord.Rpm1Settings.AvoidOn = 1;
    // At 1500 the needle stands at 150 + 1500 / 37.5 = 190 degrees, away from every band angle
    // sampled below. The avoid band, from 230 to 243 degrees, is what makes 236 orange.
    Rpm1 = 1500;
    DrawFactoryArc();
    struct Case {
        int degrees;
        std::uint8_t colour;
    };
    for (const Case c : {Case{156, ColourRed}, {169, ColourYellow}, {200, ColourGreen}, {236, ColourOrange},
                         {260, ColourGreen}, {300, ColourYellow}, {308, ColourRed}})
        EXPECT_EQ(ColourOnDial(80, 100, c.degrees, 57), c.colour) << c.degrees;

    struct Needle {
        std::int32_t rpm;
        int degrees;
    };
    // Values below the scale are held at its start and values above at its end. For example, −500
    // gives 150 and 9000 gives 310. 3000 is 3000 / 37.5 = 80 degrees past 150, so 230.
    for (const Needle n : {Needle{0, 150}, Needle{-500, 150}, Needle{1500, 190}, Needle{3000, 230},
                           Needle{6000, 310}, Needle{9000, 310}}) {
        AllocateFrameBuffer();
        Rpm1 = n.rpm;
        DrawFactoryArc();
        // Radius 40 lies between the needle's start at 25 and the band's inner edge at 60 − 7 =
        // 53, so it samples the needle's white part.
        EXPECT_TRUE(WhiteNear(OnDial(80, 100, n.degrees, 40))) << n.rpm;
    }
}

// Only one box colour is chosen. An alarm comes first, then a caution, then the avoid band. An
// alarm blocks the lower-priority colours even in the blink phase where its own box is not drawn.
TEST_F(RpmGaugeTest, ArcValueBoxAlarmBeforeCautionBeforeAvoid) {
    struct Case {
        std::int32_t rpm;
        std::int32_t avoidLow, avoidHigh;
        std::uint8_t phase;
        std::uint8_t box;  // black for none
    };
    // The avoid range is exclusive, so 3000 and 3500 on its edges get no box. The last case shows
    // that a value below the low alarm level still gets the red box.
    const Case cases[] = {
        {3200, 3000, 3500, 0, ColourOrange},  // strictly inside the avoid band
        {3000, 3000, 3500, 0, ColourBlack},   // on its edge
        {3500, 3000, 3500, 0, ColourBlack},
        {5600, 5000, 5700, 0, ColourYellow},  // caution wins over avoid
        {5900, 5000, 6000, 0, ColourBlack},   // alarm wins even while it shows nothing
        {5900, 5000, 6000, 1, ColourRed},
        {300, 200, 400, 1, ColourRed},        // below the low alarm although that alarm is switched off
    };
    for (const Case& c : cases) {
        AllocateFrameBuffer();
        SettingsRecord.Rpm1Settings.AvoidOn = 1;
        SettingsRecord.Rpm1Settings.AvoidLow = c.avoidLow;
        SettingsRecord.Rpm1Settings.AvoidHigh = c.avoidHigh;
        Rpm1 = c.rpm;
        BlinkPhase = c.phase;
        DrawStringRecorder recorder;
        DrawFactoryArc();
        // The value is drawn as the plain decimal RPM, so std::to_string finds it.
        const DrawnText* value = recorder.Find(std::to_string(c.rpm));
        ASSERT_NE(value, nullptr);
        // Around the value, clear of the arc's own red zones.
        const Rect valueArea{static_cast<std::uint16_t>(value->startX - 5), 86,
                             static_cast<std::uint16_t>(value->endX + 5), 115};
        EXPECT_EQ(value->x, 95);
        EXPECT_EQ(value->y, 85);
        // The expected colour must fill exactly columns startX − 1 to endX − 1 and rows 88 to 113.
        // Every other colour must be absent from that box.
        for (const std::uint8_t colour : {ColourRed, ColourYellow, ColourOrange}) {
            if (colour == c.box)
                EXPECT_EQ(Bounds(colour, valueArea),
                          (Rect{static_cast<std::uint16_t>(value->startX - 1), 88,
                                static_cast<std::uint16_t>(value->endX - 1), 113}))
                    << c.rpm;
            else
                EXPECT_EQ(CountPixels(colour, {static_cast<std::uint16_t>(value->startX - 1), 88, value->endX, 113}), 0)
                    << c.rpm << " colour " << int{colour};
        }
    }
}

TEST_F(RpmGaugeTest, ArcLabelAndUnitByMode) {
    Rpm1 = 2400;
    Rpm1Percent = 40;
    DrawStringRecorder recorder;
    DrawFactoryArc();
    ASSERT_NE(recorder.Find("ENGINE"), nullptr);
    EXPECT_EQ(recorder.Find("ENGINE")->x, 95);
    EXPECT_EQ(recorder.Find("ENGINE")->y, 118);
    ASSERT_NE(recorder.Find("RPM"), nullptr);
    EXPECT_EQ(recorder.Find("RPM")->y, 130);
    EXPECT_NE(recorder.Find("2400"), nullptr);

    recorder.Clear();
    // In mode 1 the arc shows Rpm1Percent with the unit "RPM %", and the RPM number is no longer
    // drawn.
    SettingsRecord.Rpm1Settings.Mode = 1;
    DrawFactoryArc();
    EXPECT_NE(recorder.Find("40"), nullptr);
    EXPECT_NE(recorder.Find("RPM %"), nullptr);
    EXPECT_EQ(recorder.Find("2400"), nullptr);
}

TEST_F(RpmGaugeTest, Rpm1CrossFollowsItsSource) {
    struct Case {
        std::uint8_t ecuType, sensorOk, ecuOk;
        bool crossed;
    };
    // The ECU type picks which link RPM 1 depends on. With types 0 and 1 a lost sensor link
    // crosses the gauge and a lost ECU link does not. With type 2 it is the other way round.
    for (const Case c : {Case{0, 0, 1, true}, Case{0, 1, 0, false}, Case{2, 1, 0, true}, Case{2, 0, 1, false},
                         Case{1, 0, 1, true}}) {
        AllocateFrameBuffer();
        SettingsRecord.EcuSettings.EcuType = c.ecuType;
        SensorLinkOk = c.sensorOk;
        EcuLinkOk = c.ecuOk;
        Rpm1 = 2400;
        DrawFactoryArc();
        // (30, 40) and (130, 40) are the corners of the square around the arc: centre 80 ± 50, 100
        // − 60.
        EXPECT_EQ(PixelAt(30, 40) == ColourRed, c.crossed) << int{c.ecuType};
        EXPECT_EQ(PixelAt(130, 40) == ColourRed, c.crossed) << int{c.ecuType};

        AllocateFrameBuffer();
        // The readout must be crossed in exactly the same cases as the arc.
        DrawRpm1Readout(100, 100);
        EXPECT_EQ(PixelAt(55, 60) == ColourRed, c.crossed) << int{c.ecuType};
        EXPECT_EQ(PixelAt(145, 160) == ColourRed, c.crossed) << int{c.ecuType};
    }
}

TEST_F(RpmGaugeTest, ReadoutsColourTheirBoxByRpmWhateverTheyShow) {
    SettingsRecord.Rpm1Settings.Mode = 1;
    // 5600 falls in the caution zone, so the box is yellow even though the text shows the percent.
    Rpm1 = 5600;  // caution
    Rpm1Percent = 93;
    DrawStringRecorder recorder;
    DrawRpm1Readout(100, 100);
    // There are four texts in order: label, unit, value, and a fourth text drawn in black on the
    // yellow box.
    ASSERT_EQ(recorder.Calls().size(), 4u);
    EXPECT_EQ(recorder.Calls()[0].text, "ENGINE");
    EXPECT_EQ(recorder.Calls()[0].y, 58);
    EXPECT_EQ(recorder.Calls()[1].text, "RPM %");
    EXPECT_EQ(recorder.Calls()[1].y, 72);
    const DrawnText& value = recorder.Calls()[2];
    EXPECT_EQ(value.text, "93");
    EXPECT_EQ(value.y, 100);
    EXPECT_EQ(value.size, 16);
    EXPECT_EQ(recorder.Calls()[3].colour, ColourBlack);
    EXPECT_EQ(Bounds(ColourYellow), (Rect{static_cast<std::uint16_t>(value.startX - 1), 102, value.endX, 129}));

    // RPM 2's cross follows the sensor unit even with a UL POWER unit.
    AllocateFrameBuffer();
    // With ECU type 2 and the ECU link lost, the RPM 2 readout still draws no red. Only the sensor
    // link below crosses it.
    SettingsRecord.EcuSettings.EcuType = 2;
    EcuLinkOk = 0;
    Rpm2 = 500;
    DrawRpm2Readout(100, 100);
    EXPECT_EQ(CountPixels(ColourRed), 0);
    AllocateFrameBuffer();
    SensorLinkOk = 0;
    EcuLinkOk = 1;
    DrawRpm2Readout(100, 100);
    EXPECT_EQ(Bounds(ColourRed), (Rect{54, 59, 146, 161}));
}

TEST_F(RpmGaugeTest, ClassicFaceNeedleAnglesOnThePercentScale) {
    // 55 % at 140 degrees, 116 % at 230, in between trunc(140 + (p − 55)·90/61).
    struct Case {
        std::int32_t percent;
        int degrees;
    };
    // Percentages below 55 and above 116 are held at 140 and 230 degrees. For 100: 140 + 45 × 90 /
    // 61 = 206.4, truncated to 206. For 60: 140 + 5 × 90 / 61 = 147.4, so 147.
    for (const Case c : {Case{40, 140}, Case{55, 140}, Case{60, 147}, Case{100, 206}, Case{110, 221},
                         Case{116, 230}, Case{130, 230}}) {
        AllocateFrameBuffer();
        Rpm1Percent = c.percent;  // left dial, mirrored about its centre (88, 161)
        Rpm2Percent = c.percent;  // right dial, centre (230, 161)
        DrawRpmDial(80, 100);
        // Rows 161 and 160 are both sampled, so each needle must be white on both rows, not just
        // along one line.
        for (const std::uint16_t row : {161, 160}) {
            EXPECT_TRUE(WhiteNear(OnDial(88, row, c.degrees, 55, true))) << c.percent;
            EXPECT_TRUE(WhiteNear(OnDial(230, row, c.degrees, 55))) << c.percent;
        }
        // The check point is moved 30 degrees in whichever direction stays within the 140–230
        // scale, to show the needle is not there.
        const int away = c.degrees + 30 > 230 ? c.degrees - 30 : c.degrees + 30;
        EXPECT_FALSE(WhiteNear(OnDial(88, 161, away, 55, true))) << c.percent;
    }
}

TEST_F(RpmGaugeTest, ClassicEmblemPutsRedOnRpm1sSide) {
    struct Case {
        std::uint8_t position;
        std::uint8_t left, right;
        const char* leftLabel;
    };
    // Position 1 moves RPM 2 to the left dial. The red then follows RPM 1 to the right side, and
    // the left label becomes "ROTOR " with its trailing blank.
    for (const Case c : {Case{0, ColourRed, ColourYellow, "ENGINE"}, Case{1, ColourYellow, ColourRed, "ROTOR "}}) {
        AllocateFrameBuffer();
        SettingsRecord.Rpm2Settings.Position = c.position;
        DrawStringRecorder recorder;
        DrawRpmDial(80, 100);
        EXPECT_EQ(PixelAt(145, 116), c.left) << int{c.position};   // left wing
        EXPECT_EQ(PixelAt(170, 116), c.right) << int{c.position};  // right wing
        EXPECT_EQ(PixelAt(157, 140), c.left) << int{c.position};   // left side piece
        EXPECT_EQ(PixelAt(161, 140), c.right) << int{c.position};  // right side piece
        // The middle of the emblem keeps the same colours whichever side RPM 1 is on.
        EXPECT_EQ(PixelAt(160, 125), ColourGreen);
        EXPECT_EQ(PixelAt(160, 195), ColourYellow);
        EXPECT_EQ(PixelAt(159, 140), ColourGrey);
        // The left readout at (x, y + 45), the right one at (x + 162, y + 45).
        const DrawnText* left = recorder.Find(c.leftLabel);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->x, 80);
        EXPECT_EQ(left->y, 103);
    }
}

TEST_F(RpmGaugeTest, ArcsFaceZonesFaceEachOther) {
    SettingsRecord.Rpm2Settings.Style = 1;
    Rpm1 = 0;
    Rpm2 = 750;  // half of RPM 2's 1500: 180 degrees
    DrawRpmDial(80, 100);
    // Right dial (RPM 2), centre (220, 155): 12.5 RPM per degree, edges 8, 48, 88, 96 from 120.
    struct Case {
        int degrees;
        std::uint8_t colour;
    };
    // 750 / 12.5 = 60 degrees past 120, so 180. The zone edges at 8 degrees from 120 lie 8 × 12.5
    // = 100 RPM from the scale's low end.
    for (const Case c : {Case{126, ColourRed}, {150, ColourYellow}, {195, ColourGreen}, {212, ColourYellow},
                         {230, ColourRed}})
        EXPECT_EQ(ColourOnDial(220, 155, c.degrees, 57), c.colour) << c.degrees;
    // Left dial (RPM 1) mirrored about (95, 155): 50 RPM per degree, edges 10, 20, 110, 116.
    for (const Case c : {Case{127, ColourRed}, {135, ColourYellow}, {180, ColourGreen}, {233, ColourYellow},
                         {238, ColourRed}})
        EXPECT_EQ(ColourOnDial(95, 155, c.degrees, 57, true), c.colour) << c.degrees;

    // RPM 2's needle: white from radius 35 to 53 on two rows, then a black notch through the band.
    EXPECT_EQ(PixelAt(176, 155), ColourWhite);
    EXPECT_EQ(PixelAt(176, 154), ColourWhite);
    EXPECT_EQ(PixelAt(163, 155), ColourBlack);
    EXPECT_EQ(ColourOnDial(220, 155, 186, 57), ColourGreen);
}

TEST_F(RpmGaugeTest, Rpm1OffStillGetsItsDialShowingThePercent) {
    // Mode 2 switches RPM 1 off, but the dial still shows Rpm1Percent and not the RPM number.
    SettingsRecord.Rpm1Settings.Mode = 2;
    Rpm1 = 3000;
    Rpm1Percent = 50;
    DrawStringRecorder recorder;
    DrawRpmDial(80, 100);
    EXPECT_NE(recorder.Find("RPM %"), nullptr);
    EXPECT_NE(recorder.Find("50"), nullptr);
    EXPECT_EQ(recorder.Find("3000"), nullptr);
}

TEST_F(RpmGaugeTest, ExtremeAndDegenerateScalesDrawWithoutOverflow) {
    // Every limit is at an extreme and the caution levels are crossed. The scale spans the full
    // int32 range, so differences of its ends need more than 32 bits.
    TRpm1Settings& s = SettingsRecord.Rpm1Settings;
    s.DisplayMax = INT32_MAX;
    s.DisplayMin = INT32_MIN;
    s.LowAlarm = INT32_MIN;
    s.LowCaution = INT32_MAX;
    s.HighCaution = INT32_MIN;
    s.HighAlarm = INT32_MAX;
    s.AvoidOn = 1;
    s.AvoidLow = INT32_MIN;
    s.AvoidHigh = INT32_MAX;
    SettingsRecord.Rpm2Settings.Style = 1;
    // 0 sits halfway between INT32_MIN and INT32_MAX, which is 80 of the 160 degrees, so 230. The
    // two ends give 150 and 310.
    for (const std::int32_t rpm : {INT32_MIN, 0, INT32_MAX}) {
        AllocateFrameBuffer();
        Rpm1 = rpm;
        // The percent takes the same extremes, so the dials' percent scales are driven past their
        // ends as well.
        Rpm1Percent = rpm;
        DrawFactoryArc();
        DrawRpmDial(80, 150);
        EXPECT_TRUE(WhiteNear(OnDial(80, 100, rpm == INT32_MIN ? 150 : rpm == 0 ? 230 : 310, 40))) << rpm;
    }

    // Equal ends: the needle stands at the start up to the end value and at the far end above it.
    s.DisplayMax = 3000;
    s.DisplayMin = 3000;
    // With both ends at 3000, the value 3000 is not above the scale and stands at its start. 3001
    // is above it and goes to the far end.
    for (const std::int32_t rpm : {3000, 3001}) {
        AllocateFrameBuffer();
        Rpm1 = rpm;
        DrawFactoryArc();
        EXPECT_TRUE(WhiteNear(OnDial(80, 100, rpm == 3000 ? 150 : 310, 40))) << rpm;
    }

    // A band wider than the radius stays within the radius.
    AllocateFrameBuffer();
    LoadFactoryDefaults();
    // The box checked below is centre ± 62: 240 ± 62 by 136 ± 62. Matching counts mean no pixel
    // was drawn outside the radius.
    DrawRpmArcGauge(240, 136, 60, 500, 25);
    EXPECT_EQ(CountDrawn(), CountDrawn({178, 74, 302, 198}));
}

TEST_F(RpmGaugeTest, Pictures) {
    Rpm1 = 2450;
    Rpm1Percent = 41;
    Rpm2 = 720;
    Rpm2Percent = 72;
    SettingsRecord.Rpm2Settings.Mode = 2;
    SettingsRecord.Rpm1Settings.AvoidOn = 1;
    DrawFactoryArc();
    SaveScreen("gauges_rpm_arc");
    EXPECT_GT(CountPixels(ColourOrange), 0);

    // The arc picture above had RPM 2 off. This puts back the mode SetUp set for the dials.
    SettingsRecord.Rpm2Settings.Mode = 0;
    struct Face {
        std::uint8_t style, position;
        const char* name;
    };
    // Each style is drawn with RPM 2 on both sides. Each picture must contain some white.
    for (const Face f : {Face{0, 0, "gauges_rpm_dial_classic"}, Face{0, 1, "gauges_rpm_dial_classic_rotor_left"},
                         Face{1, 0, "gauges_rpm_dial_arcs"}, Face{1, 1, "gauges_rpm_dial_arcs_rotor_left"}}) {
        AllocateFrameBuffer();
        SettingsRecord.Rpm2Settings.Style = f.style;
        SettingsRecord.Rpm2Settings.Position = f.position;
        DrawRpmDial(80, 100);
        SaveScreen(f.name);
        EXPECT_GT(CountPixels(ColourWhite), 0) << f.name;
    }
}

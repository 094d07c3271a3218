// MAP arc and compact text: zones over the 160-degree arc, needle angle and notch, value boxes,
// caption, the lost-link cross, and degenerate scales and widths.
#include "display/derived_settings.h"
#include "display/gauges/map_gauges.h"
#include "display/text.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using namespace gaugetest;

namespace {

class MapGaugeTest : public GaugeTest {
protected:
    // The factory arc: centre (195, 100), radius 60, band 7 wide, needle from radius 37.
    static void DrawFactoryArc() { DrawMapGauge(195, 100, 60, 7, 37); }
    static std::uint8_t BandColourAt(int degrees) {
        const Point p = OnDial(195, 100, degrees, 57);
        return PixelAt(p.x, p.y);
    }
    // The needle's white part crosses radius 45 within a pixel of the exact point.
    static bool NeedleWhiteAt(int degrees) {
        const Point p = OnDial(195, 100, degrees, 45);
        return CountPixels(ColourWhite, {static_cast<std::uint16_t>(p.x - 1), static_cast<std::uint16_t>(p.y - 1),
                                         static_cast<std::uint16_t>(p.x + 1), static_cast<std::uint16_t>(p.y + 1)}) > 0;
    }
};

}  // namespace

TEST_F(MapGaugeTest, FactoryZonesOverTheArc) {
    // 17.7 "Hg over 160 degrees: 1.10625 tenths per degree; zone edges 10, 23, 79 and 132 degrees
    // from 150.
    Map = 300;
    DrawFactoryArc();
    struct Case {
        int degrees;
        std::uint8_t colour;
    };
    for (const Case c : {Case{155, ColourRed}, {166, ColourYellow}, {200, ColourGreen}, {226, ColourGreen},
                         {232, ColourYellow}, {278, ColourYellow}, {286, ColourRed}, {305, ColourRed}})
        EXPECT_EQ(BandColourAt(c.degrees), c.colour) << c.degrees;
    // Nothing of the band below the centre's right side, where the arc leaves its gap.
    EXPECT_EQ(BandColourAt(45), ColourBlack);
}

TEST_F(MapGaugeTest, NeedleAngleFollowsTheValueWithinTheArc) {
    struct Case {
        std::int16_t map;
        int degrees;
    };
    for (const Case c : {Case{0, 150}, Case{266, 150}, Case{300, 180}, Case{354, 229}, Case{443, 310},
                         Case{1000, 310}}) {
        AllocateFrameBuffer();
        Map = c.map;
        DrawFactoryArc();
        EXPECT_TRUE(NeedleWhiteAt(c.degrees)) << c.map;
        EXPECT_FALSE(NeedleWhiteAt(c.degrees + 30 > 310 ? c.degrees - 30 : c.degrees + 30)) << c.map;
    }
    // The needle runs on through the band in black, a notch in the green zone.
    AllocateFrameBuffer();
    Map = 300;
    DrawFactoryArc();
    const Point notch = OnDial(195, 100, 180, 57);
    EXPECT_EQ(PixelAt(notch.x, notch.y), ColourBlack);
    EXPECT_EQ(BandColourAt(185), ColourGreen);
}

TEST_F(MapGaugeTest, ValueCaptionAndBoxes) {
    Map = 300;
    DrawStringRecorder recorder;
    DrawFactoryArc();
    const DrawnText* value = recorder.Find("30.0");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->x, 210);
    EXPECT_EQ(value->y, 85);
    EXPECT_EQ(value->size, 16);
    EXPECT_EQ(value->align, AlignCentre);
    const DrawnText* caption = recorder.Find("MAP  \"Hg");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, 210);
    EXPECT_EQ(caption->y, 125);
    EXPECT_EQ(caption->colour, ColourSilver);

    // The arc style's box ends one column before the text's end.
    const Rect valueArea{150, 86, 260, 115};
    struct Case {
        std::int16_t map;
        std::uint8_t phase;
        std::uint8_t colour;  // of the box; black for none
        const char* text;
    };
    for (const Case c : {Case{420, 1, ColourRed, "42.0"}, Case{420, 0, ColourBlack, "42.0"},
                         Case{360, 0, ColourYellow, "36.0"}, Case{285, 1, ColourYellow, "28.5"},
                         Case{270, 1, ColourRed, "27.0"}}) {
        AllocateFrameBuffer();
        recorder.Clear();
        Map = c.map;
        BlinkPhase = c.phase;
        DrawFactoryArc();
        const DrawnText* drawn = recorder.Find(c.text);
        ASSERT_NE(drawn, nullptr);
        const Rect box{static_cast<std::uint16_t>(drawn->startX - 2), 88,
                       static_cast<std::uint16_t>(drawn->endX - 1), 113};
        if (c.colour == ColourBlack) {
            EXPECT_EQ(CountPixels(ColourRed, valueArea) + CountPixels(ColourYellow, valueArea), 0) << c.map;
        } else {
            EXPECT_EQ(Bounds(c.colour, valueArea), box) << c.map;
            EXPECT_EQ(recorder.Calls()[1].colour, c.colour == ColourYellow ? ColourBlack : ColourWhite);
        }
    }

    // Millibar shows whole numbers.
    AllocateFrameBuffer();
    recorder.Clear();
    SettingsRecord.MapSettings.Unit = 0;
    Map = 1013;
    DrawFactoryArc();
    EXPECT_NE(recorder.Find("1013"), nullptr);
    EXPECT_NE(recorder.Find("MAP  mb"), nullptr);
}

TEST_F(MapGaugeTest, CompactStyle) {
    Map = 420;
    BlinkPhase = 1;
    DrawStringRecorder recorder;
    DrawMapCompact(195, 100);
    ASSERT_GE(recorder.Calls().size(), 4u);
    EXPECT_EQ(recorder.Calls()[0].text, "MAP");
    EXPECT_EQ(recorder.Calls()[0].x, 195);
    EXPECT_EQ(recorder.Calls()[0].y, 100);
    const DrawnText* value = recorder.Find("42.0");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->x, 230);
    EXPECT_EQ(value->y, 113);
    EXPECT_EQ(value->size, 12);
    EXPECT_EQ(Bounds(ColourRed), (Rect{static_cast<std::uint16_t>(value->startX - 2), 115, value->endX, 134}));
    const DrawnText* unit = recorder.Find("\"Hg");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->x, 237);
    EXPECT_EQ(unit->y, 100);
    EXPECT_EQ(unit->align, AlignLeft);
}

TEST_F(MapGaugeTest, LostSensorLinkCrossesBothStyles) {
    Map = 300;
    SensorLinkOk = 0;
    DrawMapCompact(195, 100);
    EXPECT_EQ(Bounds(ColourRed), (Rect{194, 101, 266, 134}));
    AllocateFrameBuffer();
    DrawFactoryArc();
    for (const Point corner : {Point{145, 40}, Point{245, 40}, Point{145, 140}, Point{245, 140}})
        EXPECT_EQ(PixelAt(corner.x, corner.y), ColourRed) << corner.x << ", " << corner.y;

    AllocateFrameBuffer();
    SensorLinkOk = 1;
    DrawFactoryArc();
    EXPECT_NE(PixelAt(145, 40), ColourRed);
}

TEST_F(MapGaugeTest, LimitsOutsideTheScaleClampToItsEnds) {
    SettingsRecord.MapSettings.LowAlarm = 100;
    SettingsRecord.MapSettings.HighAlarm = 600;
    Map = 300;
    DrawFactoryArc();
    EXPECT_EQ(CountPixels(ColourRed), 0);
    EXPECT_EQ(BandColourAt(152), ColourYellow);
    EXPECT_EQ(BandColourAt(308), ColourYellow);
}

TEST_F(MapGaugeTest, DegenerateScaleAndBandWiderThanTheRadius) {
    // Equal ends: every limit clamps to an end of the arc and the needle to its start.
    SettingsRecord.MapSettings.DisplayMax = 300;
    SettingsRecord.MapSettings.DisplayMin = 300;
    Map = 300;
    DrawFactoryArc();
    EXPECT_EQ(BandColourAt(200), ColourGreen);
    EXPECT_EQ(CountPixels(ColourRed), 0);
    EXPECT_TRUE(NeedleWhiteAt(150));

    // A band wider than the radius fills the arc to its centre and nothing beyond the radius.
    LoadFactoryDefaults();
    AllocateFrameBuffer();
    Map = 300;
    DrawMapGauge(195, 100, 60, 200, 37);
    const Point inner = OnDial(195, 100, 165, 25);  // in the low yellow zone, clear of needle and value
    EXPECT_EQ(PixelAt(inner.x, inner.y), ColourYellow);
    EXPECT_EQ(CountDrawn(), CountDrawn({133, 38, 257, 162}));

    // Extreme ends and a value far outside them.
    AllocateFrameBuffer();
    SettingsRecord.MapSettings.DisplayMax = INT16_MAX;
    SettingsRecord.MapSettings.DisplayMin = INT16_MIN;
    Map = INT16_MIN;
    DrawFactoryArc();
    EXPECT_TRUE(NeedleWhiteAt(150));
}

TEST_F(MapGaugeTest, Pictures) {
    Map = 300;
    DrawFactoryArc();
    DrawMapCompact(330, 60);
    SaveScreen("gauges_map");
    EXPECT_GT(CountPixels(ColourGreen), 0);

    AllocateFrameBuffer();
    Map = 420;
    BlinkPhase = 1;
    SensorLinkOk = 0;
    DrawFactoryArc();
    DrawMapCompact(330, 60);
    SaveScreen("gauges_map_alarm_lost_link");
    EXPECT_GT(CountPixels(ColourRed), 0);
}

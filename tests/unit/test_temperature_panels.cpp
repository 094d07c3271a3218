// The EGT/CHT panel: bar places and heights at the factory counts, highlighted numbers, values off
// the scale, the two trend views, lean and cruise mode, and what a loaded record can hold (equal
// scale ends, counts past twelve, scan indices outside their group, every channel below −500).
#include <algorithm>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/screens/main_page.h"
#include "display/screens/runtime_screen.h"
#include "display/screens/temperature_panels.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "simulator/system_tick.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using gaugetest::Bounds;

namespace {

// The factory panel sits at (0, 230): bars stand on row 230 and reach up to row 150.
constexpr std::uint16_t PanelX = 0;
constexpr std::uint16_t PanelY = 230;

class TemperaturePanelTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        LoadFactoryDefaults();
        ChtScanIndex = 2;
        SensorLinkOk = 1;
        SettingsRecord.EgtSettings.Mode = ProbeHighest;
        SettingsRecord.ChtSettings.Mode = ProbeHighest;
    }

    // EGT 1, EGT 2, CHT 1, CHT 2 at the factory counts, maxima equal to the values.
    static void SetTemperatures(std::initializer_list<std::int16_t> values) {
        std::copy(values.begin(), values.end(), TempChannel);
        std::copy(std::begin(TempChannel), std::end(TempChannel), MinMaxRecords.TempMax);
    }

    static void DrawPanels() {
        DrawEgtPanel(PanelX, PanelY);
        DrawChtPanel(PanelX, PanelY);
    }

    // The coloured bar in the columns x0..x1, above the number row.
    static std::optional<Rect> BarIn(std::uint8_t colour, std::uint16_t x0, std::uint16_t x1) {
        return Bounds(colour, {x0, 100, x1, PanelY});
    }

    // Whether the number box below the bar in columns x0..x1 is filled with the colour.
    static bool NumberHighlighted(std::uint8_t colour, std::uint16_t x0, std::uint16_t x1) {
        return CountPixels(colour, {x0, PanelY + 3, x1, PanelY + 18}) > 20;
    }
};

struct Bar {
    std::uint16_t x0, x1;
};
// Factory places: EGT bars 56 wide at x + 5 and x + 66, CHT bars 57 wide at x + 147 and x + 209.
constexpr Bar FactoryBars[4] = {{5, 61}, {66, 122}, {147, 204}, {209, 266}};

}  // namespace

TEST_F(TemperaturePanelTest, FactoryCountsPlaceTheBarsAndScaleTheirHeights) {
    SetTemperatures({600, 650, 80, 90});
    DrawPanels();
    // EGT 400..850 over 77 rows (5.84 degrees a row), CHT 0..150 (1.95 degrees a row).
    const int heights[4] = {34, 42, 41, 46};
    for (int i = 0; i < 4; ++i) {
        const Bar& b = FactoryBars[i];
        EXPECT_EQ(BarIn(ColourGreen, b.x0 - 2, b.x1 + 2),
                  (Rect{b.x0, static_cast<std::uint16_t>(PanelY - heights[i]), b.x1, PanelY}))
            << "bar " << i;
    }
    DrawStringRecorder texts;
    DrawPanels();
    const DrawnText* egt = texts.Find("650");
    ASSERT_NE(egt, nullptr);
    EXPECT_EQ(egt->x, PanelX + 80);
    EXPECT_EQ(egt->y, PanelY + 15);
    const DrawnText* cht = texts.Find("90");
    ASSERT_NE(cht, nullptr);
    EXPECT_EQ(cht->x, PanelX + 220);
    EXPECT_NE(texts.Find("EGT"), nullptr);
    EXPECT_NE(texts.Find("CHT"), nullptr);
}

TEST_F(TemperaturePanelTest, EqualHottestChannelsAreAllHighlighted) {
    SetTemperatures({650, 650, 80, 90});
    DrawPanels();
    EXPECT_TRUE(NumberHighlighted(ColourMagenta, 5, 61));
    EXPECT_TRUE(NumberHighlighted(ColourMagenta, 66, 122));
    EXPECT_FALSE(NumberHighlighted(ColourCyan, 147, 204));
    EXPECT_TRUE(NumberHighlighted(ColourCyan, 209, 266));
}

TEST_F(TemperaturePanelTest, ScanningHighlightsAndShowsTheScannedChannel) {
    SettingsRecord.EgtSettings.Mode = ProbeScanning;
    SettingsRecord.ChtSettings.Mode = ProbeScanning;
    SetTemperatures({650, 600, 80, 90});
    EgtScanIndex = 1;
    ChtScanIndex = 2;  // the first CHT entry
    DrawStringRecorder texts;
    DrawPanels();
    EXPECT_NE(texts.Find("600"), nullptr);
    EXPECT_EQ(texts.Find("650"), nullptr);
    EXPECT_NE(texts.Find("80"), nullptr);
    EXPECT_FALSE(NumberHighlighted(ColourMagenta, 5, 61));
    EXPECT_TRUE(NumberHighlighted(ColourMagenta, 66, 122));
    EXPECT_TRUE(NumberHighlighted(ColourCyan, 147, 204));
}

TEST_F(TemperaturePanelTest, ScanIndicesOutsideTheirGroupShowTheGroupsFirstChannel) {
    SettingsRecord.EgtSettings.Mode = ProbeScanning;
    SettingsRecord.ChtSettings.Mode = ProbeScanning;
    SetTemperatures({611, 622, 33, 44});
    for (const auto& [egt, cht] : {std::pair{200, 0}, std::pair{2, 1}, std::pair{255, 4}}) {
        EgtScanIndex = static_cast<std::uint8_t>(egt);
        ChtScanIndex = static_cast<std::uint8_t>(cht);
        DrawStringRecorder texts;
        DrawPanels();
        EXPECT_NE(texts.Find("611"), nullptr) << egt;
        EXPECT_NE(texts.Find("33"), nullptr) << cht;
    }
}

TEST_F(TemperaturePanelTest, ACylinderHeadOnlyInstallationScansItsChannels) {
    // No EGT channels: the CHT group starts at entry 0, and its scan still steps under the tick.
    SettingsRecord.EgtSettings.Count = 0;
    SettingsRecord.ChtSettings.Count = 4;
    SettingsRecord.ChtSettings.Mode = ProbeScanning;
    SettingsRecord.ChtSettings.ScanDwellIndex = 0;  // one slow tick a channel
    SetTemperatures({301, 302, 303, 304});
    ChtScanIndex = 0;
    ChtScanTicks = 0;
    RunTimePage = 0;
    // Four bars 57 wide from x + 26, 62 apart.
    for (const int scanned : {0, 1, 2, 3, 0}) {
        const std::string expected = std::to_string(301 + scanned);
        ClearScreen();
        DrawStringRecorder texts;
        DrawChtPanel(PanelX, PanelY);
        const DrawnText* shown = texts.Find(expected);
        ASSERT_NE(shown, nullptr) << expected;
        EXPECT_EQ(shown->x, PanelX + 80) << expected;
        for (int bar = 0; bar < 4; ++bar) {
            const auto x0 = static_cast<std::uint16_t>(26 + 62 * bar);
            EXPECT_EQ(NumberHighlighted(ColourCyan, x0, x0 + 57), bar == scanned) << expected << " bar " << bar;
        }
        for (int event = 0; event < 20; ++event) SystemTick();  // one slow tick
    }
}

TEST_F(TemperaturePanelTest, HottestSearchStaysInItsGroupWhenEveryChannelIsBelowItsStart) {
    SetTemperatures({100, 120, -600, -700});
    DrawStringRecorder texts;
    DrawPanels();
    const DrawnText* cht = texts.Find("-600");
    ASSERT_NE(cht, nullptr);  // the CHT group's first channel, not the hotter EGT
    EXPECT_EQ(cht->x, PanelX + 220);
}

TEST_F(TemperaturePanelTest, BarsOffTheScaleKeepTheBaseRowOrFillToTheTopRow) {
    SetTemperatures({300, 2000, 80, 90});
    DrawPanels();
    EXPECT_FALSE(BarIn(ColourGreen, 0, 63).has_value());
    EXPECT_EQ(CountPixels(ColourWhite, {5, PanelY, 61, PanelY}), 57);  // the base row stays
    // Up to the top row (the area ends above the dotted alarm line at row 162).
    EXPECT_EQ(Bounds(ColourRed, {64, 100, 124, 160}), (Rect{66, PanelY - 80, 122, 160}));
}

TEST_F(TemperaturePanelTest, AHotterValueNeverDrawsAShorterBar) {
    int previous = -1;
    for (const std::int16_t t : {800, 849, 850, 851, 860, 866, 870, 880, 1000, 5000, 32767}) {
        AllocateFrameBuffer();
        SetTemperatures({t, 400, 0, 0});
        DrawEgtPanel(PanelX, PanelY);
        const auto bar = Bounds(t >= 800 ? ColourRed : ColourYellow, {0, 100, 63, PanelY});
        ASSERT_TRUE(bar.has_value()) << t;
        const int height = PanelY - bar->y0;
        EXPECT_GE(height, previous) << t;
        EXPECT_LE(height, 80) << t;
        previous = height;
    }
    EXPECT_EQ(previous, 80);
}

TEST_F(TemperaturePanelTest, LimitLinesAreDottedAndOnlyBelowTheTopRow) {
    SetTemperatures({400, 400, 0, 0});
    DrawPanels();
    // EGT alarm 800 at 68 rows, caution 700 at 51 rows: 5 on, 5 off from the first bar's left edge.
    EXPECT_EQ(PixelAt(5, PanelY - 68), ColourRed);
    EXPECT_EQ(PixelAt(9, PanelY - 68), ColourRed);
    EXPECT_EQ(PixelAt(10, PanelY - 68), ColourBlack);
    EXPECT_EQ(PixelAt(15, PanelY - 68), ColourRed);
    EXPECT_EQ(PixelAt(5, PanelY - 51), ColourYellow);
    EXPECT_EQ(CountPixels(ColourYellow, {0, PanelY - 51, 4, PanelY - 51}), 0);

    AllocateFrameBuffer();
    SettingsRecord.EgtSettings.HighAlarm = 900;  // above the scale: no alarm line
    DrawEgtPanel(PanelX, PanelY);
    EXPECT_EQ(CountPixels(ColourRed), 0);
}

TEST_F(TemperaturePanelTest, EqualScaleEndsDrawWithoutDividingByZero) {
    for (TProbeSettings* s : {&SettingsRecord.EgtSettings, &SettingsRecord.ChtSettings}) {
        s->DisplayMax = 0;
        s->DisplayMin = 0;
    }
    SetTemperatures({-5, 5, 0, 10});
    for (std::uint8_t view : {0, 1, 2}) {
        TempView = view;
        AllocateFrameBuffer();
        DrawPanels();
        EXPECT_GT(CountPixels(ColourWhite), 0) << int{view};
    }
    TempView = 0;
    AllocateFrameBuffer();
    DrawEgtPanel(PanelX, PanelY);
    EXPECT_EQ(BarIn(ColourGreen, 64, 124), (Rect{66, PanelY - 80, 122, PanelY}));  // 5 above a 0-wide scale
    EXPECT_FALSE(BarIn(ColourGreen, 0, 63).has_value());
}

TEST_F(TemperaturePanelTest, TrendViewsShowOneGroupEach) {
    SetTemperatures({600, 650, 80, 90});
    for (std::int16_t& sample : TempTrend[0]) sample = 600;
    TempView = 1;
    DrawStringRecorder texts;
    DrawPanels();
    EXPECT_NE(texts.Find("EGT"), nullptr);
    EXPECT_EQ(texts.Find("CHT"), nullptr);
    EXPECT_EQ(texts.Find("90"), nullptr);  // no CHT number
    // 400..850 over 80 rows: 600 lies 35 rows up, in channel 1's colour, one pixel per column but
    // the two that the frame's sides cover.
    EXPECT_EQ(CountPixels(249, {PanelX + 16, PanelY - 35, PanelX + 263, PanelY - 35}), 248);
    EXPECT_EQ(Bounds(ColourGrey), (Rect{PanelX + 15, PanelY - 80, PanelX + 264, PanelY}));
    // Legend numbers at x + 30 and x + 45; the hottest (channel 2) highlighted in its colour.
    const DrawnText* first = texts.Find("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, PanelX + 30);
    EXPECT_EQ(first->colour, 249);
    EXPECT_GT(CountPixels(252, {PanelX + 36, PanelY + 3, PanelX + 54, PanelY + 18}), 20);

    texts.Clear();
    AllocateFrameBuffer();
    TempView = 2;
    DrawPanels();
    EXPECT_EQ(texts.Find("EGT"), nullptr);
    EXPECT_EQ(texts.Find("650"), nullptr);
    EXPECT_NE(texts.Find("CHT"), nullptr);
    EXPECT_NE(texts.Find("90"), nullptr);
}

TEST_F(TemperaturePanelTest, TrendPointsStayInsideTheirEightyRows) {
    struct Case {
        std::int16_t value;
        std::uint16_t row;
    };
    // Scale 400..850: 5.625 degrees a row.
    for (const Case c : {Case{0, 230}, Case{400, 230}, Case{600, 195}, Case{850, 151}, Case{32767, 151}}) {
        AllocateFrameBuffer();
        PlotTrendPoint(PanelX, PanelY, c.value, 850, 400, ColourGreen, 20);
        EXPECT_EQ(PixelAt(20, c.row), ColourGreen) << c.value;
    }
    AllocateFrameBuffer();
    PlotTrendPoint(PanelX, PanelY, 7, 5, 5, ColourGreen, 20);  // equal ends
    EXPECT_EQ(PixelAt(20, PanelY), ColourGreen);
}

TEST_F(TemperaturePanelTest, CruiseModeShowsTheHottestAndDeviationBars) {
    SettingsRecord.EgtSettings.Mode = ProbeScanning;
    SetTemperatures({700, 650, 80, 90});
    EgtScanIndex = 1;
    CruiseModeOn = 1;
    LeanDelta[0] = -500;  // 75 pixels' worth: held at 30 below the zero row
    LeanDelta[1] = 100;   // 15 above
    DrawStringRecorder texts;
    DrawPanels();
    const DrawnText* big = texts.Find("700");
    ASSERT_NE(big, nullptr);  // the hottest although the scan is on channel 2
    EXPECT_EQ(big->x, PanelX + 55);
    ASSERT_NE(texts.Find("CRUISE"), nullptr);
    EXPECT_EQ(texts.Find("CRUISE")->x, PanelX + 135);
    const std::uint16_t zero = PanelY - 28;
    // Cruise bars: 56 wide at x + 10 and x + 70.
    EXPECT_EQ(Bounds(ColourCyan, {0, 100, 67, 271}), (Rect{10, zero, 66, zero + 30}));
    EXPECT_EQ(Bounds(ColourCyan, {68, 100, 128, 271}), (Rect{70, zero - 15, 126, zero}));
    EXPECT_NE(texts.Find("-500"), nullptr);
    EXPECT_EQ(texts.Find("-500")->y, PanelY - 85);
    EXPECT_EQ(texts.Find("100")->y, PanelY - 73);
    EXPECT_EQ(texts.Find("CHT"), nullptr);  // no group labels in cruise mode

    texts.Clear();
    BlinkPhase = 1;
    DrawPanels();
    EXPECT_EQ(texts.Find("CRUISE"), nullptr);  // the mode's name blinks
}

TEST_F(TemperaturePanelTest, LeanModeShowsTemperaturesUntilPeakThenDeltasAndOrder) {
    SetTemperatures({690, 640, 80, 90});
    LeanModeOn = 1;
    LeanOrder[0] = 1;
    LeanDelta[0] = -25;
    DrawStringRecorder texts;
    DrawPanels();
    const DrawnText* delta = texts.Find("-25");
    ASSERT_NE(delta, nullptr);
    EXPECT_EQ(delta->y, PanelY - 85);
    const DrawnText* order = texts.Find("1");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->y, PanelY + 2);  // the peak order in place of the channel number
    EXPECT_EQ(order->x, PanelX + 5 + 28 + 1);
    const DrawnText* notPeaked = texts.Find("640");
    ASSERT_NE(notPeaked, nullptr);
    EXPECT_EQ(notPeaked->y, PanelY - 73);
    for (const DrawnText& t : texts.Calls())  // no channel numbers under the lean bars
        EXPECT_FALSE(t.y == PanelY + 3 && t.x < 130) << t.text << " at " << t.x;
    EXPECT_EQ(texts.Find("690")->x, PanelX + 90);
    // Lean bars reach 60 rows up at most.
    SetTemperatures({2000, 640, 80, 90});
    AllocateFrameBuffer();
    DrawEgtPanel(PanelX, PanelY);
    EXPECT_EQ(BarIn(ColourRed, 0, 63)->y0, PanelY - 60);
}

TEST_F(TemperaturePanelTest, BigNumberBoxesFollowTheLimitsWithoutBlinking) {
    struct Case {
        std::int16_t egt;
        std::uint8_t box;
    };
    for (const std::uint8_t phase : {0, 1})
        for (const Case c : {Case{700, ColourBlack}, Case{701, ColourYellow}, Case{801, ColourRed}}) {
            AllocateFrameBuffer();
            BlinkPhase = phase;
            SetTemperatures({c.egt, 400, 0, 0});
            DrawEgtPanel(PanelX, PanelY);
            const Rect numberArea{PanelX + 50, PanelY + 20, PanelX + 110, PanelY + 41};
            if (c.box == ColourBlack)
                EXPECT_EQ(CountPixels(ColourYellow, numberArea) + CountPixels(ColourRed, numberArea), 0);
            else
                EXPECT_GT(CountPixels(c.box, numberArea), 200) << c.egt;
        }
}

TEST_F(TemperaturePanelTest, CountsPastTwelveAreHeldByTheClampedReaders) {
    SettingsRecord.EgtSettings.Count = 200;
    SettingsRecord.ChtSettings.Count = 200;
    for (int i = 0; i < 12; ++i) TempChannel[i] = static_cast<std::int16_t>(500 + 10 * i);
    for (std::uint8_t view : {0, 1, 2}) {
        TempView = view;
        DrawStringRecorder texts;
        AllocateFrameBuffer();
        DrawMainPage();
        EXPECT_EQ(texts.Find("CHT"), nullptr) << int{view};
        if (view == 0) {
            EXPECT_NE(texts.Find("12"), nullptr);
        }
    }
}

TEST_F(TemperaturePanelTest, PicturesOfTheViewsAndModes) {
    SetTemperatures({655, 702, 96, 104});
    SettingsRecord.EgtSettings.Mode = ProbeScanning;
    MinMaxRecords.TempMax[0] = 690;
    MinMaxRecords.TempMax[2] = 118;
    for (int c = 0; c < 250; ++c) {
        TempTrend[0][c] = static_cast<std::int16_t>(560 + c / 3);
        TempTrend[1][c] = static_cast<std::int16_t>(600 + c / 2);
        TempTrend[2][c] = static_cast<std::int16_t>(60 + c / 7);
        TempTrend[3][c] = static_cast<std::int16_t>(70 + c / 6);
    }
    CurrentScreen = RunTimeScreen;
    const auto picture = [](const char* name) {
        AllocateFrameBuffer();
        DrawMainPage();
        SaveScreen(name);
    };
    picture("egt_cht_bar_graph");
    TempView = 1;
    picture("egt_cht_egt_trend");
    TempView = 2;
    picture("egt_cht_cht_trend");
    TempView = 0;
    LeanModeOn = 1;
    LeanOrder[1] = 1;
    LeanDelta[1] = -18;
    picture("egt_cht_lean_mode");
    LeanModeOn = 0;
    CruiseModeOn = 1;
    LeanDelta[0] = -40;
    LeanDelta[1] = 25;
    LeanDelta[2] = 8;
    LeanDelta[3] = -12;
    picture("egt_cht_cruise_mode");
}

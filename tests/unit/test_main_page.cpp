// The main page: the top bar in its three layouts with its values, the blinking expired
// maintenance timer and OAT item, the UL POWER rotating item and lamps, the EGT/CHT panel frame,
// and the gauges the settings switch on.
#include <cstring>
#include <string>
#include <vector>

#include "display/clock.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/screens/main_page.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/support/program_start.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

struct Placed {
    const char* text;
    std::uint16_t x, y;
    std::uint8_t align, colour;
    std::uint8_t size = 8;
};

class MainPageTest : public FrameTest {
protected:
    // Every test starts from factory settings with the sensor, ECU and Rotax links up. PcClock
    // gives the Z time 07:08:09 and LocalClock the L time 19:08:09, so the two strings differ and
    // each can be found by its text.
    void SetUp() override {
        FrameTest::SetUp();
        LoadFactoryDefaults();
        SensorLinkOk = 1;
        EcuLinkOk = 1;
        RotaxDataOk = 1;
        Oat = 20;
        PcClock = {9, 8, 7, 14, 12, 2026};
        LocalClock = {9, 8, 19, 14, 12, 2026};
        CurrentScreen = RunTimeScreen;
    }

    // An ASSERT here ends only this helper, so a missing text stops the remaining entries of that
    // call while the test itself goes on.
    void ExpectPlaced(const DrawStringRecorder& texts, const std::vector<Placed>& expected) {
        for (const Placed& e : expected) {
            const DrawnText* drawn = texts.Find(e.text);
            ASSERT_NE(drawn, nullptr) << e.text;
            EXPECT_EQ(drawn->x, e.x) << e.text;
            EXPECT_EQ(drawn->y, e.y) << e.text;
            EXPECT_EQ(drawn->align, e.align) << e.text;
            EXPECT_EQ(drawn->colour, e.colour) << e.text;
            EXPECT_EQ(drawn->size, e.size) << e.text;
        }
    }

    // Red pixels of the top bar, above its separator.
    static int TopBarRed(Rect area = {0, 0, 479, 30}) { return CountPixels(ColourRed, area); }
};

}  // namespace

// At factory settings the OAT text item takes the right end of the top bar. The clocks then shrink
// to "Z:" and "L:" labels, and every item sits further left than in the layout without it.
TEST_F(MainPageTest, PlainLayoutWithTheOatTextAtFactorySettings) {
    DrawStringRecorder texts;
    DrawMainPage();
    ExpectPlaced(texts, {
                            {"FLIGHT", 27, 0, AlignCentre, ColourSilver},
                            {"0:00", 27, 15, AlignCentre, ColourWhite},
                            {"Z:", 71, 0, AlignLeft, ColourSilver},
                            {"07:08:09", 119, 0, AlignCentre, ColourWhite},
                            {"L:", 71, 15, AlignLeft, ColourSilver},
                            {"19:08:09", 119, 15, AlignCentre, ColourWhite},
                            {"TIMER", 194, 0, AlignCentre, ColourSilver},
                            {"0:00:00", 194, 15, AlignCentre, ColourWhite},
                            {"HOBBS", 277, 0, AlignCentre, ColourSilver},
                            {"0.0", 277, 15, AlignCentre, ColourWhite},
                            {"MAINT", 361, 0, AlignCentre, ColourSilver},
                            {"0", 361, 15, AlignCentre, ColourWhite},
                        });
    EXPECT_EQ(texts.Find("ZULU"), nullptr);
    // The silver separator fills all 480 columns of row 31.
    EXPECT_EQ(CountPixels(ColourSilver, {0, 31, 479, 31}), 480);  // the separator
    SaveScreen("main_page_top_bar_plain");
}

TEST_F(MainPageTest, PlainLayoutWithoutTheOatText) {
    // OAT off, or OAT on in either gauge style, leaves no OAT text in the bar, so the full ZULU
    // and LOCAL labels return and the items move right.
    for (auto [on, style] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{1, 1}}) {
        SettingsRecord.OatSettings.On = static_cast<std::uint8_t>(on);
        SettingsRecord.OatSettings.Style = static_cast<std::uint8_t>(style);
        DrawStringRecorder texts;
        DrawMainPage();
        ExpectPlaced(texts, {
                                {"ZULU", 112, 0, AlignCentre, ColourSilver},
                                {"07:08:09", 112, 15, AlignCentre, ColourWhite},
                                {"LOCAL", 198, 0, AlignCentre, ColourSilver},
                                {"19:08:09", 198, 15, AlignCentre, ColourWhite},
                                {"TIMER", 283, 0, AlignCentre, ColourSilver},
                                {"HOBBS", 368, 0, AlignCentre, ColourSilver},
                                {"MAINT", 455, 0, AlignCentre, ColourSilver},
                                {"0", 455, 15, AlignCentre, ColourWhite},
                            });
        EXPECT_EQ(texts.Find("Z:"), nullptr);
    }
}

TEST_F(MainPageTest, AnUnknownEcuTypeDrawsThePlainLayout) {
    // An ECU type outside the known ones gets the plain layout rather than an ECU layout.
    SettingsRecord.EcuSettings.EcuType = 7;
    DrawStringRecorder texts;
    DrawMainPage();
    EXPECT_NE(texts.Find("FLIGHT"), nullptr);
    EXPECT_EQ(texts.Find("FT:"), nullptr);
}

TEST_F(MainPageTest, TopBarValuesAreFormattedAsTheUnitShowsThem) {
    struct Case {
        const char* name;
        void (*arrange)();
        const char* expected;
    };
    // 3725 s is 1 h 2 min 5 s. The flight time shows hours and minutes as 1:02, while the timer
    // shows 1:02:05. In flight, blink phase 1 replaces the colon with a space. Hours are not
    // wrapped at 24, so 40:59 is shown as is.
    const Case cases[] = {
        {"flight time", [] { FlightSeconds = 3725; }, "1:02"},
        {"flight time, blink phase 0", [] { FlightSeconds = 3725; FlightInProgress = 1; }, "1:02"},
        {"colon blinks in flight", [] { FlightSeconds = 3725; FlightInProgress = 1; BlinkPhase = 1; }, "1 02"},
        {"long flight", [] { FlightSeconds = 40 * 3600 + 59 * 60 + 59; }, "40:59"},
        {"timer", [] { TimerValue = 3725; }, "1:02:05"},
        {"long timer", [] { TimerValue = 36000; }, "10:00:00"},
        {"hobbs decimal", [] { CounterBlock.HobbsHours = 1234; CounterBlock.HobbsFraction = 57; }, "1234.5"},
        {"hobbs minutes",
         [] {
             SettingsRecord.TimerSettings.HobbsHourFormat = 1;
             CounterBlock.HobbsHours = 12;
             CounterBlock.HobbsFraction = 5;
         },
         "12:05"},
        {"maintenance", [] { CounterBlock.MaintenanceHours = 25; }, "25"},
        {"clock", [] { PcClock = {0, 59, 23, 1, 1, 2027}; }, "23:59:00"},
    };
    for (const Case& c : cases) {
        // Each arrange function changes globals, so the program-start state and the fixture setup
        // are restored before every case.
        ResetToProgramStart();
        SetUp();
        c.arrange();
        DrawStringRecorder texts;
        DrawMainPage();
        EXPECT_NE(texts.Find(c.expected), nullptr) << c.name;
    }
}

// Zero maintenance hours with a zero fraction means the timer has expired. Blink phase 1 draws the
// red box, and phase 0 leaves the bar with no red at all.
TEST_F(MainPageTest, AnExpiredMaintenanceTimerBlinksRed) {
    for (std::uint8_t phase : {0, 1}) {
        BlinkPhase = phase;
        AllocateFrameBuffer();
        DrawStringRecorder texts;
        DrawMainPage();
        const DrawnText* value = texts.Find("0");
        ASSERT_NE(value, nullptr);
        if (phase == 1) {
            // Behind the value, from two left of it to its end, rows 16 to 29; the value on top.
            EXPECT_EQ(PixelAt(value->startX - 2, 16), ColourRed);
            EXPECT_EQ(PixelAt(value->endX, 29), ColourRed);
            EXPECT_EQ(PixelAt(value->endX + 1, 29), ColourBlack);
            EXPECT_EQ(PixelAt(value->startX - 2, 30), ColourBlack);
            EXPECT_GT(CountPixels(ColourWhite, {value->startX, 16, value->endX, 29}), 0);
        } else {
            EXPECT_EQ(TopBarRed(), 0);
        }
    }
    // Any fraction left means time remains, so no box is drawn in either phase.
    CounterBlock.MaintenanceFraction = 1;  // time left: no box
    AllocateFrameBuffer();
    DrawMainPage();
    EXPECT_EQ(TopBarRed(), 0);
}

TEST_F(MainPageTest, RotaxLayout) {
    // ECU type 1 is the Rotax layout. Its labels and values sit at fixed x positions, with the OAT
    // value drawn in size 9.
    SettingsRecord.EcuSettings.EcuType = 1;
    SensorUnitData.RotaxThrottle = 42;
    DrawStringRecorder texts;
    DrawMainPage();
    ExpectPlaced(texts, {
                            {"FT:", 0, 0, AlignLeft, ColourSilver},
                            {"0:00", 40, 0, AlignLeft, ColourWhite},
                            {"TMR:", 0, 15, AlignLeft, ColourSilver},
                            {"0:00:00", 40, 15, AlignLeft, ColourWhite},
                            {"Z:", 130, 0, AlignLeft, ColourSilver},
                            {"07:08:09", 150, 0, AlignLeft, ColourWhite},
                            {"L:", 130, 15, AlignLeft, ColourSilver},
                            {"19:08:09", 150, 15, AlignLeft, ColourWhite},
                            {"HOBBS:", 250, 0, AlignLeft, ColourSilver},
                            {"0.0", 310, 0, AlignLeft, ColourWhite},
                            {"MAINT:", 250, 15, AlignLeft, ColourSilver},
                            {"0", 310, 15, AlignLeft, ColourWhite},
                            {"THROT:", 370, 0, AlignLeft, ColourGrey},
                            {"42", 430, 0, AlignLeft, ColourWhite},
                            {"OAT:", 370, 15, AlignLeft, ColourSilver},
                            {"20", 415, 15, AlignLeft, ColourWhite, 9},
                        });
    const DrawnText* throttle = texts.Find("42");
    const DrawnText* percent = texts.Find("%");
    ASSERT_NE(percent, nullptr);
    // The percent sign sits two pixels after the throttle value, while the OAT unit follows its
    // value with no gap.
    EXPECT_EQ(percent->x, throttle->endX + 2);
    EXPECT_EQ(percent->colour, ColourGrey);
    const DrawnText* oat = texts.Find("20");
    const DrawnText* unit = texts.Find("\xB0" "C");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->x, oat->endX);
    EXPECT_EQ(unit->y, 15);
    EXPECT_EQ(unit->colour, ColourGrey);
    // With Rotax data present, nothing red is drawn over the throttle item.
    EXPECT_EQ(TopBarRed({370, 0, 479, 14}), 0);
    SaveScreen("main_page_top_bar_rotax");
}

TEST_F(MainPageTest, RotaxThrottleComesFromTheLaneWhenConnectedDirectly) {
    SettingsRecord.EcuSettings.EcuType = 1;
    // With connection 1 the throttle comes from the lane record chosen by EcuLane, not from the
    // sensor unit's value of 42.
    SettingsRecord.EcuSettings.EcuConnection = 1;
    SensorUnitData.RotaxThrottle = 42;
    RotaxLaneA.LaneThrottle = 61;
    RotaxLaneB.LaneThrottle = 73;
    for (auto [lane, expected] : {std::pair{0, "61"}, std::pair{1, "73"}}) {
        SettingsRecord.EcuSettings.EcuLane = static_cast<std::uint8_t>(lane);
        DrawStringRecorder texts;
        DrawMainPage();
        const DrawnText* throttle = texts.Find(expected);
        ASSERT_NE(throttle, nullptr) << lane;
        EXPECT_EQ(throttle->x, 430);
    }
    // The lane records are global, so they are cleared for the tests that follow.
    RotaxLaneA = {};
    RotaxLaneB = {};
}

TEST_F(MainPageTest, LostRotaxDataCrossesOutTheThrottle) {
    SettingsRecord.EcuSettings.EcuType = 1;
    RotaxDataOk = 0;
    DrawMainPage();
    // Two red lines join (370, 3) to (450, 12) and (370, 12) to (450, 3). They meet near their
    // common midpoint (410, 8).
    EXPECT_EQ(PixelAt(370, 3), ColourRed);
    EXPECT_EQ(PixelAt(450, 12), ColourRed);
    EXPECT_EQ(PixelAt(370, 12), ColourRed);
    EXPECT_EQ(PixelAt(450, 3), ColourRed);
    EXPECT_EQ(PixelAt(410, 8), ColourRed);  // where the two lines meet
}

TEST_F(MainPageTest, OatItemShowsDashesPastTheSendersRangeAndBlinksInAlarm) {
    SettingsRecord.EcuSettings.EcuType = 1;
    struct Case {
        std::uint8_t unit;
        std::int16_t oat;
        const char* text;
        bool alarm;
    };
    // In unit 0, 150 is the last value shown and 151 turns into dashes. In unit 1 the bound is
    // 300. With the factory low limit, -1 alarms and 0 does not. 150 alarms, and so does 300 once
    // the unit 1 high limit is set to 140.
    for (const Case& c : {Case{0, 150, "150", true}, Case{0, 151, "---", true}, Case{1, 300, "300", true},
                          Case{1, 301, "---", true}, Case{0, -1, "-1", true}, Case{0, 0, "0", false},
                          Case{0, 60, "60", false}}) {
        SettingsRecord.OatSettings.Unit = c.unit;
        SettingsRecord.OatSettings.LowAlarmOn = 0;  // the top bar tests the limits whatever the switches
        SettingsRecord.OatSettings.HighAlarmOn = 0;
        if (c.unit == 1) SettingsRecord.OatSettings.HighAlarm = 140;
        Oat = c.oat;
        BlinkPhase = 1;
        AllocateFrameBuffer();
        DrawStringRecorder texts;
        DrawMainPage();
        std::vector<const DrawnText*> values;
        for (const DrawnText& t : texts.Calls())
            if (t.x == 415 && t.y == 15) values.push_back(&t);
        ASSERT_FALSE(values.empty()) << c.oat;
        EXPECT_EQ(values.front()->text, c.text) << c.oat;
        EXPECT_EQ(values.size(), c.alarm ? 2u : 1u) << c.oat;  // drawn again over its box
        EXPECT_EQ(TopBarRed({380, 15, 479, 31}) > 0, c.alarm) << c.oat;
        if (c.alarm) {
            EXPECT_EQ(PixelAt(values.front()->startX - 2, 30), ColourRed);  // row 31 is the separator
        }
    }
}

TEST_F(MainPageTest, UlPowerLayout) {
    // ECU type 2 is the UL POWER layout. Status 12 lights both lamps green.
    SettingsRecord.EcuSettings.EcuType = 2;
    UlPowerData.UlThrottle = 88;
    UlPowerData.UlPowerStatus = 12;
    EcuTemperature = 45;
    DrawStringRecorder texts;
    DrawMainPage();
    ExpectPlaced(texts, {
                            {"FT:", 0, 0, AlignLeft, ColourSilver},
                            {"TMR:", 0, 15, AlignLeft, ColourSilver},
                            {"Z:", 105, 0, AlignLeft, ColourSilver},
                            {"07:08:09", 125, 0, AlignLeft, ColourWhite},
                            {"L:", 105, 15, AlignLeft, ColourSilver},
                            {"19:08:09", 125, 15, AlignLeft, ColourWhite},
                            {"HOBBS:", 200, 0, AlignLeft, ColourSilver},
                            {"0.0", 260, 0, AlignLeft, ColourWhite},
                            {"MAINT:", 200, 15, AlignLeft, ColourSilver},
                            {"THROT:", 320, 0, AlignLeft, ColourGrey},
                            {"88", 380, 0, AlignLeft, ColourWhite},
                            {"ECU:", 320, 15, AlignLeft, ColourGrey},
                            {"45", 380, 15, AlignLeft, ColourWhite},
                        });
    EXPECT_EQ(PixelAt(460, 7), ColourGreen);
    EXPECT_EQ(PixelAt(460, 20), ColourGreen);
    SaveScreen("main_page_top_bar_ulpower");
}

TEST_F(MainPageTest, UlPowerWithoutItsLinkShowsTheCommsErrorBoxAndNoLamps) {
    SettingsRecord.EcuSettings.EcuType = 2;
    // Without the ECU link, the throttle and rotating items give way to a red box with a white
    // border from x = 315 to x = 479 and rows 0 to 29. The lamps are not drawn over it.
    EcuLinkOk = 0;
    UlPowerData.UlPowerStatus = 12;
    DrawStringRecorder texts;
    DrawMainPage();
    ExpectPlaced(texts, {{"ECU COMMS ERROR", 398, 8, AlignCentre, ColourWhite}});
    EXPECT_EQ(texts.Find("THROT:"), nullptr);
    EXPECT_EQ(texts.Find("ECU:"), nullptr);
    EXPECT_EQ(PixelAt(315, 0), ColourWhite);
    EXPECT_EQ(PixelAt(479, 29), ColourWhite);
    EXPECT_EQ(PixelAt(316, 1), ColourRed);
    EXPECT_EQ(PixelAt(460, 7), ColourRed);  // the box, no lamps over it
    EXPECT_EQ(PixelAt(460, 20), ColourRed);
    EXPECT_EQ(CountPixels(ColourGreen, {315, 0, 479, 30}), 0);
    SaveScreen("main_page_top_bar_ulpower_comms_error");
}

TEST_F(MainPageTest, UlPowerRotatingItemFollowsTheCycle) {
    SettingsRecord.EcuSettings.EcuType = 2;
    // Temperature unit 1 makes the ECU and AIR values carry a °F unit.
    SettingsRecord.EcuSettings.EcuTempUnit = 1;
    EcuTemperature = 45;
    AirTemperature = 23;
    struct Case {
        std::uint8_t cycle;
        bool oatText;
        const char* label;
        const char* value;
        std::uint8_t cycleAfter;
    };
    // Cycle values 0–2 show ECU and 3–5 show AIR. 6–8 show OAT only with the OAT text style, which
    // is style 2. Without it, cycles 6–8 draw nothing on that row and set the cycle back to 0. In
    // every other case drawing leaves the cycle unchanged.
    for (const Case& c : {Case{0, false, "ECU:", "45", 0}, Case{2, false, "ECU:", "45", 2},
                          Case{3, false, "AIR:", "23", 3}, Case{5, true, "AIR:", "23", 5},
                          Case{6, true, "OAT:", "20", 6}, Case{8, true, "OAT:", "20", 8},
                          Case{6, false, nullptr, nullptr, 0}, Case{8, false, nullptr, nullptr, 0}}) {
        SettingsRecord.OatSettings.Style = c.oatText ? 2 : 0;
        TopBarCycle = c.cycle;
        DrawStringRecorder texts;
        DrawMainPage();
        EXPECT_EQ(TopBarCycle, c.cycleAfter) << int(c.cycle);
        if (c.label == nullptr) {
            // Without the OAT text the row stays empty once and the cycle starts over.
            for (const DrawnText& t : texts.Calls())
                EXPECT_FALSE(t.y == 15 && t.x >= 320) << int(c.cycle) << " " << t.text;
            continue;
        }
        const DrawnText* label = texts.Find(c.label);
        const DrawnText* value = texts.Find(c.value);
        ASSERT_NE(label, nullptr) << int(c.cycle);
        ASSERT_NE(value, nullptr) << int(c.cycle);
        EXPECT_EQ(label->x, 320);
        EXPECT_EQ(value->x, 380);
        EXPECT_EQ(value->y, 15);
        // ECU and AIR use a grey label with a unit two pixels after the value. OAT uses a silver
        // label and a size 9 value.
        if (std::string(c.label) != "OAT:") {
            EXPECT_EQ(label->colour, ColourGrey);
            const DrawnText* unit = texts.Find("\xB0" "F");
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->x, value->endX + 2);
        } else {
            EXPECT_EQ(label->colour, ColourSilver);
            EXPECT_EQ(value->size, 9);
        }
    }
}

TEST_F(MainPageTest, StatusLampIsAnElevenRowDisc) {
    DrawStatusLamp(100, 50, ColourGreen);
    // The half widths run from the top row, at the given y, downward, centred on the given x.
    // Their sum of 39 gives 2 × 39 + 11 = 89 pixels.
    const int halfWidths[11] = {1, 3, 4, 4, 5, 5, 5, 4, 4, 3, 1};
    int total = 0;
    for (int k = 0; k < 11; ++k) {
        const auto y = static_cast<std::uint16_t>(50 + k);
        EXPECT_EQ(CountPixels(ColourGreen, {0, y, 479, y}), 2 * halfWidths[k] + 1) << k;
        EXPECT_EQ(PixelAt(100 - halfWidths[k], y), ColourGreen);
        EXPECT_EQ(PixelAt(100 + halfWidths[k], y), ColourGreen);
        total += 2 * halfWidths[k] + 1;
    }
    // No green pixel is drawn outside the disc's rows.
    EXPECT_EQ(CountPixels(ColourGreen), total);
}

TEST_F(MainPageTest, EcuLampsShowWhichIgnitionIsOn) {
    struct Case {
        std::uint8_t status, upper, lower;
    };
    // Status 4 lights only the upper lamp and 8 only the lower one. Status 0 gives two red lamps,
    // and so does 13, so these cases pin whole status values.
    for (const Case& c : {Case{12, ColourGreen, ColourGreen}, Case{4, ColourGreen, ColourRed},
                          Case{8, ColourRed, ColourGreen}, Case{0, ColourRed, ColourRed},
                          Case{13, ColourRed, ColourRed}}) {
        UlPowerData.UlPowerStatus = c.status;
        DrawEcuLamps();
        // The lamps' top rows are 2 and 15, so +5 lands on each disc's widest, centre row.
        EXPECT_EQ(PixelAt(460, 2 + 5), c.upper) << int(c.status);
        EXPECT_EQ(PixelAt(460, 15 + 5), c.lower) << int(c.status);
    }
}

// The panel frame at its factory place, (0, 230), below every factory gauge that could meet its
// cross: the unit at (260, 258) and the cross from (0, 150) to (275, 270) and (0, 270) to (275, 150).
namespace {

// Any text drawn at the panel's unit position is returned, whatever it says. This lets the caller
// check the unit string itself.
const DrawnText* PanelUnit(const DrawStringRecorder& texts) {
    for (const DrawnText& t : texts.Calls())
        if (t.x == 260 && t.y == 258) return &t;
    return nullptr;
}

// These are the four ends of the two diagonals of the cross drawn over the panel.
constexpr std::pair<std::uint16_t, std::uint16_t> CrossEnds[] = {{0, 150}, {275, 270}, {0, 270}, {275, 150}};

}  // namespace

TEST_F(MainPageTest, TemperaturePanelsGetTheirUnitAndACrossWithoutTheSensorUnit) {
    SettingsRecord.TemperatureUnit = 1;
    {
        DrawStringRecorder texts;
        DrawMainPage();
        const DrawnText* unit = PanelUnit(texts);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text, "\xB0" "F");
        EXPECT_EQ(unit->align, AlignLeft);
        EXPECT_EQ(unit->colour, ColourSilver);
        // With the sensor link up, all four ends stay black, so no cross is drawn.
        for (auto [x, y] : CrossEnds) EXPECT_EQ(PixelAt(x, y), ColourBlack) << x << "," << y;
    }
    SensorLinkOk = 0;
    AllocateFrameBuffer();
    DrawMainPage();
    for (auto [x, y] : CrossEnds) EXPECT_EQ(PixelAt(x, y), ColourRed) << x << "," << y;
    // The diagonals meet near (137, 210), the middle of x 0..275 and y 150..270.
    EXPECT_EQ(PixelAt(137, 210), ColourRed);  // where the two lines cross
}

TEST_F(MainPageTest, NoTemperatureChannelsNoPanelFrame) {
    // With no EGT or CHT channels there is no frame, unit or cross, even when the sensor link is
    // down.
    SettingsRecord.EgtSettings.Count = 0;
    SettingsRecord.ChtSettings.Count = 0;
    SensorLinkOk = 0;
    DrawStringRecorder texts;
    DrawMainPage();
    EXPECT_EQ(PanelUnit(texts), nullptr);
    for (auto [x, y] : CrossEnds) EXPECT_EQ(PixelAt(x, y), ColourBlack) << x << "," << y;
}

namespace {

// A text that only the expected gauge draws there, or nullptr when the gauge must draw nothing
// (then `text` must not be drawn at all).
struct GaugeCase {
    const char* name;
    void (*arrange)();
    const char* text;
    std::uint16_t x, y;
    std::uint8_t align;
    // `drawn` false means the text must be absent. x and y both 0 mean only presence is checked.
    bool drawn = true;
};

}  // namespace

TEST_F(MainPageTest, EachGaugeIsDrawnInItsStyleAtItsSettingsPlace) {
    // Volts style 9 falls back to the vertical gauge. An analog input of type 0 or 9 draws
    // nothing. MAP is off at factory settings, and RPM 1 mode 2 is off. A magneto check needs an
    // RPM dial that is on, and it replaces the RPM 1 arc's caption. With RPM 2 on, it becomes the
    // starred banner.
    const GaugeCase cases[] = {
        {"volts horizontal", [] {}, "BAT ", 160, 35, AlignLeft},
        {"volts vertical", [] { SettingsRecord.VoltsSettings.Style = 1; }, "BAT ", 228, 71, AlignCentre},
        {"volts any other style", [] { SettingsRecord.VoltsSettings.Style = 9; }, "BAT ", 228, 71, AlignCentre},
        {"oat horizontal", [] { SettingsRecord.OatSettings.Style = 0; }, "OAT", 258, 74, AlignLeft},
        {"oat vertical", [] { SettingsRecord.OatSettings.Style = 1; }, "OAT", 309, 110, AlignCentre},
        {"oat text in the top bar", [] {}, "OAT (\xB0" "C)", 446, 0, AlignCentre},
        {"oat off", [] { SettingsRecord.OatSettings.On = 0; }, "OAT (\xB0" "C)", 0, 0, 0, false},
        {"current horizontal", [] {}, "AMPS", 160, 74, AlignLeft},
        {"current vertical", [] { SettingsRecord.CurrentChannel.Style = 1; }, "AMPS", 228, 110, AlignCentre},
        {"current off", [] { SettingsRecord.CurrentOn = 0; }, "AMPS", 0, 0, 0, false},
        {"map off at factory settings", [] {}, "MAP", 0, 0, 0, false},
        {"map compact", [] { SettingsRecord.MapSettings.On = 1; SettingsRecord.MapSettings.Style = 1; }, "MAP", 195,
         100, AlignLeft},
        {"analog temperature horizontal", [] {}, "OILT", 160, 112, AlignLeft},
        {"analog temperature vertical", [] { SettingsRecord.AnalogTemperature[0].Style = 1; }, "OILT", 228, 148,
         AlignCentre},
        {"analog input off", [] { SettingsRecord.AnalogInputTypes[0] = 0; }, "OILT", 0, 0, 0, false},
        {"analog input of another type", [] { SettingsRecord.AnalogInputTypes[0] = 9; }, "OILT", 0, 0, 0, false},
        {"analog pressure from its own record", [] { SettingsRecord.AnalogInputTypes[1] = 1; }, "OILP", 320, 35,
         AlignLeft},
        {"fuel pressure horizontal 2", [] {}, "FP", 288, 255, AlignLeft},
        {"fuel pressure horizontal 1", [] { SettingsRecord.FuelPressureChannel.Style = 0; }, "FP", 320, 238,
         AlignLeft},
        {"fuel pressure vertical", [] { SettingsRecord.FuelPressureChannel.Style = 1; }, "FP", 363, 274, AlignCentre},
        {"fuel pressure off", [] { SettingsRecord.FuelPressureOn = 0; }, "FP", 0, 0, 0, false},
        {"rpm 1 arc", [] {}, "ENGINE", 95, 118, AlignCentre},
        {"rpm 1 magneto check", [] { MagCheckSeconds = 3; }, "MAG CHECK", 80, 40, AlignCentre},
        {"rpm 1 off", [] { SettingsRecord.Rpm1Settings.Mode = 2; }, "ENGINE", 0, 0, 0, false},
        {"both rpm off, magneto check running",
         [] {
             SettingsRecord.Rpm1Settings.Mode = 2;
             MagCheckSeconds = 3;
         },
         "MAG CHECK", 0, 0, 0, false},
        {"rpm 2 on: both dials", [] { SettingsRecord.Rpm2Settings.Mode = 0; }, "ROTOR ", 0, 0, 0},
        {"rpm 2 on, magneto check",
         [] {
             SettingsRecord.Rpm2Settings.Mode = 1;
             MagCheckSeconds = 3;
         },
         "*** MAGNETO CHECK ***", 155, 105, AlignCentre},
    };
    for (const GaugeCase& c : cases) {
        // Every case rebuilds the factory state, because each arrange function changes settings
        // that the next case must not see.
        ResetToProgramStart();
        SetUp();
        c.arrange();
        DrawStringRecorder texts;
        DrawMainPage();
        const DrawnText* drawn = texts.Find(c.text);
        if (!c.drawn) {
            EXPECT_EQ(drawn, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(drawn, nullptr) << c.name;
        if (c.x == 0 && c.y == 0) continue;  // drawn somewhere is all that the case asks
        EXPECT_EQ(drawn->x, c.x) << c.name;
        EXPECT_EQ(drawn->y, c.y) << c.name;
        EXPECT_EQ(drawn->align, c.align) << c.name;
    }
}

TEST_F(MainPageTest, MapArcCaptionStandsUnderTheArc) {
    SettingsRecord.MapSettings.On = 1;
    DrawStringRecorder texts;
    DrawMainPage();
    const DrawnText* caption = nullptr;
    for (const DrawnText& t : texts.Calls())
        if (t.text.rfind("MAP  ", 0) == 0) caption = &t;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, 210);
    EXPECT_EQ(caption->y, 125);
}

TEST_F(MainPageTest, PicturesOfTheMainPage) {
    // Factory settings with a sensor unit delivering ordinary values.
    Volts = 138;
    Oat = 21;
    Current = 12;
    CurrentTenths = 123;
    Rpm1 = 2400;
    AuxTemperature[0] = 95;
    AuxPressure[1] = 45;
    AuxPressure[2] = 30;
    AuxGeneric[3] = 50;
    FuelPressure = 35;
    RunFrames(1);
    SaveScreen("main_page_factory");

    // An active, unacknowledged volts alarm with blink phase 1 puts a mostly red popup over the
    // middle of the page, with over 1000 red pixels in that area.
    AlarmActive = 1u << AlarmBitVolts;
    AlarmAcknowledged = 0;
    Volts = 160;
    BlinkPhase = 1;
    RunFrames(1);
    SaveScreen("main_page_alarm_popup");
    EXPECT_GT(CountPixels(ColourRed, {100, 105, 380, 165}), 1000);
    // The alarm is cleared so that the dials picture has no popup.
    AlarmActive = 0;

    // Mode 0 switches RPM 2 on, so the page shows its pair of dials.
    SettingsRecord.Rpm2Settings.Mode = 0;  // RPM 2 on: the pair of dials in place of the arc
    Rpm2 = 1100;
    Rpm2Percent = 110;
    RunFrames(1);
    SaveScreen("main_page_rpm_dials");
}

// The fuel panel: the layout each fuel-system code picks, quantities in each unit and resolution, the
// time-remaining, speed and range lines (and the speed the range is computed from), tank boxes and
// blinking, calculated tanks, signed combined flows, the lost-link crosses and what a loaded record
// can hold.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/nmea.h"
#include "display/menus/runtime_popups.h"
#include "display/nmea_mailbox.h"
#include "display/screens/fuel_panel.h"
#include "display/screens/main_page.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using gaugetest::Bounds;
using gaugetest::CountDrawn;

namespace {

// The factory panel's place.
constexpr std::uint16_t X = 280;
constexpr std::uint16_t Y = 147;
constexpr Rect PanelArea{X, Y, 479, 271};

class FuelPanelTest : public gaugetest::GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        FuelLevel1 = 30;
        FuelLevel2 = 30;
        Endurance = 65535;
        Range = 65535;
    }

    static TFuelSettings& Fuel() { return SettingsRecord.FuelSettings; }

    static std::string Quantity(std::uint16_t q) {
        char text[ValueTextSize];
        FormatFuelQuantity(text, q);
        return text;
    }

    // Whether a red cross spans the rectangle: both diagonals pass its centre and its quarter points.
    static bool Crossed(int left, int top, int right, int bottom) {
        const auto at = [](int x, int y) { return PixelAt(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)); };
        const int cx = (left + right) / 2, cy = (top + bottom) / 2;
        const int qx = left + (right - left) / 4, qy = top + (bottom - top) / 4;
        const int ry = bottom - (bottom - top) / 4;
        return at(cx, cy) == ColourRed && at(qx, qy) == ColourRed && at(qx, ry) == ColourRed;
    }

    // Texts drawn with their left edge, centre or right edge at (x, y).
    static const DrawnText* At(const DrawStringRecorder& texts, int x, int y) {
        for (const DrawnText& t : texts.Calls())
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
};

}  // namespace

TEST_F(FuelPanelTest, QuantityThirtySevenInEachUnitAndResolution) {
    struct Case {
        std::uint8_t unit, resolution;
        const char* text;
    };
    for (const Case c : {Case{0, 0, "37"}, Case{0, 1, "3.7"}, Case{2, 0, "37"}, Case{4, 1, "3.7"}, Case{1, 0, "3.7"},
                         Case{1, 1, "3.7"}, Case{3, 0, "3.7"}, Case{5, 1, "3.7"}, Case{6, 0, ""}, Case{255, 1, ""}}) {
        Fuel().FuelUnit = c.unit;
        Fuel().LitreResolution = c.resolution;
        EXPECT_EQ(Quantity(37), c.text) << int{c.unit} << "/" << int{c.resolution};
    }
}

TEST_F(FuelPanelTest, EachCodePicksItsLayout) {
    struct Case {
        std::uint8_t code;
        const char* label;  // a text only that layout draws
        bool remaining;     // the time-remaining lines
    };
    for (const Case c : {Case{0, "FF", true}, Case{1, "FF", true}, Case{2, "FL", false}, Case{3, "FL", false},
                         Case{4, "FL2", false}, Case{5, "FUEL FLOW", false}, Case{6, "FUEL FLOW", false},
                         Case{7, "FF2", false}, Case{8, "FF2", false}, Case{10, "FL2", true}, Case{11, "FL2", true},
                         Case{12, "FF", true}, Case{13, "FF", true}, Case{14, "FL2", true}}) {
        FuelSystemCode = c.code;
        DrawStringRecorder texts;
        DrawFuelPanel(X, Y);
        EXPECT_NE(texts.Find(c.label), nullptr) << int{c.code};
        EXPECT_EQ(texts.Find("TIME REMAIN:") != nullptr, c.remaining) << int{c.code};
    }
    FuelSystemCode = 9;
    AllocateFrameBuffer();
    DrawFuelPanel(X, Y);
    EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(FuelPanelTest, TimeRemainingSpeedAndRangeLines) {
    FuelSystemCode = 0;
    {
        DrawStringRecorder texts;
        DrawFuelPanel(X, Y);
        EXPECT_EQ(At(texts, X + 123, Y + 68)->text, "-:--");
        EXPECT_EQ(At(texts, X + 170, Y + 83)->text, "-");
        const DrawnText* speed = At(texts, X + 55, Y + 83);
        ASSERT_NE(speed, nullptr);
        EXPECT_EQ(speed->text, "50");  // the cruising speed without a fix
        EXPECT_EQ(speed->colour, ColourWhite);
        EXPECT_EQ(speed->align, AlignRight);
        EXPECT_EQ(At(texts, X + 90, Y + 83)->text, "mph");
    }
    Endurance = 125;
    Range = 321;
    GpsFixValid = 1;
    GpsPositionFixed = 1;
    GpsData.GroundSpeed = 97;
    Fuel().FuelUnit = 3;
    SettingsRecord.GpsSettings.SpeedUnit = 2;
    FuelSystemCode = 10;  // two tanks: the lines 8 rows lower
    DrawStringRecorder texts;
    DrawFuelPanel(X, Y);
    EXPECT_EQ(At(texts, X + 123, Y + 76)->text, "2:05");
    const DrawnText* range = At(texts, X + 170, Y + 91);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->text, "321");
    const DrawnText* unit = texts.Find("nm");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->x, range->endX + 2);
    const DrawnText* speed = At(texts, X + 55, Y + 91);
    EXPECT_EQ(speed->text, "97");
    EXPECT_EQ(speed->colour, ColourMagenta);
    EXPECT_EQ(At(texts, X + 90, Y + 91)->text, "kts");

    SettingsRecord.GpsSettings.SpeedUnit = 200;  // a loaded record's unit beyond the list
    Fuel().FuelUnit = 77;
    texts.Clear();
    DrawFuelPanel(X, Y);
    EXPECT_EQ(At(texts, X + 90, Y + 91)->text, OptionPlaceholder);
    EXPECT_EQ(texts.Find("nm"), nullptr);
}

// A receiver reports its fix in GSA before the fix's first RMC position (for good when its RMC comes
// under another talker). Until that position arrives the GPS speed is none of the fix's: the speed
// line and the range take the cruising speed, as without a fix.
TEST_F(FuelPanelTest, TheSpeedAndRangeTakeTheGpsSpeedOnlyOnceTheFixHasItsPosition) {
    FuelSystemCode = 0;
    FuelLevel1 = 45;
    FlowPeriod[0] = 10000;
    SensorUnitData.FlowPulses1 = 58;  // 29.8 L/hr
    const auto decode = [](NmeaMailbox& mailbox, std::atomic<std::uint8_t>& ready, const char* body) {
        std::snprintf(mailbox, sizeof mailbox, "%s", body);
        ready = 1;
        DecodeNmeaMailboxes();
    };
    struct Step {
        const char* what;
        const char* gsa;
        const char* rmc;
        const char* speed;
        std::uint8_t colour;
        const char* range;
    };
    const char* const fix3d = "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1";
    const Step steps[] = {
        {"no fix", nullptr, nullptr, "50", ColourWhite, "75"},
        {"a fix without its position", fix3d, nullptr, "50", ColourWhite, "75"},
        {"the fix's position", nullptr, "GPRMC,120000,A,4807.038,N,01131.000,E,100.0,084.4,010625,,", "115",
         ColourMagenta, "173"},
        {"the fix lost", "GPGSA,A,1,,,,,,,,,,,,,,,", nullptr, "50", ColourWhite, "75"},
        {"a new fix without its position", fix3d, nullptr, "50", ColourWhite, "75"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.gsa != nullptr) decode(GsaSentence, GsaReady, step.gsa);
        if (step.rmc != nullptr) decode(RmcSentence, RmcReady, step.rmc);
        RunFuelComputer();
        DrawStringRecorder texts;
        DrawFuelPanel(X, Y);
        EXPECT_EQ(At(texts, X + 123, Y + 68)->text, "1:30");
        const DrawnText* speed = At(texts, X + 55, Y + 83);
        ASSERT_NE(speed, nullptr);
        EXPECT_EQ(speed->text, step.speed);
        EXPECT_EQ(speed->colour, step.colour);
        EXPECT_EQ(At(texts, X + 170, Y + 83)->text, step.range);
    }
}

// The unit beside the speed is the unit of the number shown: the cruising speed is kept in the speed
// unit of the fuel unit (its popup shows that one), the GPS ground speed in the GPS page's unit.
TEST_F(FuelPanelTest, TheSpeedsUnitIsTheUnitOfTheNumberShown) {
    FuelSystemCode = 0;
    struct Case {
        std::uint8_t fuelUnit, gpsSpeedUnit;
        bool position;
        const char* unit;
    };
    const Case cases[] = {
        {0, 2, false, "mph"},  {1, 1, false, "mph"}, {2, 0, false, "kts"}, {3, 1, false, "kts"},
        {4, 2, false, "km/h"}, {5, 0, false, "km/h"}, {0, 2, true, "kts"},  {2, 1, true, "km/h"},
        {4, 0, true, "mph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fuel unit " << int{c.fuelUnit} << ", GPS unit " << int{c.gpsSpeedUnit}
                                        << (c.position ? ", position" : ", no position"));
        Fuel().FuelUnit = c.fuelUnit;
        SettingsRecord.GpsSettings.SpeedUnit = c.gpsSpeedUnit;
        GpsFixValid = c.position ? 1 : 0;
        GpsPositionFixed = c.position ? 1 : 0;
        DrawStringRecorder texts;
        DrawFuelPanel(X, Y);
        const DrawnText* unit = At(texts, X + 90, Y + 83);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text, c.unit);
        if (c.position) continue;

        texts.Clear();
        OpenCruisingSpeedPopup();
        CruisingSpeedPopup();
        const DrawnText* popupUnit = At(texts, 270, 157);
        ASSERT_NE(popupUnit, nullptr);
        EXPECT_EQ(popupUnit->text, c.unit) << "the cruising speed's popup";
        PopupMenuHandler = nullptr;
    }
}

TEST_F(FuelPanelTest, DifferentialFlowCanBeNegativeAndSumsDoNotWrap) {
    Fuel().Flow2On = 1;
    Fuel().FlowMode = FlowDifferential;
    FuelFlow1 = 50;
    FuelFlow2 = 120;
    FuelSystemCode = 8;
    DrawStringRecorder texts;
    DrawFuelPanel(X, Y);
    const DrawnText* combined = At(texts, X + 150, Y);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->text, "-7.0");

    Fuel().FlowMode = FlowSummation;
    FuelFlow1 = 65535;
    FuelFlow2 = 65535;
    FuelSystemCode = 12;
    texts.Clear();
    DrawFuelPanel(X, Y);
    EXPECT_NE(texts.Find("13107.0"), nullptr);
}

TEST_F(FuelPanelTest, TankBoxesFollowTheLowLimitsAndBlinkOnlyForTheAlarm) {
    // Factory tank: low alarm 10, low caution 20.
    struct Case {
        std::int16_t level;
        std::uint8_t phase;
        std::uint8_t box;
    };
    FuelSystemCode = 2;
    const Rect valueArea{X + 130, Y + 2, X + 185, Y + 20};
    for (const Case c : {Case{9, 1, ColourRed}, Case{9, 0, ColourBlack}, Case{10, 1, ColourYellow},
                         Case{19, 0, ColourYellow}, Case{20, 1, ColourBlack}}) {
        AllocateFrameBuffer();
        FuelLevel1 = c.level;
        BlinkPhase = c.phase;
        DrawFuelPanel(X, Y);
        for (const std::uint8_t colour : {ColourRed, ColourYellow})
            EXPECT_EQ(CountPixels(colour, valueArea) > 50, colour == c.box) << c.level << " phase " << int{c.phase};
    }
}

TEST_F(FuelPanelTest, AFailedSenderBlinksFailWhileTheBarKeepsTheLevel) {
    FuelSystemCode = 2;
    FuelSenderFail1 = 1;
    for (const std::uint8_t phase : {0, 1}) {
        AllocateFrameBuffer();
        BlinkPhase = phase;
        DrawStringRecorder texts;
        DrawFuelPanel(X, Y);
        EXPECT_EQ(texts.Find("FAIL") != nullptr, phase == 1);
        EXPECT_EQ(texts.Find("30"), nullptr);
        EXPECT_EQ(CountPixels(ColourRed, {X + 130, Y + 1, X + 185, Y + 20}) > 50, phase == 1);
        EXPECT_GT(CountPixels(ColourWhite, {X + 40, Y, X + 135, Y + 20}), 0);  // the level's pointer
    }
}

TEST_F(FuelPanelTest, ACalculatedTankShowsCalcAndIsNeverCrossedOut) {
    Fuel().Tank1Mode = TankCalculated;
    FuelSystemCode = 0;
    SensorLinkOk = 0;
    DrawStringRecorder texts;
    DrawFuelPanel(X, Y);
    const DrawnText* calc = texts.Find("CALC");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->x, X + 45 + 85 / 2);
    EXPECT_EQ(calc->y, Y + 36 - 3 + 13 / 2);
    EXPECT_EQ(calc->colour, ColourBlack);
    // The layout's own crosses still mark the flow and the tank row; the tank gauge adds none.
    EXPECT_TRUE(Crossed(X + 10, Y + 6, X + 176, Y + 26));

    Fuel().Tank1Mode = TankSender;
    FuelSystemCode = 2;
    AllocateFrameBuffer();
    DrawFuelPanel(X, Y);
    EXPECT_TRUE(Crossed(X + 10, Y + 4, X + 85 + 105, Y + 13 + 5));  // the sender tank's own cross
    Fuel().Tank1Mode = TankCalculated;
    AllocateFrameBuffer();
    DrawTankGauge(X, Y, "FL", 85, 13, 30, 0, 45, 20, 10, 1);
    EXPECT_FALSE(Crossed(X + 10, Y + 4, X + 85 + 105, Y + 13 + 5));
}

TEST_F(FuelPanelTest, UlPowerCrossesFlowOneByTheEcuLinkAndTheRestByTheSensorLink) {
    SettingsRecord.EcuSettings.EcuType = EcuUlPower;
    Fuel().Flow2On = 1;
    FuelSystemCode = 7;
    EcuLinkOk = 0;
    DrawFuelPanel(X, Y);
    EXPECT_TRUE(Crossed(X + 10, Y + 7, X + 190, Y + 30));
    EXPECT_FALSE(Crossed(X + 10, Y + 47, X + 190, Y + 70));

    EcuLinkOk = 1;
    SensorLinkOk = 0;
    AllocateFrameBuffer();
    DrawFuelPanel(X, Y);
    EXPECT_FALSE(Crossed(X + 10, Y + 7, X + 190, Y + 30));
    EXPECT_TRUE(Crossed(X + 10, Y + 47, X + 190, Y + 70));

    // Flow 1 alone with two tanks: the narrow flow cross follows the ECU link.
    Fuel().Flow2On = 0;
    FuelSystemCode = 11;
    SensorLinkOk = 1;
    EcuLinkOk = 0;
    AllocateFrameBuffer();
    DrawFuelPanel(X, Y);
    EXPECT_TRUE(Crossed(X + 70, Y + 7, X + 130, Y + 24));
    EXPECT_TRUE(Crossed(X + 10, Y + 80, X + 190, Y + 102));
}

TEST_F(FuelPanelTest, AnEmptyTankSizeDrawsWithoutDividing) {
    Fuel().Tank1Settings.Size = 0;
    Fuel().Tank1Settings.LowAlarm = -5;
    Fuel().Tank1Settings.LowCaution = 32767;
    FuelSystemCode = 2;
    FuelLevel1 = 0;
    DrawFuelPanel(X, Y);
    EXPECT_GT(CountPixels(ColourWhite, PanelArea), 0);
}

// Lowering a tank's size in the setup leaves its low limits where they were, so they can lie past the
// tank's end (or, in a loaded record, below 0): the zones still end at the bar's edges and paint
// neither over the quantity nor into the next rows.
TEST_F(FuelPanelTest, LowLimitsPastTheTankSizeStayInsideTheBar) {
    FuelSystemCode = 2;
    FuelLevel1 = 5;
    const Rect bar{X + 40, Y + 4, X + 40 + 85, Y + 4 + 13};
    struct Case {
        std::int16_t size, lowAlarm, lowCaution;
        std::uint8_t fills;  // the colour of the whole bar
    };
    for (const Case c : {Case{10, 10, 20, ColourRed}, Case{10, 20, 40, ColourRed}, Case{45, -30, -10, ColourGreen}}) {
        AllocateFrameBuffer();
        Fuel().Tank1Settings.Size = c.size;
        Fuel().Tank1Settings.LowAlarm = c.lowAlarm;
        Fuel().Tank1Settings.LowCaution = c.lowCaution;
        DrawStringRecorder texts;
        DrawFuelPanel(X, Y);
        const int inside = CountPixels(ColourRed, bar) + CountPixels(ColourYellow, bar);
        EXPECT_EQ(CountPixels(ColourRed) + CountPixels(ColourYellow), inside) << c.size << " " << c.lowAlarm;
        EXPECT_GT(CountPixels(c.fills, bar), 85 * 10) << c.size << " " << c.lowAlarm;
        const DrawnText* quantity = texts.Find("5");
        ASSERT_NE(quantity, nullptr);
        EXPECT_GT(CountPixels(ColourWhite, {quantity->startX, Y, quantity->endX, Y + 20}), 10);
    }
}

TEST_F(FuelPanelTest, PicturesOfTheEightLayouts) {
    struct Layout {
        std::uint8_t code;
        const char* name;
    };
    Fuel().Flow2On = 1;
    Fuel().Tank2Mode = TankCalculated;
    FuelFlow1 = 283;
    FuelFlow2 = 61;
    FuelLevel1 = 37;
    FuelLevel2 = 15;
    Endurance = 125;
    Range = 214;
    CurrentScreen = RunTimeScreen;
    for (const Layout l : {Layout{0, "fuel_layout_one_tank_flow"}, Layout{2, "fuel_layout_one_tank"},
                           Layout{4, "fuel_layout_two_tanks"}, Layout{5, "fuel_layout_one_flow"},
                           Layout{7, "fuel_layout_two_flows"}, Layout{8, "fuel_layout_combined_flow"},
                           Layout{10, "fuel_layout_two_tanks_two_flows"}, Layout{11, "fuel_layout_two_tanks_flow"}}) {
        Fuel().FlowMode = l.code == 8 ? FlowSummation : FlowDual;
        FuelSystemCode = l.code;
        AllocateFrameBuffer();
        DrawMainPage();
        SaveScreen(l.name);
    }
}

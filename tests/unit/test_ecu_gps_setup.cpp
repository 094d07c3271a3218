// ECU SETUP and GPS SETUP driven by keys: the rows per engine-control unit and connection with the
// ROTAX box and the UL POWER link lines, the GPS rows per switch and course reference, the manual
// variation and the automatic one in degrees and whole minutes, and what the run-time screen shows
// after EXIT.
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/inputs.h"
#include "display/magnetic_model.h"
#include "display/menus/ecu_gps_setup.h"
#include "display/nmea.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

using namespace testsupport::keys;

namespace {

// OpenGps enters GPS SETUP through its tile on the main menu, the same way the ECU tests reach ECU
// SETUP through OpenEmsTile.
class EcuGpsSetupTest : public SetupScreenTest {
protected:
    void OpenGps() { Open(MainMenuScreen, MainTileGpsSetup); }

    // The AUTO LOCAL VARIATION line under the rows, or "" when none is drawn.
    std::string AutoVariation() const {
        // Row index 8 is where the AUTO LOCAL VARIATION line sits when all GPS rows are shown.
        // With a TRUE course the line is missing and RowLabel returns null.
        const DrawnText* line = RowLabel(unit, 8);
        return line != nullptr ? line->text : "";
    }
};

// Both helpers return references into the global SettingsRecord, so a test can preset a setting
// before opening a screen and read back what the keys stored.
TEcuSettings& Ecu() { return SettingsRecord.EcuSettings; }
TGpsSettings& Gps() { return SettingsRecord.GpsSettings; }

}  // namespace

// ---- ECU SETUP ----

TEST_F(EcuGpsSetupTest, EcuRowsPerTypeAndConnection) {
    // With no ECU there is a single TYPE row, so knob turns while browsing leave the cursor on row
    // 0.
    OpenEmsTile(EmsTileEcu);
    EXPECT_EQ(Rows(), std::vector<std::string>{"TYPE: "});
    EXPECT_EQ(Value(0), "NONE");
    EXPECT_EQ(ThumbRows(), ThumbRowsFor(1));
    Keys({Plus, Minus});
    EXPECT_EQ(MenuCursor, 0);

    // ROTAX through the sensor unit: TYPE and CONNECT, and the red ROTAX box.
    Keys({Push, Plus, Push});
    EXPECT_EQ(Ecu().EcuType, EcuRotax);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TYPE: ", "CONNECT: "}));
    EXPECT_EQ(Value(0), "ROTAX 91XiS");
    EXPECT_EQ(Value(1), "ZEDA");
    EXPECT_EQ(ThumbRows(), ThumbRowsFor(2));
    const DrawnText* rotax = unit.Find("ROTAX");
    ASSERT_NE(rotax, nullptr);
    // (292,192) and (448,233) are two corners of the red box drawn behind the ROTAX label.
    EXPECT_EQ(std::make_tuple(rotax->x, rotax->y, rotax->size, rotax->colour), std::make_tuple(370, 197, 16, ColourWhite));
    EXPECT_EQ(PixelAt(292, 192), ColourRed);
    EXPECT_EQ(PixelAt(448, 233), ColourRed);

    // DIRECT adds the lane; the cursor stays where it is.
    Keys({Plus, Push, Minus, Push});
    EXPECT_EQ(Ecu().EcuConnection, EcuConnectionDirect);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TYPE: ", "CONNECT: ", "LANE: "}));
    EXPECT_EQ(ThumbRows(), ThumbRowsFor(3));
    // Plus moves to LANE, and the edit with Plus stores lane B. The next Plus from row 2 wraps to
    // row 0.
    Keys({Plus, Push, Plus, Push});
    EXPECT_EQ(Value(2), "LANE B");
    Keys(Plus);
    EXPECT_EQ(MenuCursor, 0) << "the cursor wraps over the three rows";

    // UL POWER: the temperature unit row, the link's two values and its picture.
    Ecu().EcuType = EcuUlPower;
    EcuLinkOk = 0;
    UlPowerData.UlStaticPressure = 1013;
    UlSerialVersion = 7;
    // The first Plus moves to row 1, ECU/AIR TEMP, and the edit sets unit 1. Four rows are drawn,
    // but the thumb matches two, the same as for the TYPE and temperature rows alone.
    Keys({Plus, Push, Plus, Push});
    EXPECT_EQ(Ecu().EcuTempUnit, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TYPE: ", "ECU/AIR TEMP: ", "STATIC PRESSURE: 1013mB",
                                                "SERIAL VER: 7"}));
    EXPECT_EQ(Value(1), "\xB0" "F");
    EXPECT_EQ(ThumbRows(), ThumbRowsFor(2));
    EXPECT_EQ(PixelAt(175, 101), ColourRed) << "the link is lost in this host: the values are crossed out";
    // If fewer than all 180 by 120 pixels of that area are black, something has been drawn there.
    EXPECT_LT(CountPixels(ColourBlack, {280, 120, 459, 239}), 180 * 120) << "the picture";
    // Minus moves the cursor from row 1 back to TYPE, and the edit with Minus turns UL POWER into
    // ROTAX.
    Keys({Minus, Push, Minus, Push});  // TYPE: UL POWER down to ROTAX
    EXPECT_EQ(Ecu().EcuType, EcuRotax);
    EXPECT_EQ(MenuCursor, 0);

    // Back returns to EMS SETUP with the cursor on the ECU tile the screen was opened from.
    Keys(keys::Back);
    EXPECT_EQ(CurrentScreen, EmsSetupScreen);
    EXPECT_EQ(MenuCursor, EmsTileEcu);
}

// Ticking the host's EcuComms box leaves EcuLinkOk at 1 once the screen opens, and no red appears
// over the link lines. When the box is cleared and the flag reset, the next frame draws more than
// 150 red pixels there.
TEST_F(EcuGpsSetupTest, TheUlPowerLinesAreCrossedOutOnlyWhileTheLinkIsLost) {
    Ecu().EcuType = EcuUlPower;
    unit.host.ticked.insert(HostCheckBox::EcuComms);
    OpenEmsTile(EmsTileEcu);
    EXPECT_EQ(EcuLinkOk, 1);
    EXPECT_EQ(CountPixels(ColourRed, {100, 86, 250, 116}), 0);
    SaveScreen("ecu_setup_ul_power");
    unit.host.ticked.erase(HostCheckBox::EcuComms);
    EcuLinkOk = 0;
    unit.Frame();
    EXPECT_GT(CountPixels(ColourRed, {100, 86, 250, 116}), 150);
}

// With no ECU chosen, the run-time top bar shows HOBBS. Minus from NONE wraps the type to UL
// POWER, and Exit goes straight to the run-time screen, which then reports the missing link.
TEST_F(EcuGpsSetupTest, AnEcuChosenShowsInTheRunTimeTopBarAfterExit) {
    EcuLinkOk = 0;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("HOBBS"));
    EXPECT_FALSE(unit.Drew("ECU COMMS ERROR"));
    OpenEmsTile(EmsTileEcu);
    Keys({Push, Minus, keys::Exit});
    ASSERT_EQ(Ecu().EcuType, EcuUlPower);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    EXPECT_TRUE(unit.Drew("ECU COMMS ERROR")) << "no UL POWER link in this host";
}

// ---- GPS SETUP ----

TEST_F(EcuGpsSetupTest, GpsWorkedExamples) {
    // Each example gives a preset, the row to select, the keys, a getter with its expected value,
    // and the text that must be shown. 115200 at index 9 wraps up to 1200 at 0. Negative variation
    // is west, and ±180 holds at the bound. -9999 ends at -179, which is -180 plus one step, so
    // the stored value is held to the bound before the key moves it.
    RunExamples([this] { OpenGps(); },
                {
                    {"baud 115200 up gives 1200", [] { Gps().GpsBaudIndex = 9; }, 1, {Push, Plus},
                     [] { return Gps().GpsBaudIndex; }, 0, "1200"},
                    {"position format cycles", [] {}, 2, {Push, Plus}, [] { return Gps().PositionFormat; }, 0,
                     "d\xB0m.mmm"},
                    {"altitude unit toggles", [] {}, 3, {Push, Minus}, [] { return Gps().AltitudeUnit; }, 1, "m"},
                    {"speed unit cycles", [] {}, 4, {Push, Minus}, [] { return Gps().SpeedUnit; }, 2, "knots"},
                    {"variation mode toggles", [] {}, 6, {Push, Plus}, [] { return Gps().VariationMode; }, 1,
                     "MANUAL"},
                    {"manual -11 down shows 12 W", [] { Gps().ManualVariation = -11; }, 7, {Push, Minus},
                     [] { return Gps().ManualVariation; }, -12, "12\xB0W"},
                    {"manual 180 up stays 180", [] { Gps().ManualVariation = 180; }, 7, {Push, Plus},
                     [] { return Gps().ManualVariation; }, 180, "180\xB0" "E"},
                    {"manual -180 down stays -180", [] { Gps().ManualVariation = -180; }, 7, {Push, Minus},
                     [] { return Gps().ManualVariation; }, -180, "180\xB0W"},
                    {"a loaded -9999 comes back within the bounds", [] { Gps().ManualVariation = -9999; }, 7,
                     {Push, Plus}, [] { return Gps().ManualVariation; }, -179, "179\xB0W"},
                });
}

TEST_F(EcuGpsSetupTest, GpsRowsPerSwitchAndCourseReference) {
    // Nine rows are drawn. The thumb matches eight, the same count as the rows above the AUTO
    // LOCAL VARIATION line.
    OpenGps();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GPS: ", "GPS BAUD RATE: ", "POSITION FORMAT: ", "ALTITUDE UNIT: ",
                                                "SPEED UNIT: ", "COG: ", "LOCAL VARIATION: ",
                                                "MANUAL LOCAL VARIATION: ", "AUTO LOCAL VARIATION: ---"}));
    EXPECT_EQ(Value(0), "EXTERNAL");
    EXPECT_EQ(ThumbRows(), ThumbRowsFor(8));

    // Course TRUE: no variation rows, no AUTO line; the cursor wraps from row 5 to 0.
    Select(5);
    Keys({Push, Plus, Push});
    EXPECT_EQ(Value(5), "TRUE");
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_EQ(AutoVariation(), "");
    EXPECT_EQ(ThumbRows(), ThumbRowsFor(6));
    Keys(Plus);
    EXPECT_EQ(MenuCursor, 0);

    // Off: the switch alone, and knob turns in browsing do nothing.
    Keys({Push, Plus, Push});
    EXPECT_EQ(Rows(), std::vector<std::string>{"GPS: "});
    EXPECT_EQ(Value(0), "OFF");
    EXPECT_EQ(ThumbRows(), ThumbRowsFor(1));
    Keys({Plus, Minus, Minus});
    EXPECT_EQ(MenuCursor, 0);

    // Back returns to the main menu with the GPS tile selected.
    Keys(keys::Back);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(MenuCursor, MainTileGpsSetup);
}

// -3.5 is shown as 3 degrees 30 west. 3.999 is 3 degrees 59.94 minutes, which rounds to a whole
// minute and carries up to 4 degrees 0. 0.25 gives 15 minutes, and NaN shows dashes.
TEST_F(EcuGpsSetupTest, AutoVariationInDegreesAndWholeMinutes) {
    struct Case {
        double variation;
        const char* shown;
    };
    const Case cases[] = {
        {-3.5, "AUTO LOCAL VARIATION: 3\xB0" "30W"},
        {3.999, "AUTO LOCAL VARIATION: 4\xB0" "0E"},
        {0.25, "AUTO LOCAL VARIATION: 0\xB0" "15E"},
        {std::numeric_limits<double>::quiet_NaN(), "AUTO LOCAL VARIATION: ---"},
    };
    OpenGps();
    for (const Case& c : cases) {
        // MagneticVariation is read when the frame is drawn, so each case only needs a new frame.
        MagneticVariation = c.variation;
        unit.Frame();
        EXPECT_EQ(AutoVariation(), c.shown) << c.variation;
    }
}

TEST_F(EcuGpsSetupTest, TheGpsPageFollowsTheUnitsAndTheManualVariationAfterExit) {
    {
        // GpsDataPresent is written under GpsLinkLock, the same lock the test takes again at the
        // end.
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        GpsDataPresent = 1;
    }
    RunTimePage = PageGps;
    unit.Frame();
    EXPECT_TRUE(unit.Drew("--- mph"));
    EXPECT_TRUE(unit.Drew("0\xB0 E"));
    OpenGps();
    Select(4);
    Keys({Push, Plus, Push});  // km/h
    Select(6);
    // Row 6 is edited to MANUAL. Plus then moves to row 7, and two Minus steps there store -2.
    Keys({Push, Plus, Push, Plus, Push, Minus, Minus, Push});  // MANUAL, -2
    Keys(keys::Exit);
    // After Exit the run-time screen stays on the GPS page and shows the new speed unit and the
    // manual variation.
    EXPECT_EQ(RunTimePage, PageGps);
    EXPECT_TRUE(unit.Drew("--- km/h"));
    EXPECT_TRUE(unit.Drew("2\xB0 W"));
    EXPECT_TRUE(unit.Drew("MAG VAR (MAN):"));
    // GpsDataPresent is reset under the lock so that later tests start with no GPS data.
    const std::lock_guard<std::mutex> lock(GpsLinkLock);
    GpsDataPresent = 0;
}

// The pictures are ROTAX DIRECT with the LANE row selected, and GPS SETUP with the manual
// variation row selected and an automatic variation of -3.5 shown.
TEST_F(EcuGpsSetupTest, Pictures) {
    Ecu().EcuType = EcuRotax;
    Ecu().EcuConnection = EcuConnectionDirect;
    OpenEmsTile(EmsTileEcu);
    Select(2);
    SaveScreen("ecu_setup_rotax");
    MagneticVariation = -3.5;
    OpenGps();
    Select(7);
    SaveScreen("gps_setup");
}

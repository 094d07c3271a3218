// MAIN MENU and EMS SETUP: every tile opens its screen and BACK returns to the tile and its page;
// the tile navigation; the analog record pointers; SENSOR INFO and DATA RECORDING SETUP.
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/inputs.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/ecu_gps_setup.h"
#include "display/menus/egt_cht_setup.h"
#include "display/menus/flight_log.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
#include "display/menus/rpm_setup.h"
#include "display/menus/timers_setup.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/menu_test_support.h"

using namespace testsupport;

namespace {

class MainMenusTest : public ::testing::Test {
protected:
    // Each test gets its own driver, which the helpers use to show screens, press keys and draw
    // frames.
    UnitDriver unit;
};

// `group` is the heading expected above the title; an empty string means none is checked. `screen`
// is the handler expected after the push.
struct TileCase {
    std::uint8_t tile;
    ScreenHandler screen;
    const char* group;
    const char* title;
};

}  // namespace

TEST_F(MainMenusTest, EveryMainMenuTileOpensItsScreenAndBackReturnsToTheTile) {
    const TileCase cases[] = {
        {MainTileFlightLog, FlightLogScreen, "", "FLIGHT LOG"},
        {MainTileEmsSetup, EmsSetupScreen, "EMS SETUP", "PAGE 1"},
        {MainTileGpsSetup, GpsSetupScreen, "", "GPS SETUP"},
        {MainTileTimersSetup, TimersSetupScreen, "", "TIMERS SETUP"},
        {MainTileDataRecording, DataRecordingSetupScreen, "", "DATA RECORDING SETUP"},
        {MainTileMiscSetup, MiscSetupScreen, "", "MISCELLANEOUS SETUP"},
        {MainTileSensorInfo, SensorInfoScreen, "", "SENSOR INFO"},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.title);
        ShowAt(unit, MainMenuScreen, c.tile);
        // Non-default edit values are set so that the push can be seen resetting them.
        EditStep = 100;
        EditMode = 1;
        unit.Press(keys::Push);
        EXPECT_EQ(CurrentScreen, c.screen);
        // Opening any tile resets the cursor to 0, the step to 1 and the edit mode to 0.
        EXPECT_EQ(std::make_tuple(MenuCursor, EditStep, EditMode), std::make_tuple(0, 1, 0));
        unit.Frame();
        // A frame must be drawn before Drew can see any text. Every title sits at y = 20.
        ASSERT_TRUE(unit.Drew(c.title)) << "a title bar, never a blank screen";
        EXPECT_EQ(unit.Find(c.title)->y, 20);
        // Only the first character is compared, which is enough to tell an empty group string from
        // a real one.
        if (*c.group != '\0') {
            EXPECT_TRUE(unit.Drew(c.group));
        }
        // BACK restores both the screen and the cursor to the tile that was opened, and leaves the
        // step at 1.
        unit.Press(keys::Back);
        EXPECT_EQ(CurrentScreen, MainMenuScreen);
        EXPECT_EQ(MenuCursor, c.tile);
        EXPECT_EQ(EditStep, 1);
    }
}

TEST_F(MainMenusTest, EveryEmsSetupTileOpensItsScreenAndBackReturnsToTheTileOnItsPage) {
    const TileCase cases[] = {
        {EmsTileRpm1, Rpm1SetupScreen, "EMS SETUP", "RPM 1 SETUP"},
        {EmsTileRpm2, Rpm2SetupScreen, "EMS SETUP", "RPM 2 SETUP"},
        {EmsTileEgt, EgtSetupScreen, "EMS SETUP", "EGT SETUP"},
        {EmsTileCht, ChtSetupScreen, "EMS SETUP", "CHT SETUP"},
        {EmsTileFuel, FuelSetupScreen, "EMS SETUP", "FUEL SETUP"},
        {EmsTileMap, MapSetupScreen, "EMS SETUP", "MAP SETUP"},
        {EmsTileOilTemp, AnalogChannelSetupScreen, "EMS SETUP", "OIL TEMPERATURE SETUP"},
        {EmsTileOilPressure, AnalogChannelSetupScreen, "EMS SETUP", "OIL PRESSURE SETUP"},
        {EmsTileAnalogAux1, AnalogChannelSetupScreen, "EMS SETUP", "ANALOG AUX 1"},
        {EmsTileAnalogAux2, AnalogChannelSetupScreen, "EMS SETUP", "ANALOG AUX 2"},
        {EmsTileVolts, VoltsSetupScreen, "EMS SETUP", "VOLTS SETUP"},
        {EmsTileCurrent, CurrentSetupScreen, "EMS SETUP", "CURRENT SETUP"},
        {EmsTileOat, OatSetupScreen, "EMS SETUP", "OAT SETUP"},
        {EmsTileEcu, EcuSetupScreen, "EMS SETUP", "ECU SETUP"},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.title);
        ShowAt(unit, EmsSetupScreen, c.tile);
        EditStep = 1000;
        EditMode = 1;
        // A scrolled first row is set so that the push must also reset it to 0.
        MenuFirstRow = 4;
        unit.Press(keys::Push);
        EXPECT_EQ(CurrentScreen, c.screen);
        EXPECT_EQ(std::make_tuple(MenuCursor, MenuFirstRow, EditStep, EditMode), std::make_tuple(0, 0, 1, 0));
        unit.Frame();
        ASSERT_TRUE(unit.Drew(c.title));
        EXPECT_EQ(unit.Find(c.title)->y, 20);
        EXPECT_TRUE(unit.Drew(c.group));
        unit.Press(keys::Back);
        EXPECT_EQ(CurrentScreen, EmsSetupScreen);
        EXPECT_EQ(MenuCursor, c.tile);
        unit.Frame();
        // The page is chosen from the tile index alone. Tiles below EmsSetupPageTiles are on page
        // 1, so BACK to tile 11 must show page 2.
        EXPECT_TRUE(unit.Drew(c.tile < EmsSetupPageTiles ? "PAGE 1" : "PAGE 2"));
    }
}

TEST_F(MainMenusTest, TheAnalogTilesPointTheSetupAtTheirInputAndCurrentOnlyAtTheCurrentRecord) {
    TSettingsRecord& s = SettingsRecord;
    // The four analog tiles are numbered in a row from the oil temperature tile, so tile
    // EmsTileOilTemp + n selects input n. Every record pointer then aims at element n of its
    // settings array.
    for (std::uint8_t n = 0; n < AnalogInputCount; ++n) {
        ShowAt(unit, EmsSetupScreen, static_cast<std::uint8_t>(EmsTileOilTemp + n));
        unit.Press(keys::Push);
        EXPECT_EQ(AnalogChannelIndex, n);
        EXPECT_EQ(AnalogRecordPointers.Pressure, &s.AnalogPressure[n]);
        EXPECT_EQ(AnalogRecordPointers.Temperature, &s.AnalogTemperature[n]);
        EXPECT_EQ(AnalogRecordPointers.Current, &s.AnalogCurrent[n]);
        EXPECT_EQ(AnalogRecordPointers.Generic, &s.AnalogGeneric[n]);
    }
    // The current tile reuses input 3. Only its Current pointer moves, to the separate current
    // channel record, while Pressure and Generic stay on input 3.
    ShowAt(unit, EmsSetupScreen, EmsTileCurrent);
    unit.Press(keys::Push);
    EXPECT_EQ(AnalogChannelIndex, 3);
    EXPECT_EQ(AnalogRecordPointers.Current, &s.CurrentChannel);
    EXPECT_EQ(AnalogRecordPointers.Pressure, &s.AnalogPressure[3]);
    EXPECT_EQ(AnalogRecordPointers.Generic, &s.AnalogGeneric[3]);
}

TEST(AnalogRecords, ValidFromStartUpAndBoundedToTheFourInputs) {
    // Before any tile: analog input 0 (this runs in whatever order the tests do, so select first).
    SelectAnalogInput(0);
    EXPECT_EQ(AnalogRecordPointers.Temperature, &SettingsRecord.AnalogTemperature[0]);
    // An index beyond the four inputs is clamped to the last one, 3, rather than reaching past the
    // arrays.
    SelectAnalogInput(200);
    EXPECT_EQ(AnalogChannelIndex, 3);
    EXPECT_EQ(AnalogRecordPointers.Generic, &SettingsRecord.AnalogGeneric[3]);
    // Input 0 is selected again because the selection is global and outlives this test.
    SelectAnalogInput(0);
}

TEST_F(MainMenusTest, MainMenuTilesWrapAndSoftKeyTwoDoesNothing) {
    struct Case {
        std::uint8_t from, key, to;
    };
    // The seven tiles 0..6 wrap at both ends. BACK, STEP and soft key 5 leave both the cursor and
    // the screen alone.
    const Case cases[] = {{6, keys::Plus, 0}, {0, keys::Minus, 6}, {3, keys::Plus, 4}, {3, keys::Minus, 2},
                          {4, keys::Back, 4}, {4, keys::Step, 4}, {4, keys::Soft5, 4}};
    for (const Case& c : cases) {
        ShowAt(unit, MainMenuScreen, c.from);
        unit.Press(c.key);
        EXPECT_EQ(MenuCursor, c.to) << int(c.from) << " key " << int(c.key);
        EXPECT_EQ(CurrentScreen, MainMenuScreen);
    }
    ShowAt(unit, MainMenuScreen, 9);  // beyond the tiles: the push only resets the list state
    EditStep = 10;
    unit.Press(keys::Push);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(std::make_tuple(MenuCursor, EditStep), std::make_tuple(0, 1));
}

TEST_F(MainMenusTest, EmsSetupTilesCrossThePagesAndSoftKeyFiveChangesThePage) {
    struct Case {
        std::uint8_t from, key, to;
    };
    // The fourteen tiles 0..13 wrap at both ends, and PLUS or MINUS cross between pages. Soft key
    // 5 moves any page 1 tile to tile 8, the first on page 2, and any page 2 tile to tile 7, the
    // last on page 1.
    const Case cases[] = {{7, keys::Plus, 8},    {8, keys::Minus, 7},  {13, keys::Plus, 0}, {0, keys::Minus, 13},
                          {2, keys::Soft5, 8},   {12, keys::Soft5, 7}, {7, keys::Soft5, 8}, {8, keys::Soft5, 7},
                          {5, keys::Step, 5},    {5, keys::Soft4, 5}};
    for (const Case& c : cases) {
        ShowAt(unit, EmsSetupScreen, c.from);
        unit.Press(c.key);
        EXPECT_EQ(MenuCursor, c.to) << int(c.from) << " key " << int(c.key);
    }
    ShowAt(unit, EmsSetupScreen, 8);  // page 2 with tile 8 framed in grid place 0
    EXPECT_TRUE(unit.Drew("PAGE 2"));
    // The red frame marks the selected tile. Tile 8 is in the first grid place of page 2, and tile
    // 3 is at x = 386 on page 1.
    EXPECT_EQ(PixelAt(2, 48), ColourRed);
    // Only page 2 draws the left arrow, and only page 1 draws the right arrow at x = 354.
    EXPECT_EQ(PixelAt(314, 261), ColourWhite) << "the left arrow";
    EXPECT_EQ(PixelAt(354, 261), ColourBlack);
    EXPECT_TRUE(unit.Drew("ANALOG"));
    EXPECT_TRUE(unit.Drew("AUX 1"));
    ShowAt(unit, EmsSetupScreen, 3);
    EXPECT_EQ(PixelAt(354, 261), ColourWhite) << "the right arrow";
    EXPECT_EQ(PixelAt(386, 48), ColourRed);

    // BACK from EMS SETUP returns to MAIN MENU with its EMS tile selected, whatever tile was
    // current.
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(MenuCursor, MainTileEmsSetup);
}

TEST_F(MainMenusTest, TileEightNamesTheCoolantWithARotaxUnitAndAlwaysOpensInputTwo) {
    SettingsRecord.EcuSettings.EcuType = EcuRotax;
    // Tile 9 puts page 2 on screen, so tile 8's label is drawn. With a Rotax ECU that label reads
    // COOLANT TEMP instead of AUX 1.
    ShowAt(unit, EmsSetupScreen, 9);
    EXPECT_TRUE(unit.Drew("COOLANT"));
    EXPECT_TRUE(unit.Drew("TEMP"));
    EXPECT_FALSE(unit.Drew("AUX 1"));
    SettingsRecord.EcuSettings.EcuType = EcuNone;
    // Changing the ECU type takes effect on the next drawn frame.
    unit.Frame();
    EXPECT_FALSE(unit.Drew("COOLANT"));
    SettingsRecord.EcuSettings.EcuType = EcuRotax;
    // The push still selects input 2, so only the label depends on the ECU type.
    ShowAt(unit, EmsSetupScreen, EmsTileAnalogAux1);
    unit.Press(keys::Push);
    EXPECT_EQ(AnalogChannelIndex, 2);
}

TEST_F(MainMenusTest, ThermocoupleTilesDrawTheirWiresWordAndJunction) {
    ShowAt(unit, EmsSetupScreen, 0);
    EXPECT_EQ(PixelAt(282, 62), ColourWhite);   // upper wire
    EXPECT_EQ(PixelAt(309, 92), ColourWhite);   // lower wire's right end
    EXPECT_EQ(PixelAt(322, 76), ColourRed);     // EGT junction
    EXPECT_EQ(PixelAt(450, 76), ColourGreen);   // CHT junction
    // The EGT junction is an 11-row disc whose row widths sum to 100 red pixels inside the 12 by
    // 11 box.
    EXPECT_EQ(CountPixels(ColourRed, {317, 72, 328, 82}), 4 + 8 + 10 + 10 + 12 + 12 + 12 + 10 + 10 + 8 + 4);
    const DrawnText* egt = unit.Find("EGT");
    ASSERT_NE(egt, nullptr);
    EXPECT_EQ(std::make_tuple(egt->x, egt->y, egt->align), std::make_tuple(282, 70, AlignLeft));
    EXPECT_TRUE(unit.Drew("CHT"));
}

TEST_F(MainMenusTest, ExitFromTheMenusLeavesForTheRunTimeScreenAndStoresTheSettings) {
    // A fresh recorder for each menu makes the check mean exactly one settings save per EXIT, with
    // no other device calls.
    for (const ScreenHandler menu : {MainMenuScreen, EmsSetupScreen, SensorInfoScreen, DataRecordingSetupScreen}) {
        DeviceHookRecorder hooks;
        ShowAt(unit, menu, 0);
        PopupMenuSeconds = 7;
        // EXIT also clears the popup countdown, so no popup menu follows on the run-time screen.
        unit.Press(keys::Exit);
        EXPECT_EQ(CurrentScreen, RunTimeScreen);
        EXPECT_EQ(PopupMenuSeconds, 0);
        EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveSettings});
    }
}

TEST_F(MainMenusTest, SensorInfoShowsTheRawReadingsOnTwoPages) {
    SensorUnitData.Rpm1Period = 61234;
    SensorUnitData.FuelPressureRaw = 1777;
    SensorUnitData.AnalogRaw4 = 4095;
    SensorUnitData.Thermocouple[0] = -12;
    SensorUnitData.Thermocouple[11] = 987;
    unit.host.oatSlider = 3010;
    // Powering on keeps the raw fuel pressure, analog and thermocouple values set above. It also
    // sets the OAT raw value from the host slider, which is why OAT shows 3010.
    unit.On();
    SensorUnitData.Rpm1Period = 61234;  // On takes it from the RPM slider
    ShowAt(unit, SensorInfoScreen, 0);
    struct Line {
        const char* text;
        std::uint16_t x, y;
    };
    // Page 1 has two columns, at x = 0 and x = 220. Oil pressure, never set here, reads 0.
    const Line page0[] = {{"RPM 1: 61234", 0, 86}, {"FUEL PRESSURE: 1777", 0, 212}, {"OAT: 3010", 220, 104},
                          {"AUX 2/CHT 2: 4095", 220, 212}, {"OIL PRESSURE: 0", 220, 158}};
    for (const Line& l : page0) {
        const DrawnText* t = unit.Find(l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_EQ(std::make_tuple(t->x, t->y, t->colour), std::make_tuple(l.x, l.y, ColourWhite)) << l.text;
    }
    // Exactly 15 texts fall inside the data area of page 1, so no thermocouple line leaks onto it.
    EXPECT_EQ(unit.TextsIn({0, 45, 479, 245}).size(), 15u);
    EXPECT_FALSE(unit.Drew("TC CHANNEL 1: -12"));
    SaveScreen("sensor_info_page1");

    // PLUS moves to the second page, and a frame is drawn before its texts are searched.
    unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, 1);
    unit.Frame();
    // Channels 1 to 6 run down the left column from y = 50 to y = 140, and channels 7 to 12 run
    // down the right column. Unset channels read 0.
    const Line page1[] = {{"TC CHANNEL 1: -12", 0, 50}, {"TC CHANNEL 6: 0", 0, 140}, {"TC CHANNEL 7: 0", 220, 50},
                          {"TC CHANNEL 12: 987", 220, 140}};
    for (const Line& l : page1) {
        const DrawnText* t = unit.Find(l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_EQ(std::make_tuple(t->x, t->y), std::make_tuple(l.x, l.y)) << l.text;
    }
    char cjc[40];
    // The string is built the same way the screen's text is, with the degree byte 0xB0 and the
    // live cold junction value, so the match does not depend on that value.
    std::snprintf(cjc, sizeof cjc, "CJC TEMPERATURE: %d\xB0" "C", ColdJunction);
    ASSERT_TRUE(unit.Drew(cjc));
    EXPECT_EQ(unit.Find(cjc)->y, 176);
    SaveScreen("sensor_info_page2");

    // Starting from the second page, PLUS, MINUS and MINUS are three page flips, which end on the
    // first page. The push changes nothing.
    for (const std::uint8_t key : {keys::Plus, keys::Minus, keys::Minus, keys::Push}) unit.Press(key);
    EXPECT_EQ(MenuCursor, 0) << "7 and 8 both flip the page; the push does nothing";
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(MenuCursor, MainTileSensorInfo);
}

TEST_F(MainMenusTest, DataRecordingChangesOnlyAfterThePushAndThenFlipsWithEachTurn) {
    std::uint8_t& on = SettingsRecord.MiscSettings.DataRecordingOn;
    // Recording is on at factory settings, so the first edit must turn it off.
    ASSERT_EQ(on, 1);
    ShowAt(unit, DataRecordingSetupScreen, 0);
    ASSERT_TRUE(unit.Drew("ON"));
    // Before the push, turning neither changes the value nor moves the cursor.
    unit.Press(keys::Plus);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(MenuCursor, 0);
    // The push enters editing. From then on, each PLUS or MINUS flips the value: 1 → 0 → 1 → 0.
    unit.Press({keys::Push, keys::Plus});
    EXPECT_EQ(on, 0);
    unit.Press(keys::Minus);
    EXPECT_EQ(on, 1);
    unit.Press(keys::Minus);
    unit.Frame();
    ASSERT_TRUE(unit.Drew("DATA RECORDING: "));
    EXPECT_TRUE(unit.Drew("OFF"));
    // While editing, the value is drawn red and its label stays white.
    EXPECT_EQ(unit.Find("OFF")->colour, ColourRed);
    EXPECT_EQ(unit.Find("DATA RECORDING: ")->colour, ColourWhite) << "editing";
    SaveScreen("data_recording_setup");
    unit.Press(keys::Back);
    EXPECT_EQ(CurrentScreen, MainMenuScreen);
    EXPECT_EQ(MenuCursor, MainTileDataRecording);
}

TEST_F(MainMenusTest, PicturesOfTheTileMenus) {
    ShowAt(unit, MainMenuScreen, 4);
    SaveScreen("main_menu");
    ShowAt(unit, EmsSetupScreen, 2);
    SaveScreen("ems_setup_page1");
    ShowAt(unit, EmsSetupScreen, 11);
    SaveScreen("ems_setup_page2");
}

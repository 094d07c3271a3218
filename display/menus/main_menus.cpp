/*
 * Builds the MAIN MENU and EMS SETUP tile grids from constant tables. Each table entry pairs an
 * icon, or a drawn thermocouple symbol, with two caption lines and the screen that a knob press
 * opens. The file also holds the two-page SENSOR INFO readout of raw sensor values and the
 * one-item DATA RECORDING SETUP list. Each screen function redraws its whole screen, then takes at
 * most one key and acts on it: it moves MenuCursor, flips a page, or sets CurrentScreen through
 * StartTileScreen, which clears the shared list state first.
 */
#include "display/menus/main_menus.h"

#include <cstdio>

#include "display/channels.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/ecu_gps_setup.h"
#include "display/menus/egt_cht_setup.h"
#include "display/menus/flight_log.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/list_screen.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
#include "display/menus/rpm_setup.h"
#include "display/menus/timers_setup.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "display/scroll_bar.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

// Negative, so it can never be mistaken for the kinds 0 (EGT) and 1 (CHT) that
// DrawThermocoupleTile takes.
constexpr std::int8_t NoThermocouple = -1;

struct Tile {
    const std::uint8_t* icon;  // a built-in picture, or none for the thermocouple drawing
    std::int8_t thermocouple;  // kind of DrawThermocoupleTile, or NoThermocouple
    const char* line1;
    const char* line2;
    ScreenHandler screen;
};

// The index in this table is MenuCursor, so the order must match the MainTile* values that BACK
// hands to ReturnToMainMenu.
constexpr Tile MainTiles[MainMenuTileCount] = {
    {FlightLogIcon, NoThermocouple, "FLIGHT", "LOG", FlightLogScreen},
    {EmsSetupIcon, NoThermocouple, "EMS", "SETUP", EmsSetupScreen},
    {GpsSetupIcon, NoThermocouple, "GPS", "SETUP", GpsSetupScreen},
    {TimersSetupIcon, NoThermocouple, "TIMERS", "SETUP", TimersSetupScreen},
    {DataRecordingIcon, NoThermocouple, "DATA REC", "SETUP", DataRecordingSetupScreen},
    {MiscSetupIcon, NoThermocouple, "MISC", "SETUP", MiscSetupScreen},
    {SensorInfoIcon, NoThermocouple, "SENSOR", "INFO", SensorInfoScreen},
};

// The order matches the EmsTile* values. Entries 6..9 share one screen and are told apart by
// SelectAnalogInput in OpenEmsTile. EGT and CHT have no icon and are drawn as kinds 0 and 1.
constexpr Tile EmsTiles[EmsSetupTileCount] = {
    {RpmIcon, NoThermocouple, "RPM 1", "SETUP", Rpm1SetupScreen},
    {RpmIcon, NoThermocouple, "RPM 2", "SETUP", Rpm2SetupScreen},
    {nullptr, 0, "EGT", "SETUP", EgtSetupScreen},
    {nullptr, 1, "CHT", "SETUP", ChtSetupScreen},
    {FuelIcon, NoThermocouple, "FUEL", "SETUP", FuelSetupScreen},
    {ManifoldIcon, NoThermocouple, "MANIFOLD", "PRESSURE", MapSetupScreen},
    {SenderIcon, NoThermocouple, "OIL", "TEMP", AnalogChannelSetupScreen},
    {SenderIcon, NoThermocouple, "OIL", "PRESSURE", AnalogChannelSetupScreen},
    {SenderIcon, NoThermocouple, "ANALOG", "AUX 1", AnalogChannelSetupScreen},
    {SenderIcon, NoThermocouple, "ANALOG", "AUX 2", AnalogChannelSetupScreen},
    {ElectricalIcon, NoThermocouple, "VOLTS", "SETUP", VoltsSetupScreen},
    {ElectricalIcon, NoThermocouple, "CURRENT", "SETUP", CurrentSetupScreen},
    {OatIcon, NoThermocouple, "OAT", "SETUP", OatSetupScreen},
    {EcuIcon, NoThermocouple, "ECU", "SETUP", EcuSetupScreen},
};

// A tile in grid place 0..7: four columns of 128 pixels, two rows.
void DrawTile(std::uint8_t place, const Tile& tile, const char* line1, const char* line2) {
    // Places 0..3 form the top row and 4..7 the bottom row. For example, place 5 gives column 1,
    // the lower row and left = 128.
    const std::uint16_t column = place < 4 ? place : place - 4;
    const bool lower = place >= 4;
    const auto left = static_cast<std::uint16_t>(128 * column);
    // The picture and the drawn symbol have their own offsets, so both sit in the same cell.
    if (tile.icon != nullptr)
        DrawImage(static_cast<std::uint16_t>(left + 23), lower ? 153 : 54, tile.icon);
    else
        DrawThermocoupleTile(static_cast<std::uint8_t>(tile.thermocouple), static_cast<std::uint16_t>(left + 26),
                             lower ? 161 : 62);
    // For place 5 the captions are centred at x 176, on y 205 and y 220.
    const auto centre = static_cast<std::uint16_t>(left + 48);
    DrawString(centre, lower ? 205 : 107, line1, ListFont, AlignCentre, ColourWhite);
    DrawString(centre, lower ? 220 : 122, line2, ListFont, AlignCentre, ColourWhite);
}

// Every screen opened from a tile starts with the list state cleared.
void StartTileScreen(ScreenHandler screen) {
    // This clears the cursor, first row, edit mode, step and CodeScratch, so the new screen never
    // inherits the menu's cursor.
    ResetListState(0);
    CurrentScreen = screen;
}

void OpenEmsTile(std::uint8_t tile) {
    // Tiles 6..9 select analog inputs 0..3, so tile 8 selects input 2.
    if (tile >= EmsTileOilTemp && tile <= EmsTileAnalogAux2)
        SelectAnalogInput(static_cast<std::uint8_t>(tile - EmsTileOilTemp));
    else if (tile == EmsTileCurrent)
        AnalogRecordPointers.Current = &SettingsRecord.CurrentChannel;
    // A cursor beyond the table keeps the current screen but still resets the list state, which
    // moves the cursor to 0.
    StartTileScreen(tile < EmsSetupTileCount ? EmsTiles[tile].screen : CurrentScreen);
}

}  // namespace

void MainMenuScreen() {
    DrawTitleBar("", "MAIN MENU");
    DrawTileSelection(MenuCursor);
    // Seven tiles fill the four top places and three bottom places.
    for (std::uint8_t t = 0; t < MainMenuTileCount; ++t) DrawTile(t, MainTiles[t], MainTiles[t].line1, MainTiles[t].line2);
    DrawSoftKeyBar(0);

    // With no BACK action, the second soft key comes back as an ordinary key, and MoveMenuCursor
    // ignores it.
    const std::uint8_t key = TakeMenuKey(nullptr);
    if (key == KeyKnobPress)  // with a cursor beyond the tiles only the list state is reset
        StartTileScreen(MenuCursor < MainMenuTileCount ? MainTiles[MenuCursor].screen : MainMenuScreen);
    else
        MoveMenuCursor(key, MainMenuTileCount);
}

void EmsSetupScreen() {
    // Cursors 8..13 are on page 2, and their grid place is the cursor minus 8. For example, cursor
    // 10 is at place 2.
    const bool secondPage = MenuCursor >= EmsSetupPageTiles;
    DrawTitleBar("EMS SETUP", secondPage ? "PAGE 2" : "PAGE 1");
    DrawTileSelection(secondPage ? static_cast<std::uint8_t>(MenuCursor - EmsSetupPageTiles) : MenuCursor);
    const std::uint8_t first = secondPage ? EmsSetupPageTiles : 0;
    const std::uint8_t last = secondPage ? EmsSetupTileCount : EmsSetupPageTiles;
    for (std::uint8_t t = first; t < last; ++t) {
        // Only the captions of tile 8 change with a ROTAX ECU. Its screen and analog input 2 stay
        // the same.
        const bool coolant = t == EmsTileAnalogAux1 && RotaxEcu();
        DrawTile(static_cast<std::uint8_t>(t - first), EmsTiles[t], coolant ? "COOLANT" : EmsTiles[t].line1,
                 coolant ? "TEMP" : EmsTiles[t].line2);
    }
    // The arrow points toward the other page.
    if (secondPage)
        DrawLeftArrowIcon(314);
    else
        DrawRightArrowIcon();
    DrawSoftKeyBar(SoftKeyBarBack);

    // BACK returns to MAIN MENU with the cursor on the EMS SETUP tile.
    const std::uint8_t key = TakeMenuKey([] { ReturnToMainMenu(MainTileEmsSetup); });
    // The fifth soft key flips pages. From page 1 it jumps to tile 8, the first of page 2. From
    // page 2 it jumps to tile 7, the last of page 1.
    if (key == KeySoft5)
        MenuCursor = MenuCursor < EmsSetupPageTiles ? EmsSetupPageTiles : EmsSetupPageTiles - 1;
    else if (key == KeyKnobPress)
        OpenEmsTile(MenuCursor);
    else
        MoveMenuCursor(key, EmsSetupTileCount);
}

void ReturnToEmsSetup(std::uint8_t tile) {
    // The page is not stored. EmsSetupScreen derives it from the cursor on its next draw.
    MenuCursor = tile;
    CurrentScreen = EmsSetupScreen;
    EditMode = 0;
}

void DrawThermocoupleTile(std::uint8_t kind, std::uint16_t x, std::uint16_t y) {
    const auto at = [](std::uint16_t origin, int offset) { return static_cast<std::uint16_t>(origin + offset); };
    // Four wire lines run from x to x+27, at y, y+1, y+29 and y+30. The diagonals below bend them
    // toward the junction near x+37.
    for (const int wire : {0, 1, 29, 30}) DrawHLine(x, at(x, 27), at(y, wire), ColourWhite);
    DrawLine(at(x, 27), y, at(x, 37), at(y, 10), ColourWhite);
    DrawLine(at(x, 27), at(y, 1), at(x, 37), at(y, 11), ColourWhite);
    DrawLine(at(x, 27), at(y, 29), at(x, 37), at(y, 19), ColourWhite);
    DrawLine(at(x, 27), at(y, 30), at(x, 37), at(y, 20), ColourWhite);
    DrawString(x, at(y, 8), kind == 0 ? "EGT" : "CHT", ListFont, AlignLeft, ColourWhite);

    // The junction: a disc of horizontal runs.
    struct Run {
        int dy, from, to;
    };
    // The disc covers rows y+10..y+20. It is widest in rows 14..16 (x+35..x+46) and symmetric
    // about row 15.
    constexpr Run disc[] = {{10, 39, 42}, {11, 37, 44}, {12, 36, 45}, {13, 36, 45}, {14, 35, 46},
                            {15, 35, 46}, {16, 35, 46}, {17, 36, 45}, {18, 36, 45}, {19, 37, 44},
                            {20, 39, 42}};
    // EGT is drawn in red, and every other kind in green.
    const std::uint8_t colour = kind == 0 ? ColourRed : ColourGreen;
    for (const Run& run : disc) DrawHLine(at(x, run.from), at(x, run.to), at(y, run.dy), colour);
}

// ---- SENSOR INFO ----

namespace {

enum : std::uint16_t { LeftColumn = 0, RightColumn = 220 };

// The value is a function, so each draw reads the current reading. Captureless lambdas convert to
// this pointer type.
struct RawReading {
    std::uint16_t x;
    std::uint8_t row;
    const char* label;
    std::uint16_t (*value)();
};

// Rows that are skipped (1 and 4 on the left, for example) leave blank gaps between groups.
const RawReading RawPage0[] = {
    {LeftColumn, 0, "MAP: ", [] { return MapAdc; }},
    {LeftColumn, 2, "RPM 1: ", [] { return SensorUnitData.Rpm1Period; }},
    {LeftColumn, 3, "RPM 2: ", [] { return SensorUnitData.Rpm2Period; }},
    {LeftColumn, 5, "FUEL FLOW 1: ", [] { return SensorUnitData.FlowPulses1; }},
    {LeftColumn, 6, "FUEL FLOW 2: ", [] { return SensorUnitData.FlowPulses2; }},
    {LeftColumn, 7, "FUEL LEVEL 1: ", [] { return SensorUnitData.FuelLevelRaw1; }},
    {LeftColumn, 8, "FUEL LEVEL 2: ", [] { return SensorUnitData.FuelLevelRaw2; }},
    {LeftColumn, 9, "FUEL PRESSURE: ", [] { return SensorUnitData.FuelPressureRaw; }},
    {RightColumn, 0, "VOLTS: ", [] { return SensorUnitData.VoltsRaw; }},
    {RightColumn, 1, "CURRENT: ", [] { return SensorUnitData.CurrentRaw; }},
    {RightColumn, 3, "OAT: ", [] { return OatRaw; }},
    {RightColumn, 5, "OIL TEMPERATURE: ", [] { return SensorUnitData.AnalogRaw1; }},
    {RightColumn, 6, "OIL PRESSURE: ", [] { return SensorUnitData.AnalogRaw2; }},
    {RightColumn, 8, "AUX 1/CHT 1: ", [] { return SensorUnitData.AnalogRaw3; }},
    {RightColumn, 9, "AUX 2/CHT 2: ", [] { return SensorUnitData.AnalogRaw4; }},
};

void DrawRawLine(std::uint16_t x, std::uint8_t row, const char* text) {
    DrawString(x, ListRowY(row), text, ListFont, AlignLeft, ColourWhite);
}

void DrawRawPage0() {
    char text[40];
    for (const RawReading& line : RawPage0) {
        // snprintf truncates any line past 39 characters instead of overrunning the buffer.
        std::snprintf(text, sizeof text, "%s%u", line.label, static_cast<unsigned>(line.value()));
        DrawRawLine(line.x, line.row, text);
    }
}

void DrawRawPage1() {
    char text[40];
    // Channels are numbered from 1 in the text and from 0 in the array. The first half goes in the
    // left column and the rest in the right, each starting at row 0. With 8 channels, channel 5
    // goes on right row 0.
    for (std::uint8_t channel = 1; channel <= TemperatureChannelCount; ++channel) {
        std::snprintf(text, sizeof text, "TC CHANNEL %u: %d", static_cast<unsigned>(channel),
                      SensorUnitData.Thermocouple[channel - 1]);
        const bool left = channel <= TemperatureChannelCount / 2;
        DrawRawLine(left ? LeftColumn : RightColumn,
                    static_cast<std::uint8_t>(left ? channel - 1 : channel - 1 - TemperatureChannelCount / 2), text);
    }
    std::snprintf(text, sizeof text, "CJC TEMPERATURE: %d\xB0" "C", ColdJunction);
    // The cold-junction line sits on left row 7.
    DrawRawLine(LeftColumn, 7, text);
}

}  // namespace

void SensorInfoScreen() {
    DrawTitleBar("", "SENSOR INFO");
    DrawScrollBar(MenuCursor, 2);
    // A cursor other than 0 or 1 draws no readings. The next knob turn sets it to 0.
    if (MenuCursor == 0)
        DrawRawPage0();
    else if (MenuCursor == 1)
        DrawRawPage1();
    DrawSoftKeyBar(SoftKeyBarBack);

    // BACK returns to MAIN MENU with the cursor on the SENSOR INFO tile.
    const std::uint8_t key = TakeMenuKey([] { ReturnToMainMenu(MainTileSensorInfo); });
    // Two pages: either way is the other one.
    if (key == KeyKnobPlus || key == KeyKnobMinus) MenuCursor = MenuCursor == 0 ? 1 : 0;
}

// ---- DATA RECORDING SETUP ----

void DataRecordingSetupScreen() {
    // The title and the BACK action are built once. The item list below is rebuilt on each call.
    static constexpr ListScreen screen{
        .title = "DATA RECORDING SETUP",
        .back = [] { ReturnToMainMenu(MainTileDataRecording); },
    };
    const MenuItem items[] = {SwitchItem("DATA RECORDING: ", MENU_FIELD(SettingsRecord.MiscSettings.DataRecordingOn))};
    RunListScreen(screen, items);
}

#pragma once
// The two tile menus from which every setup screen is reached, and two small screens of the main
// menu: MAIN MENU (seven tiles), EMS SETUP (fourteen tiles on two pages), SENSOR INFO (the raw
// readings, two pages) and DATA RECORDING SETUP.
#include <cstdint>

void MainMenuScreen();
void EmsSetupScreen();
void SensorInfoScreen();
void DataRecordingSetupScreen();

// The drawn symbol of the EGT (kind 0) and CHT (kind 1) tiles: two wires, the word and a junction.
void DrawThermocoupleTile(std::uint8_t kind, std::uint16_t x, std::uint16_t y);

// Tiles of MAIN MENU: the MenuCursor that its screens' BACK returns to (ReturnToMainMenu).
enum : std::uint8_t {
    MainTileFlightLog = 0,
    MainTileEmsSetup = 1,
    MainTileGpsSetup = 2,
    MainTileTimersSetup = 3,
    MainTileDataRecording = 4,
    MainTileMiscSetup = 5,
    MainTileSensorInfo = 6,
};
constexpr std::uint8_t MainMenuTileCount = 7;

// Tiles of EMS SETUP: 0..7 on page 1, 8..13 on page 2.
enum : std::uint8_t {
    EmsTileRpm1 = 0,
    EmsTileRpm2 = 1,
    EmsTileEgt = 2,
    EmsTileCht = 3,
    EmsTileFuel = 4,
    EmsTileMap = 5,
    EmsTileOilTemp = 6,       // analog input 0
    EmsTileOilPressure = 7,   // analog input 1
    EmsTileAnalogAux1 = 8,    // analog input 2, coolant temperature with a ROTAX 91XiS
    EmsTileAnalogAux2 = 9,    // analog input 3
    EmsTileVolts = 10,
    EmsTileCurrent = 11,
    EmsTileOat = 12,
    EmsTileEcu = 13,
};
constexpr std::uint8_t EmsSetupTileCount = 14;
constexpr std::uint8_t EmsSetupPageTiles = 8;

// BACK of the screens opened from EMS SETUP: MenuCursor := tile, EMS SETUP on the tile's page,
// editing ended.
void ReturnToEmsSetup(std::uint8_t tile);

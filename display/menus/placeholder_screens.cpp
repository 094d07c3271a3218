// Placeholders of the setup screens still to come, one block per screen under its final name.
// Building a screen: delete its block here and define the screen in its own file.
#include "display/menus/placeholder_screens.h"

#include "display/draw.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/ecu_gps_setup.h"
#include "display/menus/egt_cht_setup.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/rpm_setup.h"
#include "display/menus/timers_setup.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

void DrawNotice() { DrawString(240, 130, "not available yet", 16, AlignCentre, ColourWhite); }

}  // namespace

void PlaceholderScreen(const char* group, const char* title, void (*back)()) {
    DrawTitleBar(group, title);
    DrawNotice();
    DrawSoftKeyBar(SoftKeyBarBack);
    const std::uint8_t key = KeyEvent;
    KeyEvent = KeyNone;
    if (key == KeySoft1)
        ExitToRunTimeScreen();
    else if (key == KeySoft2)
        back();
}

// ---- VOLTS SETUP ----
void VoltsSetupScreen() {
    PlaceholderScreen("EMS SETUP", "VOLTS SETUP", [] { ReturnToEmsSetup(EmsTileVolts); });
}

// ---- OAT SETUP ----
void OatSetupScreen() {
    PlaceholderScreen("EMS SETUP", "OAT SETUP", [] { ReturnToEmsSetup(EmsTileOat); });
}

// ---- MAP SETUP ----
void MapSetupScreen() {
    PlaceholderScreen("EMS SETUP", "MAP SETUP", [] { ReturnToEmsSetup(EmsTileMap); });
}

// ---- EGT SETUP ----
void EgtSetupScreen() {
    PlaceholderScreen("EMS SETUP", "EGT SETUP", [] { ReturnToEmsSetup(EmsTileEgt); });
}

// ---- CHT SETUP ----
void ChtSetupScreen() {
    PlaceholderScreen("EMS SETUP", "CHT SETUP", [] { ReturnToEmsSetup(EmsTileCht); });
}

// ---- RPM 1 SETUP ----
void Rpm1SetupScreen() {
    PlaceholderScreen("EMS SETUP", "RPM 1 SETUP", [] { ReturnToEmsSetup(EmsTileRpm1); });
}

// ---- RPM 2 SETUP ----
void Rpm2SetupScreen() {
    PlaceholderScreen("EMS SETUP", "RPM 2 SETUP", [] { ReturnToEmsSetup(EmsTileRpm2); });
}

// ---- ECU SETUP ----
void EcuSetupScreen() {
    PlaceholderScreen("EMS SETUP", "ECU SETUP", [] { ReturnToEmsSetup(EmsTileEcu); });
}

// ---- GPS SETUP ----
void GpsSetupScreen() {
    PlaceholderScreen("", "GPS SETUP", [] { ReturnToMainMenu(MainTileGpsSetup); });
}

// ---- FUEL SETUP ----
std::uint8_t FuelSetupReturnCursor = 0;

void FuelSetupScreen() {
    PlaceholderScreen("EMS SETUP", "FUEL SETUP", [] { ReturnToEmsSetup(EmsTileFuel); });
}

// ---- TIMERS SETUP ----
void TimersSetupScreen() {
    PlaceholderScreen("", "TIMERS SETUP", [] { ReturnToMainMenu(MainTileTimersSetup); });
}

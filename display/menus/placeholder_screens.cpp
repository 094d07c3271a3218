// Placeholders of the setup screens still to come, one block per screen under its final name.
// Building a screen: delete its block here and define the screen in its own file.
#include "display/menus/placeholder_screens.h"

#include "display/draw.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/timers_setup.h"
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

// ---- FUEL SETUP ----
std::uint8_t FuelSetupReturnCursor = 0;

void FuelSetupScreen() {
    PlaceholderScreen("EMS SETUP", "FUEL SETUP", [] { ReturnToEmsSetup(EmsTileFuel); });
}

// ---- TIMERS SETUP ----
void TimersSetupScreen() {
    PlaceholderScreen("", "TIMERS SETUP", [] { ReturnToMainMenu(MainTileTimersSetup); });
}

// Placeholders of the setup screens still to come, one block per screen under its final name.
// Building a screen: delete its block here and define the screen in its own file.
#include "display/menus/placeholder_screens.h"

#include "display/draw.h"
#include "display/menus/flight_log.h"
#include "display/menus/info_browser.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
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

// ---- MISCELLANEOUS SETUP ----
void MiscSetupScreen() {
    PlaceholderScreen("", "MISCELLANEOUS SETUP", [] { ReturnToMainMenu(MainTileMiscSetup); });
}

// ---- FLIGHT LOG ----
void FlightLogScreen() {
    PlaceholderScreen("", "FLIGHT LOG", [] { ReturnToMainMenu(MainTileFlightLog); });
}

// ---- Info page file lists ----
std::uint8_t InfoFolderMode = 0;

void OpenInfoFileList() {
    MenuCursor = 0;
    PopupMenuHandler = InfoFileListPopup;
}

// A popup over the info page, as the list will be: its title bar, EXIT (soft key 1) closes it.
void InfoFileListPopup() {
    DrawTitleBar("", InfoFolderMode == 1 ? "CHECKLISTS" : "INFO PAGES");
    DrawNotice();
    PopupMenuSeconds = 10;
    DrawSoftKeyBar(0);
    if (KeyEvent == KeySoft1) PopupMenuSeconds = 0;
    KeyEvent = KeyNone;
}

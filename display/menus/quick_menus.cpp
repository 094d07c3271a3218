/*
 * Builds and runs the knob's quick menus over the run-time page. OpenQuickMenu picks one of three
 * row tables by RunTimePage, counts its rows into QuickMenuItemCount, installs the matching popup
 * handler and puts the cursor on the top row. Each frame that handler calls RunQuickMenu, which
 * redraws the box and rows, lets every row's action look at the pending key, and then applies knob
 * turns to MenuCursor. Row indices grow upward from the bottom of the box, so the last table entry
 * is drawn highest. The full menu's rows are filtered by the settings each frame, while the box
 * height stays as counted at opening.
 */
#include "display/menus/quick_menus.h"

#include <algorithm>
#include <iterator>

#include "display/draw.h"
#include "display/fuel.h"
#include "display/gauges/magneto_check.h"
#include "display/inputs.h"
#include "display/menus/info_browser.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/menus/min_max_popup.h"
#include "display/menus/runtime_popups.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

// Written only by OpenQuickMenu. RunQuickMenu caps it at MaxRows, so the box never grows past
// twelve rows.
std::uint8_t QuickMenuItemCount = 0;

namespace {

// A menu row holds the id its action switches on, its text, and a test that decides whether the
// row is drawn. The test runs each frame, and also at opening for the full menu.
struct QuickMenuRow {
    std::uint8_t id;
    const char* text;
    bool (*shown)();  // without one: always
};

bool Always() { return true; }

// Fuel systems with a computed range (no tank without a flow).
bool CruiseSpeedSystem() { return FuelSystemCode <= 1 || (FuelSystemCode >= 10 && FuelSystemCode <= 14); }

bool CalculatedTank() {
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    return f.Tank1Mode == TankCalculated || f.Tank2Mode == TankCalculated;
}

// The full menu from the bottom up.
const QuickMenuRow FullRows[] = {
    {QuickMenuMenu, "MENU", Always},
    {QuickMenuBacklight, "BACKLIGHT", Always},
    {QuickMenuMinMax, "MIN/MAX", Always},
    {QuickMenuTimer, "TIMER", Always},
    {QuickMenuFuelTotals, "FUEL TOTALS",
     [] { return SettingsRecord.FuelSettings.Flow1On == 1 || SettingsRecord.FuelSettings.Flow2On == 1; }},
    {QuickMenuCruiseMode, "CRUISE MODE", [] { return EgtChannelCount() > 0 || ChtChannelCount() > 0; }},
    {QuickMenuLeanMode, "LEAN MODE", [] { return EgtChannelCount() > 0; }},
    {QuickMenuCruiseSpeed, "CRUISE SPEED", CruiseSpeedSystem},
    // Code 11 counts only with a tank that is not a sender, which a calculated tank is not.
    {QuickMenuFuelRefill, "FUEL REFILL", [] { return CruiseSpeedSystem() && CalculatedTank(); }},
    {QuickMenuMagCheck, "MAG CHECK", [] { return SettingsRecord.Rpm1Settings.Mode < RpmModeOff; }},
    {QuickMenuFlight, "START FLIGHT", [] { return SettingsRecord.FlightLogSettings.FlightDetect == 0; }},
    {QuickMenuExit, "EXIT", Always},
};
// FullRows is the largest table, so its size also sizes every scratch array of row pointers.
constexpr std::uint8_t MaxRows = std::size(FullRows);

// Every row of this table and of InfoRows is always shown, so their counts are fixed.
enum : std::uint8_t { ShortMenu = 0, ShortBacklight = 1, ShortExit = 2 };
const QuickMenuRow ShortRows[] = {{ShortMenu, "MENU", Always}, {ShortBacklight, "BACKLIGHT", Always},
                                  {ShortExit, "EXIT", Always}};

enum : std::uint8_t { InfoMenu = 0, InfoBacklight = 1, InfoChecklists = 2, InfoPages = 3, InfoExit = 4 };
const QuickMenuRow InfoRows[] = {{InfoMenu, "MENU", Always},
                                 {InfoBacklight, "BACKLIGHT", Always},
                                 {InfoChecklists, "CHECKLISTS", Always},
                                 {InfoPages, "INFO PAGES", Always},
                                 {InfoExit, "EXIT", Always}};

// Collects pointers to the rows whose test passes, in table order, and returns how many. The
// output has MaxRows slots, which FullRows fills at most.
template <std::size_t Count>
std::uint8_t ShownRows(const QuickMenuRow (&rows)[Count], const QuickMenuRow* (&shown)[MaxRows]) {
    std::uint8_t n = 0;
    for (const QuickMenuRow& row : rows)
        if (row.shown()) shown[n++] = &row;
    return n;
}

// Only the full menu has the flight row; its text names what the push does.
const char* RowText(const QuickMenuRow& row) {
    return row.id == QuickMenuFlight && FlightInProgress == 1 ? "STOP FLIGHT" : row.text;
}

// One frame of a quick menu: the box sized by the count taken at opening, the rows shown now (the
// cursor held within them), each row's action, then the knob's turns. Every key is consumed.
template <std::size_t Count>
void RunQuickMenu(const QuickMenuRow (&rows)[Count], void (*action)(std::uint8_t id, std::uint8_t row)) {
    // Recounted every frame: a setting changed behind the open menu can add or drop rows of the
    // full menu.
    const QuickMenuRow* shown[MaxRows];
    const std::uint8_t count = ShownRows(rows, shown);
    // The box keeps the height counted at opening. For example, 3 rows fill from y 204 to 270,
    // with rows drawn at y 247, 229 and 211.
    const auto boxRows = static_cast<std::uint16_t>(std::min(QuickMenuItemCount, MaxRows));
    FillBox(351, static_cast<std::uint16_t>(258 - 18 * boxRows), 478, 270, ColourBlack);
    DrawRect(350, static_cast<std::uint16_t>(257 - 18 * boxRows), 479, 271, ColourWhite);
    // With nothing to show, the pending key is dropped so it cannot reach the page beneath.
    if (count == 0) {
        KeyEvent = KeyNone;
        return;
    }
    const auto top = static_cast<std::uint8_t>(count - 1);
    // Keeps the cursor on a drawn row when the list has shrunk since opening or since the last
    // frame.
    MenuCursor = std::min(MenuCursor, top);
    // Each action sees the key before TakeKey below consumes it. An action that resets MenuCursor
    // to 0 cannot fire a later row in the same loop, since later rows have higher indices.
    for (std::uint8_t r = 0; r < count; ++r) {
        DrawString(360, static_cast<std::uint16_t>(247 - 18 * r), RowText(*shown[r]), ListFont, AlignLeft,
                   r == MenuCursor ? ColourRed : ColourWhite);
        action(shown[r]->id, r);
    }
    // A turn refills PopupMenuSeconds to 10, so the menu stays open while in use. Plus moves to
    // the lower index, drawn lower, and wraps from row 0 to the top; minus moves up and wraps from
    // the top to 0.
    switch (TakeKey()) {
        case KeyKnobPlus:
            PopupMenuSeconds = 10;
            MenuCursor = MenuCursor == 0 ? top : static_cast<std::uint8_t>(MenuCursor - 1);
            break;
        case KeyKnobMinus:
            PopupMenuSeconds = 10;
            MenuCursor = MenuCursor < top ? static_cast<std::uint8_t>(MenuCursor + 1) : 0;
            break;
        default:
            break;
    }
}

// True only in the frame of a knob push with the highlight on this drawn row.
bool Pushed(std::uint8_t row) { return KeyEvent == KeyKnobPress && MenuCursor == row; }

void OpenMainMenu() {
    MenuCursor = 0;
    EditMode = 0;
    MenuFirstRow = 0;
    CurrentScreen = MainMenuScreen;
}

// A push with no check running stores both RPMs as references and starts a 60-second check; a push
// during a check ends it.
void StartOrStopMagnetoCheck() {
    if (MagCheckSeconds == 0) {
        Rpm1AtMagCheck = Rpm1;
        Rpm2AtMagCheck = Rpm2;
        MagCheckSeconds = 60;
    } else {
        MagCheckSeconds = 0;
    }
}

}  // namespace

// On the main page the scratch list is only counted, and the count follows the configuration. The
// cursor starts on the highest row, which is EXIT in every table because EXIT is the last entry
// and always shown.
void OpenQuickMenu() {
    const QuickMenuRow* shown[MaxRows];
    if (RunTimePage == PageMain) {
        QuickMenuItemCount = ShownRows(FullRows, shown);
        PopupMenuHandler = QuickMenuPopup;
    } else if (RunTimePage == PageInfo) {
        QuickMenuItemCount = std::size(InfoRows);
        PopupMenuHandler = InfoQuickMenuPopup;
    } else {
        QuickMenuItemCount = std::size(ShortRows);
        PopupMenuHandler = ShortQuickMenuPopup;
    }
    MenuCursor = static_cast<std::uint8_t>(QuickMenuItemCount - 1);
    PopupMenuSeconds = 10;
}

void QuickMenuPopup() { RunQuickMenu(FullRows, QuickMenuAction); }
void ShortQuickMenuPopup() { RunQuickMenu(ShortRows, ShortQuickMenuAction); }
void InfoQuickMenuPopup() { RunQuickMenu(InfoRows, InfoQuickMenuAction); }

// Most rows hand PopupMenuHandler to another popup. Flight, magneto check and EXIT instead close
// the menu by zeroing PopupMenuSeconds.
void QuickMenuAction(std::uint8_t id, std::uint8_t row) {
    if (!Pushed(row)) return;
    const TFuelSettings& f = SettingsRecord.FuelSettings;
    switch (id) {
        case QuickMenuMenu: OpenMainMenu(); break;
        case QuickMenuBacklight: PopupMenuHandler = BacklightPopup; break;
        case QuickMenuMinMax: PopupMenuHandler = MinMaxPopup; break;
        case QuickMenuTimer: OpenTimerPopup(); break;
        case QuickMenuFuelTotals: PopupMenuHandler = FuelTotalsPopup; break;
        case QuickMenuCruiseMode: PopupMenuHandler = CruiseModePopup; break;
        case QuickMenuLeanMode: PopupMenuHandler = LeanModePopup; break;
        case QuickMenuCruiseSpeed: OpenCruisingSpeedPopup(); break;
        case QuickMenuFuelRefill:
            // Tank 1 comes first; its popup moves on to tank 2 when that tank is calculated too.
            if (f.Tank1Mode == TankCalculated)
                OpenFuelRefillTank1();
            else if (f.Tank2Mode == TankCalculated)
                OpenFuelRefillTank2();
            break;
        case QuickMenuFlight:
            ToggleFlight();
            PopupMenuSeconds = 0;
            break;
        case QuickMenuMagCheck:
            StartOrStopMagnetoCheck();
            PopupMenuSeconds = 0;
            break;
        case QuickMenuExit: PopupMenuSeconds = 0; break;
        default: break;
    }
}

void ShortQuickMenuAction(std::uint8_t id, std::uint8_t row) {
    if (!Pushed(row)) return;
    switch (id) {
        case ShortMenu: OpenMainMenu(); break;
        case ShortBacklight: PopupMenuHandler = BacklightPopup; break;
        case ShortExit: PopupMenuSeconds = 0; break;
        default: break;
    }
}

// InfoFolderMode chooses which list OpenInfoFileList shows: 1 for checklists, 0 for info pages.
void InfoQuickMenuAction(std::uint8_t id, std::uint8_t row) {
    if (!Pushed(row)) return;
    switch (id) {
        case InfoMenu: OpenMainMenu(); break;
        case InfoBacklight: PopupMenuHandler = BacklightPopup; break;
        case InfoChecklists:
            InfoFolderMode = 1;
            OpenInfoFileList();
            break;
        case InfoPages:
            InfoFolderMode = 0;
            OpenInfoFileList();
            break;
        case InfoExit: PopupMenuSeconds = 0; break;
        default: break;
    }
}

#pragma once
// The quick menus that a push of the knob opens over the run-time page in the bottom-right corner:
// the full one of the main page (its rows follow the configuration), a short one of pages 1 to 3 and
// the info page's. Each is drawn through PopupMenuHandler while PopupMenuSeconds is above 0; its rows
// are counted from the bottom up, "+" moves the highlight down and "-" up, both with wrap.
#include <cstdint>

// Rows of the open menu, counted when it opened; the height of its box.
extern std::uint8_t QuickMenuItemCount;

// The knob push on the run-time screen: the page's menu with the cursor on its top row (EXIT) and
// PopupMenuSeconds := 10.
void OpenQuickMenu();

void QuickMenuPopup();       // run-time page 0
void ShortQuickMenuPopup();  // pages 1 to 3
void InfoQuickMenuPopup();   // page 4

// The action of the row with that item id, drawn as `row`: acts on a knob push while MenuCursor is
// the row; leaves KeyEvent to the menu.
void QuickMenuAction(std::uint8_t id, std::uint8_t row);
void ShortQuickMenuAction(std::uint8_t id, std::uint8_t row);
void InfoQuickMenuAction(std::uint8_t id, std::uint8_t row);

// Item ids of the full quick menu.
enum : std::uint8_t {
    QuickMenuMenu = 0,
    QuickMenuBacklight = 1,
    QuickMenuMinMax = 2,
    QuickMenuTimer = 3,
    QuickMenuFuelTotals = 4,
    QuickMenuCruiseMode = 5,
    QuickMenuLeanMode = 6,
    QuickMenuCruiseSpeed = 7,
    QuickMenuFuelRefill = 8,
    QuickMenuFlight = 9,
    QuickMenuExit = 10,
    QuickMenuMagCheck = 11,
};

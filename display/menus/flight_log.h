#pragma once
// FLIGHT LOG (MAIN MENU tile 0): the export of the flight log to the card, its viewer, the erase
// confirmation and the flight-detection settings. This unit keeps no flight log: the export is an
// empty device hook (ExportFlightLogHook) and the viewer shows only its column headings.
#include <cstdint>

// Scroll position of the viewer, 0..19.
extern std::uint16_t FlightLogViewRow;

// Rows of FLIGHT LOG: the MenuCursor its sub-screens return to.
enum : std::uint8_t {
    FlightLogRowExport = 0,
    FlightLogRowView = 1,
    FlightLogRowErase = 2,
};

void FlightLogScreen();
void ViewFlightLogScreen();
void EraseFlightLogScreen();

/*
 * Runs the FLIGHT LOG list and its two sub-screens as handlers that draw one frame and then take
 * one key. The list's action rows move CurrentScreen to the viewer, to the erase confirmation or,
 * without a card, to the card prompt. The viewer and the confirmation hand back by setting
 * CurrentScreen to FLIGHT LOG and resetting the list state on the row they came from. Between
 * frames, FlightLogViewRow keeps the viewer's scroll and MenuCursor keeps the confirmation's
 * NO/YES choice. The last three settings rows appear only while FlightDetect is 1.
 */
#include "display/menus/flight_log.h"

#include <cinttypes>
#include <cstdio>

#include "display/draw.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/scroll_bar.h"
#include "display/settings.h"
#include "display/text.h"

// Declared in the header and set to 0 each time the viewer opens, so the viewer always starts at
// the top.
std::uint16_t FlightLogViewRow = 0;

namespace {

// This is the highest scroll position: the scroll bar is drawn for LastViewRow + 1 = 20 positions,
// which are 0..19.
constexpr std::uint16_t LastViewRow = 19;

// The minimum RPM and minimum ground-speed rows are shown only while FlightDetect is 1.
bool AutomaticDetection() { return SettingsRecord.FlightLogSettings.FlightDetect == 1; }

void ShowGroundSpeed(MenuValueText& out, std::int64_t value) {
    // The unit text follows the number with no space between them.
    std::snprintf(out, sizeof out, "%" PRId64 "%s", value,
                  OptionText(ShortSpeedUnitTexts, SettingsRecord.GpsSettings.SpeedUnit));
}

// The export needs the card; without it the card prompt comes back to this screen.
void ExportToCard() {
    // This is set before either branch, so whatever returns through ReturnScreen comes back to
    // FLIGHT LOG.
    ReturnScreen = FlightLogScreen;
    if (SdCardPresent == 1)
        ExportFlightLogHook();
    else
        CurrentScreen = InsertSdCardScreen;
    // Whichever branch ran, the cursor stays on the export row and any edit ends.
    MenuCursor = FlightLogRowExport;
    EditMode = 0;
}

void OpenViewer() {
    FlightLogViewRow = 0;
    CurrentScreen = ViewFlightLogScreen;
}

void OpenErase() {
    // NO is chosen first, so a push straight away erases nothing.
    MenuCursor = 0;  // NO
    CurrentScreen = EraseFlightLogScreen;
}

void ReturnToFlightLog(std::uint8_t row) {
    // The row is where the cursor lands in the list; the viewer passes its own VIEW row.
    ResetListState(row);
    CurrentScreen = FlightLogScreen;
}

}  // namespace

void FlightLogScreen() {
    TFlightLogSettings& f = SettingsRecord.FlightLogSettings;
    const ListScreen screen{
        .group = "",
        .title = "FLIGHT LOG",
        .back = [] { ReturnToMainMenu(MainTileFlightLog); },
        .cursorMoveResetsStep = true,
    };
    // These items are rebuilt each time the screen runs, so the ShownWhen tests follow a change of
    // FLIGHT DETECT at once.
    const MenuItem items[] = {
        ActionItem("EXPORT FLIGHT LOG TO SD CARD (.CSV)", ExportToCard),
        ActionItem("VIEW FLIGHT LOG", OpenViewer),
        ActionItem("ERASE FLIGHT LOG", OpenErase),
        NumberItem("PILOT NUMBER: ", MENU_FIELD(f.PilotNumber), WrapRule(0, 255)),
        OptionItem("FLIGHT DETECT: ", MENU_FIELD(f.FlightDetect), FlightDetectTexts, ToggleRule()),
        NumberItem("FLIGHT DETECT MIN RPM 1: ", MENU_FIELD(f.MinRpm1), WrapRule(100, 99000, ByEditStep))
            .WithHint(DrawStepHint, StepCycle1To1000)
            .ShownWhen(AutomaticDetection),
        NumberItem("FLIGHT DETECT MIN RPM 2: ", MENU_FIELD(f.MinRpm2), WrapRule(100, 99000, ByEditStep))
            .WithHint(DrawStepHint, StepCycle1To1000)
            .ShownWhen(AutomaticDetection),
        NumberItem("FLIGHT DETECT MIN GROUND SPEED: ", MENU_FIELD(f.MinGroundSpeed), WrapRule(10, 250, ByEditStep),
                   ShowGroundSpeed)
            .WithHint(DrawStepHint, StepCycle1To100)
            .ShownWhen(AutomaticDetection),
    };
    RunListScreen(screen, items);
}

void ViewFlightLogScreen() {
    DrawTitleBar("FLIGHT LOG", "VIEW FLIGHT LOG");
    // The count is LastViewRow + 1 so that the bar's last position matches row 19.
    DrawScrollBar(FlightLogViewRow, LastViewRow + 1);
    struct Heading {
        std::uint16_t x, y;
        const char* text;
    };
    constexpr Heading headings[] = {
        {60, 55, "TIME"},   {160, 47, "FLIGHT"}, {160, 62, "TIME"},        {230, 55, "PILOT"},
        {300, 47, "HOBBS"}, {300, 62, "TIMER"},  {400, 47, "MAINTENANCE"}, {400, 62, "TIMER"},
    };
    // Two-word headings take two lines at y 47 and 62; single-word headings sit between them at y
    // 55.
    for (const Heading& h : headings) DrawString(h.x, h.y, h.text, ListFont, AlignCentre, ColourSilver);
    DrawHLine(0, 462, 80, ColourSilver);
    DrawSoftKeyBar(SoftKeyBarBack);

    // The lambda given to TakeMenuKey is the way back to FLIGHT LOG, onto its VIEW row.
    switch (TakeMenuKey([] { ReturnToFlightLog(FlightLogRowView); })) {
        case KeyKnobPlus:
            // Scrolling stops at both ends and does not wrap: plus at 19 stays at 19, and minus at
            // 0 stays at 0.
            if (FlightLogViewRow < LastViewRow) ++FlightLogViewRow;
            break;
        case KeyKnobMinus:
            if (FlightLogViewRow > 0) --FlightLogViewRow;
            break;
        default:
            break;
    }
}

void EraseFlightLogScreen() {
    DrawTitleBar("FLIGHT LOG", "ERASE FLIGHT LOG");
    DrawString(260, 100, "ARE YOU SURE YOU WANT TO", 10, AlignCentre, ColourWhite);
    DrawString(260, 120, "ERASE THE FLIGHT LOG", 10, AlignCentre, ColourWhite);
    DrawImage(45, 95, MiscSetupIcon);
    // MenuCursor 0 means NO and 1 means YES; the chosen word is drawn in red.
    const bool yes = MenuCursor == 1;
    DrawString(170, 200, "NO", 10, AlignCentre, yes ? ColourWhite : ColourRed);
    DrawString(310, 200, "YES", 10, AlignCentre, yes ? ColourRed : ColourWhite);

    // Only the knob leaves this screen; the soft keys do nothing here.
    switch (TakeKey()) {
        case KeyKnobPlus:
        case KeyKnobMinus:
            // Either direction of the knob flips between the two choices.
            MenuCursor = yes ? 0 : 1;
            break;
        case KeyKnobPress:
            if (yes) {
                EraseFlightLog();
                ReturnScreen = FlightLogScreen;
                CurrentScreen = MessageDoneScreen;
            } else {
                CurrentScreen = FlightLogScreen;
            }
            // Both outcomes leave the list on the ERASE row, whether it comes back directly or
            // after DONE.
            ResetListState(FlightLogRowErase);
            break;
        default:
            break;
    }
}

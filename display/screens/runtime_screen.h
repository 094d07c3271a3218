#pragma once
// The run-time screen: the screen the unit shows while flying. Each frame it composes the current
// page, lays the first unacknowledged alarm and an open popup over it, then pages with the soft
// keys. Also the info page's composer and the card prompt.
#include <cstdint>

// Pages of RunTimeScreen, in the order the soft keys step through them.
enum : std::uint8_t {
    PageMain = 0,
    PageEcuStatus = 1,
    PageEcuFaults = 2,
    PageGps = 3,
    PageInfo = 4,
};
constexpr std::uint8_t RunTimePageCount = 5;

// EGT/CHT view of the main page, cycled by soft key 2: 0 bar graph, 1 EGT trend, 2 CHT trend.
extern std::uint8_t TempView;

// Page of the ECU fault list shown and the number of its pages (set by that page every frame).
extern std::uint8_t EcuFaultPage;
extern std::uint8_t EcuFaultPageCount;

// What the info page shows, loaded by the info browser.
extern std::uint8_t InfoViewerMode;
enum : std::uint8_t {
    InfoViewerNothing = 0,
    InfoViewerPicture = 1,    // the picture in BackgroundBuffer
    InfoViewerChecklist = 2,  // the checklist
};
constexpr std::uint8_t ChecklistMaxLines = 30;
constexpr std::uint8_t ChecklistLineLength = 60;
extern char ChecklistLines[ChecklistMaxLines][ChecklistLineLength + 1];
extern std::uint8_t ChecklistLineCount;
extern std::uint8_t ChecklistSelectedLine;

// The screen handler of the run-time pages.
void RunTimeScreen();

// Move RunTimePage to the nearest enabled page at or before (after) it, wrapping over the five
// pages. Pages 0 and 4 are always enabled, 1 and 2 with a ROTAX 91XiS engine-control unit, 3 with
// the GPS on.
void SelectPreviousPage();
void SelectNextPage();

// "INSERT" / "SD CARD"; any key goes back to ReturnScreen.
void InsertSdCardScreen();

// The red box of the card prompt and the other two-line messages: a white frame around x =
// left..right, y = 96..176, filled red, the lines in white, font 16, centred on x = 240 at y = 104
// and 138. The rest of the frame is cleared first.
void DrawRedMessageBox(std::uint16_t left, std::uint16_t right, const char* upper, const char* lower);

// A page's title in silver, font 10, centred on centreX at y, between two silver rules on one row.
struct TitleRules {
    std::uint16_t leftStart, leftEnd, rightStart, rightEnd, y;
};
void DrawRuledTitle(const char* title, std::uint16_t centreX, std::uint16_t y, const TitleRules& rules);

// Page 4: the loaded picture or checklist, or "INFORMATION" / "DISPLAY" without a card or content.
void DrawInfoPage();
// The checklist, scrolled so that the selected line stays visible.
void DrawInfoText();

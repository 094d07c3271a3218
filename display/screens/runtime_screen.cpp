/*
 * Drives the run-time screen: each call of RunTimeScreen draws the page named by RunTimePage, lays
 * alarm popups and any open popup menu over it, then acts on one key. Soft keys 1 and 5 step
 * RunTimePage, and SelectPage then skips the pages that PageEnabled rejects. ResetAfterPageChange
 * then restarts the temperature scans and the fault-list paging. The knob moves through the
 * checklist or the ECU fault pages, and soft key 2 cycles TempView, which the main page's
 * temperature panels read. This file changes only ChecklistSelectedLine among the checklist
 * globals; DrawInfoText scrolls the lines around it.
 */
#include "display/screens/runtime_screen.h"

#include <algorithm>

#include "display/channels.h"
#include "display/draw.h"
#include "display/menus/menu_framework.h"
#include "display/menus/quick_menus.h"
#include "display/screens/alarm_popups.h"
#include "display/screens/ecu_pages.h"
#include "display/screens/gps_page.h"
#include "display/screens/main_page.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

std::uint8_t TempView = 0;
std::uint8_t EcuFaultPage = 0;
std::uint8_t EcuFaultPageCount = 0;

std::uint8_t InfoViewerMode = InfoViewerNothing;
// Each row holds up to ChecklistLineLength characters plus a terminating NUL; DrawInfoText stops a
// row at the first NUL or after 60 columns.
char ChecklistLines[ChecklistMaxLines][ChecklistLineLength + 1] = {};
std::uint8_t ChecklistLineCount = 0;
std::uint8_t ChecklistSelectedLine = 0;

namespace {

// Main and info pages fall to the default and are always enabled; the two ECU pages depend on
// RotaxEcu() and the GPS page on the GpsOn setting.
bool PageEnabled(std::uint8_t page) {
    switch (page) {
        case PageEcuStatus:
        case PageEcuFaults:
            return RotaxEcu();
        case PageGps:
            return SettingsRecord.GpsSettings.GpsOn != 0;
        default:
            return true;
    }
}

// The first enabled page of the five, starting at RunTimePage and stepping by `step` (+1 or 4,
// that is -1, modulo 5). Pages 0 and 4 are always enabled, so the search always ends.
void SelectPage(std::uint8_t step) {
    std::uint8_t page = RunTimePage % RunTimePageCount;
    while (!PageEnabled(page)) page = static_cast<std::uint8_t>((page + step) % RunTimePageCount);
    RunTimePage = page;
}

// Any RunTimePage value outside the five pages shows a cleared frame.
void ComposePage() {
    switch (RunTimePage) {
        case PageMain:
            DrawMainPage();
            break;
        case PageEcuStatus:
            DrawRotaxEcuStatusPage();
            break;
        case PageEcuFaults:
            DrawRotaxEcuFaultsPage();
            break;
        case PageGps:
            DrawGpsPage();
            break;
        case PageInfo:
            DrawInfoPage();
            break;
        default:
            ClearScreen();
            break;
    }
}

// Leaving a page ends the EGT/CHT modes of the main page and starts the scans and the fault list
// from their beginning.
void ResetAfterPageChange() {
    // Cruise and lean mode are left on only when the page change lands back on the main page.
    if (RunTimePage != PageMain) {
        CruiseModeOn = 0;
        LeanModeOn = 0;
    }
    EgtScanIndex = 0;
    ChtScanIndex = EgtChannelCount();  // the first CHT entry
    EcuFaultPage = 0;
    EcuFaultPageCount = 0;
}

// Bar graph, then the EGT trend, then the CHT trend, skipping a trend without channels.
void CycleTempView() {
    const bool egt = EgtChannelCount() > 0;
    const bool cht = ChtChannelCount() > 0;
    switch (TempView) {
        case 0:
            // With no EGT but some CHT channels the cycle is 0, 2, 0; with neither, TempView stays
            // 0.
            TempView = egt ? 1 : (cht ? 2 : 0);
            break;
        case 1:
            TempView = cht ? 2 : 0;
            break;
        default:
            TempView = 0;
            break;
    }
}

void NextListEntry() {
    if (RunTimePage == PageInfo) {
        if (ChecklistSelectedLine + 1 < ChecklistLineCount) ++ChecklistSelectedLine;
    } else if (RunTimePage == PageEcuFaults) {
        // Fault pages wrap: with 3 pages, page 2 goes to 0; with no pages the expression gives 0.
        // The checklist instead stops at its last line.
        EcuFaultPage = EcuFaultPage + 1 < EcuFaultPageCount ? static_cast<std::uint8_t>(EcuFaultPage + 1) : 0;
    }
}

void PreviousListEntry() {
    if (RunTimePage == PageInfo) {
        if (ChecklistSelectedLine > 0) --ChecklistSelectedLine;
    } else if (RunTimePage == PageEcuFaults) {
        // From the first page to the last; a list without pages stays on page 0.
        const std::uint8_t last = EcuFaultPageCount > 0 ? static_cast<std::uint8_t>(EcuFaultPageCount - 1) : 0;
        EcuFaultPage = EcuFaultPage > 0 ? static_cast<std::uint8_t>(EcuFaultPage - 1) : last;
    }
}

void HandleRunTimeKey(std::uint8_t key) {
    switch (key) {
        case KeySoft1:
            // Stepping before the search makes it start at the neighbouring page; the current page
            // is enabled and would otherwise be kept.
            RunTimePage = RunTimePage == PageMain ? std::uint8_t{PageInfo} : static_cast<std::uint8_t>(RunTimePage - 1);
            SelectPreviousPage();
            ResetAfterPageChange();
            break;
        case KeySoft5:
            RunTimePage = RunTimePage >= PageInfo ? std::uint8_t{PageMain} : static_cast<std::uint8_t>(RunTimePage + 1);
            SelectNextPage();
            ResetAfterPageChange();
            break;
        case KeySoft2:
            if (RunTimePage == PageMain) CycleTempView();
            break;
        case KeyKnobPress:
            OpenQuickMenu();
            break;
        case KeyKnobPlus:
            NextListEntry();
            break;
        case KeyKnobMinus:
            PreviousListEntry();
            break;
        default:  // soft keys 3 and 4 have no use here, and no key nothing
            break;
    }
}

}  // namespace

void RunTimeScreen() {
    ComposePage();
    ShowAlarmPopups();
    // The handler runs only while its seconds count is above zero and one is installed, after the
    // popups so that it is drawn on top.
    if (PopupMenuSeconds > 0 && PopupMenuHandler != nullptr) PopupMenuHandler();
    // The key acts after the frame is drawn, so a page change shows on the next call.
    HandleRunTimeKey(TakeKey());
}

void SelectPreviousPage() { SelectPage(RunTimePageCount - 1); }

void SelectNextPage() { SelectPage(1); }

void DrawRedMessageBox(std::uint16_t left, std::uint16_t right, const char* upper, const char* lower) {
    ClearScreen();
    DrawRect(left, 96, right, 176, ColourWhite);
    FillBox(static_cast<std::uint16_t>(left + 1), 97, static_cast<std::uint16_t>(right - 1), 175, ColourRed);
    DrawString(240, 104, upper, 16, AlignCentre, ColourWhite);
    DrawString(240, 138, lower, 16, AlignCentre, ColourWhite);
}

void DrawRuledTitle(const char* title, std::uint16_t centreX, std::uint16_t y, const TitleRules& rules) {
    DrawHLine(rules.leftStart, rules.leftEnd, rules.y, ColourSilver);
    DrawString(centreX, y, title, 10, AlignCentre, ColourSilver);
    DrawHLine(rules.rightStart, rules.rightEnd, rules.y, ColourSilver);
}

void InsertSdCardScreen() {
    DrawRedMessageBox(150, 330, "INSERT", "SD CARD");
    ReturnOnAnyKey();  // whoever installs this screen sets the way back
}

void DrawInfoPage() {
    // Content is shown only with the card both mounted and present; a mode other than picture or
    // checklist gives a cleared frame.
    if (SdCardMounted == 1 && SdCardPresent == 1 && InfoViewerMode != InfoViewerNothing) {
        if (InfoViewerMode == InfoViewerPicture) {
            RestoreBackground();
        } else {
            ClearScreen();
            if (InfoViewerMode == InfoViewerChecklist) DrawInfoText();
        }
        return;
    }
    ClearScreen();
    DrawString(240, 90, "INFORMATION", 20, AlignCentre, ColourWhite);
    DrawString(240, 140, "DISPLAY", 20, AlignCentre, ColourWhite);
}

void DrawInfoText() {
    constexpr std::uint8_t visibleLines = 13;  // rows 0, 20, ... 240
    const unsigned first = ChecklistSelectedLine < visibleLines ? 0u : ChecklistSelectedLine - (visibleLines - 1u);
    const unsigned count = std::min(ChecklistLineCount, ChecklistMaxLines);
    for (unsigned i = first; i < count; ++i) {
        const unsigned y = 20 * (i - first);
        // This limits the view to 13 rows even when more lines follow.
        if (y > 240) break;
        const std::uint8_t colour = i == ChecklistSelectedLine ? ColourRed : ColourWhite;
        // Character by character, so a line stops at the right edge instead of running off it.
        std::uint16_t x = 0;
        for (std::uint8_t column = 0; column < ChecklistLineLength && x < 460; ++column) {
            const char glyph[2] = {ChecklistLines[i][column], '\0'};
            if (glyph[0] == '\0') break;
            DrawString(x, static_cast<std::uint16_t>(y), glyph, 10, AlignLeft, colour);
            // Each glyph advances x by the width that TextStartX and TextEndX report for the glyph
            // just drawn, so the loop ends at x ≥ 460, at column 60 or at the NUL.
            x = static_cast<std::uint16_t>(x + (TextEndX - TextStartX));
        }
    }
}

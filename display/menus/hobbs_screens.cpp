/*
 * Runs the Hobbs code screens and the two timer editors of TIMERS SETUP, all on a row of digit
 * cells in EditDigits. TimersEditorKeys steps those cells, and the callback it is given reads them
 * on the push of the last digit. Opening the Hobbs time asks for the code first, unless the code
 * is 0. A code change goes from the current code to a new code to its confirmation. Along the way
 * CodeScratch holds the new code, then 1 or 0 for the result screen. The timer editors load their
 * counter into the cells, store the edited digits back into CounterBlock and call the timers save
 * hook.
 */
#include "display/menus/hobbs_screens.h"

#include <algorithm>

#include "display/draw.h"
#include "display/menus/menu_framework.h"
#include "display/menus/timers_setup.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

constexpr std::uint8_t CodeDigits = 4;
// Four cells can reach at most 9999, so SetHobbsMasterCode refuses anything larger.
constexpr std::uint16_t LargestCode = 9999;
constexpr std::uint8_t FractionCell = 4;  // the tenths digit, or the tens of the minutes
constexpr std::uint8_t MinutesTensMax = 5;
constexpr std::uint8_t MaintenanceDigits = 3;

// This stays empty until SetHobbsMasterCode gives it a value in 0..9999; while it is empty, only
// the stored code opens a code change.
std::optional<std::uint16_t> MasterCode;

bool HobbsInMinutes() { return SettingsRecord.TimerSettings.HobbsHourFormat == 1; }

// Wraps StepDigitCell with its default limit so that it fits the one-argument step callback that
// TimersEditorKeys takes.
void StepDigit(std::uint8_t key) { StepDigitCell(key); }

// Only the four code cells are cleared; cells 4 and 5 of the Hobbs time are left as they are.
void ClearCodeCells() { std::fill(EditDigits, EditDigits + CodeDigits, std::uint8_t{0}); }

// A result of 1 shows CODE CHANGED and 0 shows INCORRECT CODE; any key then returns to TIMERS
// SETUP.
void ShowCodeResult(std::uint8_t row, std::uint16_t result) {
    MenuCursor = row;
    CodeScratch = result;
    ReturnScreen = TimersSetupScreen;
    CurrentScreen = HobbsCodeResultScreen;
}

// The Hobbs time into the cells: hours in cells 0..3, the fraction in cells 4 and 5 ("%02d": the
// tenths digit first, or the minutes), each clamped to what its cells can show, so that pushing
// through the editor stores what it showed.
void LoadHobbsTimeDigits() {
    LoadDigitCells(CounterBlock.HobbsHours, 0, 4);
    const std::uint8_t fraction = CounterBlock.HobbsFraction;
    // For example, a stored 75 in minutes format shows as 59, while in tenths a stored 50 shows 5
    // in cell 4 and 0 in cell 5.
    LoadDigitCells(HobbsInMinutes() ? std::min<std::uint8_t>(fraction, 59) : fraction, FractionCell, 2);
}

void OpenHobbsTimeEditor() {
    MenuCursor = 0;
    EditMode = 0;
    LoadHobbsTimeDigits();
    CurrentScreen = HobbsTimeScreen;
}

// ---- The four code entry screens ----

struct CodeScreen {
    const char* group;
    const char* prompt;
    std::uint8_t backRow;  // the TIMERS SETUP row that started the flow
    void (*entered)();     // the push on the last digit; EnteredCode() is the number entered
};

// Cells 0..3 are read as one decimal number: cells 0, 1, 2, 3 give 123.
std::uint16_t EnteredCode() { return static_cast<std::uint16_t>(DigitCellsValue(0, CodeDigits)); }

void RunCodeScreen(const CodeScreen& screen) {
    DrawTitleBar(screen.group, "HOBBS CODE");
    DrawString(240, 96, screen.prompt, 10, AlignCentre, ColourWhite);
    for (std::uint8_t cell = 0; cell < CodeDigits; ++cell)
        DrawDigitCell(cell, static_cast<std::uint16_t>(210 + 20 * cell), 160, 20, AlignCentre);
    DrawSoftKeyBar(SoftKeyBarBack);
    TimersEditorKeys(CodeDigits, screen.backRow, StepDigit, screen.entered);
}

constexpr CodeScreen EnterHobbsCode{
    "TIMERS SETUP", "ENTER HOBBS CODE", TimersRowHobbsTime, [] {
        // A wrong code shows INCORRECT CODE and never opens the editor.
        if (EnteredCode() == SettingsRecord.TimerSettings.HobbsCode)
            OpenHobbsTimeEditor();
        else
            ShowCodeResult(TimersRowHobbsTime, 0);
    }};

// The master code opens the change of a forgotten code, never the Hobbs time itself.
constexpr CodeScreen EnterCurrentCode{
    "TIMER SETUPS", "ENTER CURRENT HOBBS CODE", TimersRowHobbsCode, [] {
        const std::uint16_t code = EnteredCode();
        // The master code is compared only while one is set.
        if (code == SettingsRecord.TimerSettings.HobbsCode || (MasterCode.has_value() && code == *MasterCode)) {
            ClearCodeCells();
            MenuCursor = 0;
            CurrentScreen = EnterNewCodeScreen;
        } else {
            ShowCodeResult(TimersRowHobbsCode, 0);
        }
    }};

constexpr CodeScreen EnterNewCode{
    "TIMERS SETUP", "ENTER NEW CODE", TimersRowHobbsCode, [] {
        // CodeScratch keeps the new code until the confirmation compares against it.
        CodeScratch = EnteredCode();
        ClearCodeCells();
        MenuCursor = 0;
        CurrentScreen = ConfirmNewCodeScreen;
    }};

constexpr CodeScreen ConfirmNewCode{
    "TIMERS SETUP", "CONFIRM NEW CODE", TimersRowHobbsCode, [] {
        // On a mismatch the stored code stays unchanged.
        const bool confirmed = EnteredCode() == CodeScratch;
        if (confirmed) SettingsRecord.TimerSettings.HobbsCode = CodeScratch;
        ShowCodeResult(TimersRowHobbsCode, confirmed ? 1 : 0);
    }};

// ---- The timer editors ----

// The end of a timer editor after it stored its counter.
void FinishTimerEdit(std::uint8_t row) {
    SaveTimersHook();
    EditMode = 0;
    ReturnToTimersSetup(row);
}

void DrawEditorPrompt(const char* title, const char* secondLine) {
    DrawTitleBar("TIMERS SETUP", title);
    DrawRotaryInstructions(secondLine);
}

}  // namespace

void SetHobbsMasterCode(std::optional<std::uint16_t> code) {
    // Anything out of range becomes no master code: 10000 stores nothing.
    MasterCode = code.has_value() && *code <= LargestCode ? code : std::nullopt;
}

void OpenHobbsTime() {
    // A code of 0 opens the editor straight away, with no code prompt.
    if (SettingsRecord.TimerSettings.HobbsCode == 0) {
        OpenHobbsTimeEditor();
        return;
    }
    ClearCodeCells();
    MenuCursor = 0;
    EditMode = 0;
    CurrentScreen = EnterHobbsCodeScreen;
}

void OpenHobbsCodeChange() {
    ClearCodeCells();
    MenuCursor = 0;
    CurrentScreen = EnterCurrentCodeScreen;
}

void OpenMaintenanceTimer() {
    MenuCursor = 0;
    EditMode = 0;
    LoadDigitCells(CounterBlock.MaintenanceHours, 0, MaintenanceDigits);  // beyond 999 hours: 999
    CurrentScreen = MaintenanceTimerScreen;
}

void EnterHobbsCodeScreen() { RunCodeScreen(EnterHobbsCode); }
void EnterCurrentCodeScreen() { RunCodeScreen(EnterCurrentCode); }
void EnterNewCodeScreen() { RunCodeScreen(EnterNewCode); }
void ConfirmNewCodeScreen() { RunCodeScreen(ConfirmNewCode); }

void HobbsCodeResultScreen() {
    DrawMessageTitleBar();
    DrawImage(70, 115, DoneIcon);
    // CodeScratch is 1 only after a confirmed change.
    const bool changed = CodeScratch == 1;
    DrawString(250, 105, changed ? "CODE" : "INCORRECT", 20, AlignCentre, ColourWhite);
    DrawString(250, 145, changed ? "CHANGED" : "CODE", 20, AlignCentre, ColourWhite);
    ReturnOnAnyKey();
}

void HobbsTimeScreen() {
    DrawEditorPrompt("HOBBS TIME", "TO ADJUST THE HOBBS TIME");
    const bool minutes = HobbsInMinutes();
    // In minutes format the hours move 10 pixels left to make room for two minute digits.
    const std::uint16_t hoursX = minutes ? 175 : 185;
    for (std::uint8_t cell = 0; cell < 4; ++cell)
        DrawDigitCell(cell, static_cast<std::uint16_t>(hoursX + 20 * cell), 160, 20, AlignLeft);
    if (minutes) {
        DrawString(257, 146, ".", 20, AlignLeft, ColourWhite);  // a colon of two points
        DrawString(257, 156, ".", 20, AlignLeft, ColourWhite);
        DrawDigitCell(4, 270, 160, 20, AlignLeft);
        DrawDigitCell(5, 290, 160, 20, AlignLeft);
    } else {
        DrawString(265, 160, ".", 20, AlignLeft, ColourWhite);
        DrawDigitCell(4, 276, 160, 20, AlignLeft);
    }
    DrawSoftKeyBar(SoftKeyBarBack);
    // Minutes run to 59: their tens stop at 5.
    const auto stepHobbsDigit = [](std::uint8_t key) {
        StepDigitCell(key, HobbsInMinutes() && MenuCursor == FractionCell ? MinutesTensMax : 9);
    };
    // This gives 6 cells in minutes format (4 hours + 2 minutes) and 5 in tenths.
    TimersEditorKeys(minutes ? 6 : 5, TimersRowHobbsTime, stepHobbsDigit, [] {
        CounterBlock.HobbsHours = static_cast<std::uint16_t>(DigitCellsValue(0, 4));
        CounterBlock.HobbsFraction =
            static_cast<std::uint8_t>(HobbsInMinutes() ? DigitCellsValue(FractionCell, 2) : EditDigits[FractionCell] * 10);
        FinishTimerEdit(TimersRowHobbsTime);
    });
}

void MaintenanceTimerScreen() {
    DrawEditorPrompt("MAINTENANCE TIMER", "TO ADJUST THE MAINTENANCE TIMER");
    for (std::uint8_t cell = 0; cell < MaintenanceDigits; ++cell)
        DrawDigitCell(cell, static_cast<std::uint16_t>(170 + 20 * cell), 160, 20, AlignLeft);
    DrawString(250, 174, "HOURS", 10, AlignLeft, ColourWhite);
    DrawSoftKeyBar(SoftKeyBarBack);
    TimersEditorKeys(MaintenanceDigits, TimersRowMaintenance, StepDigit, [] {
        CounterBlock.MaintenanceHours = static_cast<std::uint16_t>(DigitCellsValue(0, MaintenanceDigits));
        // The editor sets whole hours only, so the fraction is cleared.
        CounterBlock.MaintenanceFraction = 0;
        FinishTimerEdit(TimersRowMaintenance);
    });
}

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
constexpr std::uint16_t LargestCode = 9999;
constexpr std::uint8_t FractionCell = 4;  // the tenths digit, or the tens of the minutes
constexpr std::uint8_t MinutesTensMax = 5;
constexpr std::uint8_t MaintenanceDigits = 3;

std::optional<std::uint16_t> MasterCode;

bool HobbsInMinutes() { return SettingsRecord.TimerSettings.HobbsHourFormat == 1; }

void ClearCodeCells() { std::fill(EditDigits, EditDigits + CodeDigits, std::uint8_t{0}); }

void ShowCodeResult(std::uint8_t row, std::uint16_t result) {
    MenuCursor = row;
    CodeScratch = result;
    ReturnScreen = TimersSetupScreen;
    CurrentScreen = HobbsCodeResultScreen;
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
    std::uint8_t backRow;             // the TIMERS SETUP row that started the flow
    void (*entered)(std::uint16_t);   // the push on the last digit, with the number entered
};

void RunCodeScreen(const CodeScreen& screen) {
    DrawTitleBar(screen.group, "HOBBS CODE");
    DrawString(240, 96, screen.prompt, 10, AlignCentre, ColourWhite);
    for (std::uint8_t cell = 0; cell < CodeDigits; ++cell)
        DrawDigitCell(cell, static_cast<std::uint16_t>(210 + 20 * cell), 160, 20, AlignCentre);
    DrawSoftKeyBar(SoftKeyBarBack);

    const std::uint8_t key = KeyEvent;
    KeyEvent = KeyNone;
    switch (key) {
        case KeySoft1:
            ExitToRunTimeScreen();
            break;
        case KeySoft2:
            ReturnToTimersSetup(screen.backRow);
            break;
        case KeyKnobPress:
            if (NextDigitCell(CodeDigits)) screen.entered(static_cast<std::uint16_t>(DigitCellsValue(0, CodeDigits)));
            break;
        case KeyKnobPlus:
        case KeyKnobMinus:
            StepDigitCell(key);
            break;
        default:
            break;
    }
}

constexpr CodeScreen EnterHobbsCode{
    "TIMERS SETUP", "ENTER HOBBS CODE", TimersRowHobbsTime, [](std::uint16_t code) {
        if (code == SettingsRecord.TimerSettings.HobbsCode)
            OpenHobbsTimeEditor();
        else
            ShowCodeResult(TimersRowHobbsTime, 0);
    }};

// The master code opens the change of a forgotten code, never the Hobbs time itself.
constexpr CodeScreen EnterCurrentCode{
    "TIMER SETUPS", "ENTER CURRENT HOBBS CODE", TimersRowHobbsCode, [](std::uint16_t code) {
        if (code == SettingsRecord.TimerSettings.HobbsCode || (MasterCode.has_value() && code == *MasterCode)) {
            ClearCodeCells();
            MenuCursor = 0;
            CurrentScreen = EnterNewCodeScreen;
        } else {
            ShowCodeResult(TimersRowHobbsCode, 0);
        }
    }};

constexpr CodeScreen EnterNewCode{
    "TIMERS SETUP", "ENTER NEW CODE", TimersRowHobbsCode, [](std::uint16_t code) {
        CodeScratch = code;
        ClearCodeCells();
        MenuCursor = 0;
        CurrentScreen = ConfirmNewCodeScreen;
    }};

constexpr CodeScreen ConfirmNewCode{
    "TIMERS SETUP", "CONFIRM NEW CODE", TimersRowHobbsCode, [](std::uint16_t code) {
        const bool confirmed = code == CodeScratch;
        if (confirmed) SettingsRecord.TimerSettings.HobbsCode = CodeScratch;
        ShowCodeResult(TimersRowHobbsCode, confirmed ? 1 : 0);
    }};

// ---- The timer editors ----

// Keys of the Hobbs and maintenance editors: "+" and "-" step the selected cell within 0..cellMax;
// `store` runs on the push on the last of `cells`.
void TimerEditorKeys(std::uint8_t cells, std::uint8_t cellMax, std::uint8_t backRow, void (*store)()) {
    const std::uint8_t key = KeyEvent;
    KeyEvent = KeyNone;
    switch (key) {
        case KeySoft1:
            ExitToRunTimeScreen();
            break;
        case KeySoft2:
            ReturnToTimersSetup(backRow);
            break;
        case KeyKnobPress:
            if (NextDigitCell(cells)) {
                store();
                SaveTimersHook();
                EditMode = 0;
                ReturnToTimersSetup(backRow);
            }
            break;
        case KeyKnobPlus:
        case KeyKnobMinus:
            StepDigitCell(key, cellMax);
            break;
        default:
            break;
    }
}

void DrawEditorPrompt(const char* title, const char* secondLine) {
    DrawTitleBar("TIMERS SETUP", title);
    DrawString(240, 96, "USE THE ROTARY CONTROL", 10, AlignCentre, ColourWhite);
    DrawString(240, 114, secondLine, 10, AlignCentre, ColourWhite);
}

}  // namespace

void SetHobbsMasterCode(std::optional<std::uint16_t> code) {
    MasterCode = code.has_value() && *code <= LargestCode ? code : std::nullopt;
}

void LoadHobbsTimeDigits() {
    LoadDigitCells(CounterBlock.HobbsHours, 0, 4);
    const std::uint8_t fraction = CounterBlock.HobbsFraction;
    LoadDigitCells(HobbsInMinutes() ? std::min<std::uint8_t>(fraction, 59) : fraction, FractionCell, 2);
}

void EnterHobbsCodeScreen() { RunCodeScreen(EnterHobbsCode); }
void EnterCurrentCodeScreen() { RunCodeScreen(EnterCurrentCode); }
void EnterNewCodeScreen() { RunCodeScreen(EnterNewCode); }
void ConfirmNewCodeScreen() { RunCodeScreen(ConfirmNewCode); }

void HobbsCodeResultScreen() {
    DrawMessageTitleBar();
    DrawImage(70, 115, DoneIcon);
    const bool changed = CodeScratch == 1;
    DrawString(250, 105, changed ? "CODE" : "INCORRECT", 20, AlignCentre, ColourWhite);
    DrawString(250, 145, changed ? "CHANGED" : "CODE", 20, AlignCentre, ColourWhite);
    ReturnOnAnyKey();
}

void HobbsTimeScreen() {
    DrawEditorPrompt("HOBBS TIME", "TO ADJUST THE HOBBS TIME");
    const bool minutes = HobbsInMinutes();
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
    const std::uint8_t cellMax = minutes && MenuCursor == FractionCell ? MinutesTensMax : 9;
    TimerEditorKeys(minutes ? 6 : 5, cellMax, TimersRowHobbsTime, [] {
        CounterBlock.HobbsHours = static_cast<std::uint16_t>(DigitCellsValue(0, 4));
        CounterBlock.HobbsFraction =
            static_cast<std::uint8_t>(HobbsInMinutes() ? DigitCellsValue(FractionCell, 2) : EditDigits[FractionCell] * 10);
    });
}

void MaintenanceTimerScreen() {
    DrawEditorPrompt("MAINTENANCE TIMER", "TO ADJUST THE MAINTENANCE TIMER");
    for (std::uint8_t cell = 0; cell < MaintenanceDigits; ++cell)
        DrawDigitCell(cell, static_cast<std::uint16_t>(170 + 20 * cell), 160, 20, AlignLeft);
    DrawString(250, 174, "HOURS", 10, AlignLeft, ColourWhite);
    DrawSoftKeyBar(SoftKeyBarBack);
    TimerEditorKeys(MaintenanceDigits, 9, TimersRowMaintenance, [] {
        CounterBlock.MaintenanceHours = static_cast<std::uint16_t>(DigitCellsValue(0, MaintenanceDigits));
        CounterBlock.MaintenanceFraction = 0;
    });
}

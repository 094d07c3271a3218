#pragma once
// What every setup screen, message screen and run-time popup of the menus shares: the menu state,
// the chrome (title bar, soft-key bar and knob symbol, page arrows, list rows, tile selection, the
// popups' soft-key bar, step hints), the navigation actions, the "DONE" message screen, the edit
// rules by which the knob changes a value, and the digit cells of the digit editors.
//
// List screens are declared as lists of items over these pieces in list_screen.h.
#include <array>
#include <cstdint>

#include "display/unit_state.h"

// ---- Menu state: shared by all menu screens and the run-time popups, kept between screens ----

extern std::uint8_t MenuCursor;     // selected item, tile, page, row or digit (0 = first)
extern std::uint8_t MenuFirstRow;   // item drawn on list row 0
extern std::uint8_t EditMode;       // 0 browsing (the knob moves the cursor), 1 editing the selected item
extern std::uint16_t EditStep;      // knob step of numeric items: 1, 10, 100 or 1000; 1 at every On
extern std::uint8_t EditCharIndex;  // character being edited in a text item
constexpr std::uint8_t EditDigitCount = 6;
extern std::uint8_t EditDigits[EditDigitCount];  // the cells of the digit editors, each 0..9
// The Hobbs code screens' scratch: the new code between entry and confirmation, then their result.
// Cleared with the list state.
extern std::uint16_t CodeScratch;

// ---- Geometry ----

constexpr std::uint8_t ListRowCount = 11;  // list rows 0..10
constexpr std::uint16_t ListLabelX = 100;
constexpr std::uint16_t ListRowY(int row) { return static_cast<std::uint16_t>(50 + 18 * row); }
constexpr std::uint8_t ListFont = 8;
constexpr std::uint16_t SoftKeyCaptionY = 254;
constexpr std::uint16_t StepHintX = 186;  // centre of soft key 3's caption
constexpr std::uint8_t TextItemMaxLength = 8;

// MenuFirstRow for a window of `visibleRows` list rows: the selected item stays on the last row
// while it lies beyond them.
std::uint8_t FirstRowFor(std::uint8_t cursor, std::uint8_t visibleRows = ListRowCount);

// ---- Chrome ----

// Clears the frame, then the product word, the group text (red) and the title (white) at the right,
// and the white line under them. Every menu and message screen calls it first.
void DrawTitleBar(const char* group, const char* title);

// Flags of DrawSoftKeyBar: "BACK" on soft key 2, "SAVE" on soft key 3. "EXIT" is always shown.
enum : std::uint8_t { SoftKeyBarBack = 1, SoftKeyBarSave = 2 };
void DrawSoftKeyBar(std::uint8_t flags);
void DrawKnobIcon();
void DrawRightArrowIcon();                // on soft key 5
void DrawLeftArrowIcon(std::uint16_t x);  // tip pixel at (x, 261)

// A list row's text at x = 100 in a colour; nothing outside rows 0..10.
void DrawLabelRow(int row, const char* text, std::uint8_t colour);
// The standard list row: the item shown on `row` is row + MenuFirstRow and is selected when that is
// MenuCursor. Selected while browsing: label and value red; selected while editing: the value red.
void DrawItemRow(int row, const char* label, const char* value);
// A row whose value is a text of `length` (at most TextItemMaxLength) characters edited one at a
// time: while it is edited the character at EditCharIndex is red. Characters outside 32..126 are
// drawn as blanks.
void DrawTextItemRow(int row, const char* label, const char* chars, std::uint8_t length);

// The red corners around tile 0..7 of a tile menu; nothing for another tile.
void DrawTileSelection(std::uint8_t tile);

// The bottom bar of a popup over a run-time page: a tab with the title and five key captions. The
// area right of x = 371 (the knob symbol of the page below) is left as it is.
void DrawPopupSoftKeyBar(const char* title, const char* key1, const char* key2, const char* key3,
                         const char* key4, const char* key5);

// Shows EditStep in soft key 3's caption place while `item` is MenuCursor: as whole numbers, as
// tenths ("X0.1" for 1) or as hundredths. The tenths and hundredths hints set an EditStep they
// cannot show back to 1 (the next frame shows its hint).
void DrawStepHint(std::uint8_t item);
void DrawStepHintTenths(std::uint8_t item);
void DrawStepHintHundredths(std::uint8_t item);
// A screen's own hint text in the same place.
void DrawStepHintText(const char* text);
// The texts of EditStep 1, 10, 100 and 1000, in that order; nullptr for a step that shows none.
using StepHintTexts = std::array<const char*, 4>;
// The text of EditStep in the same place; nothing for a step without one, and with `resetOthers`
// such a step goes back to 1 (the next frame shows its hint).
void DrawStepHintOf(const StepHintTexts& texts, bool resetOthers = false);

// The two lines above the cells of the editors that the knob works one cell at a time: "USE THE
// ROTARY CONTROL" and `secondLine`, centred, the first at `y`.
void DrawRotaryInstructions(const char* secondLine, std::uint16_t y = 96);

// ---- Navigation ----

// EXIT: back to the run-time screen with the popup closed, editing ended and the settings stored.
// MenuCursor and EditStep keep their values.
void ExitToRunTimeScreen();
// BACK of the screens opened from the main menu: the main menu with `tile` selected.
void ReturnToMainMenu(std::uint8_t tile);
// Clears the list state with the cursor on `cursor`; the caller installs the next screen.
void ResetListState(std::uint8_t cursor);

// ---- Keys ----
// Every menu screen and popup takes the pending key in its frame (KeyEvent := 0), whatever the key.

// Takes the pending key and returns it.
std::uint8_t TakeKey();
// Takes the pending key and acts on the soft keys that the menu screens share: 1 leaves by `exit`
// (EXIT), 2 goes back by `back` (BACK) where the screen gives one. Returns every other key, and
// soft key 2 of a screen that gives no `back`, for the screen's own keys; KeyNone after those two.
std::uint8_t TakeMenuKey(void (*back)(), void (*exit)() = ExitToRunTimeScreen);
// Takes the pending key of a popup over a run-time page: soft key 1 (EXIT) closes the popup.
// Returns every other key for the popup's own keys; KeyNone after soft key 1.
std::uint8_t TakePopupKey();
// The knob's "+" and "-" on a cursor over `count` items: the next or the previous with wrap (from
// beyond the items "-" gives the last). False, with nothing moved, for another key or no items.
bool MoveMenuCursor(std::uint8_t key, std::uint8_t count);

// ---- Message screens ----

// "DONE" under the title "MESSAGE"; any key returns to ReturnScreen.
void MessageDoneScreen();
// The title bar of a message screen: no group, the title "MESSAGE".
void DrawMessageTitleBar();
// CurrentScreen := `screen`, or the run-time screen when it is none; by default ReturnScreen.
void GoToReturnScreen(ScreenHandler screen = ReturnScreen);
// A message screen's key: any key installs `screen` (ReturnScreen unless the message keeps a way
// back of its own; the run-time screen when none was set) and is consumed.
void ReturnOnAnyKey(ScreenHandler screen = ReturnScreen);

// ---- Edit rules: the value after knob "+" (key 7) or "-" (key 8) ----
// Arithmetic in 64 bits, so the sums of any field are exact. A value that already lies outside the
// bounds (only a loaded file holds one) is taken from the nearest bound, so the result always lies
// within them. Any other key returns the value unchanged.

// 0 becomes 1, anything else 0, on either key.
std::int64_t ToggleValue(std::int64_t value, std::uint8_t key);
// Options 0..count-1: next or previous with wrap.
std::int64_t CycleValue(std::int64_t value, std::uint8_t key, std::int64_t count);
// lo..hi by step: past hi gives lo, below lo gives hi.
std::int64_t WrapValue(std::int64_t value, std::uint8_t key, std::int64_t lo, std::int64_t hi, std::int64_t step);
// Screen positions 0..limit by step: key 7 reaching limit gives 0; key 8 reaching 0 or below gives
// limit. (So key 7 never produces the limit itself, while key 8 from the step or less does.)
std::int64_t PositionWrapValue(std::int64_t value, std::uint8_t key, std::int64_t limit, std::int64_t step);
// lo..hi by step, stopping at the bounds: a step that would pass a bound changes nothing.
std::int64_t ClampValue(std::int64_t value, std::uint8_t key, std::int64_t lo, std::int64_t hi,
                        std::int64_t step = 1);
// Printable characters 32..126 with wrap; anything else counts as a blank.
char CharacterValue(char c, std::uint8_t key);
// A stored character as the menus show it: outside 32..126, a blank.
char PrintableCharacter(char c);

// ---- Digit cells of the digit editors (EditDigits, the cell under MenuCursor) ----

// Keys 7 and 8 on the selected cell: +1 or -1 within 0..max with wrap. Returns whether it changed.
bool StepDigitCell(std::uint8_t key, std::uint8_t max = 9);
// The knob push: the next of `count` cells; returns true when the push was on the last cell (the
// cursor then goes back to the first).
bool NextDigitCell(std::uint8_t count);
// Cells first..first+count-1 := the decimal digits of value, leading zeros kept; a value with more
// digits than the cells shows as all nines.
void LoadDigitCells(std::uint32_t value, std::uint8_t first, std::uint8_t count);
// The number that cells first..first+count-1 spell.
std::uint32_t DigitCellsValue(std::uint8_t first, std::uint8_t count);
// Cell `cell` as "%d": red while MenuCursor selects it, white otherwise.
void DrawDigitCell(std::uint8_t cell, std::uint16_t x, std::uint16_t y, std::uint8_t size, std::uint8_t align);

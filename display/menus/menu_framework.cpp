/*
 * Holds the menu state shared by every screen, together with the chrome, key handling and edit
 * arithmetic that the screens build on. The globals MenuCursor, MenuFirstRow, EditMode, EditStep,
 * EditCharIndex, EditDigits and CodeScratch are read by the row drawers. ResetListState,
 * ReturnToMainMenu and ExitToRunTimeScreen each reset a different subset of them. Keys come from
 * TakeKey, which consumes KeyEvent once. TakeMenuKey and TakePopupKey then consume the soft keys
 * that they act on. The edit rules take a value and a knob key and return the new value. The
 * digit-cell helpers split a number into EditDigits, one decimal digit per cursor position, and
 * join it back together.
 */
#include "display/menus/menu_framework.h"

#include <algorithm>
#include <cstdio>

#include "display/draw.h"
#include "display/menus/main_menus.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/text.h"

std::uint8_t MenuCursor = 0;
// This is the item index shown on screen row 0. A row is selected when row + MenuFirstRow equals
// MenuCursor.
std::uint8_t MenuFirstRow = 0;
// 0 means browsing. DrawTextItemRow highlights single characters only at 1.
std::uint8_t EditMode = 0;
// DrawStepHintOf recognises only 1, 10, 100 and 1000.
std::uint16_t EditStep = 1;
std::uint8_t EditCharIndex = 0;
std::uint8_t EditDigits[EditDigitCount] = {};
std::uint16_t CodeScratch = 0;

namespace {

// A filled triangle, row by row between its edges (the knob symbol's arrowheads).
void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    // Scanline fill. For each y it takes the leftmost and rightmost crossings of the edges
    // spanning that row, then rounds them to pixels. For example, the edge (408,259)-(418,264) at
    // y 261 gives x 412.
    const int top = std::min({y0, y1, y2});
    const int bottom = std::max({y0, y1, y2});
    const int xs[3] = {x0, x1, x2};
    const int ys[3] = {y0, y1, y2};
    for (int y = top; y <= bottom; ++y) {
        double left = 1e9, right = -1e9;
        for (int e = 0; e < 3; ++e) {
            const int ax = xs[e], ay = ys[e], bx = xs[(e + 1) % 3], by = ys[(e + 1) % 3];
            if (y < std::min(ay, by) || y > std::max(ay, by)) continue;
            if (ay == by) {
                left = std::min({left, double(ax), double(bx)});
                right = std::max({right, double(ax), double(bx)});
            } else {
                const double x = ax + double(bx - ax) * (y - ay) / (by - ay);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        for (int x = static_cast<int>(left + 0.5); x <= static_cast<int>(right + 0.5); ++x)
            PutPixel(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), colour);
    }
}

// Items scrolled above the view have negative rows and are skipped.
bool ListRowVisible(int row) { return row >= 0 && row < ListRowCount; }

bool RowSelected(int row) { return row + MenuFirstRow == MenuCursor; }

// The blank-for-unprintable copy of a text value of `length` characters.
void CopyPrintable(char* out, const char* chars, std::uint8_t length) {
    // The output buffer must hold length + 1 characters.
    for (std::uint8_t i = 0; i < length; ++i) out[i] = PrintableCharacter(chars[i]);
    out[length] = '\0';
}

}  // namespace

// This keeps the cursor on the last visible row once it passes the view. With 6 rows and cursor 8
// the first row is 3, so the cursor sits on row 5. Cursors below 6 give 0.
std::uint8_t FirstRowFor(std::uint8_t cursor, std::uint8_t visibleRows) {
    return cursor >= visibleRows ? static_cast<std::uint8_t>(cursor - (visibleRows - 1)) : 0;
}

// ---- Chrome ----

void DrawTitleBar(const char* group, const char* title) {
    // Because the screen is cleared here, the title bar must be the first thing each screen draws.
    ClearScreen();
    DrawString(5, 2, "V", 20, AlignLeft, ColourRed);
    DrawString(30, 2, "exlor", 20, AlignLeft, ColourWhite);
    DrawString(478, 0, group, 10, AlignRight, ColourRed);
    DrawString(478, 20, title, 10, AlignRight, ColourWhite);
    DrawHLine(0, 479, 40, ColourWhite);
}

void DrawSoftKeyBar(std::uint8_t flags) {
    DrawHLine(0, 479, 250, ColourWhite);
    // Five dividers make six cells. EXIT is always drawn, and BACK and SAVE only when their flags
    // are set.
    for (const std::uint16_t x : {74, 148, 222, 296, 371}) DrawVLine(250, 271, x, ColourWhite);
    DrawString(36, SoftKeyCaptionY, "EXIT", ListFont, AlignCentre, ColourWhite);
    if (flags & SoftKeyBarBack) DrawString(112, SoftKeyCaptionY, "BACK", ListFont, AlignCentre, ColourWhite);
    if (flags & SoftKeyBarSave) DrawString(186, SoftKeyCaptionY, "SAVE", ListFont, AlignCentre, ColourWhite);
    DrawKnobIcon();
}

void DrawKnobIcon() {
    DrawArc(428, 274, 20, 220, 320, ColourWhite);
    // The two arrowheads mirror each other about x 428, the centre of the arc.
    FillTriangle(408, 259, 418, 264, 410, 268, ColourWhite);
    FillTriangle(448, 259, 438, 264, 446, 268, ColourWhite);
}

void DrawRightArrowIcon() {
    // The shaft runs from x 315 to 345. The head columns at x 346..353 narrow from y 253..269 to y
    // 260..262, and the tip pixel is at x 354.
    FillBox(315, 258, 345, 264, ColourWhite);
    for (std::uint16_t k = 0; k < 8; ++k)
        DrawVLine(static_cast<std::uint16_t>(253 + k), static_cast<std::uint16_t>(269 - k),
                  static_cast<std::uint16_t>(346 + k), ColourWhite);
    PutPixel(354, 261, ColourWhite);
}

void DrawLeftArrowIcon(std::uint16_t x) {
    // This mirrors the right arrow. The tip is at x, the head widens over x+1..x+8, and the shaft
    // fills x+9..x+39.
    PutPixel(x, 261, ColourWhite);
    for (std::uint16_t j = 1; j <= 8; ++j)
        DrawVLine(static_cast<std::uint16_t>(261 - j), static_cast<std::uint16_t>(261 + j),
                  static_cast<std::uint16_t>(x + j), ColourWhite);
    FillBox(static_cast<std::uint16_t>(x + 9), 258, static_cast<std::uint16_t>(x + 39), 264, ColourWhite);
}

void DrawLabelRow(int row, const char* text, std::uint8_t colour) {
    if (!ListRowVisible(row)) return;
    DrawString(ListLabelX, ListRowY(row), text, ListFont, AlignLeft, colour);
}

void DrawItemRow(int row, const char* label, const char* value) {
    if (!ListRowVisible(row)) return;
    // While editing, only the value stays red. When browsing, label and value are both red.
    const bool selected = RowSelected(row);
    DrawString(ListLabelX, ListRowY(row), label, ListFont, AlignLeft,
               selected && EditMode == 0 ? ColourRed : ColourWhite);
    DrawString(TextEndX, ListRowY(row), value, ListFont, AlignLeft, selected ? ColourRed : ColourWhite);
}

void DrawTextItemRow(int row, const char* label, const char* chars, std::uint8_t length) {
    if (!ListRowVisible(row)) return;
    char value[TextItemMaxLength + 1];
    // The length is capped so the copy fits the buffer.
    length = std::min(length, TextItemMaxLength);
    CopyPrintable(value, chars, length);
    const bool selected = RowSelected(row);
    const std::uint8_t colour = selected && EditMode == 0 ? ColourRed : ColourWhite;
    const std::uint16_t y = ListRowY(row);
    DrawString(ListLabelX, y, label, ListFont, AlignLeft, colour);
    const std::uint16_t valueX = TextEndX;
    DrawString(valueX, y, value, ListFont, AlignLeft, colour);
    if (!selected || EditMode != 1) return;
    // Once more, one character at a time, the one being edited in red.
    std::uint16_t x = valueX;
    for (std::uint8_t i = 0; i < length; ++i) {
        const char glyph[2] = {value[i], '\0'};
        DrawString(x, y, glyph, ListFont, AlignLeft, i == EditCharIndex ? ColourRed : ColourWhite);
        x = TextEndX;
    }
}

void DrawTileSelection(std::uint8_t tile) {
    // Only places 0..7 exist on a page, so callers pass a page-relative tile.
    if (tile > 7) return;
    const std::uint16_t x0 = static_cast<std::uint16_t>(128 * (tile < 4 ? tile : tile - 4));
    const std::uint16_t y0 = tile < 4 ? 0 : 100;
    const auto x = [x0](int dx) { return static_cast<std::uint16_t>(x0 + dx); };
    const auto y = [y0](int dy) { return static_cast<std::uint16_t>(y0 + dy); };
    // Two-pixel-thick corner brackets, with arms 12 pixels long at each corner of the 96-pixel
    // cell. For tile 6 the origin is (256, 100).
    for (const int armY : {48, 49, 139, 140}) {
        DrawHLine(x(2), x(14), y(armY), ColourRed);
        DrawHLine(x(82), x(94), y(armY), ColourRed);
    }
    for (const int armX : {2, 3, 93, 94}) {
        DrawVLine(y(50), y(60), x(armX), ColourRed);
        DrawVLine(y(128), y(138), x(armX), ColourRed);
    }
}

void DrawPopupSoftKeyBar(const char* title, const char* key1, const char* key2, const char* key3,
                         const char* key4, const char* key5) {
    // This blanks the five soft key cells but keeps the knob cell. It then opens a title box above
    // the first two keys.
    FillBox(0, 250, 370, 271, ColourBlack);
    DrawHLine(0, 370, 250, ColourWhite);
    DrawVLine(250, 271, 371, ColourWhite);
    FillBox(0, 230, 148, 249, ColourBlack);
    DrawHLine(0, 148, 229, ColourWhite);
    for (const std::uint16_t x : {74, 222, 296}) DrawVLine(250, 271, x, ColourWhite);
    // The 148 divider is extended up to 230 to close the title box.
    DrawVLine(230, 271, 148, ColourWhite);
    DrawString(74, 231, title, ListFont, AlignCentre, ColourRed);
    const char* captions[5] = {key1, key2, key3, key4, key5};
    const std::uint16_t centres[5] = {37, 112, 186, 260, 334};
    for (int i = 0; i < 5; ++i)
        DrawString(centres[i], SoftKeyCaptionY, captions[i], ListFont, AlignCentre, ColourWhite);
}

void DrawStepHintText(const char* text) {
    DrawString(StepHintX, SoftKeyCaptionY, text, ListFont, AlignCentre, ColourWhite);
}

void DrawRotaryInstructions(const char* secondLine, std::uint16_t y) {
    DrawString(240, y, "USE THE ROTARY CONTROL", 10, AlignCentre, ColourWhite);
    DrawString(240, static_cast<std::uint16_t>(y + 18), secondLine, 10, AlignCentre, ColourWhite);
}

void DrawStepHintOf(const StepHintTexts& texts, bool resetOthers) {
    const char* text = nullptr;
    // A step with no text, or a null entry, draws nothing. With resetOthers it sets EditStep to 1.
    // In the tenths hints a step of 1000 resets to 1, so the next draw shows X0.1.
    switch (EditStep) {
        case 1: text = texts[0]; break;
        case 10: text = texts[1]; break;
        case 100: text = texts[2]; break;
        case 1000: text = texts[3]; break;
        default: break;
    }
    if (text != nullptr)
        DrawStepHintText(text);
    else if (resetOthers)
        EditStep = 1;
}

void DrawStepHint(std::uint8_t item) {
    if (item == MenuCursor) DrawStepHintOf({"X1", "X10", "X100", "X1000"});
}

void DrawStepHintTenths(std::uint8_t item) {
    // A step of 100 V is of no use.
    if (item == MenuCursor) DrawStepHintOf({"X0.1", "X1.0", "X10.0", nullptr}, true);
}

void DrawStepHintHundredths(std::uint8_t item) {
    if (item == MenuCursor) DrawStepHintOf({"X0.01", "X0.1", "X1.0", "X10.0"}, true);
}

// ---- Navigation ----

void ExitToRunTimeScreen() {
    // MenuCursor is left as it is. SaveSettingsHook runs after the edit state is cleared.
    CurrentScreen = RunTimeScreen;
    PopupMenuSeconds = 0;
    EditMode = 0;
    MenuFirstRow = 0;
    SaveSettingsHook();
}

void ReturnToMainMenu(std::uint8_t tile) {
    // Unlike ResetListState, this leaves MenuFirstRow and CodeScratch untouched.
    MenuCursor = tile;
    CurrentScreen = MainMenuScreen;
    EditStep = 1;
    EditMode = 0;
}

void ResetListState(std::uint8_t cursor) {
    CodeScratch = 0;
    EditMode = 0;
    MenuCursor = cursor;
    MenuFirstRow = 0;
    EditStep = 1;
}

// ---- Keys ----

std::uint8_t TakeKey() {
    // Clearing KeyEvent means each key is handled by only one screen call.
    const std::uint8_t key = KeyEvent;
    KeyEvent = KeyNone;
    return key;
}

std::uint8_t TakeMenuKey(void (*back)(), void (*exit)()) {
    const std::uint8_t key = TakeKey();
    // The first soft key is always consumed, even when there is no exit action.
    if (key == KeySoft1) {
        if (exit != nullptr) exit();
        return KeyNone;
    }
    // The second soft key is consumed only when a BACK action exists. Otherwise it is returned to
    // the caller.
    if (key == KeySoft2 && back != nullptr) {
        back();
        return KeyNone;
    }
    return key;
}

std::uint8_t TakePopupKey() {
    const std::uint8_t key = TakeKey();
    // In a popup, the first soft key zeroes PopupMenuSeconds and is consumed.
    if (key != KeySoft1) return key;
    PopupMenuSeconds = 0;
    return KeyNone;
}

bool MoveMenuCursor(std::uint8_t key, std::uint8_t count) {
    if (count == 0) return false;
    if (key == KeyKnobPlus)
        MenuCursor = MenuCursor + 1 >= count ? 0 : static_cast<std::uint8_t>(MenuCursor + 1);
    else if (key == KeyKnobMinus)
        MenuCursor = MenuCursor == 0 || MenuCursor >= count ? static_cast<std::uint8_t>(count - 1)
                                                            : static_cast<std::uint8_t>(MenuCursor - 1);
    else
        return false;
    return true;
}

// ---- Message screens ----

void DrawMessageTitleBar() { DrawTitleBar("", "MESSAGE"); }

// A null screen means the run-time screen.
void GoToReturnScreen(ScreenHandler screen) { CurrentScreen = screen != nullptr ? screen : RunTimeScreen; }

void ReturnOnAnyKey(ScreenHandler screen) {
    // Any key is consumed, soft keys included.
    if (KeyEvent == KeyNone) return;
    GoToReturnScreen(screen);
    KeyEvent = KeyNone;
}

void MessageDoneScreen() {
    DrawMessageTitleBar();
    DrawImage(145, 115, DoneIcon);
    DrawString(285, 120, "DONE", 20, AlignCentre, ColourWhite);
    ReturnOnAnyKey();
}

// ---- Edit rules ----

namespace {

std::int64_t Within(std::int64_t value, std::int64_t lo, std::int64_t hi) {
    // Raising hi to lo keeps std::clamp's precondition. An inverted range collapses to lo.
    return std::clamp(value, lo, std::max(lo, hi));
}

}  // namespace

std::int64_t ToggleValue(std::int64_t value, std::uint8_t key) {
    // Any nonzero value toggles to 0.
    if (key != KeyKnobPlus && key != KeyKnobMinus) return value;
    return value == 0 ? 1 : 0;
}

std::int64_t CycleValue(std::int64_t value, std::uint8_t key, std::int64_t count) {
    if (count <= 0) return 0;
    // An out-of-range value is clamped before stepping. Keys other than the knob return it
    // unclamped.
    const std::int64_t v = Within(value, 0, count - 1);
    if (key == KeyKnobPlus) return v + 1 < count ? v + 1 : 0;
    if (key == KeyKnobMinus) return v > 0 ? v - 1 : count - 1;
    return value;
}

std::int64_t WrapValue(std::int64_t value, std::uint8_t key, std::int64_t lo, std::int64_t hi, std::int64_t step) {
    hi = std::max(lo, hi);
    const std::int64_t v = Within(value, lo, hi);
    // It wraps to the opposite end, not by remainder. With 0..10 and step 3, 9 goes to 0 on plus
    // and 1 goes to 10 on minus.
    if (key == KeyKnobPlus) return v + step > hi ? lo : v + step;
    if (key == KeyKnobMinus) return v - step < lo ? hi : v - step;
    return value;
}

std::int64_t PositionWrapValue(std::int64_t value, std::uint8_t key, std::int64_t limit, std::int64_t step) {
    const std::int64_t v = Within(value, 0, limit);
    // 0 and limit stand for the same position. Plus never yields limit and minus never yields 0.
    // With limit 360 and step 10, 350 goes to 0 and 10 goes to 360.
    if (key == KeyKnobPlus) return v + step >= limit ? 0 : v + step;
    if (key == KeyKnobMinus) return v - step <= 0 ? limit : v - step;
    return value;
}

std::int64_t ClampValue(std::int64_t value, std::uint8_t key, std::int64_t lo, std::int64_t hi, std::int64_t step) {
    hi = std::max(lo, hi);
    const std::int64_t v = Within(value, lo, hi);
    // A step that would pass the bound is refused, not shortened. With hi 100 and step 10, 95
    // stays 95.
    if (key == KeyKnobPlus) return v + step <= hi ? v + step : v;
    if (key == KeyKnobMinus) return v - step >= lo ? v - step : v;
    return value;
}

char PrintableCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 32 && code <= 126 ? c : ' ';
}

char CharacterValue(char c, std::uint8_t key) {
    const char v = PrintableCharacter(c);
    // The value cycles through ' '..'~'. An unprintable character counts as a space first, so plus
    // makes it '!'.
    if (key == KeyKnobPlus) return v == '~' ? ' ' : static_cast<char>(v + 1);
    if (key == KeyKnobMinus) return v == ' ' ? '~' : static_cast<char>(v - 1);
    return c;
}

// ---- Digit cells ----

bool StepDigitCell(std::uint8_t key, std::uint8_t max) {
    // Only cells inside the array move, and only on knob keys. Each digit wraps from 0 to max.
    if (MenuCursor >= EditDigitCount || (key != KeyKnobPlus && key != KeyKnobMinus)) return false;
    EditDigits[MenuCursor] = static_cast<std::uint8_t>(WrapValue(EditDigits[MenuCursor], key, 0, max, 1));
    return true;
}

bool NextDigitCell(std::uint8_t count) {
    // It returns true only when it wraps past the last cell back to 0.
    if (MenuCursor + 1 < count) {
        ++MenuCursor;
        return false;
    }
    MenuCursor = 0;
    return true;
}

void LoadDigitCells(std::uint32_t value, std::uint8_t first, std::uint8_t count) {
    // count is trimmed so the cells stay inside the array. A first cell beyond the array gives 0.
    count = static_cast<std::uint8_t>(std::min<int>(count, EditDigitCount - std::min<int>(first, EditDigitCount)));
    std::uint32_t limit = 1;
    for (std::uint8_t i = 0; i < count; ++i) limit *= 10;
    // Too large a value is capped at all nines, and leading cells get zeros. With count 3, 1234
    // loads 9,9,9. With count 4, 42 loads 0,0,4,2.
    std::uint32_t rest = std::min(value, limit - 1);
    for (int i = count - 1; i >= 0; --i) {
        EditDigits[first + i] = static_cast<std::uint8_t>(rest % 10);
        rest /= 10;
    }
}

std::uint32_t DigitCellsValue(std::uint8_t first, std::uint8_t count) {
    std::uint32_t value = 0;
    // % 10 keeps a cell stepped above 9 to a single digit.
    for (std::uint8_t i = first; i < first + count && i < EditDigitCount; ++i) value = value * 10 + EditDigits[i] % 10;
    return value;
}

void DrawDigitCell(std::uint8_t cell, std::uint16_t x, std::uint16_t y, std::uint8_t size, std::uint8_t align) {
    if (cell >= EditDigitCount) return;
    char text[4];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(EditDigits[cell] % 10));
    // The cell under MenuCursor is drawn in red.
    DrawString(x, y, text, size, align, cell == MenuCursor ? ColourRed : ColourWhite);
}

/*
 * Edits integer settings through list screens drawn one frame at a time. FieldRef reads and writes
 * a setting of any integer width through an untyped address, and EditRule turns key 7 or 8 into a
 * new value by its kind. The builder functions make MenuItem values that carry the field, rule,
 * texts and callbacks. Each frame, BeginListFrame sets MenuFirstRow from MenuCursor before any
 * item is drawn; ListWalk::Add then draws each shown item and counts it, and Finish draws the
 * chrome and handles the keys. The code shares MenuCursor, MenuFirstRow, EditMode, EditCharIndex,
 * EditStep and KeyEvent with the rest of the menus.
 */
#include "display/menus/list_screen.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "display/draw.h"
#include "display/scroll_bar.h"
#include "display/settings.h"

// ---- Fields ----

namespace {

// The value is copied out with memcpy, so a field in a packed record needs no alignment. Widening
// to int64 holds every type up to 32 bits, signed or unsigned.
template <typename T>
std::int64_t Load(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <typename T>
void Store(void* address, std::int64_t value) {
    // The value is clamped to the field type's range before it is narrowed, so an overflow
    // saturates rather than wraps: 300 written to a U8 field stores 255, and -5 written to a U16
    // field stores 0.
    const T held = static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                           std::numeric_limits<T>::max()));
    std::memcpy(address, &held, sizeof held);
}

}  // namespace

std::int64_t FieldRef::Read() const {
    if (address_ == nullptr) return 0;
    switch (type_) {
        case Type::U8: return Load<std::uint8_t>(address_);
        case Type::I8: return Load<std::int8_t>(address_);
        case Type::U16: return Load<std::uint16_t>(address_);
        case Type::I16: return Load<std::int16_t>(address_);
        case Type::U32: return Load<std::uint32_t>(address_);
        case Type::I32: return Load<std::int32_t>(address_);
        case Type::None: break;
    }
    // Type::None falls through to here and reads as 0, the same as a missing address.
    return 0;
}

void FieldRef::Write(std::int64_t value) const {
    if (address_ == nullptr) return;
    switch (type_) {
        case Type::U8: Store<std::uint8_t>(address_, value); break;
        case Type::I8: Store<std::int8_t>(address_, value); break;
        case Type::U16: Store<std::uint16_t>(address_, value); break;
        case Type::I16: Store<std::int16_t>(address_, value); break;
        case Type::U32: Store<std::uint32_t>(address_, value); break;
        case Type::I32: Store<std::int32_t>(address_, value); break;
        case Type::None: break;
    }
}

// ---- Rules, steps, texts ----

std::int64_t EditRule::Apply(std::int64_t value, std::uint8_t key) const {
    // A step of ByEditStep (0) means the current EditStep. With EditStep 10, a WrapRule(80, 300,
    // ByEditStep) moves by 10.
    const std::int64_t s = step == ByEditStep ? std::int64_t{EditStep} : step;
    switch (kind) {
        case Kind::Toggle: return ToggleValue(value, key);
        case Kind::Cycle: return CycleValue(value, key, hi);
        case Kind::Wrap: return WrapValue(value, key, lo, hi, s);
        case Kind::PositionWrap: return PositionWrapValue(value, key, hi, s);
        case Kind::Clamp: return ClampValue(value, key, lo, hi, s);
        case Kind::None: break;
    }
    // Kind::None returns the value unchanged, so an item built with NoEditRule never changes its
    // field.
    return value;
}

void AdvanceEditStep(const StepCycle& cycle) {
    if (cycle.Empty()) return;
    const auto begin = cycle.steps.begin();
    const auto end = begin + cycle.count;
    const auto current = std::find(begin, end, EditStep);
    // Only the first `count` entries are searched. With StepCycle1To100, EditStep 10 becomes 100,
    // 100 becomes 1, and a step not in the cycle, such as 5, becomes 1.
    EditStep = current == end || current + 1 == end ? *begin : *(current + 1);
}

void ShowNumber(MenuValueText& out, std::int64_t value) {
    // `out` is a reference to the array, so sizeof gives all 48 bytes, not the size of a pointer.
    std::snprintf(out, sizeof out, "%" PRId64, value);
}

const char* OptionList::Text(std::int64_t value) const {
    if (first_ == nullptr || value < 0 || value >= count_) return OptionPlaceholder;
    // Options are fixed-width rows of one block, so option 2 with width 4 starts 8 bytes in. A
    // missing list, a negative value or a value past the count gives the placeholder.
    return first_ + value * width_;
}

// ---- Items ----

MenuItem MenuItem::WithHint(void (*drawHint)(std::uint8_t), StepCycle cycle) const {
    MenuItem item = *this;
    item.hint = drawHint;
    // The hint is always replaced, but an empty cycle keeps the item's existing steps.
    if (!cycle.Empty()) item.steps = cycle;
    return item;
}

MenuItem MenuItem::WithSteps(StepCycle cycle) const { return With(&MenuItem::steps, cycle); }
MenuItem MenuItem::ShownWhen(bool (*condition)()) const { return With(&MenuItem::shown, condition); }
MenuItem MenuItem::EditedBy(CustomEdit customEdit) const { return With(&MenuItem::edit, customEdit); }
MenuItem MenuItem::WithId(std::uint8_t itemId) const { return With(&MenuItem::id, itemId); }

MenuItem NumberItem(const char* label, FieldRef field, EditRule rule, ValueFormatter format) {
    MenuItem item;
    item.label = label;
    item.field = field;
    item.rule = rule;
    item.format = format;
    return item;
}

MenuItem OptionItem(const char* label, FieldRef field, OptionList options) {
    return OptionItem(label, field, options, CycleRule(options.Count()));
}

MenuItem OptionItem(const char* label, FieldRef field, OptionList options, EditRule rule) {
    // The formatter is null here, so the row shows the option text instead of the number.
    MenuItem item = NumberItem(label, field, rule, nullptr);
    item.options = options;
    return item;
}

MenuItem SwitchItem(const char* label, FieldRef field) { return OptionItem(label, field, OffOnTexts, ToggleRule()); }

MenuItem ValueItem(const char* label, ValueFormatter format, FieldRef field) {
    return NumberItem(label, field, NoEditRule(), format);
}

MenuItem TextItem(const char* label, char* chars, std::uint8_t length) {
    MenuItem item;
    item.kind = ItemKind::Text;
    item.label = label;
    item.chars = chars;
    // The length is capped at TextItemMaxLength.
    item.charCount = std::min(length, TextItemMaxLength);
    return item;
}

MenuItem ActionItem(const char* label, void (*open)()) {
    MenuItem item;
    item.kind = ItemKind::Action;
    item.label = label;
    item.open = open;
    return item;
}

MenuItem CaptionItem(const char* text) {
    MenuItem item;
    item.kind = ItemKind::Caption;
    item.label = text;
    return item;
}

// ---- Screens ----

void BeginListFrame(const ListScreen& screen) {
    DrawTitleBar(screen.group, screen.title);
    // This must run before any DrawListItem, which places each row relative to MenuFirstRow.
    MenuFirstRow = FirstRowFor(MenuCursor, screen.visibleRows);
}

void DrawListItem(const MenuItem& item, std::uint8_t index, std::uint8_t visibleRows) {
    const int row = index - MenuFirstRow;
    // A row outside the window is not drawn, but the caller still counts its index.
    if (row < 0 || row >= visibleRows) return;
    switch (item.kind) {
        case ItemKind::Value: {
            MenuValueText value;
            const std::int64_t v = item.field.Read();
            // The formatter wins over the options, and the options win over the plain number.
            if (item.format != nullptr)
                item.format(value, v);
            else if (item.options.Count() > 0)
                std::snprintf(value, sizeof value, "%s", item.options.Text(v));
            else
                ShowNumber(value, v);
            DrawItemRow(row, item.label, value);
            break;
        }
        case ItemKind::Text:
            DrawTextItemRow(row, item.label, item.chars, item.charCount);
            break;
        case ItemKind::Action:
            DrawLabelRow(row, item.label, index == MenuCursor ? ColourRed : ColourWhite);
            break;
        case ItemKind::Caption:
            DrawLabelRow(row, item.label, ColourWhite);
            break;
    }
}

namespace {

void EditItem(const MenuItem& item, std::uint8_t key) {
    if (item.kind == ItemKind::Text) {
        // CharacterValue changes only the character under EditCharIndex; an index past charCount
        // changes nothing.
        if (item.chars != nullptr && EditCharIndex < item.charCount)
            item.chars[EditCharIndex] = CharacterValue(item.chars[EditCharIndex], key);
    } else if (item.edit != nullptr) {
        item.edit(item, key);
    } else if (item.kind == ItemKind::Value) {
        item.field.Write(item.rule.Apply(item.field.Read(), key));
    }
}

// The knob push on a text item: start editing at its first character, move on, end on the last.
void PushTextItem(const MenuItem& item) {
    // With charCount 3, the pushes go: start at character 0, then 1, then 2, and the fourth push
    // ends editing.
    if (EditMode == 0) {
        EditMode = 1;
        EditCharIndex = 0;
    } else if (EditCharIndex + 1 < item.charCount) {
        ++EditCharIndex;
    } else {
        EditMode = 0;
    }
}

}  // namespace

void ListItemKey(const MenuItem& item, std::uint8_t index) {
    // The item acts only on a pending key while the cursor is on it.
    if (KeyEvent == KeyNone || MenuCursor != index) return;
    switch (KeyEvent) {
        case KeySoft3:
            // Key 3 is consumed only when the item has its own cycle; otherwise it stays pending
            // for ListScreenKeys, which advances the screen's cycle.
            if (!item.steps.Empty()) {
                AdvanceEditStep(item.steps);
                KeyEvent = KeyNone;
            }
            break;
        case KeyKnobPress:
            if (item.kind == ItemKind::Action && item.open != nullptr) {
                item.open();
                // The push is consumed so that ListScreenKeys does not also toggle EditMode for
                // it.
                KeyEvent = KeyNone;
            } else if (item.kind == ItemKind::Text) {
                PushTextItem(item);
                KeyEvent = KeyNone;
            }
            break;
        case KeyKnobPlus:
        case KeyKnobMinus:
            // Keys 7 and 8 are not consumed here; ListScreenKeys moves the cursor only while
            // EditMode is 0, so the same key never both edits and moves.
            if (EditMode == 1) EditItem(item, KeyEvent);
            break;
        default:
            break;
    }
}

void DrawListChrome(const ListScreen& screen, std::uint8_t count) {
    DrawScrollBar(MenuCursor, count);
    if (screen.drawExtras != nullptr) screen.drawExtras();
    DrawSoftKeyBar(screen.back != nullptr ? SoftKeyBarBack : 0);
}

void ListScreenKeys(const ListScreen& screen, std::uint8_t count) {
    const std::uint8_t key = TakeMenuKey(screen.back, screen.exit);
    switch (key) {
        case KeySoft3:
            AdvanceEditStep(screen.steps);
            break;
        case KeyKnobPress:
            // Only pushes that ListItemKey left pending reach here, such as a push on a Value
            // item.
            if (EditMode == 0) {
                EditMode = 1;
                EditCharIndex = 0;
            } else {
                EditMode = 0;
            }
            break;
        case KeyKnobPlus:
        case KeyKnobMinus:
            // When the flag is set, the step returns to 1 only if the cursor actually moved.
            if (EditMode == 0 && MoveMenuCursor(key, count) && screen.cursorMoveResetsStep) EditStep = 1;
            break;
        default:  // keys 4 and 5, soft key 2 without a back, and any code without a meaning
            break;
    }
}

ListWalk::ListWalk(const ListScreen& screen) : screen_(screen) { BeginListFrame(screen); }

void ListWalk::Add(const MenuItem& item) {
    // A hidden item takes no index, so the items after it move up one row.
    if (item.shown != nullptr && !item.shown()) return;
    DrawListItem(item, count_, screen_.visibleRows);
    // With AtItem the key is handled right after this row is drawn, so items added later see the
    // changed settings.
    if (screen_.keys == KeyTiming::AtItem) ListItemKey(item, count_);
    if (item.hint != nullptr) item.hint(count_);
    if (count_ == MenuCursor) {
        // A copy is kept because the caller's item may not outlive this call.
        selected_ = item;
        hasSelected_ = true;
    }
    ++count_;
}

void ListWalk::Finish() {
    DrawListChrome(screen_, count_);
    // Without a pending key, only the chrome is drawn.
    if (KeyEvent == KeyNone) return;
    // With AfterList, the selected item sees the key first, then the screen's keys handle whatever
    // it left pending.
    if (screen_.keys == KeyTiming::AfterList && hasSelected_) ListItemKey(selected_, MenuCursor);
    ListScreenKeys(screen_, count_);
}

void RunListScreen(const ListScreen& screen, std::span<const MenuItem> items) {
    ListWalk list(screen);
    for (const MenuItem& item : items) list.Add(item);
    list.Finish();
}

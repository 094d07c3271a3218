#pragma once
// List screens as lists of items. A setup screen builds its items (label, value, field, edit rule,
// bounds, step hint and step cycle, the condition under which it is shown, or the sub-screen it
// opens) and hands them to RunListScreen, which composes the frame and handles the keys by the menu
// conventions:
//
//   title bar; MenuFirstRow from MenuCursor; every shown item on its row, each followed by its step
//   hint; scroll bar; the screen's extra drawing; soft-key bar; then the key, which is consumed:
//   1 the screen's exit (ExitToRunTimeScreen unless the screen says otherwise), 2 its back,
//   3 the step cycle of the selected item (or of the screen), 6 starts or ends editing (steps
//   through a text item's characters, or opens an action item's sub-screen), 7 and 8 move the
//   cursor with wrap while browsing and change the selected item by its rule while editing.
//
// Items are evaluated as the list is walked: a condition, a value or a text reads the settings when
// its row is reached, so an item drawn after a change already follows it. With KeyTiming::AtItem the
// selected item handles the key right after its row is drawn (the item-handler screens whose lists
// change length with their own settings); with KeyTiming::AfterList once the whole list is drawn.
//
// Fields are named with MENU_FIELD(expression), which also works for the packed settings record:
//   NumberItem("DISPLAY MAX: ", MENU_FIELD(SettingsRecord.VoltsSettings.DisplayMax),
//              WrapRule(80, 300, ByEditStep), ShowTenthsOfVolts).WithHint(DrawStepHintTenths, StepCycle1To10)
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>

#include "display/menus/menu_framework.h"

// ---- A numeric field of any integer width and signedness, read and written whole ----

class FieldRef {
public:
    enum class Type : std::uint8_t { None, U8, I8, U16, I16, U32, I32 };

    constexpr FieldRef() = default;
    template <typename T>
    static FieldRef Of(void* address) {
        using V = std::remove_cvref_t<T>;
        static_assert(std::is_integral_v<V> && sizeof(V) <= 4, "a menu field is an integer of up to 32 bits");
        constexpr Type type = sizeof(V) == 1 ? (std::is_signed_v<V> ? Type::I8 : Type::U8)
                              : sizeof(V) == 2 ? (std::is_signed_v<V> ? Type::I16 : Type::U16)
                                               : (std::is_signed_v<V> ? Type::I32 : Type::U32);
        return FieldRef(address, type);
    }

    bool Valid() const { return address_ != nullptr && type_ != Type::None; }
    // The value; 0 without a field.
    std::int64_t Read() const;
    // Stores the value, held within the field type's range; nothing without a field.
    void Write(std::int64_t value) const;

private:
    FieldRef(void* address, Type type) : address_(address), type_(type) {}
    void* address_ = nullptr;
    Type type_ = Type::None;
};

// The field an item edits: MENU_FIELD(SettingsRecord.Rpm1Settings.DisplayMax).
#define MENU_FIELD(field) FieldRef::Of<decltype(field)>(&(field))

// ---- Edit rules of items ----

// The step argument of the rules that move by EditStep.
constexpr std::int64_t ByEditStep = 0;

struct EditRule {
    enum class Kind : std::uint8_t { None, Toggle, Cycle, Wrap, PositionWrap, Clamp };
    Kind kind = Kind::None;
    std::int64_t lo = 0;
    std::int64_t hi = 0;    // Cycle: the number of options; PositionWrap: the limit L
    std::int64_t step = 1;  // ByEditStep: EditStep

    // The value after key 7 or 8 (see menu_framework.h for each rule).
    std::int64_t Apply(std::int64_t value, std::uint8_t key) const;
};

constexpr EditRule NoEditRule() { return {}; }
constexpr EditRule ToggleRule() { return {EditRule::Kind::Toggle}; }
constexpr EditRule CycleRule(std::int64_t count) { return {EditRule::Kind::Cycle, 0, count}; }
constexpr EditRule WrapRule(std::int64_t lo, std::int64_t hi, std::int64_t step = 1) {
    return {EditRule::Kind::Wrap, lo, hi, step};
}
constexpr EditRule PositionWrapRule(std::int64_t limit, std::int64_t step = ByEditStep) {
    return {EditRule::Kind::PositionWrap, 0, limit, step};
}
constexpr EditRule ClampRule(std::int64_t lo, std::int64_t hi, std::int64_t step = 1) {
    return {EditRule::Kind::Clamp, lo, hi, step};
}

// The screen positions of the gauges: X within 0..479, Y within 0..271, by EditStep.
constexpr std::int64_t PositionLimitX = 479;
constexpr std::int64_t PositionLimitY = 271;

// ---- Step cycles of key 3: the next step after the current one, or the first for any other ----

struct StepCycle {
    std::array<std::uint16_t, 4> steps{};
    std::uint8_t count = 0;
    constexpr bool Empty() const { return count == 0; }
};
constexpr StepCycle StepCycle1To10{{1, 10}, 2};
constexpr StepCycle StepCycle1To100{{1, 10, 100}, 3};
constexpr StepCycle StepCycle1To1000{{1, 10, 100, 1000}, 4};
constexpr StepCycle StepCycle10To1000{{10, 100, 1000}, 3};

void AdvanceEditStep(const StepCycle& cycle);

// ---- Value texts ----

constexpr std::size_t MenuValueSize = 48;
using MenuValueText = char[MenuValueSize];
// Writes the value text of an item; reads whatever else it shows (units, live values) itself.
using ValueFormatter = void (*)(MenuValueText& out, std::int64_t value);

// "%d" of the value.
void ShowNumber(MenuValueText& out, std::int64_t value);

// An option list of settings.h (OffOnTexts, FuelUnitTexts, ...): the text of an option, or "???"
// for a value beyond the list.
class OptionList {
public:
    constexpr OptionList() = default;
    template <std::size_t Count, std::size_t Width>
    constexpr OptionList(const char (&list)[Count][Width])
        : first_(list[0]), count_(static_cast<std::uint8_t>(Count)), width_(static_cast<std::uint8_t>(Width)) {}

    constexpr std::uint8_t Count() const { return count_; }
    const char* Text(std::int64_t value) const;

private:
    const char* first_ = nullptr;
    std::uint8_t count_ = 0;
    std::uint8_t width_ = 0;
};

// ---- Items ----

enum class ItemKind : std::uint8_t {
    Value,    // label and value text; the knob edits the field by the rule (or the custom edit)
    Text,     // label and a text field edited character by character
    Action,   // a label alone; the knob push opens a sub-screen (red while selected)
    Caption,  // a white text that nothing edits
};

struct MenuItem;
// A custom rule: keys 7 and 8 on the item while it is edited (it may read and write item.field).
using CustomEdit = void (*)(const MenuItem& item, std::uint8_t key);

struct MenuItem {
    ItemKind kind = ItemKind::Value;
    std::uint8_t id = 0;  // the screen's own number for the item, for custom edits shared by items
    const char* label = "";
    FieldRef field{};
    EditRule rule{};
    ValueFormatter format = nullptr;  // without one: the option text, else the number
    OptionList options{};
    char* chars = nullptr;  // Text items: the characters edited, charCount of them
    std::uint8_t charCount = 0;
    void (*open)() = nullptr;                  // Action items: the knob push
    CustomEdit edit = nullptr;                 // replaces the rule
    void (*hint)(std::uint8_t index) = nullptr;  // drawn after the item with its list index
    StepCycle steps{};                           // key 3 on this item; empty: the screen's cycle
    bool (*shown)() = nullptr;                   // without one: always shown

    // Copies with one thing added.
    MenuItem WithHint(void (*drawHint)(std::uint8_t index), StepCycle cycle = {}) const;
    MenuItem WithSteps(StepCycle cycle) const;
    MenuItem ShownWhen(bool (*condition)()) const;
    MenuItem EditedBy(CustomEdit customEdit) const;
    MenuItem WithId(std::uint8_t itemId) const;

private:
    template <typename T>
    MenuItem With(T MenuItem::*member, T value) const {
        MenuItem item = *this;
        item.*member = value;
        return item;
    }
};

// A number edited by a rule, shown through the formatter.
MenuItem NumberItem(const char* label, FieldRef field, EditRule rule, ValueFormatter format = ShowNumber);
// One of a list of options; the rule is the cycle over the list unless one is given.
MenuItem OptionItem(const char* label, FieldRef field, OptionList options);
MenuItem OptionItem(const char* label, FieldRef field, OptionList options, EditRule rule);
// "OFF" / "ON", toggled.
MenuItem SwitchItem(const char* label, FieldRef field);
// A value computed by the formatter (the field may be none); edit it with EditedBy.
MenuItem ValueItem(const char* label, ValueFormatter format, FieldRef field = {});
// The first `length` characters of a text field (at most its size less the terminator).
MenuItem TextItem(const char* label, char* chars, std::uint8_t length);
template <std::size_t Size>
MenuItem TextItem(const char* label, char (&field)[Size], std::uint8_t length) {
    return TextItem(label, field, static_cast<std::uint8_t>(length < Size ? length : Size - 1));
}
// A label row whose knob push opens a sub-screen.
MenuItem ActionItem(const char* label, void (*open)());
// A text on its row, always white, that nothing edits.
MenuItem CaptionItem(const char* text);

// ---- Screens ----

enum class KeyTiming : std::uint8_t { AfterList, AtItem };

struct ListScreen {
    const char* group = "";
    const char* title = "";
    void (*back)() = nullptr;                 // soft key 2 ("BACK" shown when set)
    void (*exit)() = ExitToRunTimeScreen;     // soft key 1 ("EXIT")
    KeyTiming keys = KeyTiming::AfterList;
    StepCycle steps{};                        // key 3 on the items without their own cycle
    std::uint8_t visibleRows = ListRowCount;  // rows of the list window, from row 0
    void (*drawExtras)() = nullptr;           // after the rows and the scroll bar
    bool cursorMoveResetsStep = false;        // EditStep := 1 whenever the cursor moves
};

// One frame of a list screen, with its key.
void RunListScreen(const ListScreen& screen, std::span<const MenuItem> items);

// A frame of a list screen built item by item, for the item-handler screens whose later rows depend on
// what an earlier row's key changed in the same frame (a row that appears, or whose label or bounds
// follow another): each Add draws its item at the next list index and, with KeyTiming::AtItem, lets it
// act on the pending key at once, so the items added after it can be built from the changed settings.
// Finish draws the chrome and handles the screen's keys. RunListScreen is this walk over an array.
//
//   ListWalk list(screen);                    // title bar, MenuFirstRow
//   list.Add(TypeItem());                     // may change the type on this frame's key
//   if (Record().Type == 2) list.Add(ModelItem());
//   list.Finish();                            // scroll bar, extras, soft keys; the screen's keys
class ListWalk {
public:
    explicit ListWalk(const ListScreen& screen);
    ListWalk(const ListWalk&) = delete;
    ListWalk& operator=(const ListWalk&) = delete;

    // The item at the next index, unless its condition hides it; then its step hint.
    void Add(const MenuItem& item);
    // Items added and shown so far.
    std::uint8_t Count() const { return count_; }
    void Finish();

private:
    const ListScreen& screen_;
    std::uint8_t count_ = 0;
    MenuItem selected_{};  // KeyTiming::AfterList: the item under the cursor, keyed in Finish
    bool hasSelected_ = false;
};

// The pieces RunListScreen is made of, for screens whose item handlers the screen calls itself:
// title bar and MenuFirstRow; an item drawn at its list index; the item handler, which acts only
// when a key is pending and MenuCursor is the index (and consumes the pushes and key 3 it uses);
// scroll bar, extras and soft-key bar; the screen's own keys for `count` items, then KeyEvent := 0.
void BeginListFrame(const ListScreen& screen);
void DrawListItem(const MenuItem& item, std::uint8_t index, std::uint8_t visibleRows = ListRowCount);
void ListItemKey(const MenuItem& item, std::uint8_t index);
void DrawListChrome(const ListScreen& screen, std::uint8_t count);
void ListScreenKeys(const ListScreen& screen, std::uint8_t count);

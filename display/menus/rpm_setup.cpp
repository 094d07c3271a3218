#include "display/menus/rpm_setup.h"

#include <array>
#include <cstdio>

#include "display/channels.h"
#include "display/menus/gauge_setup_rows.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/settings.h"

namespace {

// The fixed ids of the items. Ids 1 to 13 are the same on both screens; the avoid band and the
// screens' own items have ids of their own.
enum : std::uint8_t {
    ItemMode = 1,
    ItemDisplayMax = 2,
    ItemDisplayMin = 3,
    ItemFullScale = 4,
    ItemLowAlarmOn = 5,
    ItemLowAlarm = 6,
    ItemLowCaution = 7,
    ItemHighCaution = 8,
    ItemHighAlarmOn = 9,
    ItemHighAlarm = 10,
    ItemPulsesPerRev = 11,
    ItemIncrement = 12,
    ItemLabel = 13,
};
enum : std::uint8_t {
    Rpm1ItemAvoidHigh = 14,
    Rpm1ItemAvoidLow = 15,
    Rpm1ItemAvoidOn = 16,
    Rpm1ItemPositionX = 18,
    Rpm1ItemPositionY = 19,
    Rpm1ItemArcWidth = 20,
};
enum : std::uint8_t {
    Rpm2ItemStyle = 14,
    Rpm2ItemPosition = 15,
    Rpm2ItemAvoidHigh = 16,
    Rpm2ItemAvoidLow = 17,
    Rpm2ItemAvoidOn = 18,
};

constexpr std::int64_t MaxRpm = 99000;
constexpr std::size_t MaxRpmItems = 19;

template <int N>
auto& RpmBlock() {
    if constexpr (N == 1)
        return SettingsRecord.Rpm1Settings;
    else
        return SettingsRecord.Rpm2Settings;
}

// Modes RPM and PERCENT show the whole list; OFF (or a mode only a loaded file holds) the mode alone.
template <int N>
bool RpmShown() {
    return RpmBlock<N>().Mode < RpmModeOff;
}

template <int N>
bool PercentMode() {
    return RpmBlock<N>().Mode == RpmModePercent;
}

// A directly connected ROTAX 91XiS supplies the engine speed itself.
template <int N>
bool PulsesPerRevShown() {
    return RpmShown<N>() && (N == 2 || !RotaxDirect());
}

void ShowHundredths(MenuValueText& out, std::int64_t hundredths) {
    std::snprintf(out, sizeof out, "%.2f", static_cast<double>(hundredths) * 0.01);
}

// RPM 1 cannot be switched off while RPM 2 is shown: its mode then cycles over RPM and PERCENT. From
// a mode outside the cycle key 7 takes the first mode and key 8 the last.
void EditRpm1Mode(const MenuItem& item, std::uint8_t key) {
    const std::int64_t modes = SettingsRecord.Rpm2Settings.Mode < RpmModeOff ? RpmModeOff : RpmModeOff + 1;
    const std::int64_t mode = item.field.Read();
    if (mode < modes)
        item.field.Write(CycleValue(mode, key, modes));
    else
        item.field.Write(key == KeyKnobPlus ? 0 : modes - 1);
}

struct RpmItems {
    std::array<MenuItem, MaxRpmItems> items{};
    std::size_t count = 0;

    void Add(const MenuItem& item) { items[count++] = item; }
    std::span<const MenuItem> Shown() const { return {items.data(), count}; }
};

// RPM values wrap over lo..99000 by EditStep.
template <int N>
MenuItem RpmItem(const char* label, FieldRef field, std::int64_t lo, std::uint8_t id) {
    return NumberItem(label, field, WrapRule(lo, MaxRpm, ByEditStep))
        .WithHint(DrawStepHint)
        .ShownWhen(RpmShown<N>)
        .WithId(id);
}

// The items both screens share, from the mode to the label; the avoid band under its own ids.
template <int N>
void AddSharedItems(RpmItems& list, std::uint8_t avoidHighId, std::uint8_t avoidLowId, std::uint8_t avoidOnId,
                    CustomEdit modeEdit) {
    auto& r = RpmBlock<N>();
    list.Add(OptionItem("RPM DISPLAY: ", MENU_FIELD(r.Mode), RpmModeTexts).EditedBy(modeEdit).WithId(ItemMode));
    list.Add(RpmItem<N>("RPM 100% DISPLAY: ", MENU_FIELD(r.FullScaleRpm), 100, ItemFullScale).ShownWhen(PercentMode<N>));
    list.Add(RpmItem<N>("DISPLAY MAX: ", MENU_FIELD(r.DisplayMax), 100, ItemDisplayMax));
    list.Add(RpmItem<N>("DISPLAY MIN: ", MENU_FIELD(r.DisplayMin), 0, ItemDisplayMin));
    list.Add(SwitchItem("HIGH ALARM: ", MENU_FIELD(r.HighAlarmOn)).ShownWhen(RpmShown<N>).WithId(ItemHighAlarmOn));
    list.Add(RpmItem<N>("HIGH ALARM: ", MENU_FIELD(r.HighAlarm), 100, ItemHighAlarm));
    list.Add(RpmItem<N>("HIGH CAUTION: ", MENU_FIELD(r.HighCaution), 100, ItemHighCaution));
    list.Add(RpmItem<N>("LOW CAUTION: ", MENU_FIELD(r.LowCaution), 0, ItemLowCaution));
    list.Add(SwitchItem("LOW ALARM: ", MENU_FIELD(r.LowAlarmOn)).ShownWhen(RpmShown<N>).WithId(ItemLowAlarmOn));
    list.Add(RpmItem<N>("LOW ALARM: ", MENU_FIELD(r.LowAlarm), 0, ItemLowAlarm));
    list.Add(RpmItem<N>("AVOID HIGH: ", MENU_FIELD(r.AvoidHigh), 100, avoidHighId));
    list.Add(RpmItem<N>("AVOID LOW: ", MENU_FIELD(r.AvoidLow), 100, avoidLowId));
    list.Add(SwitchItem("AVOID ZONE: ", MENU_FIELD(r.AvoidOn)).ShownWhen(RpmShown<N>).WithId(avoidOnId));
    // Never 0: the RPM constant divides by it.
    list.Add(NumberItem("PULSES/REV: ", MENU_FIELD(r.PulsesPerRev), WrapRule(1, MaxRpm, ByEditStep), ShowHundredths)
                 .WithHint(DrawStepHintHundredths)
                 .ShownWhen(PulsesPerRevShown<N>)
                 .WithId(ItemPulsesPerRev));
    list.Add(OptionItem("INCREMENT: ", MENU_FIELD(r.Increment), RpmIncrementTexts)
                 .ShownWhen(RpmShown<N>)
                 .WithId(ItemIncrement));
    list.Add(TextItem("LABEL: ", r.Label, 6).ShownWhen(RpmShown<N>).WithId(ItemLabel));
}

}  // namespace

void Rpm1SetupScreen() {
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "RPM 1 SETUP",
        // RpmConstant follows pulses per revolution once the screen is left.
        .back = [] { ReturnToEmsSetup(EmsTileRpm1); ComputeRpmConstant(); },
        .exit = [] { ExitToRunTimeScreen(); ComputeRpmConstant(); },
        .keys = KeyTiming::AtItem,
        .steps = StepCycle1To1000,
    };
    TRpm1Settings& r = SettingsRecord.Rpm1Settings;
    RpmItems list;
    AddSharedItems<1>(list, Rpm1ItemAvoidHigh, Rpm1ItemAvoidLow, Rpm1ItemAvoidOn, EditRpm1Mode);
    list.Add(PositionXItem(MENU_FIELD(r.X)).ShownWhen(RpmShown<1>).WithId(Rpm1ItemPositionX));
    list.Add(PositionYItem(MENU_FIELD(r.Y)).ShownWhen(RpmShown<1>).WithId(Rpm1ItemPositionY));
    list.Add(NumberItem("DISPLAY ARC WIDTH: ", MENU_FIELD(r.ArcWidth), WrapRule(5, 100))
                 .ShownWhen(RpmShown<1>)
                 .WithId(Rpm1ItemArcWidth));
    RunListScreen(screen, list.Shown());
}

void Rpm2SetupScreen() {
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "RPM 2 SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileRpm2); },
        .keys = KeyTiming::AtItem,
        .steps = StepCycle1To1000,
    };
    TRpm2Settings& r = SettingsRecord.Rpm2Settings;
    RpmItems list;
    AddSharedItems<2>(list, Rpm2ItemAvoidHigh, Rpm2ItemAvoidLow, Rpm2ItemAvoidOn, nullptr);
    list.Add(OptionItem("STYLE: ", MENU_FIELD(r.Style), RpmStyleTexts).ShownWhen(RpmShown<2>).WithId(Rpm2ItemStyle));
    list.Add(OptionItem("POSITION: ", MENU_FIELD(r.Position), RpmPositionTexts, ToggleRule())
                 .ShownWhen(RpmShown<2>)
                 .WithId(Rpm2ItemPosition));
    RunListScreen(screen, list.Shown());
}

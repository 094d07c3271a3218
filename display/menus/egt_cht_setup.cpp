#include "display/menus/egt_cht_setup.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "display/channels.h"
#include "display/menus/gauge_setup_rows.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/settings.h"

namespace {

enum class Probes : std::uint8_t { Egt, Cht };

// The fixed ids of the items, the same on both screens; the list shows those that apply, in this order.
enum : std::uint8_t {
    ItemChannels = 0,
    ItemTemperatureUnit = 1,
    ItemDisplayMax = 2,
    ItemDisplayMin = 3,
    ItemHighAlarmOn = 4,
    ItemHighAlarm = 5,
    ItemCaution = 6,
    ItemProbe = 7,
    ItemMode = 8,
    ItemScanTime = 9,
    ItemPositionX = 10,
    ItemPositionY = 11,
};

// The NTC senders of the CHTs are read on analog inputs 3 and 4.
constexpr std::uint8_t NtcInputs = 2;

template <Probes P>
TProbeSettings& Block() {
    return P == Probes::Egt ? SettingsRecord.EgtSettings : SettingsRecord.ChtSettings;
}

// The channels in use, as the panels and the channel processing count them.
template <Probes P>
std::uint8_t ChannelsInUse() {
    return P == Probes::Egt ? EgtChannelCount() : ChtChannelCount();
}

template <Probes P>
bool HasChannels() {
    return ChannelsInUse<P>() > 0;
}

// The EGT probe type does not apply while a directly connected ROTAX 91XiS supplies the EGTs.
template <Probes P>
bool ProbeTypeShown() {
    return HasChannels<P>() && (P == Probes::Cht || !RotaxDirect());
}

template <Probes P>
bool Scanning() {
    return HasChannels<P>() && Block<P>().Mode == ProbeScanning;
}

template <Probes P>
void ShowChannels(MenuValueText& out, std::int64_t) {
    std::snprintf(out, sizeof out, "%d", ChannelsInUse<P>());
}

void ShowTemperature(MenuValueText& out, std::int64_t degrees) {
    std::snprintf(out, sizeof out, "%d", static_cast<int>(degrees));
    AppendTempUnit(out);
}

void ShowScanTime(MenuValueText& out, std::int64_t index) {
    std::snprintf(out, sizeof out, "%dS", ScanDwellTicks(static_cast<std::uint8_t>(index)));  // the field is 8-bit
}

// The EGT count wraps over 0..12; the CHTs then keep to the channels left.
void EditEgtChannels(const MenuItem& item, std::uint8_t key) {
    const std::int64_t egt = WrapValue(item.field.Read(), key, 0, TemperatureChannelCount, 1);
    item.field.Write(egt);
    std::uint8_t& cht = SettingsRecord.ChtSettings.Count;
    if (egt + cht > TemperatureChannelCount) cht = static_cast<std::uint8_t>(TemperatureChannelCount - egt);
}

// The CHT count wraps over the channels the EGTs leave, and with NTC senders also over the two
// analog inputs that carry them.
void EditChtChannels(const MenuItem& item, std::uint8_t key) {
    std::int64_t limit = TemperatureChannelCount - EgtChannelCount();
    if (SettingsRecord.ChtSettings.ProbeType == ChtProbeNtc) limit = std::min<std::int64_t>(limit, NtcInputs);
    item.field.Write(WrapValue(item.field.Read(), key, 0, limit, 1));
}

template <Probes P>
void ProbeSetupScreen(const ListScreen& screen) {
    TProbeSettings& p = Block<P>();
    TProbeSettings& panel = SettingsRecord.EgtSettings;  // the EGT/CHT panel's place, on both screens
    const EditRule degrees =
        SettingsRecord.TemperatureUnit == 1 ? WrapRule(30, 2190, ByEditStep) : WrapRule(0, 1200, ByEditStep);
    const auto temperature = [&degrees](const char* label, FieldRef field) {
        return NumberItem(label, field, degrees, ShowTemperature)
            .WithHint(DrawStepHint, StepCycle1To100)
            .ShownWhen(HasChannels<P>);
    };
    constexpr bool egt = P == Probes::Egt;
    const MenuItem items[] = {
        ValueItem(egt ? "EGT CHANNELS: " : "CHT CHANNELS: ", ShowChannels<P>, MENU_FIELD(p.Count))
            .EditedBy(egt ? EditEgtChannels : EditChtChannels)
            .WithId(ItemChannels),
        OptionItem("TEMPERATURE UNIT: ", MENU_FIELD(SettingsRecord.TemperatureUnit), DegreeUnitTexts, ToggleRule())
            .ShownWhen(HasChannels<P>)
            .WithId(ItemTemperatureUnit),
        temperature("DISPLAY MAX: ", MENU_FIELD(p.DisplayMax)).WithId(ItemDisplayMax),
        temperature("DISPLAY MIN: ", MENU_FIELD(p.DisplayMin)).WithId(ItemDisplayMin),
        SwitchItem("HIGH ALARM: ", MENU_FIELD(p.HighAlarmOn)).ShownWhen(HasChannels<P>).WithId(ItemHighAlarmOn),
        temperature("HIGH ALARM: ", MENU_FIELD(p.HighAlarm)).WithId(ItemHighAlarm),
        temperature("HIGH CAUTION: ", MENU_FIELD(p.Caution)).WithId(ItemCaution),
        (egt ? OptionItem("PROBE: ", MENU_FIELD(p.ProbeType), EgtProbeTypeTexts)
             : OptionItem("PROBE: ", MENU_FIELD(p.ProbeType), ChtProbeTypeTexts))
            .ShownWhen(ProbeTypeShown<P>)
            .WithId(ItemProbe),
        OptionItem("MODE: ", MENU_FIELD(p.Mode), ProbeModeTexts, ToggleRule()).ShownWhen(HasChannels<P>).WithId(ItemMode),
        NumberItem("SCAN TIME: ", MENU_FIELD(p.ScanDwellIndex), CycleRule(std::size(ScanDwellTable)), ShowScanTime)
            .ShownWhen(Scanning<P>)
            .WithId(ItemScanTime),
        PositionXItem(MENU_FIELD(panel.X), DrawStepHint, StepCycle1To100)
            .ShownWhen(HasChannels<P>)
            .WithId(ItemPositionX),
        PositionYItem(MENU_FIELD(panel.Y), DrawStepHint, StepCycle1To100)
            .ShownWhen(HasChannels<P>)
            .WithId(ItemPositionY),
    };
    RunListScreen(screen, items);
}

// Leaving CHT SETUP with NTC senders hands analog inputs 3 and 4 to the CHTs (before EXIT asks
// for the settings to be stored).
void HandNtcInputsToCht() {
    if (SettingsRecord.ChtSettings.ProbeType != ChtProbeNtc) return;
    SettingsRecord.AnalogInputTypes[2] = InputOff;
    SettingsRecord.AnalogInputTypes[3] = InputOff;
}

}  // namespace

void EgtSetupScreen() {
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "EGT SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileEgt); },
        .keys = KeyTiming::AtItem,
    };
    ProbeSetupScreen<Probes::Egt>(screen);
}

void ChtSetupScreen() {
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "CHT SETUP",
        .back = [] { HandNtcInputsToCht(); ReturnToEmsSetup(EmsTileCht); },
        .exit = [] { HandNtcInputsToCht(); ExitToRunTimeScreen(); },
        .keys = KeyTiming::AtItem,
    };
    ProbeSetupScreen<Probes::Cht>(screen);
}

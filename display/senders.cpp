#include "display/senders.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "display/inputs.h"
#include "display/settings.h"

PressureChannelSettings* ActivePressureChannel = &SettingsRecord.AnalogPressure[0];
TemperatureChannelSettings* ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[0];
CurrentChannelSettings* ActiveCurrentChannel = &SettingsRecord.AnalogCurrent[0];
GenericChannelSettings* ActiveGenericChannel = &SettingsRecord.AnalogGeneric[0];

namespace {

// Value 10·k at reading 100·k for k = 1..16: the factory user table of pressure and temperature channels.
constexpr SensorTable FactoryStepTable() {
    SensorTable table{};
    table.Count = 16;
    for (int k = 1; k <= 16; ++k)
        table.Points[k - 1] = {static_cast<std::int16_t>(10 * k), static_cast<std::int16_t>(100 * k)};
    return table;
}

}  // namespace

// Points are value:reading.
const SensorTable BuiltInSenderTables[BuiltInSenderTableCount] = {
    FactoryStepTable(),
    FactoryStepTable(),
    {2, {{0, 0}, {100, 4095}}},
    // Resistive senders in 0.1 bar: "2 bar", "5 bar", "10 bar".
    {5, {{0, 26}, {5, 145}, {10, 257}, {15, 360}, {20, 449}}},
    {6, {{0, 26}, {10, 127}, {20, 213}, {30, 295}, {40, 376}, {50, 449}}},
    {6, {{0, 26}, {20, 137}, {40, 232}, {60, 314}, {80, 387}, {100, 449}}},
    // The same senders on analog input 2.
    {5, {{0, 41}, {5, 211}, {10, 368}, {15, 510}, {20, 629}}},
    {6, {{0, 41}, {10, 186}, {20, 307}, {30, 420}, {40, 531}, {50, 629}}},
    {6, {{0, 41}, {20, 200}, {40, 334}, {60, 446}, {80, 546}, {100, 629}}},
    // Voltage senders: models 0 and 3 in 0.1 psi.
    {8, {{0, 163}, {10, 671}, {20, 1180}, {30, 1688}, {40, 2196}, {50, 2705}, {60, 3214}, {70, 3722}}},
    // Models 1 and 4, psi.
    {8, {{0, 163}, {5, 679}, {10, 1204}, {15, 1729}, {20, 2246}, {25, 2771}, {30, 3279}, {35, 3812}}},
    // Models 2 and 5, psi.
    {11,
     {{0, 163}, {10, 524}, {20, 893}, {30, 1253}, {40, 1614}, {50, 1983}, {60, 2344}, {70, 2705}, {80, 3074},
      {90, 3435}, {100, 3796}}},
    // Models 6 and 9, psi.
    {8, {{0, 162}, {10, 670}, {20, 1178}, {30, 1687}, {40, 2195}, {50, 2704}, {60, 3213}, {70, 3720}}},
    // Models 8 and 11, psi.
    {8, {{0, 162}, {20, 670}, {40, 1179}, {60, 1687}, {80, 2196}, {100, 2704}, {120, 3212}, {150, 3868}}},
    // Models 7 and 10, inches of mercury.
    {13,
     {{0, 0}, {5, 113}, {10, 391}, {15, 670}, {20, 941}, {25, 1220}, {30, 1498}, {35, 1777}, {40, 2056},
      {45, 2335}, {50, 2614}, {55, 2893}, {60, 3172}}},
    // Temperature senders in °C: "VDO 120°C".
    {19,
     {{-30, 3406}, {-20, 3073}, {-10, 2648}, {0, 2166},  {10, 1693}, {20, 1267}, {30, 926},
      {40, 667},   {50, 477},   {60, 337},   {70, 250},  {80, 183},  {90, 135},  {100, 101},
      {110, 77},   {120, 59},   {130, 45},   {140, 37},  {150, 29}}},
    // "VDO 150°C", also the default NTC of CHT probes.
    {21,
     {{-20, 3468}, {-10, 3152}, {0, 2734},  {10, 2252}, {20, 1773}, {30, 1345}, {40, 994},
      {50, 724},   {60, 528},   {70, 385},  {80, 286},  {90, 216},  {100, 163}, {110, 125},
      {120, 99},   {130, 77},   {140, 61},  {150, 51},  {160, 40},  {170, 32},  {180, 26}}},
    // "WESTACH".
    {17,
     {{-9, 3618}, {0, 3436}, {10, 3177}, {21, 2813}, {35, 2279}, {43, 1950}, {54, 1539}, {60, 1351}, {71, 1032},
      {82, 772},  {88, 676}, {93, 588},  {99, 505},  {104, 436}, {121, 288}, {149, 150}, {204, 43}}},
    // "ZRP NTC".
    {19,
     {{10, 1912}, {20, 1452}, {30, 1069}, {40, 773},  {50, 556},  {55, 473},  {60, 401},
      {65, 342},  {70, 293},  {75, 250},  {80, 213},  {85, 183},  {90, 158},  {95, 137},
      {100, 119}, {105, 104}, {110, 91},  {115, 80},  {120, 69}}},
};

std::int16_t SensorTablePointCount(const SensorTable& table) {
    const std::int16_t count = table.Count;  // by value: a packed field binds to no reference
    return std::clamp(count, SensorTableMinPoints, SensorTableMaxPoints);
}

std::int32_t InterpolateRounded(double x0, double x1, double y0, double y1, std::int32_t x) {
    const double slope = (y1 - y0) / (x1 - x0);
    const double intercept = y1 - slope * x1;
    const double tenths = (x * slope + intercept) * 10.0;

    // Saturate rather than convert an out-of-range or undefined value; the bound is symmetric so
    // that negating it below cannot overflow.
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    std::int32_t t = 0;
    if (std::isnan(tenths)) t = 0;
    else if (tenths >= limit) t = std::numeric_limits<std::int32_t>::max();
    else if (tenths <= -limit) t = -std::numeric_limits<std::int32_t>::max();
    else t = static_cast<std::int32_t>(tenths);  // toward zero

    if (t >= 0) return t / 10 + (t % 10 >= 5 ? 1 : 0);
    const std::int32_t a = -t;
    return -(a / 10 + (a % 10 >= 5 ? 1 : 0));
}

bool LookupSensorTable(const SensorTable& table, std::int32_t reading, std::int16_t& value) {
    const int n = SensorTablePointCount(table);
    const SensorTablePoint(&p)[SensorTableMaxPoints] = table.Points;  // keeps the bound for the sanitizer

    // Segment i runs from point i to point i + 1; one with equal readings has no slope.
    const auto readSegment = [&](int i) {
        if (p[i].Reading == p[i + 1].Reading) return false;
        const std::int32_t result =
            InterpolateRounded(p[i].Reading, p[i + 1].Reading, p[i].Value, p[i + 1].Value, reading);
        value = static_cast<std::int16_t>(
            std::clamp<std::int32_t>(result, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
        return true;
    };

    const std::int32_t first = p[0].Reading;
    const std::int32_t last = p[n - 1].Reading;
    if (first < p[1].Reading) {  // rising
        if (reading < first) return readSegment(0);
        if (reading > last) return readSegment(n - 2);
        for (int i = 0; i + 1 < n; ++i)
            if (p[i].Reading <= reading && reading <= p[i + 1].Reading && readSegment(i)) return true;
    } else {  // falling
        if (reading >= first) return readSegment(0);
        if (reading <= last) return readSegment(n - 2);
        for (int i = 0; i + 1 < n; ++i)
            if (p[i].Reading >= reading && reading >= p[i + 1].Reading && readSegment(i)) return true;
    }
    return false;
}

int PressureSenderTableIndex(const PressureChannelSettings& channel, bool secondAnalogInput) {
    // VoltageModel → table: models 0 and 3, 1 and 4, 2 and 5, 6 and 9, 7 and 10, 8 and 11 share one.
    constexpr std::uint8_t voltageTables[] = {9, 10, 11, 9, 10, 11, 12, 14, 13, 12, 14, 13};
    constexpr std::uint8_t builtInModel = 1;

    if (channel.TableSource != builtInModel) return UserSenderTable;
    switch (channel.SenderType) {
        case SenderVoltage:
            return channel.VoltageModel < std::size(voltageTables) ? voltageTables[channel.VoltageModel]
                                                                    : UserSenderTable;
        case SenderCurrent:
            return UserSenderTable;  // its built-in choice is a straight line, not a table
        case SenderResistive:
        default:
            if (channel.ResistiveRange > 2) return UserSenderTable;
            return (secondAnalogInput ? 6 : 3) + channel.ResistiveRange;
    }
}

int TemperatureSenderTableIndex(const TemperatureChannelSettings& channel) {
    switch (channel.SensorType) {
        case 0: return 15;  // "VDO 120°C"
        case 2: return 18;  // "ZRP NTC"
        case 3: return 17;  // "WESTACH"
        case SensorUser: return UserSenderTable;
        default: return DefaultNtcTable;  // "VDO 150°C" and anything else
    }
}

namespace {

template <typename Channel>
const SensorTable& TableAt(int index, const Channel& channel) {
    return index == UserSenderTable ? channel.Table : BuiltInSenderTables[index];
}

}  // namespace

void LookupTemperatureSender(std::uint8_t n) {
    if (n >= AnalogInputCount) return;
    const TemperatureChannelSettings& channel = *ActiveTemperatureChannel;
    std::int16_t value = AuxTemperature[n];
    if (LookupSensorTable(TableAt(TemperatureSenderTableIndex(channel), channel), AnalogAdc[n], value))
        AuxTemperature[n] = value;
}

std::int16_t LookupPressureSender(std::uint8_t n) {
    if (n >= AnalogInputCount) return 0;
    const PressureChannelSettings& channel = *ActivePressureChannel;
    std::int16_t value = AuxPressure[n];
    if (LookupSensorTable(TableAt(PressureSenderTableIndex(channel, n == 1), channel), AnalogAdc[n], value))
        AuxPressure[n] = value;
    return AuxPressure[n];
}

std::int16_t LookupFuelPressureSender() {
    const PressureChannelSettings& channel = SettingsRecord.FuelPressureChannel;
    std::int16_t value = FuelPressure;
    if (LookupSensorTable(TableAt(PressureSenderTableIndex(channel, false), channel),
                          SensorUnitData.FuelPressureRaw, value))
        FuelPressure = value;
    return FuelPressure;
}

std::int16_t LookupDefaultNtc(std::int32_t reading) {
    std::int16_t value = 0;
    LookupSensorTable(BuiltInSenderTables[DefaultNtcTable], reading, value);
    return value;
}

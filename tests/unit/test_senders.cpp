// Sender tables: the rounding line, the nineteen built-in tables, the table walk on user tables
// that only a loaded file can hold, and the choice of table by the channel record.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "display/derived_settings.h"
#include "display/inputs.h"
#include "display/senders.h"
#include "display/settings.h"

namespace {

// The result is truncated to whole tenths first, then rounded half away from zero. So 2.45 becomes
// 24 tenths and gives 2, while 7.5 gives 8 and -7.5 gives -8. The last three cases check that both
// end points are exact and that the middle of 0 to 4095 gives 50.
TEST(InterpolateRounded, RoundsTenthsHalfAwayFromZero) {
    struct Case {
        double x0, x1, y0, y1;
        std::int32_t x, expected;
    };
    const Case cases[] = {
        {0, 10, 0, 25, 3, 8},      // 7.5 rounds up
        {0, 10, 0, 25, -3, -8},    // −7.5 rounds away from zero
        {0, 100, 0, 245, 1, 2},    // 2.45 truncates to 24 tenths and gives 2
        {0, 100, 0, -245, 1, -2},  // −2.45 gives −2
        {0, 10, 0, 25, 1, 3},      // 2.5
        {0, 10, 0, 24, 1, 2},      // 2.4
        {408, 3705, 0, 100, 408, 0},
        {408, 3705, 0, 100, 3705, 100},
        {0, 4095, 0, 100, 2048, 50},
    };
    // The arguments are printed on failure, because the cases have no names.
    for (const Case& c : cases)
        EXPECT_EQ(InterpolateRounded(c.x0, c.x1, c.y0, c.y1, c.x), c.expected)
            << "(" << c.x0 << ", " << c.x1 << ", " << c.y0 << ", " << c.y1 << ", " << c.x << ")";
}

TEST(InterpolateRounded, SaturatesBeyond32BitsAndStaysDefinedOnAVerticalLine) {
    // The clamp bound is 214748364 + 1, the largest tenths count rounded up.
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max() / 10 + 1;  // max tenths, rounded
    // 1e9 × 1000 lies far outside 32 bits, so the result saturates instead of wrapping.
    EXPECT_EQ(InterpolateRounded(0, 1, 0, 1e9, 1000), top);
    EXPECT_EQ(InterpolateRounded(0, 1, 0, -1e9, 1000), -top);
    // When x0 equals x1 the line has no slope. The result is 0 instead of a division by zero.
    EXPECT_EQ(InterpolateRounded(5, 5, 7, 7, 5), 0);   // no line at all
    EXPECT_EQ(InterpolateRounded(0, 0, 0, 10, 3), 0);  // vertical through 0
}

// These are the facts each built-in table is checked against: its point count and its first and
// last value and reading pairs.
struct TableFacts {
    int count;
    std::int16_t firstValue, firstReading, lastValue, lastReading;
};

// Point counts and end points of the built-in tables, as listed in the format description.
const TableFacts BuiltInFacts[BuiltInSenderTableCount] = {
    {16, 10, 100, 160, 1600},  {16, 10, 100, 160, 1600},  {2, 0, 0, 100, 4095},     {5, 0, 26, 20, 449},
    {6, 0, 26, 50, 449},       {6, 0, 26, 100, 449},      {5, 0, 41, 20, 629},      {6, 0, 41, 50, 629},
    {6, 0, 41, 100, 629},      {8, 0, 163, 70, 3722},     {8, 0, 163, 35, 3812},    {11, 0, 163, 100, 3796},
    {8, 0, 162, 70, 3720},     {8, 0, 162, 150, 3868},    {13, 0, 0, 60, 3172},     {19, -30, 3406, 150, 29},
    {21, -20, 3468, 180, 26},  {17, -9, 3618, 204, 43},   {19, 10, 1912, 120, 69},
};

// Slots past each table's count must hold zeros, so stray data cannot be read if a count is
// raised.
TEST(BuiltInTables, CountsAndEndPointsAsListed) {
    for (int t = 0; t < BuiltInSenderTableCount; ++t) {
        SCOPED_TRACE(testing::Message() << "table " << t);
        const SensorTable& table = BuiltInSenderTables[t];
        const TableFacts& facts = BuiltInFacts[t];
        ASSERT_EQ(table.Count, facts.count);
        EXPECT_EQ(table.Points[0].Value, facts.firstValue);
        EXPECT_EQ(table.Points[0].Reading, facts.firstReading);
        EXPECT_EQ(table.Points[facts.count - 1].Value, facts.lastValue);
        EXPECT_EQ(table.Points[facts.count - 1].Reading, facts.lastReading);
        // The loop runs to SensorTableMaxPoints, which CountIsClamped shows to be 21.
        for (int i = facts.count; i < SensorTableMaxPoints; ++i) {
            EXPECT_EQ(table.Points[i].Value, 0) << "slot " << i;
            EXPECT_EQ(table.Points[i].Reading, 0) << "slot " << i;
        }
    }
}

// Readings may rise or fall, but they must keep one direction throughout, while values always
// rise. Looking up a table's own reading must give that point's value exactly, with nothing lost
// to rounding.
TEST(BuiltInTables, StrictlyMonotonicAndExactAtEveryPoint) {
    for (int t = 0; t < BuiltInSenderTableCount; ++t) {
        SCOPED_TRACE(testing::Message() << "table " << t);
        const SensorTable& table = BuiltInSenderTables[t];
        // The direction is taken from the first two points, then required of every later segment.
        const bool rising = table.Points[0].Reading < table.Points[1].Reading;
        for (int i = 0; i < table.Count; ++i) {
            if (i > 0) {
                EXPECT_EQ(table.Points[i].Reading > table.Points[i - 1].Reading, rising) << "point " << i;
                EXPECT_GT(table.Points[i].Value, table.Points[i - 1].Value) << "point " << i;
            }
            // The sentinel is overwritten on success, so a value left at -999 would show that the
            // lookup wrote nothing.
            std::int16_t value = -999;
            ASSERT_TRUE(LookupSensorTable(table, table.Points[i].Reading, value));
            EXPECT_EQ(value, table.Points[i].Value) << "point " << i;
        }
    }
}

// Readings beyond either end extrapolate along the nearest segment. Table 16's readings fall as
// its values rise, so 3600, above its first reading 3468, gives -24, which is below -20. Table 2
// runs straight from 0 at 0 to 100 at 4095, so 2048 gives 50.
TEST(TableLookup, ExamplesInsideAndBeyondTheTables) {
    struct Case {
        int table;
        std::int32_t reading;
        std::int16_t expected;
    };
    const Case cases[] = {
        {16, 2734, 0},
        {16, 3600, -24},  // above the first point: extrapolates below −20
        {3, 500, 23},     // above the last point: extrapolates above 20
        {3, 0, -1},       // below the first point
        {16, 2493, 5},    // half-way between 0 and 10
        {2, 2048, 50},
        {15, 4095, -51},
        {18, 0, 151},
    };
    for (const Case& c : cases) {
        std::int16_t value = 12345;
        ASSERT_TRUE(LookupSensorTable(BuiltInSenderTables[c.table], c.reading, value));
        EXPECT_EQ(value, c.expected) << "table " << c.table << " reading " << c.reading;
    }
}

// The table is zero-initialised, so slots without a listed pair read as (0, 0). The count is
// stored raw, so out-of-range counts can be built.
SensorTable MakeTable(std::int16_t count, std::initializer_list<SensorTablePoint> points) {
    SensorTable table{};
    table.Count = count;
    int i = 0;
    for (const SensorTablePoint& p : points) table.Points[i++] = p;
    return table;
}

// Pairs are {value, reading}. A lookup fails only when the segment it must use has equal readings.
// A flat segment inside the table is skipped when the reading falls beyond it: in the fourth-point
// case, reading 250 lies between readings 200 and 300, giving value 25. Results outside 16 bits
// are clamped to the int16 limits.
TEST(TableLookup, UserTablesFromALoadedFileGiveDefinedResults) {
    struct Case {
        const char* name;
        SensorTable table;
        std::int32_t reading;
        bool found;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"count 0 reads two points", MakeTable(0, {{0, 0}, {100, 1000}, {7, 7}}), 500, true, 50},
        {"count -5 reads two points", MakeTable(-5, {{0, 0}, {100, 1000}}), 2000, true, 200},
        // Slots 2..20 are zero: the walk ends on a segment from (0, 0) to (0, 0), which has no slope.
        {"count 32767 reads 21 points", MakeTable(32767, {{0, 0}, {100, 1000}}), 2000, false, 0},
        {"first segment without slope", MakeTable(3, {{0, 100}, {10, 100}, {20, 50}}), 150, false, 0},
        {"inner segment after it", MakeTable(3, {{0, 100}, {10, 100}, {20, 50}}), 75, true, 15},
        {"last segment without slope", MakeTable(3, {{0, 100}, {10, 200}, {20, 200}}), 250, false, 0},
        {"equal readings skipped inside", MakeTable(4, {{0, 100}, {10, 200}, {20, 200}, {30, 300}}), 250, true,
         25},
        {"saturates high", MakeTable(2, {{0, 0}, {32767, 1}}), 4095, true, 32767},
        {"saturates low", MakeTable(2, {{0, 0}, {-32768, 1}}), 4095, true, -32768},
        {"two equal points", MakeTable(2, {{5, 7}, {9, 7}}), 7, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int16_t value = 4321;
        EXPECT_EQ(LookupSensorTable(c.table, c.reading, value), c.found);
        // On failure the output keeps its earlier value, 4321 here. The runtime lookups rely on
        // this to keep the previous value.
        EXPECT_EQ(value, c.found ? c.expected : 4321);
    }
}

// Counts below 2 read as 2 and counts above 21 read as 21, so no walk can leave the points array.
TEST(TableLookup, CountIsClampedTo2Through21) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {-32768, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {16, 16}, {21, 21}, {22, 21}, {32767, 21}};
    for (const auto& [count, expected] : cases) {
        SensorTable table{};
        table.Count = count;
        EXPECT_EQ(SensorTablePointCount(table), expected) << count;
    }
}

// Resistive pressure uses table source 1, and ranges 0 to 2 pick tables 3 to 5, or 6 to 8 on the
// second input. Voltage models pick tables 9 to 14 by model mod 6, for example 10 gives 14,
// regardless of input. Any other table source, a resistive range of 3, a voltage model of 12, or
// type 2 all give the user table.
TEST(SenderChoice, PressureTableByTypeSourceModelAndInput) {
    struct Case {
        std::uint8_t senderType, tableSource, voltageModel, resistiveRange;
        bool secondInput;
        int expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0, false, 3},  {0, 1, 0, 1, false, 4},  {0, 1, 0, 2, false, 5},
        {0, 1, 0, 0, true, 6},   {0, 1, 0, 1, true, 7},   {0, 1, 0, 2, true, 8},
        {0, 0, 0, 2, false, UserSenderTable},  {0, 2, 0, 2, false, UserSenderTable},
        {0, 1, 0, 3, false, UserSenderTable},  {9, 1, 0, 1, false, 4},  // any other type reads as resistive
        {1, 1, 0, 0, false, 9},  {1, 1, 3, 0, false, 9},  {1, 1, 1, 0, false, 10}, {1, 1, 4, 0, false, 10},
        {1, 1, 2, 0, false, 11}, {1, 1, 5, 0, false, 11}, {1, 1, 6, 0, false, 12}, {1, 1, 9, 0, false, 12},
        {1, 1, 8, 0, false, 13}, {1, 1, 11, 0, false, 13}, {1, 1, 7, 0, false, 14}, {1, 1, 10, 0, true, 14},
        {1, 1, 12, 0, false, UserSenderTable}, {1, 0, 0, 0, false, UserSenderTable},
        {1, 2, 0, 0, false, UserSenderTable},  {2, 1, 0, 0, false, UserSenderTable},
        {2, 0, 0, 0, false, UserSenderTable},
    };
    for (const Case& c : cases) {
        PressureChannelSettings channel{};
        channel.SenderType = c.senderType;
        channel.TableSource = c.tableSource;
        channel.VoltageModel = c.voltageModel;
        channel.ResistiveRange = c.resistiveRange;
        EXPECT_EQ(PressureSenderTableIndex(channel, c.secondInput), c.expected)
            << int{c.senderType} << "/" << int{c.tableSource} << "/" << int{c.voltageModel} << "/"
            << int{c.resistiveRange} << "/" << c.secondInput;
    }
}

// Types 0 to 3 pick tables 15 to 18 in the order shown. Type 5 picks the user table, and every
// other type, up to 255, falls back to table 16.
TEST(SenderChoice, TemperatureTableBySensorType) {
    const std::pair<std::uint8_t, int> cases[] = {{0, 15}, {1, 16}, {2, 18}, {3, 17}, {4, 16},
                                                  {5, UserSenderTable}, {6, 16}, {255, 16}};
    for (const auto& [type, expected] : cases) {
        TemperatureChannelSettings channel{};
        channel.SensorType = type;
        EXPECT_EQ(TemperatureSenderTableIndex(channel), expected) << int{type};
    }
}

TEST(SenderLookups, StoreIntoTheLiveValueOfTheirInput) {
    // The factory defaults set every record before the lookups read them.
    LoadFactoryDefaults();
    // Input 2 (n = 1) reads the resistive tables of the second input: "2 bar" there is table 6.
    ActivePressureChannel = &SettingsRecord.AnalogPressure[1];
    SettingsRecord.AnalogPressure[1].ResistiveRange = 0;
    AnalogAdc[1] = 368;
    // The lookup both returns the value and stores it in AuxPressure for that input.
    EXPECT_EQ(LookupPressureSender(1), 10);
    EXPECT_EQ(AuxPressure[1], 10);

    // The same record on input 3 reads table 3.
    ActivePressureChannel = &SettingsRecord.AnalogPressure[2];
    SettingsRecord.AnalogPressure[2].ResistiveRange = 0;
    AnalogAdc[2] = 257;
    // The other input reads the first-input resistive table, so a different reading, 257, gives
    // the same 10.
    EXPECT_EQ(LookupPressureSender(2), 10);

    // A user table with no slope keeps the previous value.
    SettingsRecord.AnalogPressure[2].TableSource = 0;
    SettingsRecord.AnalogPressure[2].Table = MakeTable(2, {{0, 500}, {10, 500}});
    // The user table's only segment has equal readings, so the lookup fails. The live value keeps
    // the 10 from the previous call.
    EXPECT_EQ(LookupPressureSender(2), 10);

    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[0];
    SettingsRecord.AnalogTemperature[0].SensorType = 5;  // "USER": the factory step table
    AnalogAdc[0] = 450;
    // The live value is checked through AuxTemperature, not through a return value.
    LookupTemperatureSender(0);
    EXPECT_EQ(AuxTemperature[0], 45);
    SettingsRecord.AnalogTemperature[0].SensorType = 0;  // "VDO 120°C"
    AnalogAdc[0] = 2166;
    LookupTemperatureSender(0);
    EXPECT_EQ(AuxTemperature[0], 0);

    SettingsRecord.FuelPressureChannel.TableSource = 1;  // voltage model 0: table 9, 0.1 psi
    SensorUnitData.FuelPressureRaw = 1180;
    // Reading 1180 on table 9 gives 20.
    EXPECT_EQ(LookupFuelPressureSender(), 20);
    EXPECT_EQ(FuelPressure, 20);

    // These give the same results as built-in table 16: 0 at reading 2734, and its last point, 180
    // at 26.
    EXPECT_EQ(LookupDefaultNtc(2734), 0);
    EXPECT_EQ(LookupDefaultNtc(26), 180);
}

}  // namespace

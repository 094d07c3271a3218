// Thermocouple EMF tables and conversions, and the EGT/CHT channels: probe types, cold junction,
// NTC senders, the common alarm, trend history, lean find and cruise.
#include <cstdlib>

#include "tests/unit/channel_test_state.h"

using namespace channeltest;

namespace {

constexpr std::uint8_t K = ThermocoupleK, J = ThermocoupleJ, E = ThermocoupleE;

// Every channel reads `celsius` as the sensor unit reports it (the temperature of a K probe).
void ProcessAllChannels(std::int16_t celsius) {
    for (std::uint8_t n = 0; n < TemperatureChannelCount; ++n) {
        SensorUnitData.Thermocouple[n] = celsius;
        ProcessEgtChannel(n);
    }
}

void ProcessChannel(std::uint8_t n, std::int16_t celsius) {
    SensorUnitData.Thermocouple[n] = celsius;
    ProcessEgtChannel(n);
}

}  // namespace

TEST(ThermocoupleTables, HoldTheReferenceValuesOfThe1968Scale) {
    const struct {
        std::uint8_t type;
        std::int32_t celsius, microvolts;
    } cases[] = {
        {K, 100, 4095}, {J, 500, 27388}, {E, 900, 68783}, {K, 0, 0}, {J, 0, 0}, {E, 0, 0}, {K, -270, -6458},
        {J, 100, 5268}, {E, 100, 6317},
        // The 1968 tables list 41269; the published t90 - t68 conversion of the ITS-90 function
        // gives 41267.64 microvolts.
        {K, 1000, 41268},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemperatureToEmf(c.celsius, c.type), c.microvolts) << int{c.type} << " at " << c.celsius;
}

TEST(ThermocoupleTables, RiseStrictlyInTenDegreeStepsWithOneStoredPointMore) {
    const struct {
        std::uint8_t type;
        std::uint16_t count;
        std::int32_t first;
    } cases[] = {{K, 164, -270}, {J, 141, -210}, {E, 127, -270}};
    for (const auto& c : cases) {
        const ThermocoupleTable& table = ThermocoupleTables[c.type];
        EXPECT_EQ(table.Header.Count, c.count);
        EXPECT_EQ(table.Header.Step, 10);
        EXPECT_EQ(table.Header.FirstCelsius10, c.first * 10);
        EXPECT_EQ(table.Header.EndCelsius10, (c.first + 10 * c.count) * 10);
        EXPECT_EQ(table.Emf[-c.first / 10], 0) << "0 °C";
        for (int i = 1; i <= c.count; ++i) EXPECT_LT(table.Emf[i - 1], table.Emf[i]) << int{c.type} << " point " << i;
    }
}

TEST(ThermocoupleTables, ConversionsExtrapolateOnTheEndSegments) {
    // -300 °C on the segment -270..-260 (-6458, -6441); 1400 °C on 1350..1360 (54125, 54466).
    EXPECT_NEAR(TemperatureToEmf(-300, K), -6458 - 3 * 17, 1);
    EXPECT_NEAR(TemperatureToEmf(1400, K), 54466 + 4 * 341, 1);
    // The stored point after the last one used is never read: 1370 °C lies on the same line.
    EXPECT_NEAR(TemperatureToEmf(1370, K), 54466 + 341, 1);
    // Halfway between two points.
    EXPECT_NEAR(TemperatureToEmf(105, K), (4095 + 4508) / 2, 1);
    // An unknown probe code reads as K.
    EXPECT_EQ(TemperatureToEmf(500, 7), TemperatureToEmf(500, K));
}

TEST(ThermocoupleTables, EmfToTemperatureInvertsEveryPointUsed) {
    ColdJunction = 0;
    for (std::uint8_t type : {K, J, E}) {
        const ThermocoupleTable& table = ThermocoupleTables[type];
        for (int i = 0; i < table.Header.Count; ++i) {
            const std::int32_t celsius = table.Header.FirstCelsius10 / 10 + 10 * i;
            EXPECT_EQ(RoundTenths(EmfToTemperature(table.Emf[i], type)), celsius) << int{type} << " at " << celsius;
        }
    }
    // With the cold junction warm, the measured EMF is that much smaller.
    ColdJunction = 20;
    EXPECT_EQ(RoundTenths(EmfToTemperature(4095 - 798, K)), 100);
    ColdJunction = 0;
}

TEST_F(ChannelTest, KProbesReadWhatTheSensorUnitReportsAtAnyColdJunction) {
    // A J probe at 603 °C and an E probe at 454 °C give the voltage of a K probe at 800 °C.
    const struct {
        std::uint8_t probe;
        std::int16_t coldJunction, shown;
    } cases[] = {{K, 0, 800}, {K, 25, 800}, {K, -20, 800}, {K, 60, 800}, {J, 0, 603}, {E, 0, 454}, {J, 25, 608}};
    for (const auto& c : cases) {
        SettingsRecord.EgtSettings.ProbeType = c.probe;
        ColdJunction = c.coldJunction;
        ProcessChannel(0, 800);
        EXPECT_EQ(TempChannel[0], c.shown) << int{c.probe} << " with the junction at " << c.coldJunction;
        EXPECT_EQ(TempChannelC[0], c.shown);
    }
}

TEST_F(ChannelTest, EgtAndChtUseTheirOwnProbeTypesAndTheChosenUnit) {
    SettingsRecord.EgtSettings.ProbeType = K;
    SettingsRecord.ChtSettings.ProbeType = J;
    SettingsRecord.TemperatureUnit = 1;
    ProcessChannel(1, 800);  // EGT
    ProcessChannel(2, 800);  // CHT
    ProcessChannel(7, 800);  // beyond both groups: read with the CHT probe type
    EXPECT_EQ(TempChannelC[1], 800);
    EXPECT_EQ(TempChannel[1], 1472);
    EXPECT_EQ(TempChannelC[2], 603);
    EXPECT_EQ(TempChannel[2], 1117);
    EXPECT_EQ(TempChannelC[7], 603);
}

TEST_F(ChannelTest, ChtNtcSendersReadAnalogInputs3And4) {
    SettingsRecord.EgtSettings.Count = 4;
    SettingsRecord.ChtSettings.Count = 2;
    SettingsRecord.ChtSettings.ProbeType = 3;
    SensorUnitData.AnalogRaw3 = 2734;  // 0 °C on the default NTC
    SensorUnitData.AnalogRaw4 = 163;   // 100 °C
    ProcessAllChannels(500);
    EXPECT_EQ(TempChannel[3], 500);
    EXPECT_EQ(TempChannel[4], 0);
    EXPECT_EQ(TempChannel[5], 100);
    EXPECT_EQ(TempChannel[6], 500);  // outside the CHT group: a thermocouple (NTC code reads as K)
}

TEST_F(ChannelTest, DirectRotaxLaneDeliversTheTemperatures) {
    SettingsRecord.EcuSettings.EcuType = 1;
    SettingsRecord.EcuSettings.EcuConnection = 1;
    SettingsRecord.EcuSettings.EcuLane = 1;
    RotaxLaneB.LaneTemperatures[3] = 640;
    RotaxLaneA.LaneTemperatures[3] = 111;
    ProcessChannel(3, 0);
    EXPECT_EQ(TempChannel[3], 640);
}

TEST_F(ChannelTest, TemperatureMaximumIsKeptDuringTheHoldOff) {
    AlarmHoldoff = 5;
    ProcessChannel(0, 900);
    ProcessChannel(0, 850);
    EXPECT_EQ(MinMaxRecords.TempMax[0], 900);
    EXPECT_EQ(SaveRecordsCalls, 1);
    EXPECT_EQ(AlarmActive, 0u);  // 900 is above the EGT limit, but the hold-off rests the alarm
}

TEST_F(ChannelTest, OneAlarmBitCoversEveryEgtAndChtChannel) {
    // Factory: 2 EGT (alarm at 800), then 2 CHT (alarm at 130), both groups' high alarm on.
    const struct {
        const char* what;
        std::uint8_t channel;
        std::int16_t celsius;
        std::uint8_t egtOn, chtOn;
        bool alarm;
    } cases[] = {
        {"EGT at its limit", 0, 800, 1, 1, true},
        {"EGT below its limit", 1, 799, 1, 1, false},
        {"EGT below -100", 1, -101, 1, 1, true},
        {"EGT at -100", 1, -100, 1, 1, false},
        {"EGT below -100, group alarm off", 1, -101, 0, 1, false},
        {"CHT at its limit", 2, 130, 1, 1, true},
        {"CHT below its limit", 3, 129, 1, 1, false},
        {"CHT at the limit, group alarm off", 3, 130, 1, 0, false},
        {"channel in neither group", 4, 2000, 1, 1, false},
    };
    for (const auto& c : cases) {
        ProcessAllChannels(20);
        SettingsRecord.EgtSettings.HighAlarmOn = c.egtOn;
        SettingsRecord.ChtSettings.HighAlarmOn = c.chtOn;
        AlarmAcknowledged = 1u << AlarmBitTemperature;
        ProcessChannel(c.channel, c.celsius);
        EXPECT_EQ(TempChannel[c.channel], c.celsius) << c.what;
        EXPECT_EQ(AlarmBit(AlarmBitTemperature), c.alarm) << c.what;
        EXPECT_EQ(AlarmAcknowledged != 0, c.alarm) << c.what;  // cleared in both words when inside
        SettingsRecord.EgtSettings.HighAlarmOn = SettingsRecord.ChtSettings.HighAlarmOn = 1;
    }
}

TEST_F(ChannelTest, ChannelCountsBeyondTwelveFromAFileStayWithinTheChannels) {
    SettingsRecord.EgtSettings.Count = 200;
    SettingsRecord.ChtSettings.Count = 200;
    SettingsRecord.ChtSettings.ProbeType = 3;
    ProcessAllChannels(790);
    EXPECT_FALSE(AlarmBit(AlarmBitTemperature));
    ProcessChannel(11, 800);  // every channel counts as an EGT
    EXPECT_TRUE(AlarmBit(AlarmBitTemperature));
    EXPECT_EQ(TempChannel[11], 800);
}

TEST_F(ChannelTest, TrendAdvancesEverySecondFrameAndKeepsNegativeTemperatures) {
    const std::int16_t inputs[] = {-40, -39, 12, 13, 700, 701};
    for (std::int16_t celsius : inputs) ProcessChannel(0, celsius);
    // Samples are taken on the first, third and fifth call; entry 249 is the newest.
    EXPECT_EQ(TempTrend[0][247], -40);
    EXPECT_EQ(TempTrend[0][248], 12);
    EXPECT_EQ(TempTrend[0][249], 700);
    EXPECT_EQ(TempTrend[0][246], 0);
    EXPECT_EQ(TempTrend[1][249], 0);

    for (int call = 0; call < 2 * 250; ++call) ProcessChannel(0, -5);
    EXPECT_EQ(TempTrend[0][0], -5);  // the whole history has moved on
}

TEST_F(ChannelTest, LeanFindOrdersTheEgtsAsTheyPassTheirPeak) {
    LeanModeOn = 1;
    LeanPeakCount = 1;
    const struct {
        std::uint8_t channel;
        std::int16_t celsius;
        std::int16_t peak, delta, order;
    } steps[] = {
        {0, 1380, 1380, 0, 0},   {0, 1400, 1400, 0, 0},  {0, 1391, 1400, -9, 0},
        {1, 1300, 1300, 0, 0},   {0, 1390, 1400, -10, 1},  // 10 below the peak: passed first
        {1, 1290, 1300, -10, 2},  {0, 1410, 1400, 10, 1},   // once passed, the peak stays
    };
    for (const auto& s : steps) {
        ProcessChannel(s.channel, s.celsius);
        EXPECT_EQ(LeanPeak[s.channel], s.peak) << s.celsius;
        EXPECT_EQ(LeanDelta[s.channel], s.delta) << s.celsius;
        EXPECT_EQ(LeanOrder[s.channel], s.order) << s.celsius;
    }
    EXPECT_EQ(LeanPeakCount, 3);
    ProcessChannel(2, 1000);  // a CHT takes no part
    EXPECT_EQ(LeanPeak[2], 0);
}

TEST_F(ChannelTest, LeanThresholdIsFifteenDegreesFahrenheit) {
    SettingsRecord.TemperatureUnit = 1;
    LeanModeOn = 1;
    LeanPeakCount = 1;
    ProcessChannel(0, 700);  // 1292 °F
    ProcessChannel(0, 693);  // 1279 °F: 13 below
    EXPECT_EQ(LeanOrder[0], 0);
    ProcessChannel(0, 691);  // 1275 °F: 17 below
    EXPECT_EQ(LeanOrder[0], 1);
}

TEST_F(ChannelTest, CruiseComparesEveryChannelWithItsReference) {
    CruiseModeOn = 1;
    LeanPeak[0] = 700;
    LeanPeak[3] = 120;
    ProcessChannel(0, 690);
    ProcessChannel(3, 125);
    EXPECT_EQ(LeanDelta[0], -10);
    EXPECT_EQ(LeanDelta[3], 5);
    EXPECT_EQ(LeanPeak[0], 700);
}

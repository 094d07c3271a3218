// Channel processing: RPM, volts, OAT, cold junction, MAP, the analog inputs as pressure,
// temperature, current and generic channels, fuel pressure, current and the UL POWER converters,
// with their clamps, records, hold-off and alarm bits.
#include <cstring>
#include <vector>

#include "display/derived_settings.h"
#include "display/senders.h"
#include "display/settings_file.h"
#include "tests/unit/channel_test_state.h"

using namespace channeltest;

namespace {

// Codes written into a pressure channel's SenderType by the cases below.
constexpr std::uint8_t Resistive = 0, Voltage = 1, CurrentLoop = 2;
constexpr std::uint8_t Bar10 = 0, Psi = 1, Psi10 = 2;

// Selects a Rotax ECU on the direct connection. Lane 0 makes the channels read RotaxLaneA and lane
// 1 RotaxLaneB, as the direct-lane tests show.
void SetRotaxDirect(std::uint8_t lane) {
    SettingsRecord.EcuSettings.EcuType = 1;
    SettingsRecord.EcuSettings.EcuConnection = 1;
    SettingsRecord.EcuSettings.EcuLane = lane;
}

// Runs ProcessVolts until the filter no longer moves; returns the values shown on the way.
std::vector<std::uint16_t> SettleVolts() {
    std::vector<std::uint16_t> shown;
    // The 200-frame cap ends the loop even if the filter keeps moving. Each value is pushed before
    // the comparison, so the last entry is the one shown once the filter stood still.
    for (int frame = 0; frame < 200; ++frame) {
        const std::uint32_t before = VoltsFilter;
        ProcessVolts();
        shown.push_back(Volts);
        if (VoltsFilter == before) break;
    }
    return shown;
}

}  // namespace

// ---- RPM ----

TEST_F(ChannelTest, RpmConstantDividesFirst) {
    // RpmConstant is 60000 divided by PulsesPerRev, truncated, then multiplied by 15586. For
    // example, 600 gives 100 × 15586 = 1558600.
    EXPECT_EQ(RpmConstant, 1558600);  // factory PulsesPerRev 600
    const struct {
        std::int32_t pulsesPerRev, constant;
    } cases[] = {{600, 1558600}, {100, 9351600}, {7, 8571 * 15586}, {-600, -1558600}, {0, 60000 * 15586}};
    for (const auto& c : cases) {
        SettingsRecord.Rpm1Settings.PulsesPerRev = c.pulsesPerRev;
        ComputeRpmConstant();
        EXPECT_EQ(RpmConstant, c.constant) << "PulsesPerRev " << c.pulsesPerRev;
    }
}

TEST_F(ChannelTest, DerivedSettingsFollowALoadedFile) {
    SettingsRecord.Rpm1Settings.PulsesPerRev = 100;
    SettingsRecord.FuelSettings.Flow2On = 1;
    SettingsRecord.FuelSettings.FlowMode = 1;  // differential, tank 1 SENDER, tank 2 OFF: code 12
    // The image is the raw settings record followed by its CRC, low byte first, which
    // RecallSettingsImage accepts.
    std::uint8_t image[SettingsFileSize];
    std::memcpy(image, &SettingsRecord, SettingsRecordSize);
    const std::uint16_t crc = ComputeSettingsCrc(image, SettingsRecordSize);
    image[SettingsRecordSize] = static_cast<std::uint8_t>(crc);
    image[SettingsRecordSize + 1] = static_cast<std::uint8_t>(crc >> 8);

    // Factory defaults are loaded before the recall. The expectations then prove the derived
    // values were recomputed from the loaded image and not left at the factory values.
    LoadFactoryDefaults();
    ASSERT_TRUE(RecallSettingsImage(image, sizeof image));
    // PulsesPerRev 100 gives 60000 / 100 = 600, so the constant follows the file, not the factory
    // 600 pulses.
    EXPECT_EQ(RpmConstant, 600 * 15586);
    EXPECT_EQ(FuelSystemCode, 12);
}

// Rpm1 is RpmConstant divided by the period: 1558600 / 300 = 5195.3 truncates to 5195, and
// increments 2 to 4 round that to 5200. Rpm1Percent is Rpm1 × 100 / 6000, the factory full scale.
TEST_F(ChannelTest, RpmFromThePulsePeriodRoundedToTheIncrement) {
    const struct {
        std::uint16_t period;
        std::uint8_t increment;
        std::int32_t rpm;
    } cases[] = {
        {300, 0, 5195},   {300, 1, 5195},    {300, 2, 5200}, {300, 3, 5200}, {300, 4, 5200},
        {300, 9, 5195},   // an unknown increment counts as 1
        {30000, 0, 51},   {30001, 0, 0},     // above 30000 the engine stands
        {15, 0, 99999},   {15, 1, 100000},  // limited to 99999, which rounding may lift
        {0, 0, 99999},    // a period of 0 never divides by zero
    };
    for (const auto& c : cases) {
        SensorUnitData.Rpm1Period = c.period;
        SettingsRecord.Rpm1Settings.Increment = c.increment;
        ProcessRpm();
        EXPECT_EQ(Rpm1, c.rpm) << "period " << c.period << " increment " << int{c.increment};
        EXPECT_EQ(Rpm1Percent, c.rpm * 100 / 6000);
    }
}

// With FullScaleRpm 0 the percent equals Rpm1 × 100, as if the full scale were 1: 5195 × 100 =
// 519500.
TEST_F(ChannelTest, RpmPercentWithAZeroFullScaleIsDefined) {
    SettingsRecord.Rpm1Settings.FullScaleRpm = 0;
    SensorUnitData.Rpm1Period = 300;
    ProcessRpm();
    EXPECT_EQ(Rpm1Percent, 519500);
}

// Mode 1 records the percent as the maximum. 5195 RPM gives 86, then the UL POWER value 5800 gives
// 580000 / 6000 = 96. 3000 gives 50 and leaves the record alone, so only the two rises call
// SaveRecords.
TEST_F(ChannelTest, PercentModeRecordsTheHighestPercentFromEitherSource) {
    SettingsRecord.Rpm1Settings.Mode = 1;
    SensorUnitData.Rpm1Period = 300;
    ProcessRpm();
    EXPECT_EQ(MinMaxRecords.Rpm1Max, 86);
    UlPowerData.UlRpm = 5800;
    ProcessRpmDirect();
    EXPECT_EQ(MinMaxRecords.Rpm1Max, 96);
    UlPowerData.UlRpm = 3000;
    ProcessRpmDirect();
    EXPECT_EQ(MinMaxRecords.Rpm1Max, 96);
    EXPECT_EQ(SaveRecordsCalls, 2);
}

// The high alarm needs Rpm1 above its limit, so 5800 itself stays silent. The low alarm needs Rpm1
// below its limit, so 499 alarms and 500 does not.
TEST_F(ChannelTest, RpmAlarmIsStrictAndRestsWhileTheDisplayIsOff) {
    // Factory: high alarm 5800 on, low alarm 500 off.
    UlPowerData.UlRpm = 5800;
    ProcessRpmDirect();
    EXPECT_FALSE(AlarmBit(AlarmBitRpm1));
    UlPowerData.UlRpm = 5801;
    ProcessRpmDirect();
    EXPECT_TRUE(AlarmBit(AlarmBitRpm1));

    // With the display OFF, ProcessRpm clears both the alarm bit and its acknowledgement, even at
    // 1558600 / 200 = 7793 RPM.
    SettingsRecord.Rpm1Settings.Mode = 2;  // OFF
    SensorUnitData.Rpm1Period = 200;       // 7793 RPM
    AlarmAcknowledged = 1u << AlarmBitRpm1;
    ProcessRpm();
    EXPECT_FALSE(AlarmBit(AlarmBitRpm1));
    EXPECT_EQ(AlarmAcknowledged, 0u);
    ProcessRpmDirect();  // the UL POWER path alarms whatever the mode
    EXPECT_TRUE(AlarmBit(AlarmBitRpm1));

    SettingsRecord.Rpm1Settings.Mode = 0;
    SettingsRecord.Rpm1Settings.LowAlarmOn = 1;
    UlPowerData.UlRpm = 499;
    ProcessRpmDirect();
    EXPECT_TRUE(AlarmBit(AlarmBitRpm1));
    UlPowerData.UlRpm = 500;
    ProcessRpmDirect();
    EXPECT_FALSE(AlarmBit(AlarmBitRpm1));
}

// ---- Volts ----

TEST_F(ChannelTest, VoltsSettleAtTheReadingOverFrames) {
    // At the factory calibration, reading 1354 settles at 12.0 V, held as 120 in tenths.
    SensorUnitData.VoltsRaw = 1354;
    const auto shown = SettleVolts();
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.front(), 30);  // the filter starts from 0: a quarter of the reading
    EXPECT_EQ(shown.back(), 120);
    // The filter climbs from 0 toward the reading without ever stepping back.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
}

// A settled VoltsFilter holds four times the reading, so presetting it skips the ramp. Volts scale
// with the calibration percent: 100 % at 1354 gives 120 and 150 % at 3231 gives 429. The
// full-scale 4095 cases at 118 to 150 % are where the test name says the product needs more than
// 32 bits.
TEST_F(ChannelTest, VoltsCalibrationKeepsItsProductBeyond32Bits) {
    const struct {
        std::uint8_t calibration;
        std::uint16_t reading, volts;
    } cases[] = {{100, 1354, 120}, {118, 4095, 428}, {119, 4095, 432}, {150, 4095, 544}, {150, 3231, 429}};
    for (const auto& c : cases) {
        CalibrationData.VoltsCalibration = c.calibration;
        SensorUnitData.VoltsRaw = c.reading;
        VoltsFilter = 4u * c.reading;  // settled
        ProcessVolts();
        EXPECT_EQ(Volts, c.volts) << int{c.calibration} << " % at " << c.reading;
    }
}

TEST_F(ChannelTest, VoltsAlarmFollowsTheAcknowledgeProtocol) {
    // Factory limits: low 10.0 V, high 15.0 V, both on.
    const auto settle = [](std::uint16_t reading) {
        SensorUnitData.VoltsRaw = reading;
        VoltsFilter = 4u * reading;
        ProcessVolts();
    };
    settle(2000);  // 17.7 V
    EXPECT_EQ(Volts, 177);
    EXPECT_TRUE(AlarmBit(AlarmBitVolts));
    // AlarmOutput is 1 while an active bit is unacknowledged and drops to 0 once that bit is
    // acknowledged, as the next steps show.
    UpdateAlarmOutput();
    EXPECT_EQ(AlarmOutput, 1);

    AlarmAcknowledged |= 1u << AlarmBitVolts;  // the pilot acknowledges
    // The active bit persists while the excursion lasts; only the output goes quiet.
    settle(2000);
    UpdateAlarmOutput();
    EXPECT_TRUE(AlarmBit(AlarmBitVolts));
    EXPECT_EQ(AlarmOutput, 0);

    // Returning within limits clears the bit and its acknowledgement together, so a later
    // excursion sounds again.
    settle(1354);  // back inside: both words clear
    EXPECT_EQ(AlarmActive, 0u);
    EXPECT_EQ(AlarmAcknowledged, 0u);
    settle(2000);  // the next excursion is unacknowledged again
    UpdateAlarmOutput();
    EXPECT_EQ(AlarmOutput, 1);
    EXPECT_EQ(SaveRecordsCalls, 0);  // the volts records are not saved
    EXPECT_EQ(MinMaxRecords.VoltsMax, 177);
}

// While AlarmHoldoff is above 0, Volts and Oat still update, but no alarm bit or min/max record
// changes. At 0 both catch up on the next frame. 8000 is the settled filter for reading 2000.
TEST_F(ChannelTest, HoldOffKeepsAlarmsAndRecordsStillButTheValueMoves) {
    AlarmHoldoff = 3;
    SensorUnitData.VoltsRaw = 2000;
    VoltsFilter = 8000;
    OatRaw = 3000;  // 210 °C
    ProcessVolts();
    ProcessOat();
    EXPECT_EQ(Volts, 177);
    EXPECT_EQ(Oat, 210);
    EXPECT_EQ(AlarmActive, 0u);
    EXPECT_EQ(MinMaxRecords.VoltsMax, 0);
    EXPECT_EQ(MinMaxRecords.OatMax, 0);

    AlarmHoldoff = 0;
    ProcessVolts();
    ProcessOat();
    EXPECT_TRUE(AlarmBit(AlarmBitVolts));
    EXPECT_TRUE(AlarmBit(AlarmBitOat));
    EXPECT_EQ(MinMaxRecords.VoltsMax, 177);
    EXPECT_EQ(MinMaxRecords.OatMax, 210);
}

// ---- OAT, cold junction, MAP ----

TEST_F(ChannelTest, OatFromTheLm335WithOffsetAndUnit) {
    const struct {
        std::uint16_t raw;
        std::int8_t offset;
        std::uint8_t unit;
        std::int16_t celsius, shown;
    } cases[] = {
        {1700, 0, 0, 1, 1},   {1700, 0, 1, 1, 33},    {1600, 0, 0, -16, -16},
        {1600, 0, 1, -16, 4},  // -16 × 18 / 10 truncates to -28
        {1600, 3, 0, -13, -13}, {0, 0, 0, -273, -273},
    };
    for (const auto& c : cases) {
        OatRaw = c.raw;
        CalibrationData.OatOffset = c.offset;
        SettingsRecord.OatSettings.Unit = c.unit;
        ProcessOat();
        EXPECT_EQ(OatCelsius, c.celsius) << c.raw;
        EXPECT_EQ(Oat, c.shown) << c.raw;
    }
}

// The limits are strict, so 0 °C at the low limit 0 does not alarm but -16 does. Lowering the
// minimum record saves the records once.
TEST_F(ChannelTest, OatRecordsAndStrictLimits) {
    // Factory limits: low 0, high 60, both on.
    OatRaw = 1694;  // 0 °C
    ProcessOat();
    EXPECT_EQ(Oat, 0);
    EXPECT_FALSE(AlarmBit(AlarmBitOat));
    OatRaw = 1600;
    ProcessOat();
    EXPECT_TRUE(AlarmBit(AlarmBitOat));
    EXPECT_EQ(MinMaxRecords.OatMin, -16);
    EXPECT_EQ(SaveRecordsCalls, 1);
}

// ColdJunction is in whole °C: 2238 reads 0 and 2500 reads 32. No case sets an alarm bit, not even
// -273.
TEST_F(ChannelTest, ColdJunctionFromTheBoardSensor) {
    const struct {
        std::uint16_t raw;
        std::int16_t celsius;
    } cases[] = {{2500, 32}, {2238, 0}, {0, -273}};
    for (const auto& c : cases) {
        SensorUnitData.ColdJunctionRaw = c.raw;
        AlarmHoldoff = 0;
        ProcessColdJunction();
        EXPECT_EQ(ColdJunction, c.celsius) << c.raw;
    }
    EXPECT_EQ(AlarmActive, 0u);
}

// MapOffset is added to the raw reading before conversion, so 160 + 5 reads like 165, which is 203
// mbar, while MapAdc keeps 160. Unit 1 shows 203 mbar as 59 and 1901 as 561. Filter 0 converts
// each frame's reading directly.
TEST_F(ChannelTest, MapFromItsReadingAndOffset) {
    const struct {
        std::uint16_t raw;
        std::int8_t offset;
        std::uint8_t unit;
        std::int16_t millibar, shown;
    } cases[] = {
        {164, 0, 0, 0, 0},     {165, 0, 0, 203, 203}, {160, 5, 0, 203, 203},
        {5, -10, 0, 0, 0},  // a sum below 0 reads as no pressure
        {165, 0, 1, 203, 59},  {3000, 0, 1, 1901, 561},
    };
    SettingsRecord.MapSettings.Filter = 0;
    for (const auto& c : cases) {
        SensorUnitData.MapRaw = c.raw;
        CalibrationData.MapOffset = c.offset;
        SettingsRecord.MapSettings.Unit = c.unit;
        ProcessMap();
        EXPECT_EQ(MapAdc, c.raw);
        EXPECT_EQ(MapMillibar, c.millibar) << c.raw << " + " << int{c.offset};
        EXPECT_EQ(Map, c.shown) << c.raw << " + " << int{c.offset};
    }
}

// MapFilter is reset to 0 for each mode. Mode 1 shows half of 203 (101) on the first frame and
// mode 2 about a quarter (50); 100 further frames let both settle.
TEST_F(ChannelTest, MapFiltersStartLowAndSettleWithinAMillibarOfTheUnfilteredValue) {
    SensorUnitData.MapRaw = 165;
    SettingsRecord.MapSettings.Unit = 0;
    const struct {
        std::uint8_t filter;
        std::int16_t first;
    } cases[] = {{1, 101}, {2, 50}};
    for (const auto& c : cases) {
        SettingsRecord.MapSettings.Filter = c.filter;
        MapFilter = 0;
        ProcessMap();
        EXPECT_EQ(MapMillibar, c.first) << int{c.filter};
        for (int frame = 0; frame < 100; ++frame) ProcessMap();
        EXPECT_EQ(MapMillibar, 202) << int{c.filter};  // the filters' truncation stops short of 203
    }
}

// A preset MAP bit is cleared while MapSettings.On is 0. Once on, 5.9 "Hg is below the 27.8 limit
// and alarms. MapMin stays 0 because 59 is not below it.
TEST_F(ChannelTest, MapAlarmsOnlyWhileShown) {
    // Factory: inches of mercury, low alarm 27.8 on.
    SensorUnitData.MapRaw = 165;  // 5.9 "Hg
    AlarmActive = 1u << AlarmBitMap;
    ProcessMap();
    EXPECT_FALSE(AlarmBit(AlarmBitMap));
    SettingsRecord.MapSettings.On = 1;
    ProcessMap();
    EXPECT_TRUE(AlarmBit(AlarmBitMap));
    EXPECT_EQ(MinMaxRecords.MapMin, 0);
    EXPECT_GT(MinMaxRecords.MapMax, 0);
}

// ---- Analog inputs ----

struct PressureCase {
    // what labels failures. choice is written to both ResistiveRange and VoltageModel. input
    // indexes AnalogPressure and the raw fields, 0 to 3.
    const char* what;
    std::uint8_t senderType, tableSource, choice, unit, input;
    std::uint16_t reading;
    std::int16_t pressure;
};

// Each case configures one channel and points ActivePressureChannel at it before
// ProcessAnalogPressure(n). That call copies the raw reading into AnalogAdc[n] and the pressure,
// in the channel's unit, into AuxPressure[n].
TEST_F(ChannelTest, AnalogPressureThroughEverySenderAndUnit) {
    // choice: ResistiveRange for resistive senders, VoltageModel for voltage senders.
    const PressureCase cases[] = {
        {"VDO 10 bar", Resistive, 1, 2, Bar10, 0, 232, 40},
        {"VDO 10 bar in psi", Resistive, 1, 2, Psi, 0, 232, 58},
        {"VDO 10 bar in 0.1 psi", Resistive, 1, 2, Psi10, 0, 232, 580},
        {"VDO 10 bar, input 2 tables", Resistive, 1, 2, Bar10, 1, 334, 40},
        {"VDO 10 bar, input 2 tables", Resistive, 1, 2, Bar10, 1, 232, 25},
        {"VDO 2 bar extrapolates below 0", Resistive, 1, 0, Bar10, 0, 0, 0},
        {"user table", Resistive, 0, 2, Psi, 0, 1600, 160},
        {"user table above 999", Resistive, 0, 2, Bar10, 2, 20000, 999},
        {"N1EU07 (0.1 psi) in bar", Voltage, 1, 0, Bar10, 0, 3722, 5},
        {"N1EU07 in psi", Voltage, 1, 0, Psi, 0, 3722, 7},
        {"N1EU07 in 0.1 psi", Voltage, 1, 0, Psi10, 0, 3722, 70},
        {"N1EU35 (psi) in bar", Voltage, 1, 1, Bar10, 0, 3812, 24},
        {"N1EU35 in psi", Voltage, 1, 1, Psi, 0, 3812, 35},
        {"N1EU35 in 0.1 psi", Voltage, 1, 1, Psi10, 0, 3812, 350},
        {"N1EU150 in 0.1 psi is held at 999", Voltage, 1, 11, Psi10, 0, 3868, 999},
        {"T1EU70A (inch Hg) in bar", Voltage, 1, 7, Bar10, 0, 3172, 20},
        {"T1EU70A in psi", Voltage, 1, 7, Psi, 0, 3172, 29},
        {"T1EU70A in 0.1 psi", Voltage, 1, 7, Psi10, 0, 3172, 295},
        {"0.5-4.5V line", Voltage, 2, 0, Psi, 3, 2056, 50},
        {"0.5-4.5V line at 0.5 V", Voltage, 2, 0, Bar10, 3, 408, 0},
        {"voltage user table", Voltage, 0, 0, Bar10, 0, 1600, 160},
        {"4-20mA line", CurrentLoop, 1, 0, Bar10, 0, 1168, 50},
        {"4-20mA line at 20 mA", CurrentLoop, 1, 0, Psi10, 0, 1780, 100},
        {"current user table", CurrentLoop, 0, 0, Bar10, 0, 250, 25},
    };
    // Maps an input index to its raw sensor field, so the loop can feed any of the four inputs.
    std::uint16_t* raw[] = {&SensorUnitData.AnalogRaw1, &SensorUnitData.AnalogRaw2, &SensorUnitData.AnalogRaw3,
                            &SensorUnitData.AnalogRaw4};
    for (const auto& c : cases) {
        // Channels are reused across cases, so every field a conversion reads is rewritten each
        // time. The two input-2 cases show that input's VDO tables differ from input 1's: 232
        // reads 25 there and 40 on input 1.
        PressureChannelSettings& channel = SettingsRecord.AnalogPressure[c.input];
        channel.SenderType = c.senderType;
        channel.TableSource = c.tableSource;
        channel.ResistiveRange = c.choice;
        channel.VoltageModel = c.choice;
        channel.Unit = c.unit;
        *raw[c.input] = c.reading;
        ActivePressureChannel = &channel;
        ProcessAnalogPressure(c.input);
        EXPECT_EQ(AnalogAdc[c.input], c.reading) << c.what;
        EXPECT_EQ(AuxPressure[c.input], c.pressure) << c.what;
    }
}

// 100 is above the 80 limit and alarms. 40 lies within 15 to 80 and clears it. The maximum record
// keeps 100 and is saved only once.
TEST_F(ChannelTest, AnalogPressureRecordAndAlarm) {
    // Input 2 (n = 1), factory: VDO 10 bar in 0.1 bar, alarms below 15 and above 80.
    ActivePressureChannel = &SettingsRecord.AnalogPressure[1];
    SensorUnitData.AnalogRaw2 = 629;  // 10.0 bar
    ProcessAnalogPressure(1);
    EXPECT_EQ(AuxPressure[1], 100);
    EXPECT_TRUE(AlarmBit(AlarmBitAnalogInput1 + 1));
    EXPECT_EQ(MinMaxRecords.AuxPressureMax[1], 100);
    SensorUnitData.AnalogRaw2 = 334;  // 4.0 bar
    ProcessAnalogPressure(1);
    EXPECT_FALSE(AlarmBit(AlarmBitAnalogInput1 + 1));
    EXPECT_EQ(MinMaxRecords.AuxPressureMax[1], 100);
    EXPECT_EQ(SaveRecordsCalls, 1);
}

// ProcessFuelPressure takes its settings from FuelPressureChannel rather than
// ActivePressureChannel. The maximum record keeps 50 because the later 40 is lower.
TEST_F(ChannelTest, FuelPressureReadsTheFirstInputsResistiveTables) {
    // Factory: 0.5-4.5V line from 0 to 100, in 0.1 psi.
    SensorUnitData.FuelPressureRaw = 2056;
    ProcessFuelPressure();
    EXPECT_EQ(FuelPressure, 50);
    PressureChannelSettings& channel = SettingsRecord.FuelPressureChannel;
    channel.SenderType = Resistive;
    channel.TableSource = 1;
    channel.ResistiveRange = 2;
    channel.Unit = Bar10;
    SensorUnitData.FuelPressureRaw = 232;
    ProcessFuelPressure();
    EXPECT_EQ(FuelPressure, 40);  // input 2 would read 25
    EXPECT_EQ(MinMaxRecords.FuelPressureMax, 50);
    EXPECT_FALSE(AlarmBit(AlarmBitFuelPressure));
    SensorUnitData.FuelPressureRaw = 60;  // below 1.5 bar
    ProcessFuelPressure();
    EXPECT_TRUE(AlarmBit(AlarmBitFuelPressure));
}

// The shown value is clamped to 999 at the top, and below -100 °C it shows -99, while
// AuxTemperatureC keeps the computed Celsius. TemperatureUnit 1 converts to Fahrenheit for every
// type except USER (5). With offset 5, LM335 reading 2236 gives 5 °C, or 41 °F.
TEST_F(ChannelTest, AnalogTemperatureBySensorTypeUnitAndClamp) {
    const struct {
        const char* what;
        std::uint8_t sensorType;
        std::int8_t offset;
        std::uint8_t unit;
        std::uint16_t reading;
        std::int16_t shown, celsius;
    } cases[] = {
        {"LM335 with offset", 4, 5, 0, 2236, 5, 5},
        {"LM335 in °F", 4, 5, 1, 2236, 41, 5},
        {"LM335 at -100 stays", 4, 0, 0, 1417, -100, -100},
        {"LM335 below -100 shows -99", 4, 0, 0, 1400, -99, -103},
        {"LM335 above 999", 4, 0, 0, 12000, 999, 1192},
        {"VDO 150°C", 1, 0, 0, 2734, 0, 0},
        {"VDO 150°C in °F", 1, 0, 1, 2734, 32, 0},
        {"VDO 120°C", 0, 0, 0, 2166, 0, 0},
        {"ZRP NTC", 2, 0, 0, 556, 50, 50},
        {"WESTACH", 3, 0, 0, 1351, 60, 60},
        {"unknown type reads VDO 150°C", 9, 0, 0, 2734, 0, 0},
        {"USER is not converted to °F", 5, 0, 1, 900, 90, 90},
    };
    for (const auto& c : cases) {
        TemperatureChannelSettings& channel = SettingsRecord.AnalogTemperature[0];
        channel.SensorType = c.sensorType;
        channel.Offset = c.offset;
        SettingsRecord.TemperatureUnit = c.unit;
        SensorUnitData.AnalogRaw1 = c.reading;
        ActiveTemperatureChannel = &channel;
        ProcessAnalogTemperature(0);
        EXPECT_EQ(AuxTemperature[0], c.shown) << c.what;
        EXPECT_EQ(AuxTemperatureC[0], c.celsius) << c.what;
    }
}

// Input 3 normally reads AnalogRaw3: 0 through the LM335 with offset 5 gives -268 °C, shown as
// -99. With EcuType 1 it reads CoolantRaw instead and copies that into AnalogAdc[2].
TEST_F(ChannelTest, AnalogTemperatureOfInput3ReadsTheCoolantWithARotax) {
    TemperatureChannelSettings& channel = SettingsRecord.AnalogTemperature[2];
    channel.SensorType = 4;
    channel.Offset = 5;
    ActiveTemperatureChannel = &channel;
    SensorUnitData.AnalogRaw3 = 0;
    SensorUnitData.CoolantRaw = 2236;
    ProcessAnalogTemperature(2);
    EXPECT_EQ(AuxTemperature[2], -99);
    SettingsRecord.EcuSettings.EcuType = 1;  // through the sensor unit
    ProcessAnalogTemperature(2);
    EXPECT_EQ(AnalogAdc[2], 2236);
    EXPECT_EQ(AuxTemperature[2], 5);
}

// 100 °C lies within 70 to 135. 150 °C exceeds 135, alarms and sets the maximum record.
TEST_F(ChannelTest, AnalogTemperatureRecordAndAlarm) {
    // Input 1, factory: VDO 150°C, alarms below 70 and above 135.
    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[0];
    SensorUnitData.AnalogRaw1 = 163;  // 100 °C
    ProcessAnalogTemperature(0);
    EXPECT_EQ(AuxTemperature[0], 100);
    EXPECT_EQ(AlarmActive, 0u);
    SensorUnitData.AnalogRaw1 = 51;  // 150 °C
    ProcessAnalogTemperature(0);
    EXPECT_TRUE(AlarmBit(AlarmBitAnalogInput1));
    EXPECT_EQ(MinMaxRecords.AuxTemperatureMax[0], 150);
}

// The zero point is stored as sixteen times a reading. Tenths run linearly from the zero reading
// to 4096, which gives the gain 315 A (3150 tenths). So 2798 is 1298 of 2596 counts, giving 1575
// tenths, and 1400 gives -100 × 3150 / 2596 = -121. Amps are tenths / 10, truncated toward zero.
TEST_F(ChannelTest, AnalogCurrentFromItsZeroPointToFullScale) {
    CalibrationData.AnalogCurrentZero[3] = 1500 * 16;
    ActiveCurrentChannel = &SettingsRecord.AnalogCurrent[3];  // gain 315
    const struct {
        std::uint16_t reading;
        std::int16_t tenths, amps;
    } cases[] = {{1500, 0, 0}, {4096, 3150, 315}, {2798, 1575, 157}, {1400, -121, -12}};
    for (const auto& c : cases) {
        SensorUnitData.AnalogRaw4 = c.reading;
        ProcessAnalogCurrent(3);
        EXPECT_EQ(AuxCurrentTenths[3], c.tenths) << c.reading;
        EXPECT_EQ(AuxCurrent[3], c.amps) << c.reading;
    }
    EXPECT_EQ(MinMaxRecords.AuxCurrentMax[3], 315);
    EXPECT_EQ(MinMaxRecords.AuxCurrentMin[3], -12);
    EXPECT_FALSE(AlarmBit(AlarmBitAnalogInput1 + 3));  // -12 A is within -40..40
}

// The dedicated zero is also sixteen times a reading, so 32768 matches 2048 and 32800 matches
// 2050. One count below zero still truncates to 0 tenths. With the factory gain, the ends 4095 and
// 0 give 644 and -645 tenths.
TEST_F(ChannelTest, DedicatedCurrentFromItsZeroPoint) {
    const struct {
        std::uint16_t raw, zero;
        std::int16_t tenths, amps;
    } cases[] = {
        {2048, 32768, 0, 0}, {4095, 32768, 644, 64}, {2050, 32800, 0, 0}, {2047, 32768, 0, 0}, {0, 32768, -645, -64},
    };
    for (const auto& c : cases) {
        SensorUnitData.CurrentRaw = c.raw;
        CalibrationData.CurrentZero = c.zero;
        ProcessCurrent();
        EXPECT_EQ(CurrentTenths, c.tenths) << c.raw;
        EXPECT_EQ(Current, c.amps) << c.raw;
    }
    EXPECT_TRUE(AlarmBit(AlarmBitCurrent));  // -64 A is below -40
    EXPECT_EQ(MinMaxRecords.CurrentMin, -64);
    EXPECT_EQ(MinMaxRecords.CurrentMax, 64);

    // Beyond the 12-bit range the gain's product leaves 32 bits; the result holds at 16 bits.
    SettingsRecord.CurrentChannel.Gain = 65535;
    // With gain and reading both 65535 and zero 0, CurrentTenths saturates at 32767, so Current
    // reads 3276.
    SensorUnitData.CurrentRaw = 65535;
    CalibrationData.CurrentZero = 0;
    ProcessCurrent();
    EXPECT_EQ(CurrentTenths, 32767);
    EXPECT_EQ(Current, 3276);
}

TEST_F(ChannelTest, TheTwoCurrentFormulasStayDifferent) {
    // The same reading, zero point and gain on an analog input and on the dedicated input.
    SensorUnitData.AnalogRaw1 = 4095;
    SensorUnitData.CurrentRaw = 4095;
    ActiveCurrentChannel = &SettingsRecord.AnalogCurrent[0];
    ProcessAnalogCurrent(0);
    ProcessCurrent();
    // With the same reading, zero and gain, the analog formula gives 314 A and the dedicated one
    // 64 A.
    EXPECT_EQ(AuxCurrent[0], 314);
    EXPECT_EQ(Current, 64);
}

// The factory table maps readings 0 and 4095 to 0 and 100, so 2048 interpolates to 50. A value of
// 0 alarms because it is below the low limit of 10.
TEST_F(ChannelTest, AnalogGenericThroughItsTable) {
    GenericChannelSettings& channel = SettingsRecord.AnalogGeneric[3];  // factory 0:0, 100:4095
    ActiveGenericChannel = &channel;
    const struct {
        std::uint16_t reading;
        std::int16_t value;
    } cases[] = {{2048, 50}, {4095, 100}, {0, 0}};
    for (const auto& c : cases) {
        SensorUnitData.AnalogRaw4 = c.reading;
        ProcessAnalogGeneric(3);
        EXPECT_EQ(AuxGeneric[3], c.value) << c.reading;
    }
    EXPECT_EQ(MinMaxRecords.AuxGenericMax[3], 100);
    EXPECT_TRUE(AlarmBit(AlarmBitAnalogInput1 + 3));  // 0 is below 10

    // The value 2000 at 4095 is clamped to 999.
    channel.Table.Points[1].Value = 2000;  // 0:0, 2000:4095
    SensorUnitData.AnalogRaw4 = 4095;
    ProcessAnalogGeneric(3);
    EXPECT_EQ(AuxGeneric[3], 999);

    channel.Table.Points[1].Reading = 0;  // two points on one reading: no segment reads it
    // The preset 42 shows that a reading with no covering segment leaves the previous value in
    // place.
    AuxGeneric[3] = 42;
    ProcessAnalogGeneric(3);
    EXPECT_EQ(AuxGeneric[3], 42);
}

// Any index from 4 upward returns without writing a value, an alarm bit or a record.
TEST_F(ChannelTest, AnInputNumberBeyondFourChangesNothing) {
    AlarmActive = 0;
    ProcessAnalogPressure(4);
    ProcessAnalogTemperature(4);
    ProcessAnalogCurrent(4);
    ProcessAnalogGeneric(200);
    EXPECT_EQ(AlarmActive, 0u);
    EXPECT_EQ(SaveRecordsCalls, 0);
}

// ---- A directly connected Rotax ECU ----

TEST_F(ChannelTest, DirectRotaxLaneFeedsVoltsMapAndTheOilInputs) {
    // Lane 1 takes volts and MAP from RotaxLaneB. 13.87 V shows 138 tenths with the fraction
    // dropped, and 1013 mbar shows unchanged in unit 0. Lane 0 switches MAP to lane A's 500.
    SetRotaxDirect(1);
    RotaxLaneB.LaneVolts = 13.87;
    RotaxLaneB.LaneMap = 1013;
    RotaxLaneB.LaneOilPressure = 4500;
    RotaxLaneB.LaneOilTemperature = 95;
    RotaxLaneB.LaneCoolantTemperature = 80;
    RotaxLaneA.LaneMap = 500;
    SettingsRecord.MapSettings.Unit = 0;

    ProcessVolts();
    ProcessMap();
    EXPECT_EQ(Volts, 138);
    EXPECT_EQ(Map, 1013);
    SettingsRecord.EcuSettings.EcuLane = 0;
    ProcessMap();
    EXPECT_EQ(Map, 500);
    SettingsRecord.EcuSettings.EcuLane = 1;

    // Input 2 takes the lane's oil pressure, 4500 giving 45 tenths of a bar. Input 1 takes oil
    // temperature and input 3 coolant temperature, in whole degrees.
    ActivePressureChannel = &SettingsRecord.AnalogPressure[1];
    ProcessAnalogPressure(1);
    EXPECT_EQ(AuxPressure[1], 45);
    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[0];
    ProcessAnalogTemperature(0);
    EXPECT_EQ(AuxTemperature[0], 95);
    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[2];
    ProcessAnalogTemperature(2);
    EXPECT_EQ(AuxTemperature[2], 80);
}

// With the direct ECU, inputs 1 and 3 as pressure and input 2 as temperature return untouched. No
// value, AnalogAdc, record, alarm bit or acknowledgement changes, despite raw readings of 4000.
TEST_F(ChannelTest, DirectRotaxLeavesTheOtherInputsAndTheirAlarmsAlone) {
    SetRotaxDirect(0);
    SensorUnitData.AnalogRaw1 = 4000;
    SensorUnitData.AnalogRaw2 = 4000;
    SensorUnitData.AnalogRaw3 = 4000;
    AuxPressure[0] = AuxPressure[2] = 77;
    AuxTemperature[1] = 66;
    AlarmActive = 1u << AlarmBitAnalogInput1;  // input 1 alarming from before
    AlarmAcknowledged = AlarmActive;

    ActivePressureChannel = &SettingsRecord.AnalogPressure[0];
    ProcessAnalogPressure(0);
    ActivePressureChannel = &SettingsRecord.AnalogPressure[2];
    ProcessAnalogPressure(2);
    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[1];
    ProcessAnalogTemperature(1);

    EXPECT_EQ(AuxPressure[0], 77);
    EXPECT_EQ(AuxPressure[2], 77);
    EXPECT_EQ(AuxTemperature[1], 66);
    EXPECT_EQ(AlarmActive, 1u << AlarmBitAnalogInput1);
    EXPECT_EQ(AlarmAcknowledged, 1u << AlarmBitAnalogInput1);
    EXPECT_EQ(MinMaxRecords.AuxPressureMax[0], 0);
    EXPECT_EQ(AnalogAdc[0], 0);

    // Input 4 is always read from its sensor.
    SensorUnitData.AnalogRaw4 = 1600;
    ActivePressureChannel = &SettingsRecord.AnalogPressure[3];
    // TableSource 0 selects the user table. Input 4 reads AnalogRaw4 even with the direct ECU.
    SettingsRecord.AnalogPressure[3].TableSource = 0;
    ProcessAnalogPressure(3);
    EXPECT_EQ(AuxPressure[3], 160);
}

// ---- UL POWER converters ----

TEST_F(ChannelTest, UlPowerPressuresInEveryUnit) {
    // UL POWER pressures arrive in tenths of a bar. Oil 35 is 3.5 bar: 50 psi after truncating
    // 50.7, and 507 tenths of psi. Fuel 3 gives 4 and 43. The unknown unit 7 shows tenths of a
    // bar. Each oil call repoints ActivePressureChannel at input 2's settings.
    const struct {
        std::uint8_t unit;
        std::int16_t oil, fuel;
    } cases[] = {{Bar10, 35, 3}, {Psi, 50, 4}, {Psi10, 507, 43}, {7, 35, 3}};
    UlPowerData.UlOilPressure = 35;
    UlPowerData.UlFuelPressure = 3;
    for (const auto& c : cases) {
        SettingsRecord.AnalogPressure[1].Unit = c.unit;
        SettingsRecord.FuelPressureChannel.Unit = c.unit;
        ActivePressureChannel = &SettingsRecord.AnalogPressure[0];
        ProcessOilPressureDirect();
        ProcessFuelPressureDirect();
        EXPECT_EQ(ActivePressureChannel, &SettingsRecord.AnalogPressure[1]);
        EXPECT_EQ(AuxPressure[1], c.oil) << int{c.unit};
        EXPECT_EQ(FuelPressure, c.fuel) << int{c.unit};
    }
    // The maximum records keep the largest shown numbers across the unit changes.
    EXPECT_EQ(MinMaxRecords.AuxPressureMax[1], 507);
    EXPECT_EQ(MinMaxRecords.FuelPressureMax, 43);
    EXPECT_FALSE(AlarmBit(AlarmBitAnalogInput1 + 1));  // 3.5 bar lies within 1.5..8.0
    EXPECT_TRUE(AlarmBit(AlarmBitFuelPressure));       // 0.3 bar does not
}

TEST_F(ChannelTest, UlPowerTemperaturesAndFlow) {
    // UL POWER temperatures arrive in tenths and are truncated toward zero: 905 becomes 90 and -55
    // becomes -5. The oil call repoints ActiveTemperatureChannel at input 1. Fuel flow 514 passes
    // through unchanged.
    UlPowerData.UlOilTemp = 905;
    UlPowerData.UlAirTemp = 215;
    UlPowerData.UlEcuTemp = -55;
    UlPowerData.UlFuelFlow = 514;
    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[3];
    ProcessOilTemperatureDirect();
    ProcessAirTemperatureDirect();
    ProcessEcuTemperatureDirect();
    ProcessFuelFlowDirect();
    EXPECT_EQ(ActiveTemperatureChannel, &SettingsRecord.AnalogTemperature[0]);
    EXPECT_EQ(AuxTemperature[0], 90);
    EXPECT_EQ(AirTemperature, 21);
    EXPECT_EQ(EcuTemperature, -5);
    EXPECT_EQ(FuelFlow1, 514);

    // Fahrenheit is computed from the truncated Celsius, so 21 gives 69 and -5 gives 23, while
    // AuxTemperatureC keeps 90. FuelUnit 1 turns a flow of 514 into 135.
    SettingsRecord.TemperatureUnit = 1;
    SettingsRecord.EcuSettings.EcuTempUnit = 1;
    SettingsRecord.FuelSettings.FuelUnit = 1;  // US gallons
    ProcessOilTemperatureDirect();
    ProcessAirTemperatureDirect();
    ProcessEcuTemperatureDirect();
    ProcessFuelFlowDirect();
    EXPECT_EQ(AuxTemperature[0], 194);
    EXPECT_EQ(AuxTemperatureC[0], 90);
    EXPECT_EQ(AirTemperature, 69);
    EXPECT_EQ(EcuTemperature, 23);
    EXPECT_EQ(FuelFlow1, 135);
    EXPECT_TRUE(AlarmBit(AlarmBitAnalogInput1));  // 194 is above 135 (limits are not converted)
}

TEST_F(ChannelTest, CelsiusToFahrenheitTruncatesAndRoundTenthsRoundsHalfAway) {
    // CelsiusToFahrenheit multiplies by 18, divides by 10 truncating toward zero, then adds 32: -1
    // gives 31 and 37 gives 98.
    const std::int32_t celsius[] = {0, 1, -1, -16, 100, -40, 37};
    const std::int16_t fahrenheit[] = {32, 33, 31, 4, 212, -40, 98};
    for (std::size_t i = 0; i < std::size(celsius); ++i) EXPECT_EQ(CelsiusToFahrenheit(celsius[i]), fahrenheit[i]);
    // RoundTenths divides by 10 and rounds halves away from zero: 5 gives 1, -15 gives -2 and 1199
    // gives 120.
    const std::int32_t values[] = {0, 4, 5, 14, 15, -4, -5, -15, 1199};
    const std::int32_t rounded[] = {0, 0, 1, 1, 2, 0, -1, -2, 120};
    for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(RoundTenths(values[i]), rounded[i]) << values[i];
}

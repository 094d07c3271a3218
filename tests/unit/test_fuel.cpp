// The fuel computer: fuel-system classification, tank levels, flows, the fuel booked every 4 s
// against totals and calculated tanks, range and endurance.
#include "display/nmea.h"
#include "tests/unit/channel_test_state.h"

using namespace channeltest;

namespace {

// Tank-mode values as Tank1Mode and Tank2Mode hold them; the classification table below also uses
// 5 for a mode past these three.
constexpr std::uint8_t Sender = 0, Calculated = 1, Off = 2;
// Flow-mode values as FlowMode holds them: one reading per flow, flow 2 taken from flow 1, or the
// two added.
constexpr std::uint8_t Dual = 0, Differential = 1, Summation = 2;

// Writes all five fuel-system settings before classifying, because ClassifyFuelSystem derives
// FuelSystemCode from them. It can also rewrite the K-factors (code 14) and LitreResolution (no
// tank).
void SetFuelSystem(std::uint8_t flow1, std::uint8_t flow2, std::uint8_t mode, std::uint8_t tank1, std::uint8_t tank2) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    f.Flow1On = flow1;
    f.Flow2On = flow2;
    f.FlowMode = mode;
    f.Tank1Mode = tank1;
    f.Tank2Mode = tank2;
    ClassifyFuelSystem();
}

// One frame of the fuel computer that books the fuel of 4 s.
void BookOnce() {
    // Raising the flag makes the next RunFuelComputer book one 4 s portion of each flow and clear
    // the flag again. Frames without it only recompute flows and levels.
    FuelBookingDue = 1;
    RunFuelComputer();
}

}  // namespace

TEST_F(ChannelTest, FuelSystemCodeForEveryCombination) {
    // The factory settings classify as code 0: flow 1 only, with tank 1 on its sender.
    EXPECT_EQ(FuelSystemCode, 0);  // factory
    const struct {
        std::uint8_t flow1, flow2, mode, tank1, tank2, code;
    } cases[] = {
        // no flow
        {0, 0, Dual, Sender, Sender, 4}, {0, 0, Dual, Sender, Off, 2}, {0, 0, Dual, Off, Sender, 3},
        {0, 0, Dual, Calculated, Off, 9}, {0, 0, Dual, Sender, Calculated, 9}, {0, 0, Dual, Off, Off, 9},
        // both tanks off
        {1, 1, Dual, Off, Off, 7}, {1, 1, Differential, Off, Off, 8}, {1, 1, Summation, Off, Off, 8},
        {1, 0, Dual, Off, Off, 5}, {0, 1, Summation, Off, Off, 6},
        // both flows
        {1, 1, Dual, Sender, Sender, 10}, {1, 1, Dual, Calculated, Sender, 10},
        {1, 1, Differential, Sender, Calculated, 11}, {1, 1, Summation, Sender, Sender, 11},
        {1, 1, Dual, Sender, Off, 9}, {1, 1, Differential, Sender, Off, 12}, {1, 1, Summation, Calculated, Off, 12},
        {1, 1, Dual, Off, Calculated, 9}, {1, 1, Differential, Off, Sender, 13},
        // one flow
        {1, 0, Dual, Sender, Sender, 11}, {0, 1, Dual, Sender, Sender, 11}, {1, 0, Dual, Sender, Off, 0},
        {1, 0, Dual, Calculated, Off, 0}, {0, 1, Dual, Off, Sender, 1}, {1, 0, Dual, Off, Sender, 9},
        {0, 1, Dual, Sender, Off, 9},
        // tank modes beyond the list, as only a loaded file can hold
        {1, 1, Dual, 5, Sender, 9}, {1, 0, Dual, 5, 5, 9},
    };
    for (const auto& c : cases) {
        // The K-factors are put back in every case because classifying as code 14 copies one into
        // the other. The checks after classifying show that no code in this table touches them.
        SettingsRecord.FuelSettings.KFactor1 = 7000;
        SettingsRecord.FuelSettings.KFactor2 = 5000;
        SetFuelSystem(c.flow1, c.flow2, c.mode, c.tank1, c.tank2);
        EXPECT_EQ(FuelSystemCode, c.code) << int{c.flow1} << int{c.flow2} << " mode " << int{c.mode} << " tanks "
                                          << int{c.tank1} << int{c.tank2};
        EXPECT_EQ(SettingsRecord.FuelSettings.KFactor1, 7000);
        EXPECT_EQ(SettingsRecord.FuelSettings.KFactor2, 5000);
    }
}

// Code 14 is one flow with two tanks, at least one of them calculated. The fitted flow's K-factor
// is copied to the other, so flow 2 alone gives 5000 in both. With both tanks on senders the same
// flows give code 11 instead (see the table above).
TEST_F(ChannelTest, OneFlowIntoTwoTanksWithACalculatedOneSharesItsKFactor) {
    const struct {
        std::uint8_t flow1, flow2, tank1, tank2;
        std::uint16_t kFactor;
    } cases[] = {{1, 0, Sender, Calculated, 7000}, {0, 1, Calculated, Sender, 5000}, {1, 0, Calculated, Calculated, 7000}};
    for (const auto& c : cases) {
        SettingsRecord.FuelSettings.KFactor1 = 7000;
        SettingsRecord.FuelSettings.KFactor2 = 5000;
        SetFuelSystem(c.flow1, c.flow2, Dual, c.tank1, c.tank2);
        EXPECT_EQ(FuelSystemCode, 14);
        EXPECT_EQ(SettingsRecord.FuelSettings.KFactor1, c.kFactor);
        EXPECT_EQ(SettingsRecord.FuelSettings.KFactor2, c.kFactor);
    }
}

// A fuel system with a tank keeps the tenth-litre resolution. Code 8 has no tank and sets it back
// to 0.
TEST_F(ChannelTest, ClassifyingWithoutTanksResetsTheLitreResolution) {
    SettingsRecord.FuelSettings.LitreResolution = 1;
    SetFuelSystem(1, 0, Dual, Sender, Off);
    EXPECT_EQ(SettingsRecord.FuelSettings.LitreResolution, 1);
    SetFuelSystem(1, 1, Differential, Off, Off);
    EXPECT_EQ(SettingsRecord.FuelSettings.LitreResolution, 0);
}

// ---- Tank levels ----

TEST_F(ChannelTest, TankLevelFromTheSenderCalibration) {
    // With Filter 0 each reading is taken as it comes, so one ProcessFuelLevel1 call settles the
    // level.
    TankSettings& tank = SettingsRecord.FuelSettings.Tank1Settings;  // 809 empty .. 251 full, 45 L
    tank.Filter = 0;
    const struct {
        std::uint16_t reading;
        std::int16_t level;
    } falling[] = {{520, 18}, {600, 13}, {680, 9}, {427, 27}, {300, 40}, {809, 0}, {900, 0}, {251, 45}, {100, 45}};
    for (const auto& c : falling) {
        SensorUnitData.FuelLevelRaw1 = c.reading;
        ProcessFuelLevel1();
        EXPECT_EQ(FuelLevel1, c.level) << c.reading;
        EXPECT_EQ(FuelLevelAdc1, c.reading);
    }

    // A rising six-point table gives five equal steps of 10 L over Size 50. 250 lies halfway
    // between 200 and 300, so it reads 10 + 5 = 15. 599 reads 49.9, cut to 49, which shows the
    // level is truncated, not rounded.
    const std::int16_t rising[] = {100, 200, 300, 400, 500, 600};
    std::copy(std::begin(rising), std::end(rising), tank.Calibration);
    tank.Size = 50;
    const struct {
        std::uint16_t reading;
        std::int16_t level;
    } risingCases[] = {{250, 15}, {100, 0}, {50, 0}, {600, 50}, {700, 50}, {599, 49}};
    for (const auto& c : risingCases) {
        SensorUnitData.FuelLevelRaw1 = c.reading;
        ProcessFuelLevel1();
        EXPECT_EQ(FuelLevel1, c.level) << c.reading;
    }
}

TEST_F(ChannelTest, TankFiltersSettleAtTheReading) {
    SensorUnitData.FuelLevelRaw1 = 520;
    for (std::uint8_t filter : {1, 2, 3}) {
        SettingsRecord.FuelSettings.Tank1Settings.Filter = filter;
        // Each filter starts from the same filter state, so the first frame reads above 18 and the
        // 500 frames show it converging.
        TankFilter1 = 0;
        ProcessFuelLevel1();
        EXPECT_GT(FuelLevel1, 18) << int{filter};  // the filter starts from 0, a full tank's reading
        for (int frame = 0; frame < 500; ++frame) ProcessFuelLevel1();
        EXPECT_EQ(FuelLevel1, 18) << int{filter};
    }
}

TEST_F(ChannelTest, TankSenderFailureAndLowAlarm) {
    TankSettings& tank = SettingsRecord.FuelSettings.Tank1Settings;
    tank.Filter = 0;
    // 4001 is the first reading taken as a failed sender, and 4000 is not. The level is still
    // interpolated: past the empty end it reads 0, which also raises the low alarm.
    SensorUnitData.FuelLevelRaw1 = 4001;
    ProcessFuelLevel1();
    EXPECT_EQ(FuelSenderFail1, 1);
    EXPECT_EQ(FuelLevel1, 0);  // still computed from the reading
    EXPECT_TRUE(AlarmBit(AlarmBitFuelLevel1));

    SensorUnitData.FuelLevelRaw1 = 4000;
    ProcessFuelLevel1();
    EXPECT_EQ(FuelSenderFail1, 0);

    // Low alarm 10, strict.
    const std::int16_t rising[] = {0, 900, 1800, 2700, 3600, 4500};  // a litre per 100 counts
    // Six points 900 counts apart over the factory 45 L give 100 counts a litre. 1000 reads 10,
    // which is not below the alarm, while 999 reads 9.99, truncated to 9, which is.
    std::copy(std::begin(rising), std::end(rising), tank.Calibration);
    SensorUnitData.FuelLevelRaw1 = 1000;
    ProcessFuelLevel1();
    EXPECT_EQ(FuelLevel1, 10);
    EXPECT_FALSE(AlarmBit(AlarmBitFuelLevel1));
    SensorUnitData.FuelLevelRaw1 = 999;
    ProcessFuelLevel1();
    EXPECT_EQ(FuelLevel1, 9);
    EXPECT_TRUE(AlarmBit(AlarmBitFuelLevel1));

    // With AlarmHoldoff set and AlarmActive cleared, the same level 9 leaves the alarm bit clear.
    AlarmHoldoff = 1;
    AlarmActive = 0;
    ProcessFuelLevel1();
    EXPECT_FALSE(AlarmBit(AlarmBitFuelLevel1));
}

// A calculated tank still records its ADC reading, but neither its failure flag nor its level
// comes from it. The level is FuelRemaining2 divided by FlowUnitScale of the K-factor, here 33 L
// whatever the sender shows.
TEST_F(ChannelTest, OnlyASenderTankReadsItsSender) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    SensorUnitData.FuelLevelRaw2 = 4050;
    const std::uint32_t pulsesPerLitre = FlowUnitScale(f.KFactor2);
    CounterBlock.FuelRemaining2 = 33 * pulsesPerLitre;
    f.Tank2Mode = Calculated;
    ProcessFuelLevel2();
    EXPECT_EQ(FuelLevelAdc2, 4050);
    EXPECT_EQ(FuelSenderFail2, 0);
    EXPECT_EQ(FuelLevel2, 33);  // the fuel computer's count
    EXPECT_FALSE(AlarmBit(AlarmBitFuelLevel2));  // 33 is above the low alarm

    CounterBlock.FuelRemaining2 = 3 * pulsesPerLitre;
    ProcessFuelLevel2();
    EXPECT_TRUE(AlarmBit(AlarmBitFuelLevel2));
    // An OFF tank keeps its last level but drops its alarm bit.
    f.Tank2Mode = Off;  // an OFF tank raises nothing
    ProcessFuelLevel2();
    EXPECT_FALSE(AlarmBit(AlarmBitFuelLevel2));
    EXPECT_EQ(FuelLevel2, 3);
}

// Switched from SENDER to CALCULATED, a tank shows the fuel computer's count (and range and
// endurance from it) from that frame on, not its last sender level until the next booking.
TEST_F(ChannelTest, ATankSwitchedToCalculatedFollowsItsCountFromTheFrameOfTheChange) {
    TFuelSettings& f = SettingsRecord.FuelSettings;  // code 0: flow 1, tank 1 SENDER
    f.Tank1Settings.Filter = 0;
    SensorUnitData.FuelLevelRaw1 = 520;  // 18 litres by the sender
    SensorUnitData.FlowPulses1 = 100;
    CounterBlock.FuelRemaining1 = 30 * FlowUnitScale(f.KFactor1);
    ProcessFuelLevel1();
    RunFuelComputer();
    ASSERT_EQ(FuelLevel1, 18);
    const std::uint16_t senderEndurance = Endurance;

    SetFuelSystem(1, 0, Dual, Calculated, Off);
    // No booking is pending, so the 30 L below must come from the remaining-fuel count itself. The
    // flow is unchanged, so endurance grows in proportion to the level, by 30/18.
    ASSERT_EQ(FuelBookingDue, 0);
    ProcessFuelLevel1();  // the next frame, before any booking
    RunFuelComputer();
    EXPECT_EQ(FuelLevel1, 30);
    EXPECT_EQ(Endurance, senderEndurance * 30 / 18);
}

TEST_F(ChannelTest, TankOfSizeZeroReadsZero) {
    TankSettings& tank = SettingsRecord.FuelSettings.Tank1Settings;
    tank.Size = 0;
    tank.Filter = 0;
    // With Size 0 every reading interpolates to 0.
    for (std::uint16_t reading : {100, 520, 900}) {
        SensorUnitData.FuelLevelRaw1 = reading;
        ProcessFuelLevel1();
        EXPECT_EQ(FuelLevel1, 0) << reading;
    }
}

// ---- Flows ----

TEST_F(ChannelTest, FlowsFromPulsesOrInjectorDuty) {
    // Values of FlowSender: a turbine counts pulses, an injector reports a duty in thousandths.
    constexpr std::uint8_t turbine = 0, injector = 1;
    const struct {
        const char* what;
        std::uint8_t sender, polarity, unit;
        std::uint16_t input, kFactor;
        std::uint32_t period;
        // Flows are in tenths per hour. A turbine gives pulses × 36000 / K-factor over a 10000
        // period: 100 × 36000 / 7000 = 514. In gallons the divisor is 26497, giving 135. An
        // injector's K-factor is scaled by 10, so duty 500 gives 500 × 36000 / 70000 = 257. High
        // polarity uses 1000 − duty, so 300 gives 700 and thus 360. K-factor 0 gives what 1 would
        // (36000). The period scales the flow: 99999 gives 51, while 0 and 100000 give 0.
        std::uint16_t flow;
    } cases[] = {
        {"turbine, litres", turbine, 0, 0, 100, 7000, 10000, 514},
        {"turbine, US gallons", turbine, 0, 1, 100, 7000, 10000, 135},
        {"injector", injector, 0, 0, 500, 7000, 10000, 257},
        {"injector, high polarity", injector, 1, 0, 300, 7000, 10000, 360},
        {"injector duty above 1000", injector, 1, 0, 1001, 7000, 10000, 0},
        {"beyond 16 bits holds at the top", turbine, 0, 0, 65535, 7000, 10000, 65535},
        {"K-factor 0", turbine, 0, 0, 1, 0, 10000, 36000},
        {"longest period", turbine, 0, 0, 100, 7000, 99999, 51},
        {"period 0", turbine, 0, 0, 100, 7000, 0, 0},
        {"period 100000", turbine, 0, 0, 100, 7000, 100000, 0},
    };
    TFuelSettings& f = SettingsRecord.FuelSettings;
    for (const auto& c : cases) {
        f.FlowSender = c.sender;
        f.InjectorPolarity = c.polarity;
        f.FuelUnit = c.unit;
        f.KFactor1 = f.KFactor2 = c.kFactor;
        SensorUnitData.FlowPulses1 = SensorUnitData.InjectorDuty1 = c.input;
        SensorUnitData.FlowPulses2 = SensorUnitData.InjectorDuty2 = c.input;
        // Only FlowPeriod[0] is set, and both flows are expected to follow it.
        FlowPeriod[0] = c.period;
        RunFuelComputer();
        EXPECT_EQ(FuelFlow1, c.flow) << c.what;
        EXPECT_EQ(FuelFlow2, c.flow) << c.what;
    }
}

TEST_F(ChannelTest, KFactorScales) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    EXPECT_EQ(FlowUnitScale(7000), 7000u);
    EXPECT_EQ(InjectorKFactorScale(7000), 7000u);
    // FuelUnit 3 multiplies by 37854 / 10000: 7000 becomes 26497, the fraction dropped.
    f.FuelUnit = 3;
    EXPECT_EQ(FlowUnitScale(7000), 26497u);
    // An injector sender multiplies by 10 as well, and that carries into FlowUnitScale. So 65535
    // first becomes 655350, then 2480761 in unit 3, while unit 4 leaves it at 655350.
    f.FlowSender = 1;
    EXPECT_EQ(InjectorKFactorScale(7000), 70000u);
    EXPECT_EQ(FlowUnitScale(65535), 2480761u);  // 655350 × 37854 / 10000 needs more than 32 bits
    f.FuelUnit = 4;
    EXPECT_EQ(FlowUnitScale(65535), 655350u);
}

// ---- Booking fuel every 4 s ----

TEST_F(ChannelTest, FuelIsBookedOncePerFourSecondsNotPerFrame) {
    SettingsRecord.FuelSettings.Tank1Mode = Calculated;
    ClassifyFuelSystem();
    // 45 L at K-factor 7000 is 315000 pulses.
    CounterBlock.FuelRemaining1 = 7000 * 45;  // refilled with 45 L
    SensorUnitData.FlowPulses1 = 100;         // 51.4 L/h

    // A thousand frames without the booking flag book nothing.
    for (int frame = 0; frame < 1000; ++frame) RunFuelComputer();
    EXPECT_EQ(FuelFlow1, 514);
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 0u);
    EXPECT_EQ(CounterBlock.FuelRemaining1, 315000u);

    // 51.4 L/h for 4 s is 0.0571 L, times 7000 = 399.8 pulses, booked as 399.
    BookOnce();  // 4 s at 51.4 L/h: 0.0571 L, 399 pulses
    EXPECT_EQ(FuelBookingDue, 0);
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 399u);
    EXPECT_EQ(CounterBlock.FuelRemaining1, 315000u - 399);
    EXPECT_EQ(FuelLevel1, 45);
    for (int frame = 0; frame < 1000; ++frame) RunFuelComputer();
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 399u);

    // An hour is 900 bookings: the 45 L run out on the way, and the tank stays empty.
    for (int booking = 1; booking < 900; ++booking) BookOnce();
    // 900 bookings total 359100 pulses, more than the 315000 in the tank. The remaining count
    // holds at 0 instead of wrapping. The shown total is 359100 / 7000 = 51 L.
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 900u * 399);
    EXPECT_EQ(FuelUsedShown1, 51u);
    EXPECT_EQ(CounterBlock.FuelRemaining1, 0u);
    EXPECT_EQ(FuelLevel1, 0);
}

TEST_F(ChannelTest, ShownChangesAskForTheFuelStateToBeSaved) {
    SensorUnitData.FlowPulses1 = 100;
    // 17 × 399 = 6783 pulses, under the 7000 of a litre. The 18th booking reaches 7182, so the
    // shown litres change to 1 and one save is asked for.
    for (int booking = 0; booking < 17; ++booking) BookOnce();  // 6783 pulses, under a litre
    EXPECT_EQ(FuelUsedShown1, 0u);
    EXPECT_EQ(SaveFuelStateCalls, 0);
    BookOnce();  // 7182
    EXPECT_EQ(FuelUsedShown1, 1u);
    EXPECT_EQ(SaveFuelStateCalls, 1);
}

TEST_F(ChannelTest, CalculatedTankLevelInEachResolutionAndAtMostItsSize) {
    const struct {
        const char* what;
        std::uint8_t unit, resolution;
        std::uint32_t remaining;
        std::int16_t size, level;
    } cases[] = {
        {"whole litres", 0, 0, 7000 * 30 + 399, 45, 30},
        {"tenths of a litre", 0, 1, 7000 * 305 + 3997, 450, 305},
        {"tenths of a gallon", 1, 0, 26497 * 119 / 10 + 397, 119, 119},
        {"held at Size", 0, 0, 7000 * 60 + 399, 45, 45},
    };
    TFuelSettings& f = SettingsRecord.FuelSettings;
    f.Tank1Mode = Calculated;
    ClassifyFuelSystem();
    for (const auto& c : cases) {
        f.FuelUnit = c.unit;
        f.LitreResolution = c.resolution;
        f.Tank1Settings.Size = c.size;
        SensorUnitData.FlowPulses1 = 100;
        CounterBlock.FuelRemaining1 = c.remaining;
        BookOnce();
        EXPECT_EQ(FuelLevel1, c.level) << c.what;
    }
}

TEST_F(ChannelTest, BothFlowsShareOneDivisorAtTenthLitreResolution) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    f.LitreResolution = 1;
    f.Tank1Settings.Size = 450;
    SetFuelSystem(1, 1, Differential, Calculated, Off);  // code 12: flow 2 returns fuel to tank 1
    ASSERT_EQ(FuelSystemCode, 12);
    SensorUnitData.FlowPulses1 = 100;  // 51.4 L/h
    SensorUnitData.FlowPulses2 = 50;   // 25.7 L/h
    // At tenth resolution both flows book tenths against the same 7000 divisor. 50 pulses book
    // 1998 and 100 pulses book 3997. Differential gives flow 2 back to tank 1, and summation takes
    // it out too.
    CounterBlock.FuelRemaining1 = 7000 * 450;  // 45.0 L in tenths
    BookOnce();
    // 4 s: 3997 pulses out through flow 1, 1998 back through flow 2, both over 900.
    EXPECT_EQ(CounterBlock.FuelRemaining1, 3150000u - 3997 + 1998);
    EXPECT_EQ(FuelLevel1, 450);

    f.FlowMode = Summation;
    BookOnce();
    EXPECT_EQ(CounterBlock.FuelRemaining1, 3150000u - 3997 + 1998 - 3997 - 1998);
}

TEST_F(ChannelTest, CalculatedTanksOfEachFuelSystem) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    // Each case states how one booking of each flow lands on the two calculated counts, for the
    // code the settings classify to. A tank on its sender or OFF keeps its count.
    SensorUnitData.FlowPulses1 = 100;  // d1 = 399 pulses per booking
    SensorUnitData.FlowPulses2 = 50;   // d2 = 199
    const struct {
        const char* what;
        std::uint8_t flow1, flow2, mode, tank1, tank2;
        std::int64_t change1, change2;
    } cases[] = {
        {"code 0", 1, 0, Dual, Calculated, Off, -399, 0},
        {"code 10", 1, 1, Dual, Calculated, Calculated, -399, -199},
        {"code 11, differential into tank 1", 1, 1, Differential, Calculated, Sender, -399 + 199, 0},
        {"code 11, summation into tank 1", 1, 1, Summation, Calculated, Sender, -399 - 199, 0},
        {"code 11, differential into tank 2", 1, 1, Differential, Sender, Calculated, 0, 199 - 399},
        {"code 11, both calculated", 1, 1, Summation, Calculated, Calculated, -399, -199},
        {"code 13, differential", 1, 1, Differential, Off, Calculated, 0, 199 - 399},
        {"code 13, summation", 1, 1, Summation, Off, Calculated, 0, -199 - 399},
        {"code 14, flow 1 feeds tank 2 too", 1, 0, Dual, Sender, Calculated, 0, -399},
        {"code 1", 0, 1, Dual, Off, Calculated, 0, -199},
    };
    for (const auto& c : cases) {
        // Both K-factors are reset each pass because a code-14 case copies one into the other.
        f.KFactor1 = f.KFactor2 = 7000;
        SetFuelSystem(c.flow1, c.flow2, c.mode, c.tank1, c.tank2);
        CounterBlock.FuelRemaining1 = CounterBlock.FuelRemaining2 = 100000;
        BookOnce();
        EXPECT_EQ(std::int64_t{CounterBlock.FuelRemaining1} - 100000, c.change1) << c.what;
        EXPECT_EQ(std::int64_t{CounterBlock.FuelRemaining2} - 100000, c.change2) << c.what;
    }
}

TEST_F(ChannelTest, TotalsCountTenthsOfAGallon) {
    SettingsRecord.FuelSettings.FuelUnit = 1;
    SensorUnitData.FlowPulses1 = 100;  // 13.5 gal/h
    BookOnce();
    // In gallons a total counts tenths, so one booking adds 397 × 10.
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 3970u);  // 26497 × 135 / 9000 = 397, × 10
    EXPECT_EQ(FuelUsedShown1, 0u);
    // 3970 more would pass 32 bits, so the total holds at 0xFFFFFFFF.
    CounterBlock.FuelUsedTotal1 = 0xFFFFFF00u;  // a total does not wrap
    BookOnce();
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 0xFFFFFFFFu);
}

TEST_F(ChannelTest, OneFlowCountsIntoBothTotalsWithCode14) {
    // Code 14 books flow 1 into both totals and ignores flow 2's pulses.
    SetFuelSystem(1, 0, Dual, Sender, Calculated);
    SensorUnitData.FlowPulses1 = 100;
    SensorUnitData.FlowPulses2 = 7;  // not fitted: ignored
    BookOnce();
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 399u);
    EXPECT_EQ(CounterBlock.FuelUsedTotal2, 399u);
}

// ---- Range and endurance ----

TEST_F(ChannelTest, RangeAndEnduranceFromFlowFuelAndSpeed) {
    TFuelSettings& f = SettingsRecord.FuelSettings;  // code 0, cruising speed 50
    const struct {
        const char* what;
        std::uint8_t unit, resolution, gpsFix;
        std::int16_t level;
        std::uint16_t pulses;
        std::uint16_t range, endurance;
    } cases[] = {
        {"whole litres", 0, 0, 0, 45, 100, 43, 52},
        {"with a GPS fix", 0, 0, 1, 45, 100, 87, 52},
        {"tenths of a litre", 0, 1, 0, 450, 100, 43, 52},
        {"tenths of a gallon", 1, 0, 0, 119, 100, 44, 52},
        {"no flow", 0, 0, 0, 45, 0, 65535, 65535},
        {"no fuel", 0, 0, 0, 0, 100, 0, 0},
        {"beyond 16 bits", 0, 0, 0, 30000, 1, 65534, 65534},
    };
    GpsData.FuelComputerSpeed = 100;
    for (const auto& c : cases) {
        f.FuelUnit = c.unit;
        f.LitreResolution = c.resolution;
        GpsFixValid = GpsPositionFixed = c.gpsFix;  // a fix with its position
        FuelLevel1 = c.level;
        SensorUnitData.FlowPulses1 = c.pulses;
        RunFuelComputer();
        EXPECT_EQ(Range, c.range) << c.what;
        EXPECT_EQ(Endurance, c.endurance) << c.what;
    }
    // Put back to 0 after the loop.
    GpsData.FuelComputerSpeed = 0;
}

TEST_F(ChannelTest, RangeCountsTheFlowsAndTanksOfTheFuelSystem) {
    TFuelSettings& f = SettingsRecord.FuelSettings;
    SensorUnitData.FlowPulses1 = 100;  // 514
    SensorUnitData.FlowPulses2 = 50;   // 257
    FuelLevel1 = 30;
    FuelLevel2 = 15;
    const struct {
        const char* what;
        std::uint8_t flow1, flow2, mode, tank1, tank2, addTank2;
        std::uint16_t endurance;
    } cases[] = {
        {"code 10: both flows, both tanks", 1, 1, Dual, Sender, Sender, 1, 45 * 600 / 771},
        {"code 10 without tank 2", 1, 1, Dual, Sender, Sender, 0, 30 * 600 / 771},
        {"code 11 differential, both senders", 1, 1, Differential, Sender, Sender, 1, 45 * 600 / 257},
        {"code 11 summation, tank 1 calculated", 1, 1, Summation, Calculated, Sender, 1, 15 * 600 / 771},
        {"code 11, tank 2 calculated", 1, 1, Summation, Sender, Calculated, 1, 30 * 600 / 771},
        {"code 11, one flow", 1, 0, Dual, Sender, Sender, 1, 45 * 600 / 514},
        {"code 12 differential", 1, 1, Differential, Sender, Off, 1, 30 * 600 / 257},
        {"code 13 summation", 1, 1, Summation, Off, Sender, 1, 15 * 600 / 771},
        {"code 14", 0, 1, Dual, Calculated, Sender, 1, 45 * 600 / 257},
        {"code 1", 0, 1, Dual, Off, Sender, 1, 15 * 600 / 257},
    };
    for (const auto& c : cases) {
        f.KFactor1 = f.KFactor2 = 7000;
        f.Tank2AddToRange = c.addTank2;
        SetFuelSystem(c.flow1, c.flow2, c.mode, c.tank1, c.tank2);
        RunFuelComputer();
        EXPECT_EQ(Endurance, c.endurance) << c.what;
    }

    // A return flow above the supply counts as no flow; codes 2 to 9 leave both values alone.
    SensorUnitData.FlowPulses2 = 200;
    SetFuelSystem(1, 1, Differential, Sender, Off);
    RunFuelComputer();
    EXPECT_EQ(Endurance, 65535);
    // The values are seeded so a code that leaves them alone (here code 7, flows with no tank)
    // shows as 1234 afterwards.
    Range = Endurance = 1234;
    SetFuelSystem(1, 1, Dual, Off, Off);
    RunFuelComputer();
    EXPECT_EQ(Range, 1234);
    EXPECT_EQ(Endurance, 1234);
}

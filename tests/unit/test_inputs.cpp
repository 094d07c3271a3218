// The alarm words: the alarm output, the per-channel alarm protocol and the limit comparison.
#include <cstdint>

#include <gtest/gtest.h>

#include "display/unit_state.h"

namespace {

TEST(AlarmOutput, OnOnlyForAnActiveUnacknowledgedSourceAmongBits0To19) {
    struct Case {
        std::uint32_t active, acknowledged;
        std::uint8_t output;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1u << 0, 0, 1},
        {1u << 19, 0, 1},
        {1u << 20, 0, 0},  // bits 20..31 are no alarm source
        {0xFFF00000u, 0, 0},
        {1u << 4, 1u << 4, 0},
        {(1u << 4) | (1u << 9), 1u << 4, 1},
        {0, 0xFFFFFFFFu, 0},
        {0xFFFFFFFFu, 0x000FFFFFu, 0},
    };
    for (const Case& c : cases) {
        AlarmActive = c.active;
        AlarmAcknowledged = c.acknowledged;
        AlarmOutput = 1 - c.output;
        UpdateAlarmOutput();
        EXPECT_EQ(AlarmOutput, c.output) << std::hex << c.active << " " << c.acknowledged;
    }
}

TEST(AlarmBits, AcknowledgedAlarmStaysQuietUntilTheValueReturnsAndGoesOutAgain) {
    AlarmActive = 0;
    AlarmAcknowledged = 0;
    UpdateAlarmBit(AlarmBitVolts, true);
    UpdateAlarmOutput();
    EXPECT_EQ(AlarmOutput, 1);

    AlarmAcknowledged |= 1u << AlarmBitVolts;  // the pilot acknowledges
    UpdateAlarmBit(AlarmBitVolts, true);       // still outside
    UpdateAlarmOutput();
    EXPECT_EQ(AlarmOutput, 0);
    EXPECT_EQ(AlarmAcknowledged, 1u << AlarmBitVolts);

    UpdateAlarmBit(AlarmBitVolts, false);  // back inside: both bits clear
    EXPECT_EQ(AlarmActive, 0u);
    EXPECT_EQ(AlarmAcknowledged, 0u);

    UpdateAlarmBit(AlarmBitVolts, true);  // out again: a new, unacknowledged alarm
    UpdateAlarmOutput();
    EXPECT_EQ(AlarmOutput, 1);
}

TEST(AlarmBits, ClearingTouchesOnlyItsOwnBit) {
    AlarmActive = 0x000FFFFFu;
    AlarmAcknowledged = 0x000FFFFFu;
    ClearAlarmBit(AlarmBitAnalogInput1 + 2);
    EXPECT_EQ(AlarmActive, 0x000FFFFFu & ~(1u << 12));
    EXPECT_EQ(AlarmAcknowledged, 0x000FFFFFu & ~(1u << 12));
    ClearAlarmBit(40);  // no such bit
    UpdateAlarmBit(40, true);
    EXPECT_EQ(AlarmActive, 0x000FFFFFu & ~(1u << 12));
}

TEST(AlarmLimits, CompareStrictlyAndCountOnlySwitchesThatAreOn) {
    struct Case {
        std::int32_t value;
        std::uint8_t lowOn;
        std::int32_t low;
        std::uint8_t highOn;
        std::int32_t high;
        bool outside;
    };
    const Case cases[] = {
        {100, 1, 100, 1, 150, false},  // equal to the low limit
        {150, 1, 100, 1, 150, false},  // equal to the high limit
        {99, 1, 100, 1, 150, true},   {151, 1, 100, 1, 150, true},  {99, 0, 100, 1, 150, false},
        {151, 1, 100, 0, 150, false}, {99, 2, 100, 2, 150, false},  // only 1 switches an alarm on
        {-41, 1, -40, 1, 40, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutsideAlarmLimits(c.value, c.lowOn, c.low, c.highOn, c.high), c.outside)
            << c.value << " in " << c.low << ".." << c.high;
}

}  // namespace

// Where the axes put their ticks: round times and round numbers for any range.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "viewer/axis_ticks.h"

namespace vistrel {
namespace {

TEST(AxisTicks, TimeStepsAreRoundSecondsMinutesOrHours) {
    const struct {
        double span;
        int most;
        double step;
    } cases[] = {
        {2, 8, 1},        {9, 8, 2},         {59, 8, 10},       {100, 8, 15},    {3600, 8, 600},
        {21600, 8, 3600}, {86400, 8, 10800}, {86400, 20, 7200}, {2, 40, 1},
        // Two ticks however little room there is.
        {86400, 1, 43200},
        // Less than two seconds, in which whole seconds could give fewer than two ticks.
        {0.5, 8, 0.1},    {0.25, 2, 0.1},    {1.5, 8, 0.2},     {1.9, 8, 0.5},   {1, 4, 0.5},
        {1.5, 20, 0.1},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeTickStep(c.span, c.most), c.step) << c.span << " / " << c.most;
}

// However narrow the zoom, as long as it spans the shortest range the axis shows, it holds two
// ticks or more.
TEST(AxisTicks, EveryRangeFromTheShortestOnHoldsTwoTicks) {
    for (int most : {1, 2, 3, 9, 17}) {
        for (double span = kShortestTimeSpan; span < 2 * 86400; span *= 1.07) {
            for (const double first : {36000.0, 36000.05, 36000.93, 36001.7}) {
                const double step = TimeTickStep(span, most);
                EXPECT_GE(TicksBetween(first, first + span, step).size(), 2u) << first << " + " << span << ", " << most;
            }
        }
    }
}

TEST(AxisTicks, ValueStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double span;
        int most;
        double step;
    } cases[] = {
        {100, 10, 10}, {5641.793, 10, 1000}, {1, 8, 0.2}, {0.003, 5, 0.001}, {7, 1, 10}, {0, 5, 1}, {-3, 5, 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ValueTickStep(c.span, c.most), c.step) << c.span;
}

TEST(AxisTicks, TicksAreTheMultiplesOfTheStepInTheRange) {
    EXPECT_EQ(TicksBetween(21599, 43199, 3600), (std::vector<double>{21600, 25200, 28800, 32400, 36000, 39600}));
    EXPECT_EQ(TicksBetween(-731.343, 4910.45, 1000), (std::vector<double>{0, 1000, 2000, 3000, 4000}));
    EXPECT_EQ(TicksBetween(-2500, -400, 1000), (std::vector<double>{-2000, -1000}));
    EXPECT_EQ(TicksBetween(36000, 36002, 1), (std::vector<double>{36000, 36001, 36002}));
    EXPECT_TRUE(TicksBetween(5, 4, 1).empty());
    // On the doubles nearest to round decimals, which k * 0.1 often misses (3 * 0.1 is not 0.3).
    EXPECT_EQ(TicksBetween(0, 1, 0.1), (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}));
    EXPECT_EQ(TicksBetween(36001.05, 36001.65, 0.1),
              (std::vector<double>{36001.1, 36001.2, 36001.3, 36001.4, 36001.5, 36001.6}));
    EXPECT_EQ(TicksBetween(36000.9, 36002.1, 0.2),
              (std::vector<double>{36001, 36001.2, 36001.4, 36001.6, 36001.8, 36002}));
    EXPECT_EQ(TicksBetween(36000.3, 36001.5, 0.5), (std::vector<double>{36000.5, 36001, 36001.5}));
    EXPECT_EQ(TicksBetween(0.05, 0.35, 0.05), (std::vector<double>{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35}));
    EXPECT_EQ(TicksBetween(-3e-20, 2e-20, 1e-20).size(), 6u);  // too fine for round decimals: as it is
    EXPECT_TRUE(TicksBetween(1, 5, 0).empty());
}

// A value axis ends on the round numbers around the values, on the doubles nearest to them.
TEST(AxisTicks, AValueRangeEndsOnRoundNumbersAroundTheValues) {
    const struct {
        double low, high;
        double min, max;
    } cases[] = {
        {0, 2700, 0, 3000},           {0, 3000, 0, 3000},     {12.1, 14.3, 12, 14.5},
        {-14.3, -12.1, -14.5, -12},   {0.31, 0.87, 0.3, 0.9}, {-731.343, 4910.45, -1000, 5000},
        {1000.5, 1000.7, 1000.5, 1000.7}, {0.3, 0.9, 0.3, 0.9},
    };
    for (const auto& c : cases) {
        const AxisRange range = RoundValueRange(c.low, c.high);
        EXPECT_EQ(range.min, c.min) << c.low << " to " << c.high;
        EXPECT_EQ(range.max, c.max) << c.low << " to " << c.high;
    }
}

// Near the limit of a float, where a double no longer tells one tick from the next, the ticks end
// instead of repeating for ever.
TEST(AxisTicks, HugeValuesGiveOnlyTicksThatDiffer) {
    EXPECT_EQ(TicksBetween(3e38, 3e38, 1), (std::vector<double>{3e38}));
    const std::vector<double> ticks = TicksBetween(3e38, 3e38 + 1e24, 1);
    ASSERT_FALSE(ticks.empty());
    EXPECT_TRUE(std::adjacent_find(ticks.begin(), ticks.end(), std::greater_equal<>()) == ticks.end());
}

// Time labels: hh:mm:ss, with tenths only when asked; cut to the unit shown, as a clock shows it,
// but a tick that lies a hair below its tenth (k / 10 is seldom exact) still shows that tenth.
TEST(AxisTicks, TimesReadAsAClockWithTenthsWhenAsked) {
    EXPECT_EQ(TimeOfDayText(36004.5, false), "10:00:04");
    EXPECT_EQ(TimeOfDayText(36004.99, false), "10:00:04");
    EXPECT_EQ(TimeOfDayText(0, false), "00:00:00");
    EXPECT_EQ(TimeOfDayText(86400, false), "24:00:00");
    EXPECT_EQ(TimeOfDayText(36004.57, true), "10:00:04.5");
    EXPECT_EQ(TimeOfDayText(36059.96, true), "10:00:59.9");
    EXPECT_EQ(TimeOfDayText(36060, true), "10:01:00.0");
    EXPECT_EQ(TimeOfDayText(std::nextafter(36001.2, 0.0), true), "10:00:01.2");
    for (const double tick : TicksBetween(35999, 36061, 0.1)) {
        const long long tenths = std::llround(tick * 10);
        const long long second = tenths / 10;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%02lld:%02lld:%02lld.%lld", second / 3600, second / 60 % 60,
                      second % 60, tenths % 10);
        ASSERT_EQ(TimeOfDayText(tick, true), expected) << tick;
    }
}

}  // namespace
}  // namespace vistrel

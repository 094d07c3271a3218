// Where the axes put their ticks: round times and round numbers for any range.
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
        {2, 8, 1},        {9, 8, 2},          {59, 8, 10},       {100, 8, 15},     {3600, 8, 600},
        {21600, 8, 3600}, {86400, 8, 10800},  {86400, 20, 7200}, {0.5, 8, 1},      {86400, 1, 86400},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeTickStep(c.span, c.most), c.step) << c.span << " / " << c.most;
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
    EXPECT_TRUE(TicksBetween(1, 5, 0).empty());
}

}  // namespace
}  // namespace vistrel

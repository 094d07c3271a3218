// The points handed to the chart for the visible span and the plot's width.
#include <gtest/gtest.h>

#include <algorithm>

#include "viewer/series_points.h"

namespace vistrel {
namespace {

std::vector<SeriesPoint> Ramp(std::uint32_t count) {
    std::vector<SeriesPoint> points;
    for (std::uint32_t s = 0; s < count; ++s) points.push_back({s, static_cast<float>(s % 7)});
    return points;
}

TEST(PointsToDraw, FewPointsAreAllDrawnWithTheirNeighbours) {
    const auto points = Ramp(100);
    const auto drawn = PointsToDraw(points, 10, 20, 800);
    ASSERT_EQ(drawn.size(), 13u);
    EXPECT_EQ(drawn.front().second, 9u);
    EXPECT_EQ(drawn.back().second, 21u);
}

TEST(PointsToDraw, ManyPointsKeepEachColumnsLowestAndHighestInTimeOrder) {
    std::vector<SeriesPoint> points = Ramp(86400);
    points[40000].value = 1000;   // a one-second spike must survive
    points[60000].value = -1000;
    const auto drawn = PointsToDraw(points, 0, 86399, 500);
    EXPECT_LE(drawn.size(), 1000u + 2);
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(),
                               [](const SeriesPoint& a, const SeriesPoint& b) { return a.second < b.second; }));
    const auto [low, high] = std::minmax_element(
        drawn.begin(), drawn.end(), [](const SeriesPoint& a, const SeriesPoint& b) { return a.value < b.value; });
    EXPECT_EQ(high->second, 40000u);
    EXPECT_EQ(low->second, 60000u);
    EXPECT_EQ(drawn.front().second, 0u);
}

TEST(PointsToDraw, AZoomedSpanDrawsOnlyItsOwnPoints) {
    const auto points = Ramp(86400);
    const auto drawn = PointsToDraw(points, 36000, 36010, 700);
    ASSERT_EQ(drawn.size(), 13u);
    EXPECT_EQ(drawn.front().second, 35999u);
    EXPECT_EQ(drawn.back().second, 36011u);
}

TEST(PointsToDraw, AnEmptySeriesOrSpanDrawsNothingOrTheNeighbours) {
    EXPECT_TRUE(PointsToDraw({}, 0, 100, 10).empty());
    const auto points = Ramp(10);
    EXPECT_EQ(PointsToDraw(points, 100, 200, 10).size(), 1u);  // the last point, left of the span
    EXPECT_EQ(PointsToDraw(points, 3.2, 3.8, 0).size(), 2u);
}

}  // namespace
}  // namespace vistrel

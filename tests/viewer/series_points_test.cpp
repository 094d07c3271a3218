// The points handed to the chart for the visible span and the plot's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "viewer/series_points.h"

namespace vistrel {
namespace {

// Seconds 0 to count-1, with values cycling 0 to 6 (s % 7), so no run of three or more points lies
// on a straight line.
std::vector<SeriesPoint> Ramp(std::uint32_t count) {
    std::vector<SeriesPoint> points;
    for (std::uint32_t s = 0; s < count; ++s) points.push_back({s, static_cast<float>(s % 7)});
    return points;
}

TEST(PointsToDraw, FewPointsAreAllDrawnWithTheirNeighbours) {
    const auto points = Ramp(100);
    // The span 10..20 holds 11 whole seconds; with 800 pixels there is no need to thin them, and
    // one neighbour on each side (9 and 21) is added so the line reaches both edges: 11 + 2 = 13.
    const auto drawn = PointsToDraw(points, 10, 20, 800);
    ASSERT_EQ(drawn.size(), 13u);
    EXPECT_EQ(drawn.front().second, 9u);
    EXPECT_EQ(drawn.back().second, 21u);
}

TEST(PointsToDraw, ManyPointsKeepEachColumnsLowestAndHighestInTimeOrder) {
    // One point per second over a day, drawn into 500 columns: keeping each column's lowest and
    // highest gives at most 2 × 500 = 1000 points, plus the two neighbours.
    std::vector<SeriesPoint> points = Ramp(86400);
    points[40000].value = 1000;   // a one-second spike must survive
    points[60000].value = -1000;
    const auto drawn = PointsToDraw(points, 0, 86399, 500);
    EXPECT_LE(drawn.size(), 1000u + 2);
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(),
                               [](const SeriesPoint& a, const SeriesPoint& b) { return a.second < b.second; }));
    const auto [low, high] = std::minmax_element(
        drawn.begin(), drawn.end(), [](const SeriesPoint& a, const SeriesPoint& b) { return a.value < b.value; });
    // The spike and the dip are the extreme values of the series, so they must be the extremes of
    // what is drawn.
    EXPECT_EQ(high->second, 40000u);
    EXPECT_EQ(low->second, 60000u);
    // The span starts at the first point, so there is no left neighbour to add.
    EXPECT_EQ(drawn.front().second, 0u);
}

TEST(PointsToDraw, AZoomedSpanDrawsOnlyItsOwnPoints) {
    const auto points = Ramp(86400);
    // Eleven seconds, 36000 to 36010, plus the neighbours 35999 and 36011 give 13, even though the
    // series has 86400 points.
    const auto drawn = PointsToDraw(points, 36000, 36010, 700);
    ASSERT_EQ(drawn.size(), 13u);
    EXPECT_EQ(drawn.front().second, 35999u);
    EXPECT_EQ(drawn.back().second, 36011u);
}

TEST(PointsToDraw, AnEmptySeriesOrSpanDrawsNothingOrTheNeighbours) {
    EXPECT_TRUE(PointsToDraw({}, 0, 100, 10).empty());
    const auto points = Ramp(10);
    EXPECT_EQ(PointsToDraw(points, 100, 200, 10).size(), 1u);  // the last point, left of the span
    // No whole second lies inside 3.2..3.8, so only the neighbours 3 and 4 are drawn, even with a
    // width of zero.
    EXPECT_EQ(PointsToDraw(points, 3.2, 3.8, 0).size(), 2u);
}

// The simplified line stays within half a pixel of every point left out.
void ExpectWithinHalfAPixel(const std::vector<SeriesPoint>& all, const std::vector<SeriesPoint>& kept,
                            double valuesPerPixel) {
    // A line needs at least two points, and the simplification must keep both ends of the series.
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.front().second, all.front().second);
    EXPECT_EQ(kept.back().second, all.back().second);
    // Points are matched by second and value together, because a second may be logged twice with
    // different values.
    std::set<std::pair<std::uint32_t, float>> keptPoints;
    for (const SeriesPoint& point : kept) keptPoints.insert({point.second, point.value});
    std::size_t segment = 0;
    for (const SeriesPoint& point : all) {
        if (keptPoints.count({point.second, point.value}) != 0) continue;
        while (segment + 2 < kept.size() && kept[segment + 1].second < point.second) ++segment;
        const SeriesPoint& a = kept[segment];
        const SeriesPoint& b = kept[segment + 1];
        if (a.second == b.second) continue;  // a vertical step
        // The point's position along the segment, from 0 to 1; for example a = 10, b = 20 and a
        // point at 15 give t = 0.5.
        const double t = (static_cast<double>(point.second) - a.second) / (static_cast<double>(b.second) - a.second);
        const double line = a.value + t * (b.value - a.value);
        // The gap is converted from values to pixels. The 1e-9 absorbs rounding in the division.
        EXPECT_LE(std::abs(line - point.value) / valuesPerPixel, 0.5 + 1e-9)
            << "second " << point.second << " against " << a.second << ".." << b.second;
    }
}

TEST(WithoutInvisiblePoints, AStraightRunNeedsOnlyItsEnds) {
    std::vector<SeriesPoint> ramp;
    for (std::uint32_t s = 0; s < 1000; ++s) ramp.push_back({s, 3.0f * static_cast<float>(s)});
    // The third argument is values per pixel, as in the helper above. Every middle point lies
    // exactly on the line between the ends.
    const auto kept = WithoutInvisiblePoints(ramp, 2, 10);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].second, 999u);
}

TEST(WithoutInvisiblePoints, LeavesOutOnlyWhatDoesNotShow) {
    std::vector<SeriesPoint> points;
    std::uint32_t seed = 12345;
    for (std::uint32_t s = 0; s < 20000; ++s) {
        // A fixed linear congruential sequence, so the noise is the same on every run. It adds
        // between 0 and 1.98 to a sine of amplitude 100.
        seed = seed * 1103515245u + 12345u;
        const float noise = static_cast<float>((seed >> 16) % 100) / 50.0f;
        points.push_back({s, 100.0f * std::sin(static_cast<float>(s) / 800.0f) + noise});
    }
    points[7000].value = 900;  // a one-second spike
    // The inserted point sits right after the original second 11999 and far from the curve, so the
    // kept line has two points at one second.
    points.insert(points.begin() + 12000, {11999, -50});  // a second logged twice
    // Each scale, from fine to coarse, must drop some points, stay within half a pixel of every
    // dropped point and keep the spike.
    for (const double valuesPerPixel : {0.05, 1.0, 20.0}) {
        SCOPED_TRACE(valuesPerPixel);
        const auto kept = WithoutInvisiblePoints(points, 25, valuesPerPixel);
        EXPECT_LT(kept.size(), points.size());
        ExpectWithinHalfAPixel(points, kept, valuesPerPixel);
        EXPECT_NE(std::find_if(kept.begin(), kept.end(), [](const SeriesPoint& p) { return p.value == 900; }),
                  kept.end());
    }
    EXPECT_EQ(WithoutInvisiblePoints(points, 25, 0).size(), points.size());  // no scale yet: all kept
}

}  // namespace
}  // namespace vistrel

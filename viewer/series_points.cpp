#include "viewer/series_points.h"

#include <algorithm>
#include <limits>

namespace vistrel {

ValueRange RangeOfValues(std::span<const SeriesPoint> points) {
    ValueRange range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const SeriesPoint& point : points) {
        range.low = std::min(range.low, point.value);
        range.high = std::max(range.high, point.value);
    }
    return range;
}

std::vector<SeriesPoint> PointsToDraw(std::span<const SeriesPoint> points, double first,
                                      double last, int columns) {
    columns = std::max(columns, 1);
    const auto inside_begin = std::lower_bound(
        points.begin(), points.end(), first,
        [](const SeriesPoint& point, double second) { return point.second < second; });
    const auto inside_end = std::upper_bound(
        inside_begin, points.end(), last,
        [](double second, const SeriesPoint& point) { return second < point.second; });

    std::vector<SeriesPoint> drawn;
    if (inside_begin != points.begin()) drawn.push_back(*(inside_begin - 1));
    const auto inside = static_cast<std::size_t>(inside_end - inside_begin);
    if (inside <= 2 * static_cast<std::size_t>(columns)) {
        drawn.insert(drawn.end(), inside_begin, inside_end);
    } else {
        const double columns_per_second = columns / std::max(last - first, 1e-9);
        auto column_of = [&](const SeriesPoint& point) {
            return std::min(static_cast<int>((point.second - first) * columns_per_second),
                            columns - 1);
        };
        for (auto it = inside_begin; it != inside_end;) {
            const int column = column_of(*it);
            auto lowest = it, highest = it;
            for (++it; it != inside_end && column_of(*it) == column; ++it) {
                if (it->value < lowest->value) lowest = it;
                if (it->value > highest->value) highest = it;
            }
            drawn.push_back(*std::min(lowest, highest));
            if (lowest != highest) drawn.push_back(*std::max(lowest, highest));
        }
    }
    if (inside_end != points.end()) drawn.push_back(*inside_end);
    return drawn;
}

// Each line runs from an anchor to the furthest point that keeps every point it passes within the
// tolerance: the slopes that pass near each passed point narrow a window, and the line ends before
// the first point whose slope leaves it.
std::vector<SeriesPoint> WithoutInvisiblePoints(std::vector<SeriesPoint> points, double secondsPerPixel,
                                                double valuesPerPixel) {
    constexpr double kTolerance = 0.5;  // pixels, measured across the time axis
    if (points.size() < 3 || !(secondsPerPixel > 0) || !(valuesPerPixel > 0)) return points;
    const auto x = [&](const SeriesPoint& point) { return point.second / secondsPerPixel; };
    const auto y = [&](const SeriesPoint& point) { return point.value / valuesPerPixel; };
    constexpr double kAny = std::numeric_limits<double>::infinity();

    std::vector<SeriesPoint> kept{points.front()};
    std::size_t anchor = 0, last = 0;  // `last`: the furthest point the line may end at so far
    double lowest = -kAny, highest = kAny;
    for (std::size_t i = 1; i < points.size();) {
        const double dx = x(points[i]) - x(points[anchor]);
        const double dy = y(points[i]) - y(points[anchor]);
        if (dx <= 0) {  // the same second: a vertical step, both ends kept
            if (last != anchor) kept.push_back(points[last]);
            kept.push_back(points[i]);
            anchor = last = i++;
            lowest = -kAny;
            highest = kAny;
            continue;
        }
        const double slope = dy / dx;
        if (slope < lowest || slope > highest) {  // a line on to here would stray from a passed point
            kept.push_back(points[last]);
            anchor = last;
            lowest = -kAny;
            highest = kAny;
            continue;  // this point again, from the new anchor
        }
        lowest = std::max(lowest, (dy - kTolerance) / dx);
        highest = std::min(highest, (dy + kTolerance) / dx);
        last = i++;
    }
    if (last != anchor) kept.push_back(points[last]);
    return kept;
}

}  // namespace vistrel

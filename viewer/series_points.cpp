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

}  // namespace vistrel

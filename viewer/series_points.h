#pragma once
// The chart draws at most a few points per pixel column: a day of one-second rows is far more than
// a plot is wide, and a line series costs time for every point it holds.
#include <span>
#include <vector>

#include "viewer/log/engine_log.h"

namespace vistrel {

// The lowest and highest value of a series; low > high when it has no points.
struct ValueRange {
    float low;
    float high;
    bool empty() const { return low > high; }
};
ValueRange RangeOfValues(std::span<const SeriesPoint> points);

// The points of `points` (sorted by second) worth drawing across `columns` pixel columns that span
// the seconds from `first` to `last`: every point when they are few, else the lowest and the
// highest of each column in time order. The nearest point on each side outside the span is kept
// so that the line runs on to the plot's edges.
std::vector<SeriesPoint> PointsToDraw(std::span<const SeriesPoint> points, double first,
                                      double last, int columns);

// `points` (sorted by second) without the points whose leaving out moves the drawn line by less
// than half a pixel, at the given scales: smooth stretches need few points, and the chart's cost
// grows with every point it is handed. The first and the last point are kept.
std::vector<SeriesPoint> WithoutInvisiblePoints(std::vector<SeriesPoint> points, double secondsPerPixel,
                                                double valuesPerPixel);

}  // namespace vistrel

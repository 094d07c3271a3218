#pragma once
// Where the chart's axes put their ticks: on round times and round numbers, whatever range a load,
// a zoom or a scroll gives the axis.
#include <vector>

namespace vistrel {

// The step between two time ticks, in seconds, for at most `most` ticks across `span` seconds:
// 1, 2, 5, 10, 15 or 30 seconds, minutes likewise, or 1, 2, 3, 6 or 12 hours.
double TimeTickStep(double span, int most);

// The step between two value ticks for at most `most` ticks across `span`: 1, 2 or 5 times a
// power of ten.
double ValueTickStep(double span, int most);

// The multiples of `step` from `first` to `last`, both included.
std::vector<double> TicksBetween(double first, double last, double step);

}  // namespace vistrel

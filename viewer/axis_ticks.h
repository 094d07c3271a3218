#pragma once
// Where the chart's axes put their ticks: on round times and round numbers, whatever range a load,
// a zoom or a scroll gives the axis, and how a time reads there; and where a value axis ends.
#include <string>
#include <vector>

namespace vistrel {

// The shortest time range the axis shows, in seconds: room for two ticks of the finest step.
inline constexpr double kShortestTimeSpan = 0.25;

// The step between two time ticks, in seconds, for at most `most` ticks across `span` seconds:
// 1, 2, 5, 10, 15 or 30 seconds, minutes likewise, or 1, 2, 3, 6 or 12 hours; and 0.1, 0.2 or 0.5
// seconds across less than two seconds, which whole seconds could leave with fewer than two ticks.
double TimeTickStep(double span, int most);

// The step between two value ticks for at most `most` ticks across `span`: 1, 2 or 5 times a
// power of ten.
double ValueTickStep(double span, int most);

// The multiples of `step` from `first` to `last`, both included, each on the double nearest to its
// decimal value.
std::vector<double> TicksBetween(double first, double last, double step);

struct AxisRange {
    double min;
    double max;
};

// The range of a value axis that shows the values from `low` to `high`: out to the round numbers
// around them, multiples of a step of ValueTickStep. It depends on nothing else, so that a log
// shows the same axis whatever was shown before.
AxisRange RoundValueRange(double low, double high);

// A second of the day as hh:mm:ss, or hh:mm:ss.t with `tenths`; the hours go on past 23 (the end
// of a whole day is 24:00:00). Cut to the unit shown, as a clock shows it.
std::string TimeOfDayText(double second, bool tenths);

}  // namespace vistrel

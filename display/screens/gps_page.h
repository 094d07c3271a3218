#pragma once
// Run-time page 3: what the GPS receiver delivers. "GPS INFORMATION" on the left (fix, zulu date and
// time, position, altitude, speed, course, satellites, dilution of precision, sunrise and sunset,
// magnetic variation), the satellites' "SKYVIEW" top right and their "SIGNAL QUALITY" below it.
// A red cross covers the page while no GPS data arrives. Also the position and course formatters.
#include <cstddef>

constexpr std::size_t GpsTextSize = 32;  // room for any text of the page's value column

void DrawGpsPage();

// The information block, the sky plot and the signal chart of the page.
void DrawGpsInfo();
void DrawSkyView();
void DrawSignalQuality();

// "N" or "S" (or "E" or "W") and the position in the settings' PositionFormat: 0 degrees and
// decimal minutes, 1 degrees, minutes and decimal seconds, 2 decimal degrees. The position is
// rounded to the last digit shown before it is split, so no field ever shows 60.
void FormatLatitude(double latitude, char (&out)[GpsTextSize]);
void FormatLongitude(double longitude, char (&out)[GpsTextSize]);

// The course over ground in whole degrees, true ("°T") or magnetic ("°M") as the settings choose;
// "---" in place of the number until the fix's own position has arrived, and for the magnetic one
// where the variation in use is not defined.
void FormatCourse(char (&out)[GpsTextSize]);

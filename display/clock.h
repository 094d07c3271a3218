#pragma once
// The unit's clocks and date arithmetic: the UTC clock PcClock and the local clock LocalClock as
// broken-down records, the conversions between such a record and seconds since 1970 (exact for
// every day from 1970 to 2099), and the times of sunrise and sunset at the GPS position.
#include <cstdint>

struct DateTimeRecord {
    std::uint8_t Second;
    std::uint8_t Minute;
    std::uint8_t Hour;
    std::uint8_t Day;    // 1..31
    std::uint8_t Month;  // 1..12
    std::uint16_t Year;  // years since 1900 inside the conversions; the full year in the clocks
};

extern DateTimeRecord PcClock;     // the PC's time taken as UTC
extern DateTimeRecord LocalClock;  // PcClock plus UtcOffsetMinutes
extern std::uint32_t ClockSeconds;
extern std::uint32_t LocalSeconds;

// Days before each month of a common year, indexed by month 1..12 (entries 0 and 13 complete it).
extern const std::uint32_t CumulativeDays[14];
// Month names for the zulu date, indexed by month; entry 0 repeats January.
extern const char MonthNames[13][5];

// CumulativeDays of a month; a month outside 1..12 counts as January.
std::uint32_t DaysBeforeMonth(std::uint8_t month);

std::uint32_t DateToSeconds(const DateTimeRecord& record);
void SecondsToDate(std::uint32_t seconds, DateTimeRecord& record);

// Sunrise (rising 1) or sunset (anything else) at the GPS position on the date of PcClock, in
// local hours (UTC plus UtcOffsetMinutes, not folded into 0..24), into GpsData.SunTime; NaN where
// the sun does not rise or set that day.
void ComputeSunTime(std::uint8_t rising);

// Sunrise (rising 1) or sunset (anything else) in UTC hours at the position and date (full year),
// by the sunrise/sunset algorithm of the Almanac for Computers with the official zenith 90°50';
// NaN where the sun does not rise or does not set that day, and for a position off the globe.
double SunTimeUtc(std::uint8_t rising, double latitude, double longitude, std::uint16_t year,
                  std::uint8_t month, std::uint8_t day);

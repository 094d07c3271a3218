/*
 * Keeps the clock records, converts between a broken-down date and seconds since 1970 by counting
 * days (every year divisible by four taken as leap), and computes sunrise and sunset by the
 * almanac's steps. The date conversions use years since 1900, while the sun times use the full
 * year from PcClock and write to GpsData.SunTime.
 */
#include "display/clock.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "display/nmea.h"
#include "display/settings.h"

DateTimeRecord PcClock = {};
DateTimeRecord LocalClock = {};
std::uint32_t ClockSeconds = 0;
std::uint32_t LocalSeconds = 0;

const std::uint32_t CumulativeDays[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

const char MonthNames[13][5] = {"JAN", "JAN", "FEB",  "MAR", "APR",  "MAY", "JUNE",
                                "JULY", "AUG", "SEPT", "OCT ", "NOV", "DEC"};

std::uint32_t DaysBeforeMonth(std::uint8_t month) {
    return month >= 1 && month <= 12 ? CumulativeDays[month] : 0;
}

// Every fourth year is a leap year, which holds from 1970 to 2099.
std::uint32_t DateToSeconds(const DateTimeRecord& record) {
    // (year - 69) / 4 counts the leap days of earlier years, and the step below adds this year's
    // own from March on. For 1 March 1972 (year 72): 2 × 365 + 59 + 0 + 0 = 789, plus one, 790.
    const std::int32_t year = record.Year;
    std::int32_t days = (year - 70) * 365 + static_cast<std::int32_t>(DaysBeforeMonth(record.Month)) +
                        (record.Day - 1) + (year - 69) / 4;
    if (record.Month > 2 && record.Month <= 12 && year % 4 == 0) ++days;
    return static_cast<std::uint32_t>(record.Minute * 60 + record.Second) +
           (static_cast<std::uint32_t>(record.Hour) + static_cast<std::uint32_t>(days) * 24u) * 3600u;
}

void SecondsToDate(std::uint32_t seconds, DateTimeRecord& record) {
    record.Second = static_cast<std::uint8_t>(seconds % 60);
    record.Minute = static_cast<std::uint8_t>(seconds / 60 % 60);
    record.Hour = static_cast<std::uint8_t>(seconds / 3600 % 24);

    // Days since 1968-01-01, the start of a four-year cycle that begins with a leap year.
    const std::uint32_t days = seconds / 86400 + 731;
    // Day 59 of a cycle is its 29 February, so from 60 on that leap day has passed; for days
    // 60..365 of the leap year itself it is handed back to dayOfYear. For 0 seconds: days 731,
    // leapDays 1, years 2, dayOfYear 0, so 1 January of year 70.
    const std::uint32_t inCycle = days % 1461;
    const std::uint32_t leapDays = days / 1461 + (inCycle < 60 ? 0 : 1);
    const std::uint32_t years = (days - leapDays) / 365;
    const std::uint32_t dayOfYear = days - years * 365 - leapDays + (inCycle >= 60 && inCycle <= 365 ? 1 : 0);
    record.Year = static_cast<std::uint16_t>(years + 68);

    const bool leapYear = record.Year % 4 == 0;
    std::uint8_t month = 12;
    while (month > 1 && CumulativeDays[month] + (leapYear && month > 2 ? 1 : 0) > dayOfYear) --month;
    record.Month = month;
    record.Day = static_cast<std::uint8_t>(dayOfYear - CumulativeDays[month] - (leapYear && month > 2 ? 1 : 0) + 1);
}

namespace {

constexpr double DegreesToRadians = 3.141592653589793 / 180.0;

double SinD(double degrees) { return std::sin(degrees * DegreesToRadians); }
double CosD(double degrees) { return std::cos(degrees * DegreesToRadians); }
double TanD(double degrees) { return std::tan(degrees * DegreesToRadians); }

// Into [0, 360] the way the almanac does it: whole turns off while above 360 or below 0.
double Normalise(double value, double turn) {
    while (value > turn) value -= turn;
    while (value < 0) value += turn;
    return value;
}

}  // namespace

double SunTimeUtc(std::uint8_t rising, double latitude, double longitude, std::uint16_t year,
                  std::uint8_t month, std::uint8_t day) {
    // A position off the globe (a faulty receiver) has no sun times; it would also keep the
    // almanac's range reductions below from ending.
    if (!(std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0)) return std::numeric_limits<double>::quiet_NaN();
    const bool sunrise = rising == 1;
    // n3 is 1 in a year divisible by four and 2 otherwise: 1 March gives 91 - 2 + 1 - 30 = 60 in a
    // common year and 61 in a leap year.
    const double n1 = std::floor(275.0 * month / 9.0);
    const double n2 = std::floor((month + 9.0) / 12.0);
    const double n3 = 1.0 + std::floor((year - 4.0 * std::floor(year / 4.0) + 2.0) / 3.0);
    const double dayOfYear = n1 - n2 * n3 + day - 30.0;

    const double lngHour = longitude / 15.0;
    const double t = dayOfYear + ((sunrise ? 6.0 : 18.0) - lngHour) / 24.0;
    const double meanAnomaly = 0.9856 * t - 3.289;
    const double trueLongitude =
        Normalise(meanAnomaly + 1.916 * SinD(meanAnomaly) + 0.020 * SinD(2.0 * meanAnomaly) + 282.634, 360.0);

    double rightAscension = Normalise(std::atan(0.91764 * TanD(trueLongitude)) / DegreesToRadians, 360.0);
    // Puts the right ascension in the same 90° quadrant as the true longitude, which atan alone
    // does not give.
    rightAscension += std::floor(trueLongitude / 90.0) * 90.0 - std::floor(rightAscension / 90.0) * 90.0;
    rightAscension /= 15.0;

    const double sinDeclination = 0.39782 * SinD(trueLongitude);
    const double cosDeclination = std::cos(std::asin(sinDeclination));
    // -0.01454 is the cosine of the 90°50' zenith.
    const double cosHourAngle = (-0.01454 - sinDeclination * SinD(latitude)) / (cosDeclination * CosD(latitude));
    // Beyond ±1 the sun stays above (or below) the horizon all day.
    if (!(cosHourAngle >= -1.0 && cosHourAngle <= 1.0)) return std::numeric_limits<double>::quiet_NaN();

    const double acosHourAngle = std::acos(cosHourAngle) / DegreesToRadians;
    const double hourAngle = (sunrise ? 360.0 - acosHourAngle : acosHourAngle) / 15.0;
    // This gives local mean time less the longitude in hours, which is UTC.
    return Normalise(hourAngle + rightAscension - 0.06571 * t - 6.622 - lngHour, 24.0);
}

void ComputeSunTime(std::uint8_t rising) {
    const double utc =
        SunTimeUtc(rising, GpsData.Latitude, GpsData.Longitude, PcClock.Year, PcClock.Month, PcClock.Day);
    const std::int16_t offsetMinutes = SettingsRecord.TimerSettings.UtcOffsetMinutes;
    // The offset's size in hours, its sign applied below: -330 minutes gives 5 + 30 / 60 = 5.5,
    // taken off the UTC time.
    const int magnitude = std::abs(static_cast<int>(offsetMinutes));
    const int hours = magnitude / 60;
    const double offset = hours + (magnitude - 60 * hours) / 60.0;
    GpsData.SunTime = offsetMinutes < 0 ? utc - offset : utc + offset;
}

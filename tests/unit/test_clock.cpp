// Date conversions and sun times.
#include <chrono>
#include <cmath>

#include "display/clock.h"
#include "display/derived_settings.h"
#include "display/nmea.h"
#include "display/settings.h"

#include <gtest/gtest.h>

namespace {

DateTimeRecord Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {static_cast<std::uint8_t>(second), static_cast<std::uint8_t>(minute), static_cast<std::uint8_t>(hour),
            static_cast<std::uint8_t>(day),    static_cast<std::uint8_t>(month),  static_cast<std::uint16_t>(year - 1900)};
}

}  // namespace

TEST(DateConversion, KnownDates) {
    EXPECT_EQ(DateToSeconds(Date(1970, 1, 1)), 0u);
    EXPECT_EQ(DateToSeconds(Date(2000, 3, 1)), 951868800u);
    EXPECT_EQ(DateToSeconds(Date(2099, 12, 31, 23, 59, 59)), 4102444799u);

    DateTimeRecord record{};
    SecondsToDate(951782400u, record);
    EXPECT_EQ(record.Year, 100);
    EXPECT_EQ(record.Month, 2);
    EXPECT_EQ(record.Day, 29);
}

// Against the proleptic Gregorian calendar of the standard library, for every day 1970..2099 and a
// different time of day on each.
TEST(DateConversion, ExactForEveryDayFrom1970To2099) {
    using namespace std::chrono;
    const sys_days first = year{1970} / January / 1;
    const sys_days last = year{2099} / December / 31;
    for (sys_days day = first; day <= last; day += days{1}) {
        const auto dayNumber = static_cast<std::uint32_t>(day.time_since_epoch().count());
        const std::uint32_t timeOfDay = dayNumber * 7919u % 86400u;
        const std::uint32_t seconds = dayNumber * 86400u + timeOfDay;
        const year_month_day civil{day};

        DateTimeRecord record{};
        SecondsToDate(seconds, record);
        ASSERT_EQ(record.Year + 1900, static_cast<int>(civil.year())) << dayNumber;
        ASSERT_EQ(record.Month, static_cast<unsigned>(civil.month())) << dayNumber;
        ASSERT_EQ(record.Day, static_cast<unsigned>(civil.day())) << dayNumber;
        ASSERT_EQ(record.Hour * 3600u + record.Minute * 60u + record.Second, timeOfDay);
        ASSERT_EQ(DateToSeconds(record), seconds) << dayNumber;
    }
}

TEST(DateConversion, MonthsOutsideTheYearCountAsJanuary) {
    EXPECT_EQ(DaysBeforeMonth(0), 0u);
    EXPECT_EQ(DaysBeforeMonth(13), 0u);
    EXPECT_EQ(DaysBeforeMonth(255), 0u);
    EXPECT_EQ(DaysBeforeMonth(12), 334u);
    EXPECT_EQ(DateToSeconds(Date(2000, 13, 2)), DateToSeconds(Date(2000, 1, 2)));
}

// The almanac's worked example: Wayne, New Jersey, 25 June 1990 (40.9 N, 74.3 W): sunrise at 5:26
// local daylight time, 4 hours behind UTC.
TEST(SunTimes, AlmanacExample) {
    const double sunrise = SunTimeUtc(1, 40.9, -74.3, 1990, 6, 25);
    EXPECT_NEAR(sunrise, 9.441, 0.002);
    EXPECT_EQ(static_cast<int>((sunrise - 4.0) * 60.0), 5 * 60 + 26);
    // Sunset that evening falls about 20:32 EDT.
    const double sunset = SunTimeUtc(0, 40.9, -74.3, 1990, 6, 25);
    EXPECT_NEAR(sunset - 4.0 + 24.0, 20.0 + 32.0 / 60.0, 0.05);
}

TEST(SunTimes, PolarDayAndNightAndPositionsOffTheGlobeHaveNone) {
    EXPECT_TRUE(std::isnan(SunTimeUtc(0, 69.65, 18.96, 2024, 6, 21)));   // Tromsø: midnight sun
    EXPECT_TRUE(std::isnan(SunTimeUtc(1, 69.65, 18.96, 2024, 12, 21)));  // polar night
    EXPECT_TRUE(std::isnan(SunTimeUtc(1, -89.0, 0.0, 2024, 6, 21)));
    EXPECT_TRUE(std::isnan(SunTimeUtc(1, 90.1, 0.0, 2024, 3, 1)));
    EXPECT_TRUE(std::isnan(SunTimeUtc(1, 10.0, 1e300, 2024, 3, 1)));
    EXPECT_TRUE(std::isnan(SunTimeUtc(1, NAN, 0.0, 2024, 3, 1)));
    EXPECT_FALSE(std::isnan(SunTimeUtc(1, 69.65, 18.96, 2024, 3, 21)));
}

// The unit's sun time: the almanac's UTC hours at the GPS position on PcClock's date, plus the local
// offset, and not folded back into 0..24.
TEST(SunTimes, ComputeSunTimeAddsTheLocalOffset) {
    const GpsDataRecord savedGps = GpsData;
    const DateTimeRecord savedClock = PcClock;
    LoadFactoryDefaults();
    GpsData.Latitude = 40.9;
    GpsData.Longitude = -74.3;
    PcClock = {0, 0, 12, 25, 6, 1990};
    const double sunrise = SunTimeUtc(1, 40.9, -74.3, 1990, 6, 25);
    struct Case {
        std::int16_t offset;
        double hours;
    };
    for (const Case c : {Case{0, 0.0}, Case{-90, -1.5}, Case{330, 5.5}, Case{-59, -59.0 / 60.0}, Case{-600, -10.0}}) {
        SettingsRecord.TimerSettings.UtcOffsetMinutes = c.offset;
        ComputeSunTime(1);
        EXPECT_DOUBLE_EQ(GpsData.SunTime, sunrise + c.hours) << c.offset;
    }
    EXPECT_LT(GpsData.SunTime, 0.0);  // 9.44 h UTC, 10 h behind

    GpsData.Latitude = 78.2;  // Svalbard in June: the sun does not set
    ComputeSunTime(0);
    EXPECT_TRUE(std::isnan(GpsData.SunTime));
    GpsData = savedGps;
    PcClock = savedClock;
    LoadFactoryDefaults();
}

// The World Magnetic Model 2020 synthesis and the magnetic variation refresh.
#include <cmath>

#include "display/clock.h"
#include "display/magnetic_model.h"
#include "display/nmea.h"

#include <gtest/gtest.h>

namespace {

struct Field {
    double x, y, z, h, f, i, d;
};

Field Evaluate(double alt, double lat, double lon, double time) {
    double dec = 0, dip = 0, ti = 0, gv = 0;
    ComputeMagneticField(alt, lat, lon, time, dec, dip, ti, gv);
    const double toRadians = 3.141592653589793 / 180.0;
    const double h = ti * std::cos(dip * toRadians);
    return {h * std::cos(dec * toRadians), h * std::sin(dec * toRadians), ti * std::sin(dip * toRadians), h, ti, dip, dec};
}

// The test values published with WMM2020: date, height above the ellipsoid (km), latitude,
// longitude, then X, Y, Z, H, F (nT), I, D (degrees).
struct Reference {
    double time, alt, lat, lon;
    Field field;
};
// There are two epochs, and each has three points at 0 km and at 100 km, which gives twelve rows.
const Reference References[] = {
    {2020.0, 0, 80, 0, {6570.4, -146.3, 54606.0, 6572.0, 55000.1, 83.14, -1.28}},
    {2020.0, 0, 0, 120, {39624.3, 109.9, -10932.5, 39624.4, 41104.9, -15.42, 0.16}},
    {2020.0, 0, -80, 240, {5940.6, 15772.1, -52480.8, 16853.8, 55120.6, -72.20, 69.36}},
    {2020.0, 100, 80, 0, {6261.8, -185.5, 52429.1, 6264.5, 52802.0, 83.19, -1.70}},
    {2020.0, 100, 0, 120, {37636.7, 104.9, -10474.8, 37636.9, 39067.3, -15.55, 0.16}},
    {2020.0, 100, -80, 240, {5744.9, 14799.5, -49969.4, 15875.4, 52430.6, -72.37, 68.78}},
    {2022.5, 0, 80, 0, {6529.9, 1.1, 54713.4, 6529.9, 55101.7, 83.19, 0.01}},
    {2022.5, 0, 0, 120, {39684.7, -42.2, -10809.5, 39684.7, 41130.5, -15.24, -0.06}},
    {2022.5, 0, -80, 240, {6016.5, 15776.7, -52251.6, 16885.0, 54912.1, -72.09, 69.13}},
    {2022.5, 100, 80, 0, {6224.0, -44.5, 52527.0, 6224.2, 52894.5, 83.24, -0.41}},
    {2022.5, 100, 0, 120, {37694.0, -35.3, -10362.0, 37694.1, 39092.4, -15.37, -0.05}},
    {2022.5, 100, -80, 240, {5815.0, 14803.0, -49755.3, 15904.1, 52235.4, -72.27, 68.55}},
};

// The published values are rounded to 0.1 nT and 0.01 degrees.
void ExpectMatches(const Field& got, const Field& want, const char* where) {
    // The tolerance is half of the last published digit, plus 1e-6, so a value that lands exactly
    // on a rounding boundary still passes despite floating-point error.
    constexpr double nT = 0.05 + 1e-6, degrees = 0.005 + 1e-6;
    EXPECT_NEAR(got.x, want.x, nT) << where;
    EXPECT_NEAR(got.y, want.y, nT) << where;
    EXPECT_NEAR(got.z, want.z, nT) << where;
    EXPECT_NEAR(got.h, want.h, nT) << where;
    EXPECT_NEAR(got.f, want.f, nT) << where;
    EXPECT_NEAR(got.i, want.i, degrees) << where;
    EXPECT_NEAR(got.d, want.d, degrees) << where;
}

}  // namespace

TEST(MagneticModel, MatchesThePublishedTestValues) {
    // The model is initialised once and then kept for all twelve points, so this also exercises
    // reuse of its state between calls.
    InitMagneticModel(MagneticModelMaxDegree);
    for (const Reference& r : References) {
        char where[64];
        std::snprintf(where, sizeof where, "%.1f %.0f km %.0f %.0f", r.time, r.alt, r.lat, r.lon);
        ExpectMatches(Evaluate(r.alt, r.lat, r.lon, r.time), r.field, where);
    }
}

// The cache of geocentric and time terms: a fresh model's first call at latitude 0 and altitude 0
// is computed, and any mix of changed inputs gives what a fresh model gives.
TEST(MagneticModel, CachedTermsGiveTheSameFieldAsAFreshModel) {
    InitMagneticModel(MagneticModelMaxDegree);
    ExpectMatches(Evaluate(0, 0, 120, 2020.0), References[1].field, "first call");

    struct Point {
        double alt, lat, lon, time;
    };
    // The path changes the time, then the altitude, then the latitude, then the longitude, then
    // the time back, and finally every input at once. Each point is evaluated right after the
    // previous point's fresh evaluation.
    const Point path[] = {{0, 0, 120, 2022.5}, {100, 0, 120, 2022.5}, {100, 80, 120, 2022.5},
                          {100, 80, 0, 2022.5}, {100, 80, 0, 2020.0}, {0, -80, 240, 2020.0}};
    for (const Point& p : path) {
        const Field cached = Evaluate(p.alt, p.lat, p.lon, p.time);
        // Re-initialising between the two evaluations makes the second one start from nothing,
        // while the first one starts from whatever the previous point left behind.
        InitMagneticModel(MagneticModelMaxDegree);
        const Field fresh = Evaluate(p.alt, p.lat, p.lon, p.time);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, far tighter than the
        // published tolerance, so the cached terms must be the same terms.
        EXPECT_DOUBLE_EQ(cached.d, fresh.d);
        EXPECT_DOUBLE_EQ(cached.f, fresh.f);
        EXPECT_DOUBLE_EQ(cached.i, fresh.i);
    }
}

TEST(MagneticModel, GridVariationPolewardOf55Degrees) {
    InitMagneticModel(MagneticModelMaxDegree);
    double dec = 0, dip = 0, ti = 0, gv = 0;
    // Poleward of 55° north, the grid variation is the declination minus the longitude. In the
    // south it is the declination plus the longitude, wrapped into -180..180 by std::remainder. At
    // 54° the sentinel -999 comes back instead.
    ComputeMagneticField(0, 80, 30, 2021.0, dec, dip, ti, gv);
    EXPECT_NEAR(gv, dec - 30, 1e-9);
    ComputeMagneticField(0, -70, 100, 2021.0, dec, dip, ti, gv);
    EXPECT_NEAR(gv, std::remainder(dec + 100, 360.0), 1e-9);
    ComputeMagneticField(0, 54, 30, 2021.0, dec, dip, ti, gv);
    EXPECT_EQ(gv, -999.0);
}

TEST(MagneticModel, DecimalYearFraction) {
    // The arguments are month and day, and the result is days before the date over 365. For
    // example, 1 October comes after 273 days. Month 0 and month 13 both count as January.
    EXPECT_EQ(DecimalYearFraction(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(DecimalYearFraction(12, 31), 364.0 / 365.0);
    EXPECT_DOUBLE_EQ(DecimalYearFraction(10, 1), 273.0 / 365.0);
    EXPECT_DOUBLE_EQ(DecimalYearFraction(0, 5), 4.0 / 365.0);
    EXPECT_DOUBLE_EQ(DecimalYearFraction(13, 5), 4.0 / 365.0);
}

class MagneticVariationTest : public ::testing::Test {};

TEST_F(MagneticVariationTest, TakesThePositionWholeKilometresOfAltitudeAndTheClocksDate) {
    GpsData.Latitude = -80;
    GpsData.Longitude = 240 - 360;
    // Metres are truncated to whole kilometres, so 100999 m becomes 100 km.
    GpsData.AltitudeMetres = 100999;  // 100 km
    PcClock = {0, 0, 12, 2, 7, 2022};  // 2 July: day 183, 2022 + 182/365 = 2022.4986
    UpdateMagneticVariation();
    ASSERT_TRUE(MagneticVariationAvailable());
    // Re-initialising gives the reference evaluation a fresh model, so the stored variation must
    // equal exactly what a fresh model yields at the same inputs.
    InitMagneticModel(MagneticModelMaxDegree);
    EXPECT_DOUBLE_EQ(MagneticVariation, Evaluate(100, -80, -120, 2022 + 182.0 / 365.0).d);
    // 68.55° is the published D for 2022.5 at this point and height. 2022.4986 is so close that a
    // 0.02° margin suffices.
    EXPECT_NEAR(MagneticVariation, 68.55, 0.02);
}

TEST_F(MagneticVariationTest, IsNotAvailableNearAMagneticPole) {
    // Close to the north dip pole of 2020, where the horizontal field is below 100 nT.
    GpsData.Latitude = 86.5;
    GpsData.Longitude = 162.9;
    GpsData.AltitudeMetres = 0;
    PcClock = {0, 0, 0, 1, 1, 2020};
    InitMagneticModel(MagneticModelMaxDegree);
    // This guard asserts that the point really has H below 100 nT, so the NaN below is owed to the
    // weak horizontal field.
    ASSERT_LT(Evaluate(0, 86.5, 162.9, 2020.0).h, 100.0);
    UpdateMagneticVariation();
    EXPECT_TRUE(std::isnan(MagneticVariation));
    EXPECT_FALSE(MagneticVariationAvailable());
}

/*
 * Evaluates a spherical-harmonic geomagnetic model at a GPS position and date to give the magnetic
 * variation (declination) for the rest of the unit. PrepareModel turns the stored coefficient
 * table into unnormalised coefficients and recursion factors in the file-wide Model. ComputeField
 * converts the position to geocentric terms, evaluates the field and derives declination, dip,
 * total intensity and grid variation. It keeps its last inputs so that unchanged terms are not
 * recomputed. UpdateMagneticVariation runs both steps each time and stores the result in
 * MagneticVariation, which stays NaN whenever no usable value exists.
 */
#include "display/magnetic_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/clock.h"
#include "display/nmea.h"

// NaN marks "no variation": set at start-up, by ClearMagneticVariation, and by
// UpdateMagneticVariation near the magnetic poles.
double MagneticVariation = std::numeric_limits<double>::quiet_NaN();

bool MagneticVariationAvailable() { return std::isfinite(MagneticVariation); }

void ClearMagneticVariation() { MagneticVariation = std::numeric_limits<double>::quiet_NaN(); }

namespace {

// Arrays are indexed [n][m] up to the maximum degree inclusive, so each dimension needs one more
// slot than that degree.
constexpr int Size = MagneticModelMaxDegree + 1;
constexpr double Pi = 3.14159265359;
constexpr double DegreesToRadians = Pi / 180.0;

// WGS 84 ellipsoid and the geomagnetic reference radius, km.
constexpr double SemiMajor = 6378.137;
constexpr double SemiMinor = 6356.7523142;
constexpr double ReferenceRadius = 6371.2;
constexpr double A2 = SemiMajor * SemiMajor;
constexpr double B2 = SemiMinor * SemiMinor;
constexpr double C2 = A2 - B2;
constexpr double A4 = A2 * A2;
constexpr double B4 = B2 * B2;
constexpr double C4 = A4 - B4;

// NaN compares unequal to every number, so the first ComputeField after PrepareModel sees a new
// position, longitude and time, and fills every cache.
constexpr double NotYet = std::numeric_limits<double>::quiet_NaN();  // unequal to every input

// The working state of the evaluation, kept between calls. Indices are [n][m].
struct ModelState {
    int maxDegree = 0;
    // Unnormalised Gauss coefficients and their yearly changes, and the time-adjusted copies.
    double g[Size][Size], h[Size][Size], gDot[Size][Size], hDot[Size][Size];
    double gAtTime[Size][Size], hAtTime[Size][Size];
    double recursion[Size][Size];  // the Legendre recursion's factor k(n, m)
    // Associated Legendre functions, their derivatives, and the pole's substitute for order 1.
    double p[Size][Size], dp[Size][Size], poleP[Size];
    double sinLon[Size], cosLon[Size];  // of m × longitude
    // Geocentric terms of the last position.
    double cosTheta, sinTheta, radius, cosRotation, sinRotation;
    // Inputs of the last evaluation: the geocentric terms and time-adjusted coefficients are
    // recomputed only when theirs change.
    double lastAlt = NotYet, lastLat = NotYet, lastLon = NotYet, lastTime = NotYet;
};

ModelState Model;

// Must run before ComputeField, which relies on the recursion factors, the unnormalised
// coefficients and the seeds set at the end. maxdeg is clamped to 1..MagneticModelMaxDegree.
void PrepareModel(int maxdeg) {
    ModelState& s = Model;
    s.maxDegree = std::clamp(maxdeg, 1, MagneticModelMaxDegree);
    double schmidt[Size][Size] = {};
    schmidt[0][0] = 1.0;
    // Table rows are read in order n = 1, m = 0..1, then n = 2, m = 0..2, and so on. For example,
    // degree 2 order 1 is row 3, so the table must list its rows in exactly this order.
    std::size_t record = 0;
    for (int n = 1; n <= s.maxDegree; ++n) {
        // The Schmidt factors are built by recursion. For example, [1][0] = 1 and [1][1] =
        // 1·√(1·2/2) = 1. Then [2][0] = 1·3/2 = 1.5, [2][1] = 1.5·√(2·2/3) ≈ 1.732 and [2][2] ≈
        // 1.732·√(1/4) ≈ 0.866.
        schmidt[n][0] = schmidt[n - 1][0] * (2 * n - 1) / n;
        for (int m = 0; m <= n; ++m, ++record) {
            // For n = 1 the denominator is 1·(−1), so k(1, m) becomes m².
            s.recursion[n][m] = static_cast<double>((n - 1) * (n - 1) - m * m) / ((2 * n - 1) * (2 * n - 3));
            if (m > 0) schmidt[n][m] = schmidt[n][m - 1] * std::sqrt(static_cast<double>((n - m + 1) * (m == 1 ? 2 : 1)) / (n + m));
            // Columns 2 to 5 of each row are g, h and their yearly changes. These are scaled by
            // the Schmidt factor into unnormalised values.
            const double* coefficients = MagneticCoefficients[record];
            s.g[n][m] = schmidt[n][m] * coefficients[2];
            s.h[n][m] = schmidt[n][m] * coefficients[3];
            s.gDot[n][m] = schmidt[n][m] * coefficients[4];
            s.hDot[n][m] = schmidt[n][m] * coefficients[5];
        }
    }
    s.recursion[1][1] = 0.0;
    // The degree-0 seeds that the Legendre recursion in ComputeField builds on.
    s.p[0][0] = 1.0;
    s.dp[0][0] = 0.0;
    s.poleP[0] = 1.0;
    s.sinLon[0] = 0.0;
    s.cosLon[0] = 1.0;
    // Forces the next ComputeField to recompute everything against the new coefficients.
    s.lastAlt = s.lastLat = s.lastLon = s.lastTime = NotYet;
}

// dec and dip are in degrees, with dec positive east of true north. ti is in the coefficients'
// unit. alt is in km above the ellipsoid and time is a decimal year.
void ComputeField(double alt, double glat, double glon, double time, double& dec, double& dip, double& ti,
                  double& gv) {
    ModelState& s = Model;
    const double dt = time - MagneticModelEpoch;
    const double sinLat = std::sin(glat * DegreesToRadians);
    const double cosLat = std::cos(glat * DegreesToRadians);
    // Latitude and altitude together fix the geocentric terms and the Legendre values. Longitude
    // only affects the sin/cos table, so it is checked separately below.
    const bool newPosition = alt != s.lastAlt || glat != s.lastLat;
    const bool newTime = time != s.lastTime;

    // Geodetic to geocentric spherical coordinates on the WGS 84 ellipsoid.
    if (newPosition) {
        const double sinLat2 = sinLat * sinLat;
        const double cosLat2 = cosLat * cosLat;
        const double q = std::sqrt(A2 - C2 * sinLat2);
        const double q1 = alt * q;
        const double q2 = ((q1 + A2) / (q1 + B2)) * ((q1 + A2) / (q1 + B2));
        s.cosTheta = sinLat / std::sqrt(q2 * cosLat2 + sinLat2);
        s.sinTheta = std::sqrt(1.0 - s.cosTheta * s.cosTheta);
        s.radius = std::sqrt(alt * alt + 2.0 * q1 + (A4 - C4 * sinLat2) / (q * q));
        const double d = std::sqrt(A2 * cosLat2 + B2 * sinLat2);
        // The angle between the geocentric and geodetic verticals. It is used below to rotate the
        // field back to geodetic north and down.
        s.cosRotation = (alt + d) / s.radius;
        s.sinRotation = C2 * cosLat * sinLat / (s.radius * d);
    }
    if (glon != s.lastLon) {
        s.sinLon[1] = std::sin(glon * DegreesToRadians);
        s.cosLon[1] = std::cos(glon * DegreesToRadians);
        // Angle-addition recursion: sin and cos of m·λ come from those of (m−1)·λ, so only one sin
        // and one cos are called.
        for (int m = 2; m <= s.maxDegree; ++m) {
            s.sinLon[m] = s.sinLon[1] * s.cosLon[m - 1] + s.cosLon[1] * s.sinLon[m - 1];
            s.cosLon[m] = s.cosLon[1] * s.cosLon[m - 1] - s.sinLon[1] * s.sinLon[m - 1];
        }
    }

    const double ct = s.cosTheta, st = s.sinTheta;
    const double aOverR = ReferenceRadius / s.radius;
    // ar starts at (a/r)² and is multiplied once per degree, so degree n uses (a/r)^(n+2). For
    // example, n = 1 uses the cube.
    double ar = aOverR * aOverR;
    double bRadial = 0.0, bTheta = 0.0, bPhi = 0.0, bPhiAtPole = 0.0;
    for (int n = 1; n <= s.maxDegree; ++n) {
        ar *= aOverR;
        for (int m = 0; m <= n; ++m) {
            // Unnormalised associated Legendre functions and their derivatives by recursion.
            if (newPosition) {
                if (n == m) {
                    s.p[n][m] = st * s.p[n - 1][m - 1];
                    s.dp[n][m] = st * s.dp[n - 1][m - 1] + ct * s.p[n - 1][m - 1];
                } else if (n == 1) {
                    s.p[1][0] = ct * s.p[0][0];
                    s.dp[1][0] = ct * s.dp[0][0] - st * s.p[0][0];
                } else {
                    // Only m = n−1 can get here with m > n−2. The term two degrees down,
                    // [n−2][n−1], lies above the diagonal and is zeroed so the three-term
                    // recursion uses 0 for it. For example, p[2][1] = ct·p[1][1].
                    if (m > n - 2) {
                        s.p[n - 2][m] = 0.0;
                        s.dp[n - 2][m] = 0.0;
                    }
                    s.p[n][m] = ct * s.p[n - 1][m] - s.recursion[n][m] * s.p[n - 2][m];
                    s.dp[n][m] = ct * s.dp[n - 1][m] - st * s.p[n - 1][m] - s.recursion[n][m] * s.dp[n - 2][m];
                }
            }
            // The coefficients are advanced linearly from the model epoch. dt is in years, so a
            // time half a year after the epoch adds half of each yearly change.
            if (newTime) {
                s.gAtTime[n][m] = s.g[n][m] + dt * s.gDot[n][m];
                s.hAtTime[n][m] = s.h[n][m] + dt * s.hDot[n][m];
            }

            // Order 0 has no sine term, so h is taken as 0 there.
            const double g = s.gAtTime[n][m], h = m == 0 ? 0.0 : s.hAtTime[n][m];
            const double cosPart = g * s.cosLon[m] + h * s.sinLon[m];
            const double sinPart = g * s.sinLon[m] - h * s.cosLon[m];
            const double par = ar * s.p[n][m];
            bTheta -= ar * cosPart * s.dp[n][m];
            bPhi += m * sinPart * par;
            bRadial += (n + 1) * cosPart * par;

            // At a geographic pole the east component's 1/sin(theta) has a finite limit.
            if (st == 0.0 && m == 1) {
                // At the pole p[n][1]/sinθ stays finite. This substitute series replaces it using
                // the same recursion factors, and only order 1 contributes to the east field
                // there.
                s.poleP[n] = n == 1 ? s.poleP[0] : ct * s.poleP[n - 1] - s.recursion[n][m] * s.poleP[n - 2];
                bPhiAtPole += m * sinPart * ar * s.poleP[n];
            }
        }
    }
    // The east component carries a 1/sinθ factor. It is divided out here, except at the pole,
    // where the substitute sum is used instead.
    bPhi = st == 0.0 ? bPhiAtPole : bPhi / st;

    // Rotated from spherical to geodetic north, east and down.
    const double north = -bTheta * s.cosRotation - bRadial * s.sinRotation;
    const double east = bPhi;
    const double down = bTheta * s.sinRotation - bRadial * s.cosRotation;
    const double horizontal = std::sqrt(north * north + east * east);
    ti = std::sqrt(horizontal * horizontal + down * down);
    // Example: north 20000 and east −2000 give about −5.7°, a westerly variation.
    dec = std::atan2(east, north) / DegreesToRadians;
    dip = std::atan2(down, horizontal) / DegreesToRadians;

    // −999 marks "no grid variation". It is only computed at 55° latitude or beyond.
    gv = -999.0;
    if (std::fabs(glat) >= 55.0) {
        // Grid variation is declination minus longitude in the north and plus longitude in the
        // south, wrapped into −180..180. For example, latitude 60, dec −20 and lon 170 give −190,
        // which wraps to 170.
        gv = glat > 0.0 ? dec - glon : dec + glon;
        if (gv > 180.0) gv -= 360.0;
        if (gv < -180.0) gv += 360.0;
    }

    // Stored only after the evaluation, so the change tests above compare against the previous
    // call.
    s.lastTime = time;
    s.lastAlt = alt;
    s.lastLat = glat;
    s.lastLon = glon;
}

}  // namespace

void EvaluateMagneticModel(int mode, int maxdeg, double alt, double glat, double glon, double time, double& dec,
                           double& dip, double& ti, double& gv) {
    // Mode 0 prepares the model and ignores every other argument. Any other mode computes the
    // field and ignores maxdeg.
    if (mode == 0)
        PrepareModel(maxdeg);
    else
        ComputeField(alt, glat, glon, time, dec, dip, ti, gv);
}

void InitMagneticModel(int maxdeg) {
    double unused = 0.0;
    // The outputs are never written in mode 0, so one dummy variable can stand for all four.
    EvaluateMagneticModel(0, maxdeg, 0.0, 0.0, 0.0, 0.0, unused, unused, unused, unused);
}

void ComputeMagneticField(double alt, double glat, double glon, double time, double& dec, double& dip, double& ti,
                          double& gv) {
    // The degree passed here is not used in compute mode; the degree set by the last
    // InitMagneticModel applies.
    EvaluateMagneticModel(1, MagneticModelMaxDegree, alt, glat, glon, time, dec, dip, ti, gv);
}

double DecimalYearFraction(std::uint8_t month, std::uint8_t day) {
    const int dayOfYear = day + static_cast<int>(DaysBeforeMonth(month));
    // The fraction of the year already gone: (day − 1 + days before the month) / 365. For example,
    // day 15 of a month with d days before it gives (d + 14)/365.
    return (dayOfYear - 1) / 365.0;
}

void UpdateMagneticVariation() {
    // Running this every time resets the cached inputs, so each update recomputes every term.
    InitMagneticModel(MagneticModelMaxDegree);
    const double alt = GpsData.AltitudeMetres / 1000;  // whole km
    const double time = PcClock.Year + DecimalYearFraction(PcClock.Month, PcClock.Day);
    double dec = 0.0, dip = 0.0, ti = 0.0, gv = 0.0;
    ComputeMagneticField(alt, GpsData.Latitude, GpsData.Longitude, time, dec, dip, ti, gv);
    // Near the magnetic poles the horizontal field vanishes and the declination is not defined.
    if (ti * std::cos(dip * DegreesToRadians) < 100.0) dec = std::numeric_limits<double>::quiet_NaN();
    MagneticVariation = dec;
}

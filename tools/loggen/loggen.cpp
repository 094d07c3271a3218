// loggen: writes the sample engine log samples/sample-flight.csv, an extended log (one row a second)
// of a short local flight with its GPS track: start-up and warm-up on the apron, taxi and run-up, one
// left-hand circuit of the airfield, landing and taxi back. Regenerate it from the top of the tree,
// after ./test.sh has built the tests (which build this tool), with
//
//   cmake --build build --target regenerate_sample_log
//
// (or run `loggen <output file>` by hand); the viewer's tests fail while the two differ. Every run
// writes the same bytes: the flight is worked out second by second from the table below, and numbers
// are printed with to_chars, whatever the locale.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The airfield and the day: where the aircraft is parked, and calm air.
constexpr double kApronLatitude = 52.04350;   // degrees
constexpr double kApronLongitude = -0.92100;  // degrees
constexpr double kParkedHeading = 150;        // degrees true
constexpr double kFieldElevation = 280;       // feet
constexpr double kQnh = 1016;                 // millibar
constexpr double kFieldOat = 17;              // Celsius
constexpr double kLapseRate = 2.0 / 1000;     // Celsius per foot
constexpr double kMetresPerDegreeLatitude = 111320;
constexpr double kMetresPerSecondPerMph = 0.44704;
constexpr double kFeetPerMillibar = 27;       // near sea level
constexpr double kGravity = 9.80665;          // metres per second squared

// The log's first row, and the Hobbs and maintenance counters in tenths of an hour of running.
constexpr const char* kDate = "24/05/2024";
constexpr int kStartSecondOfDay = 10 * 3600 + 15 * 60;
constexpr int kHobbsTenths = 1234;
constexpr int kMaintenanceTenths = 217;
constexpr int kSecondsIntoTheTenth = 200;  // the counters' fraction of a tenth at the start
constexpr int kSecondsPerTenth = 360;
constexpr double kHobbsMinimumRpm = 1000;  // the counters run above it

// A six-cylinder engine that may turn at 3300 RPM; full throttle gives 3150.
constexpr double kRatedRpm = 3300;
constexpr double kFullThrottleRpm = 3150;
constexpr double kClosedThrottleRpm = 900;
constexpr double kCrankingRpm = 250;
constexpr std::array<double, 6> kEgtOffset = {-12, 8, 15, -5, 3, -18};  // Celsius, cylinder to cylinder
constexpr std::array<double, 6> kChtOffset = {-6, 4, 9, -3, 2, -8};
constexpr std::array<double, 2> kFuelAtStart = {42.0, 40.5};  // litres; both tanks feed the engine evenly

enum class Engine { Off, Cranking, Running };
using enum Engine;

// One stretch of the flight. Over it the ground speed and the height change evenly to the values
// given, and the aircraft turns by `turn` degrees at an even rate (right positive); a running
// engine is set to `rpm`.
struct Stretch {
    int seconds;
    Engine engine;
    double rpm;
    double speed;   // mph over the ground at the end
    double height;  // feet above the field at the end
    double turn;
};

// Parked facing the runway; runway 24 is lined up at the end of the taxi out, and the circuit
// brings the aircraft back onto it and then to where it was parked.
constexpr Stretch kFlight[] = {
    // seconds, engine, rpm, speed, height, turn
    {8, Off, 0, 0, 0, 0},                // the unit is switched on, the fuel pump runs
    {3, Cranking, 0, 0, 0, 0},           // the starter turns the engine
    {30, Running, 1100, 0, 0, 0},        // idle
    {40, Running, 1400, 0, 0, 0},        // warm-up
    {8, Running, 1300, 9, 0, 0},         // taxi out to the holding point
    {30, Running, 1200, 9, 0, 0},
    {7, Running, 1100, 0, 0, 0},
    {30, Running, 2000, 0, 0, 0},        // run-up
    {6, Running, 1300, 6, 0, 0},         // line up on runway 24
    {10, Running, 1200, 6, 0, 90},
    {4, Running, 1100, 0, 0, 0},
    {22, Running, 3150, 65, 0, 0},       // take-off roll at full throttle
    {45, Running, 3150, 75, 500, 0},     // climb out
    {15, Running, 3100, 75, 650, -90},   // crosswind
    {23, Running, 3100, 75, 900, 0},
    {15, Running, 2800, 90, 1000, -90},  // downwind, levelling off at circuit height
    {78, Running, 2750, 100, 1000, 0},
    {15, Running, 1900, 85, 800, -90},   // base, power back
    {20, Running, 1900, 78, 600, 0},
    {15, Running, 1800, 72, 450, -90},   // final
    {55, Running, 1700, 68, 20, 0},
    {6, Running, 1000, 58, 0, 0},        // flare and touch-down
    {18, Running, 1000, 10, 0, 0},       // landing roll
    {12, Running, 1100, 10, 0, 90},      // off the runway and back along the taxiway
    {30, Running, 1100, 10, 0, 0},
    {12, Running, 1100, 10, 0, 90},
    {78, Running, 1250, 15, 0, 0},
    {10, Running, 1100, 5, 0, 90},       // onto the apron
    {5, Running, 1000, 0, 0, 0},
    {20, Running, 1000, 0, 0, 0},        // cool-down at idle
    {6, Off, 0, 0, 0, 0},                // shut down
};

// What the unit logs in one row, in its base units.
struct Sample {
    int second = 0;  // since the unit was switched on
    int hobbs = 0, maintenance = 0;
    double volts = 12.5, current = 0, cjc = 21;
    double rpm = 0, map = 0, oilTemp = kFieldOat, oilPressure = 0, carbTemp = kFieldOat, cabinTemp = 19;
    std::array<double, 6> egt{}, cht{};
    double fuelFlow = 0, fuelPressure = 0;
    std::array<double, 2> fuelLevel = kFuelAtStart;
    double oat = kFieldOat;
    double latitude = 0, longitude = 0, groundSpeed = 0, track = 0;
    double pressureAltitude = 0, altitude = 0, verticalSpeed = 0, airspeed = 0, heading = 0, gForce = 0;

    Sample() {
        egt.fill(kFieldOat);
        cht.fill(kFieldOat);
    }
};

// Moves `value` toward `target` for one second, as a first-order lag of time constant `seconds`:
// sensors and engine temperatures follow a change smoothly, not at once.
void Approach(double& value, double target, double seconds) {
    value += (target - value) * (1 - std::exp(-1 / seconds));
}

double Lerp(double from, double to, double share) { return from + (to - from) * share; }

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The static pressure at a pressure altitude in feet, millibar (standard atmosphere).
double StaticPressure(double pressureAltitude) {
    return 1013.25 * std::pow(1 - 6.8756e-6 * pressureAltitude, 5.2559);
}

// The aircraft's place and motion.
struct Aircraft {
    double east = 0, north = 0;  // metres from where it was parked
    double heading = kParkedHeading;
    double speed = 0;   // mph over the ground
    double height = 0;  // feet above the field
    double bank = 0;    // degrees

    // One second, at the end of which it has this speed and height, turning `turnRate` degrees a second.
    void Fly(double endSpeed, double endHeight, double turnRate) {
        const double metres = (speed + endSpeed) / 2 * kMetresPerSecondPerMph;
        const double midHeading = Radians(heading + turnRate / 2);
        east += metres * std::sin(midHeading);
        north += metres * std::cos(midHeading);
        heading = std::fmod(heading + turnRate + 360, 360);
        speed = endSpeed;
        height = endHeight;
        // The bank of a level turn at this speed and rate, rolled in over a second or two.
        const double turning = speed * kMetresPerSecondPerMph * Radians(turnRate) / kGravity;
        Approach(bank, height > 0 ? Degrees(std::atan(turning)) : 0, 1.5);
    }

    double Latitude() const { return kApronLatitude + north / kMetresPerDegreeLatitude; }
    double Longitude() const {
        return kApronLongitude + east / (kMetresPerDegreeLatitude * std::cos(Radians(kApronLatitude)));
    }
};

// Works the flight out second by second: the aircraft flies the table, and the engine and the
// sensors follow the pilot's settings with their own lags.
class Flight {
public:
    std::vector<Sample> Fly() {
        std::vector<Sample> samples;
        for (const Stretch& stretch : kFlight) {
            const double fromSpeed = aircraft_.speed, fromHeight = aircraft_.height;
            for (int i = 1; i <= stretch.seconds; ++i) {
                const double share = static_cast<double>(i) / stretch.seconds;
                const double previousHeight = aircraft_.height;
                aircraft_.Fly(Lerp(fromSpeed, stretch.speed, share), Lerp(fromHeight, stretch.height, share),
                              stretch.turn / stretch.seconds);
                ReadAirAndGps(previousHeight);
                RunEngine(stretch);
                RunElectrics(stretch.engine);
                samples.push_back(sample_);
                ++sample_.second;
            }
        }
        return samples;
    }

private:
    void ReadAirAndGps(double previousHeight) {
        const double t = sample_.second;
        sample_.altitude = kFieldElevation + aircraft_.height;
        sample_.pressureAltitude = sample_.altitude - (kQnh - 1013.25) * kFeetPerMillibar;
        Approach(sample_.oat, kFieldOat - kLapseRate * aircraft_.height, 15);
        const double density = StaticPressure(sample_.pressureAltitude) / 1013.25 * 288.15 / (sample_.oat + 273.15);
        sample_.groundSpeed = aircraft_.speed;
        sample_.airspeed = aircraft_.speed * std::sqrt(density);  // calm air: only the density tells them apart
        sample_.heading = sample_.track = aircraft_.heading;
        sample_.latitude = aircraft_.Latitude();
        sample_.longitude = aircraft_.Longitude();
        Approach(sample_.verticalSpeed, (aircraft_.height - previousHeight) * 60, 2);
        // Light turbulence in the air, bumps of the ground while rolling.
        const double rough = aircraft_.height > 0 ? 0.03 * std::sin(t * 1.7) * std::sin(t * 0.31)
                                                  : 0.01 * std::sin(t * 2.3) * std::min(aircraft_.speed / 10, 1.0);
        sample_.gForce = 1 / std::cos(Radians(aircraft_.bank)) + rough;
    }

    void RunEngine(const Stretch& stretch) {
        const double t = sample_.second;
        const bool running = stretch.engine == Running;
        const double rpm = running ? stretch.rpm : stretch.engine == Cranking ? kCrankingRpm : 0;
        Approach(sample_.rpm, rpm, stretch.engine == Off ? 0.7 : 1.5);  // a stopped engine runs down fast
        const double power = running ? std::pow(sample_.rpm / kFullThrottleRpm, 3) : 0;
        const double throttle =
            std::clamp((sample_.rpm - kClosedThrottleRpm) / (kFullThrottleRpm - kClosedThrottleRpm), 0.0, 1.0);
        const double staticPressure = StaticPressure(sample_.pressureAltitude);
        sample_.map = running ? staticPressure * (0.35 + 0.62 * throttle) : staticPressure;
        for (std::size_t c = 0; c < sample_.egt.size(); ++c) {
            const double wobble = 4 * std::sin(t / 23 + static_cast<double>(c));
            Approach(sample_.egt[c], running ? 330 + 420 * std::sqrt(power) + kEgtOffset[c] + wobble : sample_.oat,
                     running ? 12 : 40);
            // Air over the cylinders cools them; a stopped engine keeps its heat for a while.
            const double cht = sample_.oat + 60 + 110 * power - 0.25 * sample_.airspeed + kChtOffset[c];
            Approach(sample_.cht[c], running ? cht : sample_.cht[c], 60);
        }
        Approach(sample_.oilTemp, running ? sample_.oat + 40 + 55 * power : sample_.oilTemp, 200);
        // Cold oil is thick and shows a higher pressure.
        double oilPressure = stretch.engine == Cranking ? 8 : 0;
        if (running) oilPressure = std::clamp(15 + 0.016 * sample_.rpm + 0.3 * (95 - sample_.oilTemp), 0.0, 80.0);
        Approach(sample_.oilPressure, oilPressure, 2);
        Approach(sample_.carbTemp, running ? sample_.oat - 2 - 6 * (1 - throttle) : sample_.oat, 8);
        Approach(sample_.cabinTemp, 22, 300);
        Approach(sample_.fuelFlow, running ? 2.5 + 25 * power : 0, 2);
        for (double& level : sample_.fuelLevel) level -= sample_.fuelFlow / 3600 / sample_.fuelLevel.size();
        Approach(sample_.fuelPressure, running ? 4.5 + 0.6 * power : 3.2, 1.5);  // 3.2: the electric pump alone

        if (sample_.rpm > kHobbsMinimumRpm) ++countedSeconds_;
        sample_.hobbs = kHobbsTenths + countedSeconds_ / kSecondsPerTenth;
        sample_.maintenance = kMaintenanceTenths + countedSeconds_ / kSecondsPerTenth;
    }

    // The starter drains the battery; the alternator puts the charge back, then carries the load.
    void RunElectrics(Engine engine) {
        const double t = sample_.second;
        const double current = engine == Running ? 2 + batteryCharge_ / 60 : engine == Cranking ? -110 : -3.2;
        Approach(sample_.current, current, 0.7);
        batteryCharge_ = std::max(0.0, batteryCharge_ - (engine == Running ? sample_.current - 2 : sample_.current));
        const double volts = engine == Running ? 14.05 + 0.08 * std::sin(t / 41) : engine == Cranking ? 10.4 : 12.5;
        Approach(sample_.volts, volts, 1.5);
        Approach(sample_.cjc, 31, 400);  // the unit warms up behind the panel
    }

    Aircraft aircraft_;
    Sample sample_;
    double batteryCharge_ = 0;  // ampere-seconds taken from the battery and not yet put back
    int countedSeconds_ = kSecondsIntoTheTenth;  // of running above the counters' minimum RPM
};

// A logged column after the date, time and the two counters.
struct Column {
    const char* title;  // the viewer names the series of some columns after their titles
    const char* unit;
    int decimals;
    double (*value)(const Sample&);
};

const Column kValueColumns[] = {
    {"Volts", "V", 2, [](const Sample& s) { return s.volts; }},
    {"RPM 1", "rpm", 0, [](const Sample& s) { return s.rpm; }},
    {"RPM 1 %", "%", 1, [](const Sample& s) { return s.rpm / kRatedRpm * 100; }},
    {"RPM 2", "rpm", 0, [](const Sample&) { return 0.0; }},  // one engine: the second input is free
    {"RPM 2 %", "%", 1, [](const Sample&) { return 0.0; }},
    {"Oil Temp", "C", 1, [](const Sample& s) { return s.oilTemp; }},
    {"Oil Press", "psi", 1, [](const Sample& s) { return s.oilPressure; }},
    {"Oil Press Sender", "V", 2, [](const Sample& s) { return 0.5 + s.oilPressure * 0.04; }},
    {"Carb Temp", "C", 1, [](const Sample& s) { return s.carbTemp; }},
    {"Carb Temp Sender", "V", 2, [](const Sample& s) { return 2.5 - s.carbTemp * 0.02; }},
    {"Cabin Temp", "C", 1, [](const Sample& s) { return s.cabinTemp; }},
    {"MAP", "mbar", 0, [](const Sample& s) { return s.map; }},
    {"Current", "A", 1, [](const Sample& s) { return s.current; }},
    {"CJC", "C", 1, [](const Sample& s) { return s.cjc; }},
    {"EGT 1", "C", 0, [](const Sample& s) { return s.egt[0]; }},
    {"EGT 2", "C", 0, [](const Sample& s) { return s.egt[1]; }},
    {"EGT 3", "C", 0, [](const Sample& s) { return s.egt[2]; }},
    {"EGT 4", "C", 0, [](const Sample& s) { return s.egt[3]; }},
    {"EGT 5", "C", 0, [](const Sample& s) { return s.egt[4]; }},
    {"EGT 6", "C", 0, [](const Sample& s) { return s.egt[5]; }},
    {"CHT 1", "C", 1, [](const Sample& s) { return s.cht[0]; }},
    {"CHT 2", "C", 1, [](const Sample& s) { return s.cht[1]; }},
    {"CHT 3", "C", 1, [](const Sample& s) { return s.cht[2]; }},
    {"CHT 4", "C", 1, [](const Sample& s) { return s.cht[3]; }},
    {"CHT 5", "C", 1, [](const Sample& s) { return s.cht[4]; }},
    {"CHT 6", "C", 1, [](const Sample& s) { return s.cht[5]; }},
    {"Fuel Flow 1", "l/h", 1, [](const Sample& s) { return s.fuelFlow; }},
    {"Fuel Flow 2", "l/h", 1, [](const Sample&) { return 0.0; }},  // no second flow sender
    {"Fuel Level 1", "l", 2, [](const Sample& s) { return s.fuelLevel[0]; }},
    {"Fuel Level 2", "l", 2, [](const Sample& s) { return s.fuelLevel[1]; }},
    {"Fuel Press", "psi", 1, [](const Sample& s) { return s.fuelPressure; }},
    {"OAT", "C", 1, [](const Sample& s) { return s.oat; }},
    {"Latitude", "deg", 6, [](const Sample& s) { return s.latitude; }},
    {"Longitude", "deg", 6, [](const Sample& s) { return s.longitude; }},
    {"SOG", "mph", 1, [](const Sample& s) { return s.groundSpeed; }},
    {"Track", "deg", 1, [](const Sample& s) { return s.track; }},
    {"Altitude", "ft", 0, [](const Sample& s) { return s.pressureAltitude; }},  // at 1013.25 millibar
    {"Altitude QNH", "ft", 0, [](const Sample& s) { return s.altitude; }},
    {"QNH", "mbar", 1, [](const Sample&) { return kQnh; }},
    {"VSI", "ft/min", 0, [](const Sample& s) { return s.verticalSpeed; }},
    {"Airspeed", "mph", 1, [](const Sample& s) { return s.airspeed; }},
    {"Heading", "deg", 1, [](const Sample& s) { return s.heading; }},
    {"G Force", "g", 2, [](const Sample& s) { return s.gForce; }},
};
static_assert(std::size(kValueColumns) == 43, "a row holds 47 fields: date, time, two counters and 43 values");

void AppendNumber(std::string& out, double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale + 0.0;  // + 0.0 turns -0 into 0
    std::array<char, 32> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), rounded, std::chars_format::fixed, decimals);
    out.append(text.data(), end);
}

std::string TimeOfDay(int second) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    return text.data();
}

// The whole log as the unit writes it, with Windows line ends. The fifth line, the units, is for
// people; the viewer does not read it.
std::string LogText(const std::vector<Sample>& samples) {
    std::string text = "Model,EMS-Q5X\r\nFirmware,2.19\r\nSerial,0004172\r\n";
    std::string titles = "Date,Time,Hobbs,Maint";
    std::string units = "Units,,0.1 h,0.1 h";
    for (const Column& column : kValueColumns) {
        (titles += ',') += column.title;
        (units += ',') += column.unit;
    }
    text += titles + "\r\n" + units + "\r\n";
    for (const Sample& sample : samples) {
        text += std::string(kDate) + ',' + TimeOfDay(kStartSecondOfDay + sample.second) + ',' +
                std::to_string(sample.hobbs) + ',' + std::to_string(sample.maintenance);
        for (const Column& column : kValueColumns) {
            text += ',';
            AppendNumber(text, column.value(sample), column.decimals);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: loggen <output file>\n");
        return 2;
    }
    const std::string text = LogText(Flight().Fly());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "loggen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

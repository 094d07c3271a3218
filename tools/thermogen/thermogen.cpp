// thermogen: writes display/thermocouple_tables.cpp, the EMF tables of thermocouple types K, J
// and E on the IPTS-68 temperature scale (10 °C steps, reference junction at 0 °C, whole
// microvolts), the scale of the 1968 reference tables (NBS Monograph 125, 1974).
//
// Usage: thermogen <thermocouple-reference.txt> <display/thermocouple_tables.cpp>
//
// The reference file holds the ITS-90 reference functions of NIST SRD 60 / Monograph 175 and the
// published differences t90 - t68 (Preston-Thomas, Metrologia 27 (1990) 3-10; Rusby et al.,
// Metrologia 31 (1994) 149-153 for 630.615..1064.18 °C). A table point at t68 is E(t90) with
// t90 = t68 + (t90 - t68), solved by iteration, rounded to the nearest microvolt (halves away
// from zero).
//
// Below -200 °C (73.15 K) the reference file holds no difference function; the tool uses the
// tabulated differences T90 - T68 of Preston-Thomas 1990, Table 6, from 14 K to 73 K in 1 K steps,
// interpolated linearly (below 14 K, where IPTS-68 ends, the 14 K value is held). They are under
// 0.01 K there and move no point by more than 0.1 microvolt.
//
// The tool prints, for a few values of the 1968 tables, the value it computes exactly and the
// difference; it writes what the conversion gives and never adjusts a point to match.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "thermogen: %s\n", message.c_str());
    std::exit(1);
}

// One range of a reference function, from `low` up to the next range: E in millivolts =
// sum c_i t90^i, plus (type K above 0 °C) a0 exp(a1 (t90 - a2)^2).
struct FunctionRange {
    double low = 0;
    std::vector<double> c;
    std::vector<double> a;
};

struct Reference {
    std::map<char, std::vector<FunctionRange>> functions;  // by type letter
    // t90 - t68 = sum_{i=1..} lowCoeffs[i-1] (t90 / lowScale)^i on lowFrom..lowTo
    double lowFrom = 0, lowTo = 0, lowScale = 0;
    std::vector<double> lowCoeffs;
    // t90 - t68 = sum_{i=0..} midCoeffs[i] t90^i on lowTo..midTo
    double midTo = 0;
    std::vector<double> midCoeffs;
    // T90 - T68 = highFactor (T90 / highKelvin)^2 above midTo
    double highFactor = 0, highKelvin = 0;
};

std::vector<double> NumbersAfter(const std::string& line, char mark) {
    std::vector<double> numbers;
    const auto at = line.find(mark);
    std::istringstream in(at == std::string::npos ? line : line.substr(at + 1));
    in.imbue(std::locale::classic());
    for (double v; in >> v;) numbers.push_back(v);
    return numbers;
}

bool StartsWithNumber(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first != std::string::npos &&
           (std::isdigit(static_cast<unsigned char>(line[first])) || line[first] == '-');
}

double ParseAfter(const std::string& line, const std::string& key) {
    const auto at = line.find(key);
    if (at == std::string::npos) Fail("missing \"" + key + "\" in: " + line);
    return std::strtod(line.c_str() + at + key.size(), nullptr);
}

Reference ReadReference(const char* path) {
    std::ifstream file(path);
    if (!file) Fail(std::string("cannot open ") + path);
    Reference ref;
    std::vector<double>* collecting = nullptr;  // coefficient list that continuation lines extend
    FunctionRange* range = nullptr;              // reference function range being read
    bool differences = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("Differences", 0) == 0) {
            differences = true;
            collecting = nullptr;
        } else if (line.rfind("Type ", 0) == 0 && line.size() > 7) {
            auto& ranges = ref.functions[line[5]];
            range = &ranges.emplace_back();
            if (std::sscanf(line.c_str() + 7, "%lf", &range->low) != 1)
                Fail("bad range line: " + line);
            collecting = nullptr;
        } else if (!differences && line.find("c0..") != std::string::npos) {
            if (range == nullptr) Fail("coefficients without a range: " + line);
            range->c = NumbersAfter(line, '=');
            collecting = &range->c;
        } else if (!differences && line.find("a0 a1 a2") != std::string::npos) {
            if (range == nullptr) Fail("exponential term without a range: " + line);
            range->a = NumbersAfter(line, '=');
            if (range->a.size() != 3) Fail("exponential term needs three numbers: " + line);
            collecting = nullptr;
        } else if (differences && line.find("a1..") != std::string::npos) {
            ref.lowCoeffs = NumbersAfter(line, '=');
            collecting = &ref.lowCoeffs;
        } else if (differences && line.find("b0..") != std::string::npos) {
            ref.midCoeffs = NumbersAfter(line, '=');
            collecting = &ref.midCoeffs;
        } else if (differences && line.find("above ") != std::string::npos) {
            ref.highFactor = ParseAfter(line, "T90 - T68 =");
            ref.highKelvin = ParseAfter(line, "(T90 /");
            collecting = nullptr;
        } else if (differences && StartsWithNumber(line) && line.find("t90 - t68") != std::string::npos) {
            double from = 0, to = 0;
            if (std::sscanf(line.c_str(), " %lf .. %lf", &from, &to) != 2) Fail("bad range: " + line);
            if (line.find("(t90/") != std::string::npos) {
                ref.lowFrom = from;
                ref.lowTo = to;
                ref.lowScale = ParseAfter(line, "(t90/");
            } else {
                ref.midTo = to;
            }
            collecting = nullptr;
        } else if (collecting != nullptr && StartsWithNumber(line)) {
            for (double v : NumbersAfter(line, '\0')) collecting->push_back(v);
        } else {
            collecting = nullptr;
        }
    }
    for (char type : {'K', 'J', 'E'})
        if (ref.functions[type].empty()) Fail(std::string("no function for type ") + type);
    if (ref.lowCoeffs.empty() || ref.midCoeffs.empty() || ref.lowScale == 0 || ref.midTo == 0 ||
        ref.highKelvin == 0)
        Fail("incomplete t90 - t68 differences");
    return ref;
}

// E in microvolts at t90 by the reference function of the type.
double ReferenceEmf(const Reference& ref, char type, double t90) {
    const auto& ranges = ref.functions.at(type);
    const FunctionRange* range = &ranges.front();
    for (const auto& r : ranges)
        if (t90 >= r.low) range = &r;
    double sum = 0, power = 1;
    for (double c : range->c) {
        sum += c * power;
        power *= t90;
    }
    if (range->a.size() == 3)
        sum += range->a[0] * std::exp(range->a[1] * (t90 - range->a[2]) * (t90 - range->a[2]));
    return sum * 1000.0;
}

// (T90 - T68) in kelvin at T90 = 14, 15, ..., 73 K (Preston-Thomas 1990, Table 6).
constexpr double LowKelvinFirst = 14.0;
constexpr double LowKelvinDifferences[] = {
    -0.006, -0.003, -0.004, -0.006, -0.008, -0.009,                                  // 14..19
    -0.009, -0.008, -0.007, -0.007, -0.006, -0.005, -0.004, -0.004, -0.005, -0.006,  // 20..29
    -0.006, -0.007, -0.008, -0.008, -0.008, -0.007, -0.007, -0.007, -0.006, -0.006,  // 30..39
    -0.006, -0.006, -0.006, -0.006, -0.006, -0.007, -0.007, -0.007, -0.006, -0.006,  // 40..49
    -0.006, -0.005, -0.005, -0.004, -0.003, -0.002, -0.001, 0.000,  0.001,  0.002,   // 50..59
    0.003,  0.003,  0.004,  0.004,  0.005,  0.005,  0.006,  0.006,  0.007,  0.007,   // 60..69
    0.007,  0.007,  0.007,  0.007,                                                   // 70..73
};

double PolynomialDifference(const Reference& ref, double t90);

double LowDifference(const Reference& ref, double t90) {
    const double kelvin = t90 + 273.15;
    constexpr std::size_t last = std::size(LowKelvinDifferences) - 1;
    const double lastKelvin = LowKelvinFirst + static_cast<double>(last);
    if (kelvin <= LowKelvinFirst) return LowKelvinDifferences[0];
    if (kelvin >= lastKelvin) {  // up to -200 °C, where the polynomial takes over
        const double atPolynomial = PolynomialDifference(ref, ref.lowFrom);
        const double fraction = (kelvin - lastKelvin) / (ref.lowFrom + 273.15 - lastKelvin);
        return LowKelvinDifferences[last] + fraction * (atPolynomial - LowKelvinDifferences[last]);
    }
    const auto i = static_cast<std::size_t>(kelvin - LowKelvinFirst);
    const double fraction = kelvin - LowKelvinFirst - static_cast<double>(i);
    return LowKelvinDifferences[i] + fraction * (LowKelvinDifferences[i + 1] - LowKelvinDifferences[i]);
}

double Difference(const Reference& ref, double t90) {
    return t90 < ref.lowFrom ? LowDifference(ref, t90) : PolynomialDifference(ref, t90);
}

double PolynomialDifference(const Reference& ref, double t90) {
    double sum = 0;
    if (t90 <= ref.lowTo) {
        double power = 1;
        for (double a : ref.lowCoeffs) {
            power *= t90 / ref.lowScale;
            sum += a * power;
        }
        return sum;
    }
    if (t90 <= ref.midTo) {
        double power = 1;
        for (double b : ref.midCoeffs) {
            sum += b * power;
            power *= t90;
        }
        return sum;
    }
    const double ratio = (t90 + 273.15) / ref.highKelvin;
    return ref.highFactor * ratio * ratio;
}

double T90FromT68(const Reference& ref, double t68) {
    double t90 = t68;
    for (int i = 0; i < 100; ++i) {
        const double next = t68 + Difference(ref, t90);
        if (std::fabs(next - t90) < 1e-12) return next;
        t90 = next;
    }
    return t90;
}

double Ipts68Emf(const Reference& ref, char type, double t68) {
    return ReferenceEmf(ref, type, T90FromT68(ref, t68));
}

long RoundHalfAway(double v) { return std::lround(v); }

struct TypeSpec {
    char letter;
    int first;      // °C
    unsigned count;  // points used; one more is stored
};

constexpr TypeSpec Types[] = {{'K', -270, 164}, {'J', -210, 141}, {'E', -270, 127}};
constexpr int Step = 10;

std::vector<long> BuildTable(const Reference& ref, const TypeSpec& spec) {
    std::vector<long> emf;
    for (unsigned i = 0; i <= spec.count; ++i) {
        const double t68 = spec.first + Step * static_cast<int>(i);
        emf.push_back(RoundHalfAway(Ipts68Emf(ref, spec.letter, t68)));
    }
    return emf;
}

// n / d rounded to the nearest integer, halves away from zero (d > 0).
long DivideRounded(long n, long d) { return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d); }

// The header's range in tenths of a degree, computed from whole °C in exact integers.
std::string HeaderText(const TypeSpec& spec) {
    const long first = spec.first;
    const long end = spec.first + Step * static_cast<long>(spec.count);
    const auto celsius10 = [](long c) { return c * 10; };
    const auto fahrenheit10 = [](long c) { return c * 18 + 320; };
    const auto kelvin10 = [](long c) { return DivideRounded(c * 100 + 27315, 10); };
    const auto rankine10 = [](long c) { return DivideRounded((c * 100 + 27315) * 18, 100); };
    char text[160];
    std::snprintf(text, sizeof text, "{%u, %d, %ld, %ld, %ld, %ld, %ld, %ld, %ld, %ld}", spec.count, Step,
                  celsius10(first), celsius10(end), fahrenheit10(first), fahrenheit10(end), kelvin10(first),
                  kelvin10(end), rankine10(first), rankine10(end));
    return text;
}

std::string Generate(const Reference& ref) {
    std::ostringstream out;
    out << "// Generated by tools/thermogen from the ITS-90 reference functions and the published\n"
           "// t90 - t68 differences: EMF in microvolts on the IPTS-68 scale, 10 °C steps, reference\n"
           "// junction at 0 °C. Do not edit; run the tool again.\n"
           "#include \"display/thermocouple.h\"\n\n"
           "namespace {\n";
    for (const auto& spec : Types) {
        const auto emf = BuildTable(ref, spec);
        out << "\n// Type " << spec.letter << ", " << spec.first << " °C upwards.\n"
            << "constexpr std::int32_t Emf" << spec.letter << '[' << emf.size() << "] = {";
        for (std::size_t i = 0; i < emf.size(); ++i)
            out << (i % 10 == 0 ? "\n    " : " ") << emf[i] << ',';
        out << "\n};\n";
    }
    out << "\n}  // namespace\n\nconst ThermocoupleTable ThermocoupleTables[3] = {\n";
    for (const auto& spec : Types) out << "    {" << HeaderText(spec) << ", Emf" << spec.letter << "},\n";
    out << "};\n";
    return out.str();
}

void WriteAtomically(const char* path, const std::string& text) {
    const std::string temporary = std::string(path) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.close();
        if (!file) Fail("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path) != 0) Fail(std::string("cannot replace ") + path);
}

// Values of the 1968 reference tables (NBS Monograph 125), as a check of the conversion.
void ReportChecks(const Reference& ref) {
    struct Check {
        char type;
        int celsius;
        long microvolts;
    };
    constexpr Check checks[] = {{'K', 100, 4095}, {'K', 1000, 41269}, {'J', 500, 27388}, {'E', 900, 68783}};
    for (const auto& check : checks) {
        const double exact = Ipts68Emf(ref, check.type, check.celsius);
        const long whole = RoundHalfAway(exact);
        std::printf("%c %5d C: computed %.2f uV -> %ld, 1968 table %ld: %s (%+.2f uV)\n", check.type,
                    check.celsius, exact, whole, check.microvolts, whole == check.microvolts ? "same" : "DIFFERS",
                    exact - static_cast<double>(check.microvolts));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: thermogen <thermocouple-reference.txt> <thermocouple_tables.cpp>");
    const Reference ref = ReadReference(argv[1]);
    ReportChecks(ref);
    WriteAtomically(argv[2], Generate(ref));
    return 0;
}

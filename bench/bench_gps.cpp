// The GPS path: framing and decoding a second of NMEA at 115200 baud, one magnetic variation
// refresh, and one frame of the GPS page.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "display/clock.h"
#include "display/magnetic_model.h"
#include "display/nmea.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "simulator/nmea_framer.h"

namespace {

std::string Sentence(const std::string& body) {
    unsigned sum = 0;
    for (const char c : body) sum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return "$" + body + tail;
}

// One receiver's report (RMC, GGA, GSA, three GSV, VTG), repeated to fill a second at 115200 baud
// (ten bits a byte on the line).
std::vector<std::string> OneSecondAt115200() {
    const std::string report[] = {
        Sentence("GPRMC,202640.000,A,4404.1306,N,12118.8515,W,0.03,225.97,130415,,,D"),
        Sentence("GPGGA,202640.000,4404.1306,N,12118.8515,W,2,10,0.98,1127.7,M,-19.6,M,0000,0000"),
        Sentence("GPGSA,A,3,20,16,09,03,07,10,23,19,27,30,,,1.64,0.98,1.31"),
        Sentence("GPGSV,3,1,12,16,73,049,45,27,60,305,42,26,46,102,,23,38,178,44"),
        Sentence("GPGSV,3,2,12,09,33,145,44,07,29,059,43,30,24,222,41,03,21,082,42"),
        Sentence("GPGSV,3,3,12,19,12,275,35,10,09,309,38,08,05,044,,20,03,193,33"),
        Sentence("GPVTG,225.97,T,,M,0.03,N,0.06,K,D"),
    };
    std::vector<std::string> sentences;
    std::size_t bytes = 0;
    for (std::size_t i = 0; bytes < 115200 / 10; ++i) {
        sentences.push_back(report[i % std::size(report)]);
        bytes += sentences.back().size();
    }
    return sentences;
}

// The run loop decodes the mailboxes between the receiver's deliveries; here after every sentence,
// so that no sentence finds its mailbox full and all of them are decoded.
void BM_FrameAndDecodeOneSecondAt115200(benchmark::State& state) {
    const std::vector<std::string> sentences = OneSecondAt115200();
    std::size_t bytes = 0;
    for (const std::string& sentence : sentences) bytes += sentence.size();
    std::size_t echoed = 0;
    NmeaFramer framer([&echoed](std::string_view body) { echoed += body.size(); });
    for (auto _ : state) {
        for (const std::string& sentence : sentences) {
            framer.Feed(reinterpret_cast<const std::uint8_t*>(sentence.data()), sentence.size());
            DecodeNmeaMailboxes();
        }
        benchmark::DoNotOptimize(GpsData);
    }
    benchmark::DoNotOptimize(echoed);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["sentences"] = static_cast<double>(sentences.size());
}
BENCHMARK(BM_FrameAndDecodeOneSecondAt115200);

void BM_UpdateMagneticVariation(benchmark::State& state) {
    GpsData.Latitude = 44.068843;
    GpsData.Longitude = -121.314192;
    GpsData.AltitudeMetres = 1127;
    PcClock = {0, 26, 20, 13, 4, 2022};
    for (auto _ : state) {
        UpdateMagneticVariation();
        benchmark::DoNotOptimize(MagneticVariation);
    }
}
BENCHMARK(BM_UpdateMagneticVariation);

// The run-time screen on the GPS page with a 3D fix and twelve satellites in view, eight of them in
// the fix: the information block with both sun times, the sky plot and the signal chart.
void BM_GpsPageFrame12Satellites(benchmark::State& state) {
    StartUnitFromFactorySettings();
    NmeaFramer framer(nullptr);
    const std::vector<std::string> sentences = OneSecondAt115200();
    for (std::size_t i = 0; i < 6; ++i) {  // RMC, GGA, GSA and the three GSV of one report
        const std::string& sentence = sentences[i];
        framer.Feed(reinterpret_cast<const std::uint8_t*>(sentence.data()), sentence.size());
        DecodeNmeaMailboxes();
    }
    PcClock = {40, 26, 20, 13, 4, 2015};
    UpdateMagneticVariation();
    {
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        GpsDataPresent = 1;
    }
    RunTimePage = PageGps;
    for (auto _ : state) {
        CurrentScreen();
        benchmark::ClobberMemory();
    }
    state.counters["satellites"] = GpsData.SatellitesInView;
    RunTimePage = PageMain;
}
BENCHMARK(BM_GpsPageFrame12Satellites);

}  // namespace

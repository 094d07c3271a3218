// Google Benchmark program for the viewer, on the 24-hour reference log made at start-up.
//   viewer_bench [benchmark flags]               runs the benchmarks (offscreen windows)
//   viewer_bench --write-reference-log=PATH      only writes the reference log, for comparisons
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/viewer/reference_log.h"
#include "viewer/chart_view.h"
#include "viewer/log/engine_log.h"
#include "viewer/main_window.h"

namespace {

using vistrel::bench::kReferenceRows;

const std::string& ReferenceLog() {
    static const std::string text = vistrel::bench::ReferenceLogText();
    return text;
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

const QString& ReferenceLogPath() {
    static const QString path = [] {
        const QString file = Folder().filePath("reference.csv");
        std::ofstream(QFile::encodeName(file).toStdString(), std::ios::binary) << ReferenceLog();
        return file;
    }();
    return path;
}

void SetCounters(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kReferenceRows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ReferenceLog().size()));
    state.counters["rows"] = kReferenceRows;
}

// From the chosen file to the painted window, below. Registered first, so that its run here is the
// first log the program opens, the one a user waits for: the memory the load takes comes fresh from
// the system rather than from an earlier load. Only its first repetition is such a load.
void BM_OpenToFirstPaint(benchmark::State& state);
BENCHMARK(BM_OpenToFirstPaint)->Name("BM_FirstOpenToFirstPaint")->Iterations(1)->Unit(benchmark::kMillisecond);

// The parser alone, over the log held in memory, on one thread and on the threads the window uses.
void BM_ParseReferenceLog(benchmark::State& state) {
    vistrel::ParseOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        vistrel::LoadedLog log = vistrel::ParseEngineLog(ReferenceLog(), {}, options);
        benchmark::DoNotOptimize(log);
    }
    SetCounters(state);
}
BENCHMARK(BM_ParseReferenceLog)->Arg(1)->Arg(vistrel::LogLoadThreads())->Unit(benchmark::kMillisecond);

// Reading and parsing the file, as the window loads it.
void BM_LoadReferenceLogFile(benchmark::State& state) {
    const std::string path = QFile::encodeName(ReferenceLogPath()).toStdString();
    vistrel::ParseOptions options;
    options.threads = vistrel::LogLoadThreads();
    for (auto _ : state) {
        vistrel::LogFile read = vistrel::LoadEngineLogFile(path, {}, options);
        benchmark::DoNotOptimize(read);
    }
    SetCounters(state);
}
BENCHMARK(BM_LoadReferenceLogFile)->Unit(benchmark::kMillisecond);

// Handing a parsed log to the window: labels, 38 series, axes.
void BM_BuildSeries(benchmark::State& state) {
    vistrel::TfrmMain window(Folder().path());
    window.show();
    QApplication::processEvents();
    const vistrel::PreparedLog parsed = vistrel::PrepareLog(vistrel::ParseEngineLog(ReferenceLog(), {}));
    for (auto _ : state) {
        state.PauseTiming();
        vistrel::PreparedLog copy = parsed;
        state.ResumeTiming();
        window.ShowLoadedLog(std::move(copy));
    }
    state.counters["series"] = static_cast<double>(vistrel::kSeriesCount);
}
BENCHMARK(BM_BuildSeries)->Unit(benchmark::kMillisecond);

// From the chosen file to the painted window: read, parse, build the series, paint.
void BM_OpenToFirstPaint(benchmark::State& state) {
    vistrel::TfrmMain window(Folder().path());
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (window.LoadLogFile(ReferenceLogPath()).status != vistrel::LoadStatus::Loaded) {
            state.SkipWithError("the reference log did not load");
            break;
        }
        benchmark::DoNotOptimize(window.grab());
    }
    SetCounters(state);
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kWriteFlag = "--write-reference-log=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kWriteFlag)) {
            std::ofstream out(std::string(argument.substr(kWriteFlag.size())), std::ios::binary);
            out << ReferenceLog();
            return out ? 0 : 1;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ReferenceLogPath();  // made once, before any timing
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

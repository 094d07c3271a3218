// Feeds arbitrary bytes to the engine log parser as a log and checks what it promises: bounded
// texts and track, series sorted by time with finite values, never more points than allowed, and
// every damaged line reported with its number.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/log/engine_log.h"

namespace {

constexpr std::size_t kPointLimit = 4096;

void Require(bool condition) {
    if (!condition) std::abort();
}

// Every point of a series: in time order, within the day, finite. Left out of coverage, which would
// trace each point's comparisons without telling the fuzzer anything.
__attribute__((no_sanitize("coverage"))) void RequireChartable(const std::vector<vistrel::SeriesPoint>& points) {
    Require(points.size() <= kPointLimit);
    const vistrel::SeriesPoint* point = points.data();
    for (std::size_t i = 0; i < points.size(); ++i) {
        Require(point[i].second <= 86400 && std::isfinite(point[i].value));
        Require(i == 0 || point[i - 1].second <= point[i].second);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the units, so that every conversion is reached.
    vistrel::UnitChoices units{};
    const std::size_t unit_bytes = std::min(size, units.size());
    std::copy_n(data, unit_bytes, units.begin());
    const std::string_view text(reinterpret_cast<const char*>(data) + unit_bytes, size - unit_bytes);

    // A few thousand points per series are enough to reach every path, the limit's included: a
    // gap fills a whole day of points, and millions of them per input would slow the fuzzer down.
    vistrel::ParseOptions options;
    options.pointLimit = kPointLimit;
    const vistrel::LoadedLog log = vistrel::ParseEngineLog(text, units, options);
    for (const auto* problem : {&log.stoppedAt, &log.pointLimitReached, &log.firstDamagedLine, &log.cutOffLine}) {
        if (*problem) Require((*problem)->line > 5 && !(*problem)->reason.empty());
    }
    Require(log.firstDamagedLine.has_value() == (log.damagedLines > 0));
    Require(log.model.size() <= vistrel::kHeaderFieldLimit);
    Require(log.firmwareVersion.size() <= vistrel::kHeaderFieldLimit);
    Require(log.serialNumber.size() <= vistrel::kHeaderFieldLimit);
    Require(log.lastRowDate.size() <= vistrel::kHeaderFieldLimit);
    Require(log.LogStartText.size() <= vistrel::kLogStartTextLimit);
    for (std::size_t i = 0; i < vistrel::kSeriesCount; ++i) {
        const std::string& title = log.seriesTitles[i];  // from the log, or the layout's own
        Require(title.size() <= vistrel::kTitleLimit || title == vistrel::kSeriesTable[i].layoutTitle);
    }
    Require(log.track.size() <= vistrel::kTrackCapacity);
    Require(log.track.TrackLongitude.size() == log.track.size());
    Require(log.track.TrackAltitude.size() == log.track.size());
    for (const auto& points : log.series) RequireChartable(points);
    return 0;
}

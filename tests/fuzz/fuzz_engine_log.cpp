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

#include "viewer/log/engine_log.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the units, so that every conversion is reached.
    vistrel::UnitChoices units{};
    const std::size_t unit_bytes = std::min(size, units.size());
    std::copy_n(data, unit_bytes, units.begin());
    const std::string_view text(reinterpret_cast<const char*>(data) + unit_bytes, size - unit_bytes);

    const vistrel::LoadedLog log = vistrel::ParseEngineLog(text, units);
    for (const auto* problem : {&log.stoppedAt, &log.firstDamagedLine}) {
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
    for (const auto& points : log.series) {
        Require(points.size() <= vistrel::kMaxPointsPerSeries);
        Require(std::is_sorted(points.begin(), points.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; }));
        for (const auto& point : points) Require(point.second <= 86400 && std::isfinite(point.value));
    }
    return 0;
}

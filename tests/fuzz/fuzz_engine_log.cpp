// Feeds arbitrary bytes to the engine log parser as a log and checks what it promises: bounded
// texts and track, series sorted by time, and never more points than allowed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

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

    const vistrel::LoadOutcome outcome = vistrel::ParseEngineLog(text, units);
    if (const auto* error = std::get_if<vistrel::LoadError>(&outcome)) {
        Require(error->line >= 1 && !error->reason.empty());
        return 0;
    }
    const vistrel::LoadedLog& log = std::get<vistrel::LoadedLog>(outcome);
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
        for (const auto& point : points) Require(point.second <= 86400);
    }
    return 0;
}

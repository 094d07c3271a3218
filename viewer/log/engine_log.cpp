#include "viewer/log/engine_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "viewer/log/unit_conversions.h"

namespace vistrel {
namespace {

constexpr std::size_t kHeaderLines = 5;
constexpr std::size_t kTitleSlots = 30;
constexpr std::size_t kRowFields = 47;
constexpr std::size_t kFirstValueField = 4;
constexpr std::size_t kRepeatedHeaderFollowers = 4;  // lines after a "Model" row that belong to it
constexpr std::string_view kPlainModelPrefix = "Vexlor-EMS";
constexpr std::string_view kRepeatedHeaderMark = "Model";

// Track fields of an extended row.
constexpr std::size_t kLatitudeField = 36;
constexpr std::size_t kLongitudeField = 37;
constexpr std::size_t kCorrectedAltitudeField = 41;

std::string Bounded(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, limit));
}

// A text field ends at a comma and also at an apostrophe, the way the unit's own reader splits
// fields. Returns the field and leaves `rest` on the character that ended it.
std::string_view ScanText(std::string_view& rest) {
    const std::size_t end = std::min(rest.find(','), rest.find('\''));
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(field.size());
    return field;
}

bool ScanComma(std::string_view& rest) {
    if (rest.empty() || rest.front() != ',') return false;
    rest.remove_prefix(1);
    return true;
}

// The second field of "label,value", empty when the line has none.
std::string HeaderValue(std::string_view line) {
    if (ScanText(line).empty() || !ScanComma(line)) return {};
    return Bounded(ScanText(line), kHeaderFieldLimit);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// A whole number field: optional blanks, an optional sign, digits, optional blanks, nothing else.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{}) return false;
    if (std::string_view(stop, end - stop).find_first_not_of(" \t") != std::string_view::npos) {
        return false;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

// One or two decimal digits and nothing else.
std::optional<unsigned> SmallNumber(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

}  // namespace

std::optional<std::uint32_t> ParseTimeOfDay(std::string_view text) {
    // H:MM:SS or HH:MM:SS: the minutes and seconds always have two digits.
    const std::size_t hour_digits = text.find(':');
    if (hour_digits == std::string_view::npos || text.size() != hour_digits + 6 ||
        text[hour_digits + 3] != ':') {
        return std::nullopt;
    }
    const auto hours = SmallNumber(text.substr(0, hour_digits));
    const auto minutes = SmallNumber(text.substr(hour_digits + 1, 2));
    const auto seconds = SmallNumber(text.substr(hour_digits + 4, 2));
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    return *hours * 3600 + *minutes * 60 + *seconds;
}

EngineLogParser::EngineLogParser(const UnitChoices& units) : units_(units) {
    for (std::size_t i = 0; i < kSeriesCount; ++i) log_.seriesTitles[i] = kSeriesTable[i].layoutTitle;
}

bool EngineLogParser::Fail(std::string reason) {
    error_ = LoadError{lineNumber_, std::move(reason)};
    return false;
}

bool EngineLogParser::AddLine(std::string_view line) {
    if (error_) return false;
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    switch (lineNumber_) {
        case 1:
            log_.model = HeaderValue(line);
            log_.ExtendedRows = log_.model.compare(0, kPlainModelPrefix.size(), kPlainModelPrefix) != 0;
            return true;
        case 2: log_.firmwareVersion = HeaderValue(line); return true;
        case 3: log_.serialNumber = HeaderValue(line); return true;
        case 4: {
            std::array<std::string, kTitleSlots> titles;
            for (std::size_t slot = 0; slot < kTitleSlots; ++slot) {
                const std::string_view title = ScanText(line);
                if (title.empty()) break;
                titles[slot] = Bounded(title, kTitleLimit);
                if (!ScanComma(line)) break;
            }
            for (std::size_t i = 0; i < kSeriesCount; ++i) {
                const SeriesInfo& info = kSeriesTable[i];
                if (info.titleFromHeader && !titles[info.column].empty()) {
                    log_.seriesTitles[i] = titles[info.column];
                }
            }
            return true;
        }
        case kHeaderLines: return true;
        default: break;
    }
    if (linesToSkip_ > 0) {
        --linesToSkip_;
        return true;
    }
    return AddDataRow(line);
}

bool EngineLogParser::AddDataRow(std::string_view line) {
    if (IsBlank(line)) return true;  // a blank line is no row

    std::string_view rest = line;
    const std::string_view date = ScanText(rest);
    if (date.starts_with(kRepeatedHeaderMark)) {
        linesToSkip_ = kRepeatedHeaderFollowers;
        return true;
    }
    if (date.empty()) return Fail("the row has no date");
    if (!ScanComma(rest)) return Fail("the row has no time of day");
    const std::string_view time_text = ScanText(rest);
    const auto second = ParseTimeOfDay(time_text);
    if (!second) {
        return Fail("the time \"" + Bounded(time_text, kHeaderFieldLimit) +
                    "\" is not a time of day written H:MM:SS");
    }

    for (std::size_t field = 2; field < kRowFields && !rest.empty(); ++field) {
        if (!ScanComma(rest)) return Fail("field " + std::to_string(field) + " does not follow a comma");
        const std::size_t end = rest.find(',');
        const std::string_view text = rest.substr(0, end);
        rest.remove_prefix(text.size());
        const bool read = field == 2   ? ParseNumber(text, hobbs_)
                          : field == 3 ? ParseNumber(text, maintenance_)
                                       : ParseNumber(text, values_[field - kFirstValueField]);
        if (!read) return Fail("field " + std::to_string(field) + " is not a number");
    }

    const std::uint32_t s = *second;
    if (log_.dataRows == 0) {
        log_.LogStartText = Bounded(Bounded(date, kHeaderFieldLimit) + " " + std::string(time_text),
                                    kLogStartTextLimit);
        log_.hobbsStart = hobbs_;
        log_.maintenanceStart = maintenance_;
        previousSecond_ = s;
    }
    log_.lastRowDate = Bounded(date, kHeaderFieldLimit);

    // Seconds are compared as unsigned counts: a row that repeats a second or goes back in time
    // (past midnight) is charted like one that follows within two seconds.
    if (previousSecond_ + 2 >= s) {
        if (!ReservePoints(1)) return false;
        AddRowPoints(s);
        previousSecond_ = s;
    } else {
        if (!ReservePoints(s - previousSecond_ + 1)) return false;
        AddGapFill(previousSecond_, s);
        previousSecond_ = s + 1;
    }

    ++log_.dataRows;
    log_.hobbsStop = hobbs_;
    log_.maintenanceStop = maintenance_;
    return true;
}

bool EngineLogParser::ReservePoints(std::size_t count) {
    // Volts gets every point, so it is the longest series.
    if (log_.series[0].size() + count <= kMaxPointsPerSeries) return true;
    return Fail("the log would give a series more than " + std::to_string(kMaxPointsPerSeries) +
                " points");
}

void EngineLogParser::AddRowPoints(std::uint32_t second) {
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        const SeriesInfo& info = kSeriesTable[i];
        if (info.extendedOnly && !log_.ExtendedRows) continue;
        const float logged = values_[info.column - kFirstValueField];
        log_.series[i].push_back({second, ConvertForSeries(info, logged, units_)});
    }
    if (!log_.ExtendedRows || log_.track.size() >= kTrackCapacity) return;
    log_.track.TrackLatitude.push_back(values_[kLatitudeField - kFirstValueField]);
    log_.track.TrackLongitude.push_back(values_[kLongitudeField - kFirstValueField]);
    log_.track.TrackAltitude.push_back(
        ConvertAltitude(values_[kCorrectedAltitudeField - kFirstValueField], 1));
}

void EngineLogParser::AddGapFill(std::uint32_t from, std::uint32_t to) {
    for (auto& points : log_.series) {
        for (std::uint32_t t = from; t <= to; ++t) points.push_back({t, 0.0f});
    }
}

LoadOutcome EngineLogParser::Finish() && {
    if (error_) return *error_;
    for (auto& points : log_.series) {
        const auto earlier = [](const SeriesPoint& a, const SeriesPoint& b) { return a.second < b.second; };
        if (!std::is_sorted(points.begin(), points.end(), earlier)) {
            std::stable_sort(points.begin(), points.end(), earlier);
        }
    }
    return std::move(log_);
}

LoadOutcome ParseEngineLog(std::string_view text, const UnitChoices& units) {
    EngineLogParser parser(units);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (!parser.AddLine(text.substr(0, end))) break;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return std::move(parser).Finish();
}

LoadOutcome LoadEngineLog(std::istream& in, const UnitChoices& units) {
    EngineLogParser parser(units);
    std::string line;
    while (std::getline(in, line)) {
        if (!parser.AddLine(line)) break;
    }
    return std::move(parser).Finish();
}

}  // namespace vistrel

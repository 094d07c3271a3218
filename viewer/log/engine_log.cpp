#include "viewer/log/engine_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "viewer/log/unit_conversions.h"

namespace vistrel {
namespace {

constexpr std::size_t kTitleSlots = 30;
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
    const std::string_view field = rest.substr(0, rest.find_first_of(",'"));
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

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool OnlyBlanks(const char* begin, const char* end) {
    return std::all_of(begin, end, [](char c) { return c == ' ' || c == '\t'; });
}

// The usual form of a logged number, digits with at most one point and few significant digits,
// read exactly: a mantissa below 2^24 and a power of ten up to 10^7 are both exact floats, so one
// division rounds the decimal value correctly, as from_chars does. Anything else is left to it.
// Without `stop` the number must fill the text but for trailing blanks; with it, the number may end
// anywhere and `stop` is left on the character after it.
bool ParseSimpleFloat(const char* begin, const char* end, float& out, const char** stop = nullptr) {
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    constexpr std::ptrdiff_t kMostDigits = 7;  // 10^7 - 1 < 2^24
    const char* at = begin;
    const bool negative = at != end && *at == '-';
    if (negative) ++at;
    std::uint32_t mantissa = 0;
    const auto readDigits = [&] {
        const char* first = at;
        for (; at != end && static_cast<unsigned char>(*at - '0') < 10; ++at)
            mantissa = mantissa * 10 + static_cast<std::uint32_t>(*at - '0');
        return at - first;
    };
    std::ptrdiff_t digits = readDigits();
    std::ptrdiff_t fraction = 0;
    if (at != end && *at == '.') {
        ++at;
        fraction = readDigits();
        digits += fraction;
    }
    if (digits == 0 || digits > kMostDigits || (stop == nullptr && !OnlyBlanks(at, end))) return false;
    if (stop != nullptr) *stop = at;
    const float value = static_cast<float>(mantissa) / kPowersOfTen[fraction];
    out = negative ? -value : value;
    return true;
}

// A whole number field: optional blanks, an optional sign, digits, optional blanks, nothing else.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    if constexpr (std::is_floating_point_v<Number>) {
        if (ParseSimpleFloat(text.data(), end, out)) return true;
    }
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || !OnlyBlanks(stop, end)) return false;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

// Reads the number field at the start of `rest` and leaves `rest` on the comma after it (or empty).
// Most fields are plain decimals that end at their comma, read in one pass.
bool ScanNumber(std::string_view& rest, float& out) {
    const char* end = rest.data() + rest.size();
    const char* stop = rest.data();
    if (ParseSimpleFloat(rest.data(), end, out, &stop) && (stop == end || *stop == ',')) {
        rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()));
        return true;
    }
    const std::string_view text = rest.substr(0, rest.find(','));
    rest.remove_prefix(text.size());
    return ParseNumber(text, out);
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

// 1000000 as "1,000,000".
std::string GroupedThousands(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// A field as a user counts the columns of a spreadsheet, from 1, with the log's heading of its
// column when the title line gives one.
std::string FieldName(std::size_t field, const ColumnHeadings& headings) {
    std::string name = "field " + std::to_string(field + 1);
    if (field < headings.size() && !headings[field].empty()) name += " (" + headings[field] + ")";
    return name;
}

std::string DamageReason(const ScannedRow& row, const ColumnHeadings& headings) {
    const std::string field = FieldName(row.fieldsRead, headings);
    switch (row.damage) {
        case ScannedRow::Damage::NoComma: return field + " does not follow a comma";
        case ScannedRow::Damage::NotANumber: return field + " is not a number";
        case ScannedRow::Damage::NotShowable: return field + " is too large for the chosen unit";
        case ScannedRow::Damage::None: break;
    }
    return {};
}

std::string CutOffReason(const ScannedRow& row, const ColumnHeadings& headings) {
    const std::string field = "the file ends inside " + FieldName(row.fieldsRead, headings);
    switch (row.fieldsRead) {
        case 0: return field + ", the date, so the line is not charted";
        case 1: return field + ", the time of day, so the line is not charted";
        default: return field + ", which keeps the value of the row before";
    }
}

// The lines of a repeated header left to skip after a line that is not read as a row, by those left
// before it: the line is swallowed while any are left, else a repeated header opens anew.
std::uint8_t LinesToSkipAfter(std::uint8_t left, bool repeatedHeader) {
    if (left > 0) return static_cast<std::uint8_t>(left - 1);
    return repeatedHeader ? kRepeatedHeaderFollowers : 0;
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

RowScanner::RowScanner(const UnitChoices& units) : units_(units) {
    seriesOfField_.fill(kSeriesCount);
    for (std::size_t i = 0; i < kSeriesCount; ++i) seriesOfField_[kSeriesTable[i].column - kFirstValueField] = i;
}

EngineLogParser::EngineLogParser(const UnitChoices& units, std::size_t pointLimit)
    : scanner_(units), pointLimit_(pointLimit) {
    for (std::size_t i = 0; i < kSeriesCount; ++i) log_.seriesTitles[i] = kSeriesTable[i].layoutTitle;
}

bool EngineLogParser::Stop(std::optional<LineProblem>& problem, std::string reason) {
    problem = LineProblem{lineNumber_, std::move(reason)};
    stopped_ = true;
    return false;
}

bool EngineLogParser::AddLine(std::string_view line, bool ended) {
    if (stopped_) return false;
    if (!InData()) {
        ++lineNumber_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        AddHeaderLine(line);
        return true;
    }
    return AddScannedRow(scanner_.Scan(line, ended));
}

void EngineLogParser::AddHeaderLine(std::string_view line) {
    switch (lineNumber_) {
        case 1:
            log_.model = HeaderValue(line);
            log_.ExtendedRows = log_.model.compare(0, kPlainModelPrefix.size(), kPlainModelPrefix) != 0;
            return;
        case 2: log_.firmwareVersion = HeaderValue(line); return;
        case 3: log_.serialNumber = HeaderValue(line); return;
        case 4: {
            std::string_view rest = line;
            std::array<std::string, kTitleSlots> titles;
            for (std::size_t slot = 0; slot < kTitleSlots; ++slot) {
                const std::string_view title = ScanText(rest);
                if (title.empty()) break;
                titles[slot] = Bounded(title, kTitleLimit);
                if (!ScanComma(rest)) break;
            }
            for (std::size_t i = 0; i < kSeriesCount; ++i) {
                const SeriesInfo& info = kSeriesTable[i];
                if (info.titleFromHeader && !titles[info.column].empty()) {
                    log_.seriesTitles[i] = titles[info.column];
                }
            }
            // The messages name a field by its column's heading. The title line is split at every
            // comma, as the rows are: a quoted title with a comma in it takes two columns.
            for (std::string& heading : headings_) {
                const std::size_t end = std::min(line.find(','), line.size());
                heading = Bounded(Trimmed(line.substr(0, end)), kHeaderFieldLimit);
                if (end == line.size()) break;
                line.remove_prefix(end + 1);
            }
            return;
        }
        default: return;  // the fifth line is not read
    }
}

ScannedRow RowScanner::Scan(std::string_view line, bool ended) const {
    ScannedRow row;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
        ended = true;  // the carriage return ends the last field as well as a line feed
    }
    if (IsBlank(line)) return row;  // a blank line is no row

    std::string_view rest = line;
    row.date = ScanText(rest);
    if (row.date.starts_with(kRepeatedHeaderMark)) {
        row.kind = ScannedRow::Kind::RepeatedHeader;
        return row;
    }
    row.kind = ScannedRow::Kind::NoTime;
    // A date or time that the file's end cut short: the line is cut off there.
    const auto cutShort = [&](std::uint8_t field) {
        row.cutOff = !ended && rest.empty();
        row.fieldsRead = field;
        return row;
    };
    if (row.date.empty()) return row;
    if (!ScanComma(rest)) return cutShort(0);
    row.time = ScanText(rest);
    const auto second = ParseTimeOfDay(row.time);
    if (!second) return cutShort(1);
    row.kind = ScannedRow::Kind::Row;
    row.second = *second;

    // Fields are read up to the line's end or the first that cannot be read.
    for (row.fieldsRead = 2; row.fieldsRead < kRowFields && !rest.empty(); ++row.fieldsRead) {
        if (!ScanComma(rest)) {
            row.damage = ScannedRow::Damage::NoComma;
            break;
        }
        const std::size_t field = row.fieldsRead;
        if (field < kFirstValueField) {
            const std::string_view text = rest.substr(0, rest.find(','));
            rest.remove_prefix(text.size());
            if (!ParseNumber(text, field == 2 ? row.hobbs : row.maintenance)) {
                row.damage = ScannedRow::Damage::NotANumber;
                break;
            }
            continue;
        }
        float logged = 0;
        if (!ScanNumber(rest, logged)) {
            row.damage = ScannedRow::Damage::NotANumber;
            break;
        }
        const std::size_t series = seriesOfField_[field - kFirstValueField];
        const float shown = series < kSeriesCount ? ConvertForSeries(kSeriesTable[series], logged, units_) : logged;
        // A value that overflows in the chosen unit cannot be charted, like one that cannot be read.
        if (!std::isfinite(shown)) {
            row.damage = ScannedRow::Damage::NotShowable;
            break;
        }
        row.values[field - kFirstValueField] = shown;
        if (field == kCorrectedAltitudeField) row.trackAltitude = ConvertAltitude(logged, 1);
    }
    // The file ended inside the line's last field, which may have lost characters ("-" of "-1.5",
    // nothing after a comma): it is not taken, whatever it holds, and is no damage. A time of day is
    // whole once it can be read, so a row of date and time alone loses nothing.
    if (!ended && rest.empty()) {
        if (row.damage != ScannedRow::Damage::None) {
            row.damage = ScannedRow::Damage::None;  // the fields before it are taken
            row.cutOff = true;
        } else if (row.fieldsRead > 2) {
            --row.fieldsRead;
            row.cutOff = true;
        }
    }
    return row;
}

void CountedLines::Add(bool repeatedHeader) {
    ++count;
    for (std::uint8_t& left : linesToSkipAfter) left = LinesToSkipAfter(left, repeatedHeader);
}

bool EngineLogParser::AddCountedLines(const CountedLines& lines) {
    if (stopped_) return false;
    lineNumber_ += lines.count;
    linesToSkip_ = lines.linesToSkipAfter[linesToSkip_];
    return true;
}

bool EngineLogParser::AddScannedRow(const ScannedRow& row) {
    if (stopped_) return false;
    ++lineNumber_;
    const bool repeatedHeader = row.kind == ScannedRow::Kind::RepeatedHeader;
    if (linesToSkip_ > 0 || row.kind == ScannedRow::Kind::Blank || repeatedHeader) {
        linesToSkip_ = LinesToSkipAfter(linesToSkip_, repeatedHeader);
        return true;
    }
    if (row.kind == ScannedRow::Kind::NoTime) {
        if (row.cutOff) {
            log_.cutOffLine = LineProblem{lineNumber_, CutOffReason(row, headings_)};
            return true;
        }
        if (row.date.empty()) return Stop(log_.stoppedAt, "the row has no date");
        if (row.time.empty()) return Stop(log_.stoppedAt, "the row has no time of day");
        return Stop(log_.stoppedAt, "the time \"" + Bounded(row.time, kHeaderFieldLimit) +
                                        "\" is not a time of day written H:MM:SS");
    }

    const std::uint32_t s = row.second;
    const std::size_t points = previousSecond_ + 2 >= s || log_.dataRows == 0 ? 1 : s - previousSecond_ + 1;
    if (!ReservePoints(points)) return false;

    // The row's own fields; the rest keep the previous row's values.
    if (row.fieldsRead > 2) hobbs_ = row.hobbs;
    if (row.fieldsRead > 3) maintenance_ = row.maintenance;
    if (row.fieldsRead > kFirstValueField) {
        std::copy_n(row.values.begin(), row.fieldsRead - kFirstValueField, values_.begin());
    }
    if (row.fieldsRead > kCorrectedAltitudeField) trackAltitude_ = row.trackAltitude;
    if (row.damage != ScannedRow::Damage::None) {
        if (log_.damagedLines++ == 0) log_.firstDamagedLine = LineProblem{lineNumber_, DamageReason(row, headings_)};
    }
    if (row.cutOff) log_.cutOffLine = LineProblem{lineNumber_, CutOffReason(row, headings_)};

    if (log_.dataRows == 0) {
        log_.LogStartText = Bounded(Bounded(row.date, kHeaderFieldLimit) + " " + std::string(row.time),
                                    kLogStartTextLimit);
        log_.hobbsStart = hobbs_;
        log_.maintenanceStart = maintenance_;
        previousSecond_ = s;
    }
    log_.lastRowDate.assign(row.date.substr(0, kHeaderFieldLimit));

    // Seconds are compared as unsigned counts: a row that repeats a second or goes back in time
    // (past midnight) is charted like one that follows within two seconds.
    if (previousSecond_ + 2 >= s) {
        AddRowPoints(s);
        previousSecond_ = s;
    } else {
        AddGapFill(previousSecond_, s);
        previousSecond_ = s + 1;
    }

    ++log_.dataRows;
    log_.hobbsStop = hobbs_;
    log_.maintenanceStop = maintenance_;
    return true;
}

void EngineLogParser::ExpectRows(std::size_t rows) {
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        if (!kSeriesTable[i].extendedOnly || log_.ExtendedRows) log_.series[i].reserve(std::min(rows, pointLimit_));
    }
    if (!log_.ExtendedRows) return;
    for (auto* track : {&log_.track.TrackLatitude, &log_.track.TrackLongitude, &log_.track.TrackAltitude})
        track->reserve(std::min(rows, kTrackCapacity));
}

bool EngineLogParser::ReservePoints(std::size_t count) {
    // Volts gets every point, so it is the longest series.
    if (log_.series[0].size() + count <= pointLimit_) return true;
    return Stop(log_.pointLimitReached,
                "the chart's limit of " + GroupedThousands(pointLimit_) + " points per series was reached");
}

void EngineLogParser::AddRowPoints(std::uint32_t second) {
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        const SeriesInfo& info = kSeriesTable[i];
        if (info.extendedOnly && !log_.ExtendedRows) continue;
        log_.series[i].push_back({second, values_[info.column - kFirstValueField]});
    }
    if (!log_.ExtendedRows || log_.track.size() >= kTrackCapacity) return;
    log_.track.TrackLatitude.push_back(values_[kLatitudeField - kFirstValueField]);
    log_.track.TrackLongitude.push_back(values_[kLongitudeField - kFirstValueField]);
    log_.track.TrackAltitude.push_back(trackAltitude_);
}

void EngineLogParser::AddGapFill(std::uint32_t from, std::uint32_t to) {
    for (auto& points : log_.series) {
        for (std::uint32_t t = from; t <= to; ++t) points.push_back({t, 0.0f});
    }
}

bool PieceLines::NeedsRow(const ScannedRow& row) {
    const bool read = row.kind == ScannedRow::Kind::Row || row.kind == ScannedRow::Kind::NoTime;
    bool needed = false;
    for (std::uint8_t& left : linesToSkip_) {
        if (left == kEnded) continue;
        if (left == 0 && read) {
            needed = true;
            // A line without a time of day ends the reading; one cut off is the log's last anyway.
            if (row.kind == ScannedRow::Kind::NoTime) left = kEnded;
            continue;
        }
        left = LinesToSkipAfter(left, row.kind == ScannedRow::Kind::RepeatedHeader);
    }
    return needed;
}

bool PieceLines::ReadingEnded() const {
    return std::all_of(linesToSkip_.begin(), linesToSkip_.end(), [](std::uint8_t left) { return left == kEnded; });
}

LoadedLog EngineLogParser::Finish() && {
    log_.lines = lineNumber_;
    for (auto& points : log_.series) {
        const auto earlier = [](const SeriesPoint& a, const SeriesPoint& b) { return a.second < b.second; };
        if (!std::is_sorted(points.begin(), points.end(), earlier)) {
            std::stable_sort(points.begin(), points.end(), earlier);
        }
    }
    return std::move(log_);
}

}  // namespace vistrel

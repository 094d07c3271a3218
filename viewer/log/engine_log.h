#pragma once
// The engine log that the display unit writes to its card: five header lines (model, firmware
// version, serial number, column titles, one ignored line), then comma-separated rows of 47 fields
// (date, time of day, Hobbs count, maintenance count and 43 numbers). The parser turns a log into
// the points of the 38 chart series, the texts shown beside the chart and the GPS track.
#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "viewer/log/series_table.h"

namespace vistrel {

inline constexpr std::size_t kHeaderFieldLimit = 99;   // model, firmware, serial, date, time
inline constexpr std::size_t kTitleLimit = 19;         // a column title
inline constexpr std::size_t kLogStartTextLimit = 100;
inline constexpr std::size_t kTrackCapacity = 100000;  // stored track rows
// A log whose gaps or length would give a series more points than this is refused: the zero fill
// of a gap can add a whole day of points per row, and the chart must stay within memory.
inline constexpr std::size_t kMaxPointsPerSeries = 1000000;
inline constexpr std::string_view kNoLogStartText = "01/01/1970 00:00:00";

// One chart point: the second of the day (the x value; the date is not part of it) and the value in
// the chosen unit.
struct SeriesPoint {
    std::uint32_t second;
    float value;
};

// The GPS track of an extended log: one entry per stored row, without holes.
struct GpsTrack {
    std::vector<float> TrackLatitude;   // degrees, as logged
    std::vector<float> TrackLongitude;  // degrees, as logged
    std::vector<float> TrackAltitude;   // metres, whatever the chosen altitude unit

    std::size_t size() const { return TrackLatitude.size(); }
    bool empty() const { return TrackLatitude.empty(); }
    // Index of the last stored entry, -1 when nothing is stored.
    std::int32_t TrackLastIndex() const { return static_cast<std::int32_t>(size()) - 1; }
};

struct LoadedLog {
    // Second fields of the first three header lines, Windows-1252 as logged.
    std::string model;
    std::string firmwareVersion;
    std::string serialNumber;
    bool ExtendedRows = true;  // decided by the model text

    std::array<std::string, kSeriesCount> seriesTitles;            // layout or column titles
    std::array<std::vector<SeriesPoint>, kSeriesCount> series;     // sorted by second

    std::size_t dataRows = 0;      // rows read, repeated headers not counted
    std::string lastRowDate;       // date field of the last row, empty without rows
    std::string LogStartText{kNoLogStartText};  // first row's date, a blank and its time
    std::int32_t hobbsStart = 0, hobbsStop = 0;
    std::int32_t maintenanceStart = 0, maintenanceStop = 0;
    GpsTrack track;
};

struct LoadError {
    std::size_t line = 0;  // 1-based line of the file
    std::string reason;
};

using LoadOutcome = std::variant<LoadedLog, LoadError>;

// Reads a log line by line. Each line is taken whole, however long; the field limits above are
// applied afterwards. A data row that cannot be read stops the parse with an error.
class EngineLogParser {
public:
    explicit EngineLogParser(const UnitChoices& units);

    // Takes one line without its line feed (a trailing carriage return is dropped). Returns false,
    // and ignores every later line, once a row could not be read.
    bool AddLine(std::string_view line);

    // The parsed log (series sorted by time), or the first error.
    LoadOutcome Finish() &&;

private:
    bool AddDataRow(std::string_view line);
    bool Fail(std::string reason);
    bool ReservePoints(std::size_t count);
    void AddRowPoints(std::uint32_t second);
    void AddGapFill(std::uint32_t from, std::uint32_t to);

    UnitChoices units_;
    LoadedLog log_;
    std::optional<LoadError> error_;
    std::size_t lineNumber_ = 0;
    std::size_t linesToSkip_ = 0;  // lines left of a repeated header
    std::uint32_t previousSecond_ = 0;

    // Fields of the current row; a row that ends early keeps the previous row's later values.
    std::int32_t hobbs_ = 0;
    std::int32_t maintenance_ = 0;
    std::array<float, 43> values_{};  // fields 4 to 46
};

// Parses a whole log held in memory.
LoadOutcome ParseEngineLog(std::string_view text, const UnitChoices& units);
// Parses a log from a stream, one line at a time.
LoadOutcome LoadEngineLog(std::istream& in, const UnitChoices& units);

// The second of the day of a time written H:MM:SS (hours 0 to 23, one or two digits), if it is one.
std::optional<std::uint32_t> ParseTimeOfDay(std::string_view text);

}  // namespace vistrel

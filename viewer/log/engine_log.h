#pragma once
// The engine log that the display unit writes to its card: five header lines (model, firmware
// version, serial number, column titles, one ignored line), then comma-separated rows of 47 fields
// (date, time of day, Hobbs count, maintenance count and 43 numbers). The parser turns a log into
// the points of the 38 chart series, the texts shown beside the chart and the GPS track.
//
// A damaged log is charted as far as it can be read: a number that cannot be read ends only its
// line (the row keeps the previous row's values from there on), and a time of day that cannot be
// read ends the reading (the rows before it stay charted). A last line without a line end was cut
// off while it was written (a power loss), wherever the file ends in it: the field it ends in is
// not charted. All are reported with their line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/log/regular_file.h"
#include "viewer/log/series_table.h"

namespace vistrel {

inline constexpr std::size_t kHeaderFieldLimit = 99;   // model, firmware, serial, date, time
inline constexpr std::size_t kTitleLimit = 19;         // a column title
inline constexpr std::size_t kLogStartTextLimit = 100;
inline constexpr std::size_t kTrackCapacity = 100000;  // stored track rows
// Reading stops at a row that would give a series more points than this: the zero fill of a gap
// can add a whole day of points per row, and the chart must stay within memory.
inline constexpr std::size_t kMaxPointsPerSeries = 1000000;
inline constexpr std::string_view kNoLogStartText = "01/01/1970 00:00:00";
inline constexpr std::size_t kHeaderLines = 5;
inline constexpr std::size_t kRowFields = 47;
inline constexpr std::size_t kFirstValueField = 4;
inline constexpr std::size_t kValueFields = kRowFields - kFirstValueField;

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

// A line of the file that could not be read whole.
struct LineProblem {
    std::size_t line = 0;  // 1-based line of the file
    std::string reason;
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
    std::size_t lines = 0;         // lines read: the file's, or up to the one at which reading stopped
    std::string lastRowDate;       // date field of the last row, empty without rows
    std::string LogStartText{kNoLogStartText};  // first row's date, a blank and its time
    std::int32_t hobbsStart = 0, hobbsStop = 0;
    std::int32_t maintenanceStart = 0, maintenanceStop = 0;
    GpsTrack track;

    // The first row whose numbers could not all be read, and how many such rows there were. Each
    // is charted with the values read before the damage and the previous row's after it.
    std::optional<LineProblem> firstDamagedLine;
    std::size_t damagedLines = 0;
    // The line whose time of day could not be read, at which reading stopped: the rows before it are
    // charted, nothing after it.
    std::optional<LineProblem> stoppedAt;
    // The line at which reading stopped because its row would have given a series more points than
    // the chart takes: the rows before it are charted, neither it nor anything after it.
    std::optional<LineProblem> pointLimitReached;
    // The last line when the file ends inside it: the field it ends in is not taken (it keeps the
    // previous row's value), and a line cut inside its date or time charts nothing.
    std::optional<LineProblem> cutOffLine;
};

// Lines after a repeated header ("Model" in the date field) that belong to it and are not read.
inline constexpr std::size_t kRepeatedHeaderFollowers = 4;
// A number for each count of a repeated header's lines left to skip, from none to all.
using ByLinesToSkip = std::array<std::uint8_t, kRepeatedHeaderFollowers + 1>;
// Each count of lines left to skip, in order.
inline constexpr ByLinesToSkip kEachLinesToSkip = [] {
    ByLinesToSkip each{};
    for (std::size_t i = 0; i < each.size(); ++i) each[i] = static_cast<std::uint8_t>(i);
    return each;
}();

// The headings of a row's fields, from the log's title line; empty where it gives none.
using ColumnHeadings = std::array<std::string, kRowFields>;

// What a data line holds, read on its own, before the rows around it are known: the work of a
// line that can be done on any thread.
struct ScannedRow {
    enum class Kind : std::uint8_t { Blank, RepeatedHeader, Row, NoTime };
    enum class Damage : std::uint8_t { None, NoComma, NotANumber, NotShowable };

    Kind kind = Kind::Blank;
    Damage damage = Damage::None;
    std::uint8_t fieldsRead = 0;  // the row's own leading fields: 2 (date and time) to 47
    // The file ended inside the line's last field, which is left out of those read: field
    // `fieldsRead`, the date (0) or the time (1) of a line with no time of day.
    bool cutOff = false;
    std::uint32_t second = 0;
    std::int32_t hobbs = 0;
    std::int32_t maintenance = 0;
    // Fields 4 to 46 as charted: in the chosen unit for a series' column, as logged otherwise.
    std::array<float, kValueFields> values{};
    float trackAltitude = 0;  // field 41 in metres
    std::string_view date;    // into the scanned line
    std::string_view time;
};

// Scans data lines on their own. It holds only the unit choices, so several threads may share it.
class RowScanner {
public:
    explicit RowScanner(const UnitChoices& units);
    // `ended` tells whether the line had its line end; without one, the file ended inside it.
    ScannedRow Scan(std::string_view line, bool ended) const;

private:
    UnitChoices units_;
    // For each value field, the series it feeds (kSeriesCount for none).
    std::array<std::size_t, kValueFields> seriesOfField_{};
};

// Lines that the parser only needs to count: blank lines, repeated headers and lines that a repeated
// header surely swallows. However many, they take this room.
struct CountedLines {
    std::size_t count = 0;
    // The lines of a repeated header left to skip after these lines, by those left before them.
    ByLinesToSkip linesToSkipAfter = kEachLinesToSkip;

    // Counts the next line: a repeated header or a line read like a blank one.
    void Add(bool repeatedHeader);
};

// Reads a log line by line. Each line is taken whole, however long; the field limits above are
// applied afterwards.
class EngineLogParser {
public:
    // Reading stops at a row that would give a series more than `pointLimit` points.
    explicit EngineLogParser(const UnitChoices& units, std::size_t pointLimit = kMaxPointsPerSeries);

    // Takes one line without its line feed (a trailing carriage return is dropped); `ended` tells
    // whether it had one. Returns false, and ignores every later line, once reading has stopped.
    bool AddLine(std::string_view line, bool ended);
    // Whether the next line is a data line, which may be scanned apart by a RowScanner.
    bool InData() const { return lineNumber_ >= kHeaderLines; }
    // Takes the next line of the file as a RowScanner of the same units scanned it.
    bool AddScannedRow(const ScannedRow& row);
    // Takes the next lines of the file, which need only be counted.
    bool AddCountedLines(const CountedLines& lines);
    // Makes room for about this many rows once the header is read, so that the series do not
    // grow step by step.
    void ExpectRows(std::size_t rows);

    // The parsed log, series sorted by time.
    LoadedLog Finish() &&;

private:
    void AddHeaderLine(std::string_view line);
    // Ends the reading at the current line, telling why in `problem`.
    bool Stop(std::optional<LineProblem>& problem, std::string reason);
    bool ReservePoints(std::size_t count);
    void AddRowPoints(std::uint32_t second);
    void AddGapFill(std::uint32_t from, std::uint32_t to);

    RowScanner scanner_;
    std::size_t pointLimit_;
    LoadedLog log_;
    ColumnHeadings headings_;
    bool stopped_ = false;
    std::size_t lineNumber_ = 0;
    std::uint8_t linesToSkip_ = 0;  // lines left of a repeated header
    std::uint32_t previousSecond_ = 0;

    // Fields of the current row; a row that ends early keeps the previous row's later values.
    std::int32_t hobbs_ = 0;
    std::int32_t maintenance_ = 0;
    std::array<float, kValueFields> values_{};
    float trackAltitude_ = 0;
};

// Follows the lines of a piece of a log scanned apart from the lines before it, once for each count
// of a repeated header's lines that may be left to skip at the piece's start. Tells the lines whose
// scanned row the parser needs (a row or a line without a time of day that may be read rather than
// swallowed) from those it only counts, and the line at which the reading surely ends.
class PieceLines {
public:
    // Takes the piece's next line, blank lines included; true when the parser needs its row.
    bool NeedsRow(const ScannedRow& row);
    // Whether the reading surely ended at a line taken, whatever came before the piece: no line
    // after it is read.
    bool ReadingEnded() const;

private:
    static constexpr std::uint8_t kEnded = 0xFF;
    // The lines left to skip now, by those left at the piece's start; kEnded once a line without a
    // time of day was read, which ends the reading.
    ByLinesToSkip linesToSkip_ = kEachLinesToSkip;
};

struct ParseOptions {
    // Threads that scan rows; 1 reads the log on the calling thread alone.
    unsigned threads = 1;
    // Reading stops at a row that would give a series more points than this.
    std::size_t pointLimit = kMaxPointsPerSeries;
    // Told the share of the log read so far (0 to 1); returning false stops the reading.
    std::function<bool(double share)> progress;
};

// Parses a whole log held in memory.
LoadedLog ParseEngineLog(std::string_view text, const UnitChoices& units, const ParseOptions& options = {});

// A log file as read: Opened with its log, or why there is none (NotOpened also for a file that
// could not be read whole).
struct LogFile {
    FileOpening opening = FileOpening::NotOpened;
    LoadedLog log;
};

// Reads and parses a log file, a regular file only.
LogFile LoadEngineLogFile(const std::string& path, const UnitChoices& units, const ParseOptions& options = {});

// The second of the day of a time written H:MM:SS (hours 0 to 23, one or two digits), if it is one.
std::optional<std::uint32_t> ParseTimeOfDay(std::string_view text);

}  // namespace vistrel

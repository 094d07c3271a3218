#pragma once
// Small engine logs written by the tests themselves.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/log/engine_log.h"

namespace vistrel::testing {

inline constexpr std::string_view kExtendedModel = "EMS-Q5X";
inline constexpr std::string_view kPlainModel = "Vexlor-EMS Q5";

// The logged value of a field in the row built with `offset`: distinct for every field and row,
// and exact in single precision.
inline float FieldValue(std::size_t field, int offset) {
    return static_cast<float>(offset * 100 + static_cast<int>(field)) + 0.25f;
}

// FieldValue as a data row writes it.
inline std::string FormattedValue(std::size_t field, int offset) {
    return std::to_string(offset * 100 + static_cast<int>(field)) + ".25";
}

// A data row of all 47 fields, or of its first `fields` only.
inline std::string DataRow(std::string_view time, int offset, std::size_t fields = 47,
                           std::string_view date = "10/05/2024") {
    std::string row = std::string(date) + "," + std::string(time);
    for (std::size_t field = 2; field < fields; ++field) {
        row += ",";
        if (field == 2) row += std::to_string(1000 + offset);          // Hobbs
        else if (field == 3) row += std::to_string(500 + offset);      // maintenance
        else row += FormattedValue(field, offset);
    }
    return row;
}

// "Date", "Time", "Hobbs", "Maint", then column c (from 4) is titled "C<c>".
inline std::string ColumnTitle(std::size_t column) {
    constexpr const char* kFirst[] = {"Date", "Time", "Hobbs", "Maint"};
    return column < 4 ? kFirst[column] : "C" + std::to_string(column);
}

// The title line of every column, "Date,Time,Hobbs,Maint,C4,...,C46".
inline std::string TitleLine() {
    std::string line = ColumnTitle(0);
    for (std::size_t column = 1; column < kRowFields; ++column) line += "," + ColumnTitle(column);
    return line;
}

// How the load's messages name the field of `column` of a log with TitleLine: counted from 1, as a
// user counts columns, with the column's title.
inline std::string NamedField(std::size_t column) {
    return "field " + std::to_string(column + 1) + " (" + ColumnTitle(column) + ")";
}

inline std::vector<std::string> HeaderLines(std::string_view model = kExtendedModel) {
    return {"Model," + std::string(model), "Firmware,2.19", "Serial,0001234", TitleLine(),
            "units line"};
}

// A whole log with Windows line ends, as the unit writes it.
inline std::string LogText(const std::vector<std::string>& rows,
                           std::string_view model = kExtendedModel) {
    std::string text;
    for (const std::string& line : HeaderLines(model)) text += line + "\r\n";
    for (const std::string& line : rows) text += line + "\r\n";
    return text;
}

// A log that the tests expect to be read whole, without a damaged line.
inline LoadedLog ParsedLog(const std::string& text, const UnitChoices& units = {}) {
    LoadedLog log = ParseEngineLog(text, units);
    for (const auto* problem : {&log.stoppedAt, &log.pointLimitReached, &log.firstDamagedLine, &log.cutOffLine}) {
        if (*problem) throw std::runtime_error("line " + std::to_string((*problem)->line) + ": " + (*problem)->reason);
    }
    return log;
}

inline std::size_t SeriesIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        if (name == kSeriesTable[i].name) return i;
    }
    throw std::runtime_error("no series " + std::string(name));
}

inline std::vector<std::uint32_t> Seconds(const std::vector<SeriesPoint>& points) {
    std::vector<std::uint32_t> seconds;
    for (const SeriesPoint& point : points) seconds.push_back(point.second);
    return seconds;
}

}  // namespace vistrel::testing

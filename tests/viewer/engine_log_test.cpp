// The engine log parser: header lines, columns, gaps, repeated headers, bad and long lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/file_probes.h"
#include "tests/viewer/log_fixture.h"
#include "viewer/log/engine_log.h"
#include "viewer/log/unit_conversions.h"

namespace vistrel {
namespace {

using testing::DataRow;
using testing::FieldValue;
using testing::FormattedValue;
using testing::LogText;
using testing::NamedField;
using testing::ParsedLog;
using testing::Seconds;
using testing::SeriesIndex;

constexpr std::uint32_t kTen = 10 * 3600;  // 10:00:00

TEST(EngineLogHeader, ShowsTheSecondFieldOfTheFirstThreeLines) {
    const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1)}));
    EXPECT_EQ(log.model, "EMS-Q5X");
    EXPECT_EQ(log.firmwareVersion, "2.19");
    EXPECT_EQ(log.serialNumber, "0001234");
}

TEST(EngineLogHeader, ModelDecidesBetweenPlainAndExtendedRows) {
    const struct {
        const char* model;
        bool extended;
    } cases[] = {
        {"Vexlor-EMS", false}, {"Vexlor-EMS Q5 Pro", false}, {"Vexlor-EM", true},
        {"vexlor-ems", true},  {"EMS-Q5X", true},            {"", true},
        {" Vexlor-EMS", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1)}, c.model));
        EXPECT_EQ(log.ExtendedRows, c.extended);
        // Only extended logs chart the last six columns and keep a track.
        EXPECT_EQ(log.series[SeriesIndex("QNHSeries")].size(), c.extended ? 1u : 0u);
        EXPECT_EQ(log.track.size(), c.extended ? 1u : 0u);
        EXPECT_EQ(log.series[SeriesIndex("Altitude1013Series")].size(), 1u);
    }
}

TEST(EngineLogHeader, AnApostropheEndsAHeaderField) {
    const LoadedLog log = ParsedLog(LogText({}, "Bob's EMS"));
    EXPECT_EQ(log.model, "Bob");
    EXPECT_TRUE(log.ExtendedRows);
}

TEST(EngineLogHeader, ColumnTitlesRenameOnlyTheirSeries) {
    const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1)}));
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        const SeriesInfo& info = kSeriesTable[i];
        SCOPED_TRACE(info.name);
        const std::string expected = info.titleFromHeader ? std::string("C").append(std::to_string(info.column))
                                                          : std::string(info.layoutTitle);
        EXPECT_EQ(log.seriesTitles[i], expected);
    }
}

TEST(EngineLogHeader, AMissingTitleKeepsTheLayoutTitle) {
    std::string text = "Model,EMS\nFirmware,1\nSerial,2\nDate,Time,H,M,Volts here,,R1P\nx\n";
    const LoadedLog log = ParsedLog(text);
    EXPECT_EQ(log.seriesTitles[SeriesIndex("VoltsSeries")], "Volts here");
    // An empty title ends the list, as the unit's own reader does.
    EXPECT_EQ(log.seriesTitles[SeriesIndex("RPM1Series")], "RPM 1");
    EXPECT_EQ(log.seriesTitles[SeriesIndex("RPM1PSeries")], "RPM 1(%)");
}

TEST(EngineLogHeader, AShortFileIsALogWithoutRows) {
    const LoadedLog log = ParsedLog("Model,EMS\nFirmware,2.19\n");
    EXPECT_EQ(log.firmwareVersion, "2.19");
    EXPECT_EQ(log.serialNumber, "");
    EXPECT_EQ(log.dataRows, 0u);
    EXPECT_EQ(log.lines, 2u);
    EXPECT_EQ(log.LogStartText, kNoLogStartText);
    EXPECT_TRUE(log.track.empty());
}

TEST(EngineLogRows, EachSeriesTakesItsColumn) {
    const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1), DataRow("10:00:01", 2)}));
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        const SeriesInfo& info = kSeriesTable[i];
        SCOPED_TRACE(info.name);
        ASSERT_EQ(log.series[i].size(), 2u);
        EXPECT_EQ(log.series[i][0].second, kTen);
        EXPECT_EQ(log.series[i][0].value, FieldValue(info.column, 1));
        EXPECT_EQ(log.series[i][1].second, kTen + 1);
        EXPECT_EQ(log.series[i][1].value, FieldValue(info.column, 2));
    }
}

TEST(EngineLogRows, CountersStartTextAndDateComeFromTheRows) {
    const LoadedLog log = ParsedLog(LogText({DataRow("9:59:59", 1, 47, "09/05/2024"),
                                             DataRow("10:00:00", 2), DataRow("10:00:01", 3)}));
    EXPECT_EQ(log.dataRows, 3u);
    EXPECT_EQ(log.LogStartText, "09/05/2024 9:59:59");
    EXPECT_EQ(log.lastRowDate, "10/05/2024");
    EXPECT_EQ(log.hobbsStart, 1001);
    EXPECT_EQ(log.hobbsStop, 1003);
    EXPECT_EQ(log.maintenanceStart, 501);
    EXPECT_EQ(log.maintenanceStop, 503);
}

TEST(EngineLogRows, AShortRowKeepsThePreviousRowsLaterValues) {
    const LoadedLog log =
        ParsedLog(LogText({DataRow("10:00:00", 1), DataRow("10:00:01", 2, 6), DataRow("10:00:02", 3, 2)}));
    const auto& volts = log.series[SeriesIndex("VoltsSeries")];      // field 4
    const auto& rpm1 = log.series[SeriesIndex("RPM1Series")];        // field 5
    const auto& rpm1p = log.series[SeriesIndex("RPM1PSeries")];      // field 6
    ASSERT_EQ(volts.size(), 3u);
    EXPECT_EQ(volts[1].value, FieldValue(4, 2));
    EXPECT_EQ(rpm1[1].value, FieldValue(5, 2));
    EXPECT_EQ(rpm1p[1].value, FieldValue(6, 1));
    EXPECT_EQ(volts[2].value, FieldValue(4, 2));  // a row of date and time alone
    EXPECT_EQ(log.hobbsStop, 1002);
}

TEST(EngineLogRows, TheFirstRowsMissingValuesAreZero) {
    const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1, 5)}));
    EXPECT_EQ(log.series[SeriesIndex("VoltsSeries")][0].value, FieldValue(4, 1));
    EXPECT_EQ(log.series[SeriesIndex("RPM1Series")][0].value, 0.0f);
}

TEST(EngineLogRows, BlankLinesAndLineEndsAreNoRows) {
    // The last line lost the line feed of its line end, but not its last field.
    const std::string text = "Model,EMS\nFirmware,1\nSerial,2\n" + testing::TitleLine() + "\nx\n" +
                             DataRow("10:00:00", 1) + "\r\n\r\n   \n" + DataRow("10:00:01", 2) + "\r";
    const LoadedLog log = ParsedLog(text);
    EXPECT_EQ(log.dataRows, 2u);
    EXPECT_EQ(log.series[SeriesIndex("GForceSeries")][1].value, FieldValue(46, 2));
}

TEST(EngineLogGaps, ARowWithinTwoSecondsIsCharted) {
    const LoadedLog log = ParsedLog(
        LogText({DataRow("10:00:00", 1), DataRow("10:00:01", 2), DataRow("10:00:03", 3)}));
    for (const auto& points : log.series) {
        EXPECT_EQ(Seconds(points), (std::vector<std::uint32_t>{kTen, kTen + 1, kTen + 3}));
    }
    EXPECT_EQ(log.track.size(), 3u);
}

TEST(EngineLogGaps, ALongerGapDrawsEverySeriesDownToZero) {
    const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1), DataRow("10:00:05", 2)}));
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        SCOPED_TRACE(kSeriesTable[i].name);
        const auto& points = log.series[i];
        ASSERT_EQ(points.size(), 7u);
        EXPECT_EQ(points[0].second, kTen);
        EXPECT_EQ(points[0].value, FieldValue(kSeriesTable[i].column, 1));
        for (std::size_t k = 1; k < 7; ++k) {
            EXPECT_EQ(points[k].second, kTen + k - 1);
            EXPECT_EQ(points[k].value, 0.0f);
        }
    }
}

TEST(EngineLogGaps, TheGapFillReachesTheExtendedSeriesOfAPlainLog) {
    const LoadedLog log =
        ParsedLog(LogText({DataRow("10:00:00", 1), DataRow("10:00:05", 2)}, testing::kPlainModel));
    EXPECT_EQ(log.series[SeriesIndex("VSISeries")].size(), 6u);
    EXPECT_EQ(log.series[SeriesIndex("VoltsSeries")].size(), 7u);
    EXPECT_TRUE(log.track.empty());
}

TEST(EngineLogGaps, TheRowAfterAGapIsMeasuredFromTheGapsEnd) {
    const struct {
        const char* third;
        bool charted;
    } cases[] = {{"10:00:06", true}, {"10:00:07", true}, {"10:00:08", true}, {"10:00:09", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.third);
        const LoadedLog log = ParsedLog(
            LogText({DataRow("10:00:00", 1), DataRow("10:00:05", 2), DataRow(c.third, 3)}));
        const auto& volts = log.series[SeriesIndex("VoltsSeries")];
        if (c.charted) {
            ASSERT_EQ(volts.size(), 8u);
            EXPECT_EQ(volts.back().value, FieldValue(4, 3));
            EXPECT_EQ(log.track.size(), 2u);
        } else {
            // A new fill from 10:00:06 to 10:00:09.
            ASSERT_EQ(volts.size(), 11u);
            EXPECT_EQ(Seconds({volts.end() - 4, volts.end()}),
                      (std::vector<std::uint32_t>{kTen + 6, kTen + 7, kTen + 8, kTen + 9}));
            EXPECT_EQ(volts.back().value, 0.0f);
            EXPECT_EQ(log.track.size(), 1u);
        }
    }
}

TEST(EngineLogGaps, TheTrackHasNoHolesForGapRows) {
    const LoadedLog log = ParsedLog(
        LogText({DataRow("10:00:00", 1), DataRow("10:00:05", 2), DataRow("10:00:06", 3)}));
    ASSERT_EQ(log.track.size(), 2u);
    EXPECT_EQ(log.track.TrackLastIndex(), 1);
    EXPECT_EQ(log.track.TrackLatitude[0], FieldValue(36, 1));
    EXPECT_EQ(log.track.TrackLatitude[1], FieldValue(36, 3));
    EXPECT_EQ(log.track.TrackLongitude[1], FieldValue(37, 3));
    EXPECT_EQ(log.track.TrackAltitude[1], ConvertAltitude(FieldValue(41, 3), 1));
}

TEST(EngineLogGaps, RowsPastMidnightAreChartedAndSortedByTimeOfDay) {
    const LoadedLog log = ParsedLog(LogText({DataRow("23:59:58", 1), DataRow("23:59:59", 2),
                                             DataRow("0:00:00", 3), DataRow("0:00:01", 4)}));
    const auto& volts = log.series[SeriesIndex("VoltsSeries")];
    EXPECT_EQ(Seconds(volts), (std::vector<std::uint32_t>{0, 1, 86398, 86399}));
    EXPECT_EQ(volts[0].value, FieldValue(4, 3));
    EXPECT_EQ(volts[3].value, FieldValue(4, 2));
    EXPECT_EQ(log.track.size(), 4u);
}

TEST(EngineLogGaps, ARepeatedSecondIsChartedTwiceInRowOrder) {
    const LoadedLog log = ParsedLog(LogText({DataRow("10:00:01", 1), DataRow("10:00:00", 2),
                                             DataRow("10:00:01", 3)}));
    const auto& volts = log.series[SeriesIndex("VoltsSeries")];
    EXPECT_EQ(Seconds(volts), (std::vector<std::uint32_t>{kTen, kTen + 1, kTen + 1}));
    EXPECT_EQ(volts[1].value, FieldValue(4, 1));
    EXPECT_EQ(volts[2].value, FieldValue(4, 3));
}

TEST(EngineLogRepeatedHeader, SwallowsItselfAndTheNextFourLines) {
    std::vector<std::string> rows = {DataRow("10:00:00", 1)};
    for (const std::string& line : testing::HeaderLines("Vexlor-EMS other")) rows.push_back(line);
    rows.back() = "Date,Time,Hobbs,Maint,Other volts";  // titles of the repeated header are ignored
    rows.push_back(DataRow("10:00:01", 2));
    const LoadedLog log = ParsedLog(LogText(rows));
    EXPECT_EQ(log.dataRows, 2u);
    EXPECT_EQ(log.model, "EMS-Q5X");
    EXPECT_TRUE(log.ExtendedRows);
    EXPECT_EQ(log.seriesTitles[SeriesIndex("VoltsSeries")], "C4");
    EXPECT_EQ(Seconds(log.series[SeriesIndex("VoltsSeries")]),
              (std::vector<std::uint32_t>{kTen, kTen + 1}));
    EXPECT_EQ(log.hobbsStop, 1002);
    EXPECT_EQ(log.LogStartText, "10/05/2024 10:00:00");
}

TEST(EngineLogRepeatedHeader, BeforeTheFirstRowLeavesTheStartToTheFirstRow) {
    std::vector<std::string> rows = testing::HeaderLines();
    rows.push_back(DataRow("11:00:00", 1));
    const LoadedLog log = ParsedLog(LogText(rows));
    EXPECT_EQ(log.dataRows, 1u);
    EXPECT_EQ(log.LogStartText, "10/05/2024 11:00:00");
}

// A time of day that cannot be read ends the reading there: the rows before it stay charted and the
// line is reported. A last line cut off by a power loss must not hide the flight before it.
TEST(EngineLogBadRows, AnUnreadableTimeEndsTheReadingAndKeepsTheRowsBefore) {
    const struct {
        const char* name;
        std::string row;
    } cases[] = {
        {"cut off in the seconds", "01/02/2025,10:00:0"},
        {"cut off after the date", "01/02/2025,"},
        {"date alone", "10/05/2024"},
        {"hour past the day", DataRow("24:00:00", 2)},
        {"one-digit minutes", DataRow("10:0:00", 2)},
        {"no seconds", DataRow("10:00", 2)},
        {"letters for a time", DataRow("ab:cd:ef", 2)},
        {"time with a fraction", DataRow("10:00:01.5", 2)},
        {"apostrophe in the date", DataRow("10:00:01", 2, 47, "10'05")},
        {"no date", DataRow("10:00:01", 2, 47, "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedLog log =
            ParseEngineLog(LogText({DataRow("10:00:00", 1), DataRow("10:00:01", 2), c.row, DataRow("10:00:02", 3)}), {});
        ASSERT_TRUE(log.stoppedAt);
        EXPECT_EQ(log.stoppedAt->line, 8u);
        EXPECT_FALSE(log.stoppedAt->reason.empty());
        EXPECT_EQ(log.dataRows, 2u);
        EXPECT_EQ(Seconds(log.series[SeriesIndex("VoltsSeries")]), (std::vector<std::uint32_t>{kTen, kTen + 1}));
        EXPECT_EQ(log.hobbsStop, 1002);
        EXPECT_EQ(log.track.size(), 2u);
        EXPECT_FALSE(log.firstDamagedLine);
    }
    const LoadedLog cut = ParseEngineLog(LogText({DataRow("10:00:00", 1), "01/02/2025,10:00:0"}), {});
    EXPECT_EQ(cut.stoppedAt->reason, "the time \"10:00:0\" is not a time of day written H:MM:SS");
}

// A number that cannot be read ends only its line: the row is charted with the fields before it and
// the previous row's values after it, and reading goes on with the next line.
TEST(EngineLogBadRows, AnUnreadableNumberEndsOnlyItsLine) {
    const struct {
        const char* name;
        std::string fields;  // after the date and time
        std::size_t field;   // the first field not read
    } cases[] = {
        {"letters for a value", ",1,2,13.5,abc,7", 5},
        {"two points in a value", ",1,2,1.2.3", 4},
        {"empty value", ",1,2,13.5,,7", 5},
        {"trailing comma", ",1,2,", 4},
        {"not a number", ",1,2,nan", 4},
        {"infinite", ",1,2,inf", 4},
        {"fraction for Hobbs", ",1.5,2", 2},
        {"Hobbs past 32 bits", ",99999999999,2", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedLog log = ParseEngineLog(LogText({DataRow("10:00:00", 1), "10/05/2024,10:00:01" + c.fields,
                                                      DataRow("10:00:02", 3), "10/05/2024,10:00:03" + c.fields,
                                                      DataRow("10:00:04", 5)}),
                                             {});
        EXPECT_FALSE(log.stoppedAt);
        ASSERT_TRUE(log.firstDamagedLine);
        EXPECT_EQ(log.firstDamagedLine->line, 7u);
        EXPECT_NE(log.firstDamagedLine->reason.find(NamedField(c.field) + " "), std::string::npos)
            << log.firstDamagedLine->reason;
        EXPECT_EQ(log.damagedLines, 2u);
        EXPECT_EQ(log.dataRows, 5u);
        const auto& volts = log.series[SeriesIndex("VoltsSeries")];  // field 4
        const auto& rpm1 = log.series[SeriesIndex("RPM1Series")];    // field 5
        ASSERT_EQ(volts.size(), 5u);
        EXPECT_EQ(volts[1].second, kTen + 1);
        EXPECT_EQ(volts[1].value, c.field > 4 ? 13.5f : FieldValue(4, 1));
        EXPECT_EQ(rpm1[1].value, FieldValue(5, 1));
        EXPECT_EQ(volts[2].value, FieldValue(4, 3));
        EXPECT_EQ(log.hobbsStop, 1005);
    }
}

// A log cut by a power loss ends inside its last line, whose last number may have lost digits
// ("...,2118" cut to "...,211"): that field keeps the previous row's value and the line is reported
// as cut off. The rest of the line, and every line before it, is charted as usual.
TEST(EngineLogBadRows, TheLastNumberOfALineWithoutLineEndIsNotCharted) {
    const auto without_last_digit = [](std::string row) {
        row.pop_back();
        return row;
    };
    const struct {
        const char* name;
        std::vector<std::string> rows;  // the last one is written without a line end
        std::size_t cut;                // its last field
        float kept;                     // what that field shows
    } cases[] = {
        {"a whole row", {DataRow("10:00:00", 1), without_last_digit(DataRow("10:00:01", 2))}, 46, FieldValue(46, 1)},
        {"the only data row", {without_last_digit(DataRow("10:00:01", 2))}, 46, 0.0f},
        {"a short row", {DataRow("10:00:00", 1), without_last_digit(DataRow("10:00:01", 2, 10))}, 9, FieldValue(9, 1)},
        {"the Hobbs count", {DataRow("10:00:00", 1), "10/05/2024,10:00:01,10"}, 2, 1001.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = LogText(c.rows);
        text.resize(text.size() - 2);  // no line end after the last row
        const LoadedLog log = ParseEngineLog(text, {});
        ASSERT_TRUE(log.cutOffLine);
        EXPECT_EQ(log.cutOffLine->line, 5 + c.rows.size());
        EXPECT_EQ(log.cutOffLine->reason,
                  "the file ends inside " + NamedField(c.cut) + ", which keeps the value of the row before");
        EXPECT_FALSE(log.stoppedAt);
        EXPECT_FALSE(log.firstDamagedLine);
        EXPECT_EQ(log.dataRows, c.rows.size());
        const auto& volts = log.series[SeriesIndex("VoltsSeries")];
        EXPECT_EQ(volts.back().second, kTen + 1);
        if (c.cut == 2) {
            EXPECT_EQ(log.hobbsStop, c.kept);
            continue;
        }
        for (std::size_t i = 0; i < kSeriesCount; ++i) {
            const std::size_t column = kSeriesTable[i].column;
            if (column > c.cut) continue;
            SCOPED_TRACE(kSeriesTable[i].name);
            EXPECT_EQ(log.series[i].back().value, column == c.cut ? c.kept : FieldValue(column, 2));
        }
        EXPECT_EQ(log.hobbsStop, 1002);
    }
}

// A last line without a line end whose last field is whole: one that ends in a carriage return, or
// a row of date and time alone (a time of day that can be read is whole).
TEST(EngineLogBadRows, ALastLineWithoutLineEndLosesNothingWhole) {
    const struct {
        const char* name;
        std::string last;
        std::size_t rows;
        float gforce;  // field 46 at the end
    } cases[] = {
        {"ends in a carriage return", DataRow("10:00:01", 2) + "\r", 2, FieldValue(46, 2)},
        {"date and time alone", "10/05/2024,10:00:01", 2, FieldValue(46, 1)},
        {"a blank line", "   ", 1, FieldValue(46, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedLog log = ParseEngineLog(LogText({DataRow("10:00:00", 1)}) + c.last, {});
        EXPECT_FALSE(log.cutOffLine);
        EXPECT_FALSE(log.firstDamagedLine);
        EXPECT_FALSE(log.stoppedAt);
        EXPECT_EQ(log.dataRows, c.rows);
        EXPECT_EQ(log.series[SeriesIndex("GForceSeries")].back().value, c.gforce);
    }
}

// Wherever the file ends inside its last line, that line is the cut-off line, and the field the
// file ends in is named: never a damaged line nor a stop. A field cut short is not taken, whatever
// it holds: the row keeps the values read before it, and the previous row's from there on. A line
// cut inside its date or time charts nothing of its own. The rows before it are charted as usual.
TEST(EngineLogBadRows, AFileThatEndsAnywhereInItsLastLineEndsInACutOffLine) {
    const std::string date_time = "10/05/2024,10:00:01";
    const std::string not_charted = ", so the line is not charted";
    const std::string kept = ", which keeps the value of the row before";
    const struct {
        const char* name;
        std::string last;  // written without a line end
        std::string reason;
        std::size_t rows;   // charted
        std::int32_t hobbs;  // the last row's
        float volts;        // field 4 of the last row
        float rpm;          // field 5 of the last row
    } cases[] = {
        {"inside the date", "10/05/20", "the file ends inside field 1 (Date), the date" + not_charted, 1, 1001,
         FieldValue(4, 1), FieldValue(5, 1)},
        {"after the date", "10/05/2024,", "the file ends inside field 2 (Time), the time of day" + not_charted, 1, 1001,
         FieldValue(4, 1), FieldValue(5, 1)},
        {"inside the time", "10/05/2024,10:00:0", "the file ends inside field 2 (Time), the time of day" + not_charted,
         1, 1001, FieldValue(4, 1), FieldValue(5, 1)},
        {"after the time", date_time + ",", "the file ends inside field 3 (Hobbs)" + kept, 2, 1001, FieldValue(4, 1),
         FieldValue(5, 1)},
        {"after a comma", date_time + ",1006,506,", "the file ends inside field 5 (C4)" + kept, 2, 1006, FieldValue(4, 1),
         FieldValue(5, 1)},
        {"after a minus", date_time + ",1006,506,12.5,-", "the file ends inside field 6 (C5)" + kept, 2, 1006, 12.5f,
         FieldValue(5, 1)},
        {"inside an exponent", date_time + ",1006,506,12.5,1e", "the file ends inside field 6 (C5)" + kept, 2, 1006, 12.5f,
         FieldValue(5, 1)},
        {"inside a number", date_time + ",1006,506,12.5,24", "the file ends inside field 6 (C5)" + kept, 2, 1006, 12.5f,
         FieldValue(5, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedLog log = ParseEngineLog(LogText({DataRow("10:00:00", 1)}) + c.last, {});
        ASSERT_TRUE(log.cutOffLine);
        EXPECT_EQ(log.cutOffLine->line, 7u);
        EXPECT_EQ(log.cutOffLine->reason, c.reason);
        EXPECT_FALSE(log.stoppedAt);
        EXPECT_FALSE(log.firstDamagedLine);
        EXPECT_EQ(log.dataRows, c.rows);
        EXPECT_EQ(log.hobbsStop, c.hobbs);
        const auto& volts = log.series[SeriesIndex("VoltsSeries")];
        ASSERT_EQ(volts.size(), c.rows);
        EXPECT_EQ(volts.back().second, kTen + c.rows - 1);
        EXPECT_EQ(volts.back().value, c.volts);
        EXPECT_EQ(log.series[SeriesIndex("RPM1Series")].back().value, c.rpm);
    }

    // The only data line, cut inside its time: nothing is charted, and the line is named.
    const LoadedLog only = ParseEngineLog(LogText({}) + "10/05/2024,10:0", {});
    EXPECT_EQ(only.dataRows, 0u);
    ASSERT_TRUE(only.cutOffLine);
    EXPECT_EQ(only.cutOffLine->line, 6u);
    EXPECT_FALSE(only.stoppedAt);

    // A time that is whole but cannot be read is no cut: reading stops there.
    std::string whole_bad_time = LogText({DataRow("10:00:00", 1), DataRow("ab:cd:ef", 2)});
    whole_bad_time.resize(whole_bad_time.size() - 2);
    const LoadedLog stopped = ParseEngineLog(whole_bad_time, {});
    EXPECT_FALSE(stopped.cutOffLine);
    ASSERT_TRUE(stopped.stoppedAt);
    EXPECT_EQ(stopped.stoppedAt->line, 7u);
}

// The messages count fields from 1, as a user counts the columns of the log in a spreadsheet, and
// name the column by its heading in the log's title line, where that gives one.
TEST(EngineLogBadRows, AFieldIsNamedAsAUserCountsColumnsWithItsHeading) {
    std::vector<std::string> headings(kRowFields - 1, "c");  // none for the last column, G force
    headings[0] = "Date";
    headings[4] = " Volts ";  // blanks around it, as some programs write them
    headings[9] = "Oil Temp";
    headings[10] = "";
    headings[45] = "Heading";
    std::string title_line = headings[0];
    for (std::size_t column = 1; column < headings.size(); ++column) title_line += "," + headings[column];
    const std::string header = "Model,EMS-Q5X\r\nFirmware,2.19\r\nSerial,0001234\r\n" + title_line + "\r\nunits\r\n" +
                               DataRow("10:00:00", 1) + "\r\n";
    std::string oil_too_hot = DataRow("10:00:01", 2);
    oil_too_hot.replace(oil_too_hot.find(FormattedValue(9, 2)), FormattedValue(9, 2).size(), "2e38");
    UnitChoices fahrenheit{};
    fahrenheit[1] = 1;  // oil temperature
    const struct {
        const char* what;
        std::string last_lines;
        UnitChoices units;
        std::string damaged;  // the first damaged line's reason, or none
        std::string cut_off;  // the cut-off line's reason, or none
    } cases[] = {
        {"Volts, the fifth column", "10/05/2024,10:00:01,1,2,x\r\n", {}, "field 5 (Volts) is not a number", ""},
        {"a column without a heading", DataRow("10:00:01", 2, 10) + ",x\r\n", {}, "field 11 is not a number", ""},
        {"past the title line's columns", DataRow("10:00:01", 2, 46) + ",x\r\n", {}, "field 47 is not a number", ""},
        {"too large for the unit", oil_too_hot + "\r\n", fahrenheit,
         "field 10 (Oil Temp) is too large for the chosen unit", ""},
        {"Heading cut off, the 46th column", DataRow("10:00:01", 2, 46), {}, "",
         "the file ends inside field 46 (Heading), which keeps the value of the row before"},
        {"the date cut off", "10/05/20", {}, "", "the file ends inside field 1 (Date), the date, so the line is not charted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedLog log = ParseEngineLog(header + c.last_lines, c.units);
        EXPECT_EQ(log.firstDamagedLine ? log.firstDamagedLine->reason : "", c.damaged);
        EXPECT_EQ(log.cutOffLine ? log.cutOffLine->reason : "", c.cut_off);
    }
}

// A finite number that overflows in the chosen unit (2e38 degrees Celsius in Fahrenheit) is treated
// like one that cannot be read, so the chart never gets an infinite value.
TEST(EngineLogBadRows, AValueThatOverflowsInTheChosenUnitIsUnreadable) {
    UnitChoices units{};
    units[1] = 1;  // oil temperature in Fahrenheit
    std::string row = DataRow("10:00:01", 2);
    const std::string oil = FormattedValue(9, 2);
    row.replace(row.find(oil), oil.size(), "2e38");
    const LoadedLog log = ParseEngineLog(LogText({DataRow("10:00:00", 1), row}), units);
    ASSERT_TRUE(log.firstDamagedLine);
    EXPECT_EQ(log.firstDamagedLine->line, 7u);
    EXPECT_EQ(log.firstDamagedLine->reason, NamedField(9) + " is too large for the chosen unit");
    for (const auto& points : log.series) {
        for (const SeriesPoint& point : points) EXPECT_TRUE(std::isfinite(point.value));
    }
    const auto& oilTemp = log.series[SeriesIndex("OilTempSeries")];
    ASSERT_EQ(oilTemp.size(), 2u);
    EXPECT_EQ(oilTemp[1].value, oilTemp[0].value);  // the previous row's
    EXPECT_EQ(log.series[SeriesIndex("RPM2PSeries")][1].value, FieldValue(8, 2));  // read before it
    // In Celsius the same value is shown as it is.
    EXPECT_FALSE(ParseEngineLog(LogText({DataRow("10:00:00", 1), row}), {}).firstDamagedLine);
}

TEST(EngineLogBadRows, NumbersMayCarryBlanksSignsAndExponents) {
    const LoadedLog log = ParsedLog(
        LogText({"10/05/2024,10:00:00, 7 ,+8, -1.5e1 , +.5,2E2"}));
    EXPECT_EQ(log.hobbsStart, 7);
    EXPECT_EQ(log.maintenanceStart, 8);
    EXPECT_EQ(log.series[SeriesIndex("VoltsSeries")][0].value, -15.0f);
    EXPECT_EQ(log.series[SeriesIndex("RPM1Series")][0].value, 0.5f);
    EXPECT_EQ(log.series[SeriesIndex("RPM1PSeries")][0].value, 200.0f);
}

TEST(EngineLogLongLines, AreReadWholeAndTheirFieldsBounded) {
    const std::string long_model(5000, 'M');
    const std::string long_title(300, 'T');
    const std::string long_date(3000, '1');
    std::string text = "Model," + long_model + "\r\nFirmware,2.19\r\nSerial,7\r\n";
    text += "Date,Time,Hobbs,Maint," + long_title + "\r\nx\r\n";
    text += DataRow("10:00:00", 1, 47, long_date) + "," + std::string(4000, '9') + "\r\n";
    text += DataRow("10:00:01", 2) + "\r\n";
    const LoadedLog log = ParsedLog(text);
    EXPECT_EQ(log.model, std::string(kHeaderFieldLimit, 'M'));
    EXPECT_EQ(log.firmwareVersion, "2.19");
    EXPECT_EQ(log.serialNumber, "7");
    EXPECT_EQ(log.seriesTitles[SeriesIndex("VoltsSeries")], std::string(kTitleLimit, 'T'));
    EXPECT_EQ(log.dataRows, 2u);
    EXPECT_EQ(log.LogStartText.size(), kLogStartTextLimit);
    EXPECT_EQ(log.series[SeriesIndex("GForceSeries")][0].value, FieldValue(46, 1));
}

TEST(EngineLogLimits, TheTrackStopsAtItsCapacityWhileTheChartGoesOn) {
    std::string text = LogText({});
    const std::size_t rows = kTrackCapacity + 5;
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t second = row % 86400;
        text += "10/05/2024," + std::to_string(second / 3600) + ":" +
                (second % 3600 / 60 < 10 ? "0" : "") + std::to_string(second % 3600 / 60) + ":" +
                (second % 60 < 10 ? "0" : "") + std::to_string(second % 60) + ",1,2,3\n";
    }
    const LoadedLog log = ParsedLog(text);
    EXPECT_EQ(log.track.size(), kTrackCapacity);
    EXPECT_EQ(log.series[SeriesIndex("VoltsSeries")].size(), rows);
}

// Reading stops at the row that would give a series more points than the chart takes: that row is
// refused before its points are added, and the rows before it stay charted.
TEST(EngineLogLimits, ReadingStopsBeforeGapsWouldFloodTheChart) {
    // Every other row jumps across the whole day, so each gap fills a day of seconds: 86,401 points
    // for each pair of rows, and the 24th row (line 29) would pass a million.
    std::vector<std::string> rows;
    for (int i = 0; i < 30; ++i) rows.push_back(DataRow(i % 2 == 0 ? "0:00:00" : "23:59:59", i));
    const LoadedLog log = ParseEngineLog(LogText(rows), {});
    ASSERT_TRUE(log.pointLimitReached);
    EXPECT_EQ(log.pointLimitReached->line, 29u);
    EXPECT_EQ(log.pointLimitReached->reason, "the chart's limit of 1,000,000 points per series was reached");
    EXPECT_FALSE(log.stoppedAt);
    EXPECT_EQ(log.dataRows, 23u);
    EXPECT_EQ(log.hobbsStop, 1022);
    const auto& volts = log.series[SeriesIndex("VoltsSeries")];
    EXPECT_EQ(volts.size(), 11u * 86401 + 1);
    EXPECT_EQ(std::count_if(volts.begin(), volts.end(), [](const SeriesPoint& p) { return p.value != 0; }), 12);
    for (const auto& points : log.series) EXPECT_LE(points.size(), kMaxPointsPerSeries);
}

// The rows of `log` are those of `expected`: counts, last date, track and every point.
void ExpectSameRows(const LoadedLog& log, const LoadedLog& expected) {
    EXPECT_EQ(log.dataRows, expected.dataRows);
    EXPECT_EQ(log.hobbsStop, expected.hobbsStop);
    EXPECT_EQ(log.lastRowDate, expected.lastRowDate);
    EXPECT_EQ(log.track.TrackAltitude, expected.track.TrackAltitude);
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        ASSERT_EQ(log.series[i].size(), expected.series[i].size());
        for (std::size_t k = 0; k < expected.series[i].size(); ++k) {
            ASSERT_EQ(log.series[i][k].second, expected.series[i][k].second);
            ASSERT_EQ(log.series[i][k].value, expected.series[i][k].value);
        }
    }
}

// A log of several megabytes with every kind of line: scanned on several threads it gives exactly
// what one thread gives, and the progress can stop it.
TEST(EngineLogThreads, GiveWhatOneThreadGives) {
    std::vector<std::string> rows;
    for (int i = 0; i < 15000; ++i) {
        const int second = (i * 3 / 2 + (i > 9000 ? 600 : 0)) % 86400;  // steps of 1 and 2, and one gap
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
        rows.push_back(DataRow(time, i % 90, i % 7 == 0 ? 20 : 47));
        if (i % 1000 == 500) rows.push_back("10/05/2024," + std::string(time) + ",1,2,3,x");
        if (i % 2500 == 100) {
            for (const std::string& line : testing::HeaderLines("Model")) rows.push_back(line);
        }
        if (i % 3000 == 7) rows.push_back("");
    }
    rows.push_back("10/05/2024,25:00:00");
    rows.push_back(DataRow("10:00:00", 1));
    const std::string text = LogText(rows);
    ASSERT_GT(text.size(), 4u << 20);

    UnitChoices units{};
    units.fill(1);
    const LoadedLog one = ParseEngineLog(text, units);
    ASSERT_TRUE(one.stoppedAt);
    EXPECT_EQ(one.damagedLines, 15u);
    for (unsigned threads : {2u, 4u, 8u}) {
        SCOPED_TRACE(threads);
        ParseOptions options;
        options.threads = threads;
        const LoadedLog many = ParseEngineLog(text, units, options);
        EXPECT_EQ(many.stoppedAt->line, one.stoppedAt->line);
        EXPECT_EQ(many.firstDamagedLine->line, one.firstDamagedLine->line);
        EXPECT_EQ(many.damagedLines, one.damagedLines);
        ExpectSameRows(many, one);

        // Read from a file, whose last piece is a short line without a line end.
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::string file = QFile::encodeName(folder.filePath("log.csv")).toStdString();
        std::ofstream(file, std::ios::binary) << text << "10/05/2024,1";
        const LogFile read = LoadEngineLogFile(file, units, options);
        ASSERT_EQ(read.opening, FileOpening::Opened);
        EXPECT_EQ(read.log.dataRows, one.dataRows);
        EXPECT_EQ(read.log.stoppedAt->line, one.stoppedAt->line);
        EXPECT_EQ(read.log.series[5].size(), one.series[5].size());

        std::vector<double> shares;
        options.progress = [&shares](double share) {
            shares.push_back(share);
            return shares.size() < 2;
        };
        const LoadedLog stopped = ParseEngineLog(text, units, options);
        EXPECT_EQ(shares.size(), 2u);
        EXPECT_LT(shares[0], shares[1]);
        EXPECT_LT(stopped.dataRows, one.dataRows / 2);
    }
}

// A file is read in pieces of whole lines (of up to a mebibyte, more for a longer line): a piece that
// ends exactly at a line end and a short last line without one are read like the rest.
TEST(EngineLogThreads, AFileIsReadInPiecesOfWholeLines) {
    std::string text = LogText({});
    int rows = 0;
    while (text.size() < (1u << 20) - 400) text += DataRow("9:00:00", rows++) + "\n";
    std::string last = "1/1,9:00:01,1";
    last += std::string((1u << 20) - text.size() - last.size() - 1, ' ') + "\n";  // blanks after a number
    text += last;
    ASSERT_EQ(text.size(), 1u << 20);
    text += "1/1,9:00:02";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QFile::encodeName(folder.filePath("log.csv")).toStdString();
    std::ofstream(file, std::ios::binary) << text;
    for (unsigned threads : {1u, 3u}) {
        ParseOptions options;
        options.threads = threads;
        const LogFile read = LoadEngineLogFile(file, {}, options);
        ASSERT_EQ(read.opening, FileOpening::Opened);
        const LoadedLog& log = read.log;
        EXPECT_FALSE(log.stoppedAt);
        EXPECT_FALSE(log.firstDamagedLine);
        EXPECT_EQ(log.dataRows, static_cast<std::size_t>(rows + 2));
        EXPECT_EQ(log.lastRowDate, "1/1");
        EXPECT_EQ(log.hobbsStop, 1);
        EXPECT_EQ(log.series[0].back().second, 9u * 3600 + 2);
    }
}

// A line longer than a piece is read whole from a file, also into the buffers of pieces read before
// it, and the pieces after it are read as usual.
TEST(EngineLogThreads, ALineLongerThanAPieceIsReadWhole) {
    std::string text = LogText({});
    int rows = 0;
    const auto addRow = [&](const std::string& after) {
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d:%02d", 9 + rows / 3600, rows / 60 % 60, rows % 60);
        text += DataRow(time, rows % 90) + after + "\n";
        ++rows;
    };
    while (text.size() < (3u << 20)) addRow("");
    const int longRow = rows;
    addRow(std::string(5u << 19, ' '));  // two and a half mebibytes of blanks after the last number
    while (text.size() < (8u << 20)) addRow("");
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QFile::encodeName(folder.filePath("log.csv")).toStdString();
    std::ofstream(file, std::ios::binary) << text;
    const auto& gforce = [](const LoadedLog& log) -> const auto& { return log.series[SeriesIndex("GForceSeries")]; };
    for (unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        ParseOptions options;
        options.threads = threads;
        const LogFile read = LoadEngineLogFile(file, {}, options);
        ASSERT_EQ(read.opening, FileOpening::Opened);
        EXPECT_FALSE(read.log.stoppedAt);
        EXPECT_FALSE(read.log.firstDamagedLine);
        EXPECT_FALSE(read.log.cutOffLine);
        EXPECT_EQ(read.log.dataRows, static_cast<std::size_t>(rows));
        ASSERT_EQ(gforce(read.log).size(), static_cast<std::size_t>(rows));
        for (int k = 0; k < rows; ++k)
            ASSERT_EQ(gforce(read.log)[static_cast<std::size_t>(k)].value, FieldValue(46, k % 90)) << "row " << k;
        EXPECT_EQ(gforce(read.log)[static_cast<std::size_t>(longRow)].second, 9u * 3600 + static_cast<unsigned>(longRow));
    }
}

// Only a regular file is read as a log: a FIFO is refused at once, without waiting for a writer,
// and so is a folder; a missing file cannot be opened.
TEST(EngineLogFile, OnlyARegularFileIsRead) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string fifo = QFile::encodeName(folder.filePath("log.csv")).toStdString();
    LogFile read{FileOpening::Opened, {}};
    EXPECT_TRUE(testsupport::ReturnsBesideAFifo(fifo, [&] { read = LoadEngineLogFile(fifo, {}); }));
    EXPECT_EQ(read.opening, FileOpening::NotRegular);
    EXPECT_EQ(LoadEngineLogFile(QFile::encodeName(folder.path()).toStdString(), {}).opening, FileOpening::NotRegular);
    EXPECT_EQ(LoadEngineLogFile(QFile::encodeName(folder.filePath("missing.csv")).toStdString(), {}).opening,
              FileOpening::NotOpened);
}

// The log is read in pieces that end with a line end: only the log's own last line is taken as cut
// off, on one thread or several, from memory or from a file.
TEST(EngineLogThreads, OnlyTheLogsLastLineIsCutOff) {
    std::string text = LogText({});
    int rows = 0;
    for (; text.size() < (3u << 20); ++rows) {
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d:%02d", rows / 3600, rows / 60 % 60, rows % 60);
        text += DataRow(time, rows % 90) + "\r\n";
    }
    text.resize(text.size() - 3);  // the last row loses its line end and a digit
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QFile::encodeName(folder.filePath("log.csv")).toStdString();
    std::ofstream(file, std::ios::binary) << text;
    for (unsigned threads : {1u, 3u}) {
        for (bool from_file : {false, true}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads" << (from_file ? ", from a file" : ""));
            ParseOptions options;
            options.threads = threads;
            const std::optional<LoadedLog> log =
                from_file ? LoadEngineLogFile(file, {}, options).log : ParseEngineLog(text, {}, options);
            ASSERT_TRUE(log);
            ASSERT_TRUE(log->cutOffLine);
            EXPECT_EQ(log->cutOffLine->line, static_cast<std::size_t>(5 + rows));
            EXPECT_FALSE(log->firstDamagedLine);
            EXPECT_FALSE(log->stoppedAt);
            const auto& gforce = log->series[SeriesIndex("GForceSeries")];
            ASSERT_EQ(gforce.size(), static_cast<std::size_t>(rows));
            for (int k = 0; k + 1 < rows; ++k) ASSERT_EQ(gforce[static_cast<std::size_t>(k)].value, FieldValue(46, k % 90));
            EXPECT_EQ(gforce.back().value, FieldValue(46, (rows - 2) % 90));
        }
    }
}

// Logs of many lines that chart nothing, spread over several pieces: blank lines between rows,
// before a damaged row and before a row without a time, lines without a time of day after the first
// row, repeated headers after it (each swallowing the next four, or four lines without a time of
// day), and a repeated header at a piece's end whose lines (blank ones, and ones that would end the
// reading) reach into the next piece. On one thread or several, from memory or from a file, they
// give the rows and reports that their lines tell, with every line counted.
TEST(EngineLogThreads, LinesThatChartNothingKeepTheRowsAndReports) {
    constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
    const auto repeated = [](std::string_view line, std::size_t times) {
        std::string lines;
        for (std::size_t i = 0; i < times; ++i) lines += line;
        return lines;
    };
    const std::string header = LogText({DataRow("10:00:00", 1)});  // the row is line 6

    // Rows up to a "Model" line that ends a mebibyte into the file: a piece of a file ends with it,
    // one of a log held in memory with the blank line after it.
    const std::string model = "Model,EMS\n";
    const std::string padded = "1/1,10:00:00,1";  // blanks follow its number
    std::string filled = header;
    std::size_t rowsBeforeHeader = 1;
    const std::string row = DataRow("10:00:00", 2) + "\n";
    for (; filled.size() + row.size() + padded.size() + model.size() < kPieceBytes; ++rowsBeforeHeader) filled += row;
    filled += padded + std::string(kPieceBytes - filled.size() - padded.size() - model.size() - 1, ' ') + "\n" + model;
    ++rowsBeforeHeader;
    ASSERT_EQ(filled.size(), kPieceBytes);

    const std::size_t blanks = 3u << 19;  // one and a half pieces
    // "Model" lines of six bytes: every fifth, from the first, opens a repeated header, and the last
    // is the first of the four lines of the last header.
    const std::size_t models = 5 * (1u << 16) + 2;
    const std::size_t groups = 1u << 17;  // of five lines, fourteen bytes
    const struct {
        const char* name;
        std::string text;
        std::size_t rows;
        std::size_t damagedLine;  // 0 for none
        std::size_t stopLine;     // 0 for none
        std::string stopReason;
    } cases[] = {
        {"blank lines between two rows", header + std::string(2 * blanks, '\n') + DataRow("10:00:01", 2) + "\r\n", 2,
         0, 0, ""},
        {"blank lines before a damaged row and before a row without a time",
         header + std::string(blanks, '\n') + DataRow("10:00:01", 2, 6) + ",abc\r\n" + repeated("\r\n", blanks) +
             "10/05/2024,25:00:00\r\n" + DataRow("10:00:02", 3) + "\r\n",
         2, 7 + blanks, 7 + blanks + 1 + blanks, "the time \"25:00:00\" is not a time of day written H:MM:SS"},
        {"lines without a time of day after the first row", header + repeated("x\n", blanks), 1, 0, 7,
         "the row has no time of day"},
        {"repeated headers after the first row, the last one's lines ending in a row",
         header + repeated("Model\n", models) + "x\nx\nx\n" + DataRow("10:00:01", 2) + "\nx\n", 2, 0,
         6 + models + 3 + 2, "the row has no time of day"},
        {"repeated headers that each swallow four lines without a time of day",
         header + repeated("Model\nx\nx\nx\nx\n", groups) + DataRow("10:00:01", 2) + "\nx\n", 2, 0,
         6 + 5 * groups + 2, "the row has no time of day"},
        {"a repeated header at a piece's end", filled + "\nSerial,2\n\nunits\n" + DataRow("10:00:01", 3) + "\n",
         rowsBeforeHeader + 1, 0, 0, ""},
    };
    const auto report = [](const std::optional<LineProblem>& problem) {
        return problem ? std::to_string(problem->line) + ": " + problem->reason : "";
    };
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QFile::encodeName(folder.filePath("log.csv")).toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        const LoadedLog one = ParseEngineLog(c.text, {});
        for (unsigned threads : {1u, 8u}) {
            for (bool fromFile : {false, true}) {
                SCOPED_TRACE(::testing::Message() << threads << " threads" << (fromFile ? ", from a file" : ""));
                ParseOptions options;
                options.threads = threads;
                const LoadedLog log =
                    fromFile ? LoadEngineLogFile(file, {}, options).log : ParseEngineLog(c.text, {}, options);
                EXPECT_EQ(log.dataRows, c.rows);
                // Every line counted, up to the one at which the reading stopped.
                EXPECT_EQ(log.lines, c.stopLine != 0 ? c.stopLine
                                                     : static_cast<std::size_t>(std::ranges::count(c.text, '\n')));
                EXPECT_EQ(log.firstDamagedLine ? log.firstDamagedLine->line : 0, c.damagedLine);
                EXPECT_EQ(log.stoppedAt ? log.stoppedAt->line : 0, c.stopLine);
                EXPECT_EQ(log.stoppedAt ? log.stoppedAt->reason : "", c.stopReason);
                EXPECT_EQ(report(log.firstDamagedLine), report(one.firstDamagedLine));
                EXPECT_EQ(log.damagedLines, one.damagedLines);
                EXPECT_FALSE(log.cutOffLine);
                EXPECT_FALSE(log.pointLimitReached);
                ExpectSameRows(log, one);
            }
        }
    }
}

TEST(EngineLogUnits, EachSeriesIsConvertedByItsUnitChoice) {
    UnitChoices units{};
    units.fill(1);
    units[7] = 2;  // speed in knots
    units[11] = 3;  // aux 1 in bar
    units[12] = 255;
    const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1)}), units);
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        const SeriesInfo& info = kSeriesTable[i];
        SCOPED_TRACE(info.name);
        EXPECT_EQ(log.series[i][0].value, ConvertForSeries(info, FieldValue(info.column, 1), units));
    }
    EXPECT_EQ(log.series[SeriesIndex("SOGSeries")][0].value, ConvertSpeed(FieldValue(38, 1), 2));
    EXPECT_EQ(log.series[SeriesIndex("Aux1Series")][0].value, ConvertPressure(FieldValue(12, 1), 1));
    EXPECT_EQ(log.series[SeriesIndex("Aux2Series")][0].value, FieldValue(14, 1));
    EXPECT_EQ(log.series[SeriesIndex("OATSeries")][0].value, ConvertTemperature(FieldValue(35, 1), 1));
    EXPECT_EQ(log.series[SeriesIndex("VoltsSeries")][0].value, FieldValue(4, 1));
}

TEST(EngineLogUnits, TheTrackAltitudeIsInMetresWhateverTheChosenUnit) {
    for (std::uint8_t altitude_unit : {0, 1, 255}) {
        UnitChoices units{};
        units[8] = altitude_unit;
        const LoadedLog log = ParsedLog(LogText({DataRow("10:00:00", 1)}), units);
        EXPECT_EQ(log.track.TrackAltitude[0], ConvertAltitude(FieldValue(41, 1), 1));
    }
}

TEST(TimeOfDay, IsReadInTheFixedForm) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> second;
    } cases[] = {
        {"0:00:00", 0},       {"9:05:03", 9 * 3600 + 5 * 60 + 3},
        {"09:05:03", 32703},  {"23:59:59", 86399},
        {"24:00:00", {}},     {"10:60:00", {}},
        {"10:00:60", {}},     {"100:00:00", {}},
        {"10:0:00", {}},      {"10:00:0", {}},
        {" 10:00:00", {}},    {"10:00:00 ", {}},
        {"", {}},             {"10-00-00", {}},
        {":00:00", {}},       {"1a:00:00", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTimeOfDay(c.text), c.second);
    }
}

}  // namespace
}  // namespace vistrel

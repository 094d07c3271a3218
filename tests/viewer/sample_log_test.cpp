// The sample log in samples/, written by tools/loggen: a newcomer's first log must load whole, as an
// extended log with its GPS track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/viewer/log_fixture.h"
#include "tests/viewer/window_fixture.h"
#include "viewer/log/engine_log.h"

namespace vistrel {
namespace {

using testing::SeriesIndex;

constexpr const char* kSamplePath = VEXLOR_SOURCE_DIR "/samples/sample-flight.csv";

std::string FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Metres between two track entries, near enough on a small airfield.
double MetresApart(const GpsTrack& track, std::size_t a, std::size_t b) {
    constexpr double kMetresPerDegree = 111320;
    const double north = (track.TrackLatitude[b] - track.TrackLatitude[a]) * kMetresPerDegree;
    const double east = (track.TrackLongitude[b] - track.TrackLongitude[a]) * kMetresPerDegree *
                        std::cos(track.TrackLatitude[a] * std::numbers::pi / 180);
    return std::hypot(north, east);
}

TEST(SampleLog, LoadsWholeAsAnExtendedLogWithEveryRowCharted) {
    const LogFile file = LoadEngineLogFile(kSamplePath, UnitChoices{});
    ASSERT_EQ(file.opening, FileOpening::Opened) << kSamplePath;
    const LoadedLog& log = file.log;
    for (const auto* problem : {&log.firstDamagedLine, &log.stoppedAt, &log.pointLimitReached, &log.cutOffLine}) {
        EXPECT_FALSE(*problem) << "line " << (*problem)->line << ": " << (*problem)->reason;
    }
    EXPECT_TRUE(log.ExtendedRows) << log.model;
    // A flight of some minutes, every line after the header a row.
    EXPECT_GE(log.dataRows, 300u);
    EXPECT_EQ(log.lines, kHeaderLines + log.dataRows);
    // No gap of more than 2 s between rows, which would fill it with points at 0: each series has
    // exactly a point a row. Rows 1 or 2 s apart, and a row left out, swapped or wrong in its values,
    // pass here; the comparison with the generator's output below finds them.
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        if (log.series[i].size() != log.dataRows) {
            ADD_FAILURE() << kSeriesTable[i].name << " has " << log.series[i].size() << " points for "
                          << log.dataRows << " rows";
            break;
        }
    }
    const auto& volts = log.series[SeriesIndex("VoltsSeries")];
    EXPECT_TRUE(std::all_of(volts.begin(), volts.end(), [](const SeriesPoint& p) { return p.value > 10; }));
    // The thermocouples are named by the title line.
    for (int cylinder = 1; cylinder <= 6; ++cylinder) {
        const std::string n = std::to_string(cylinder);
        EXPECT_EQ(log.seriesTitles[SeriesIndex("TC" + n + "Series")], "EGT " + n);
        EXPECT_EQ(log.seriesTitles[SeriesIndex("TC" + std::to_string(cylinder + 6) + "Series")], "CHT " + n);
    }
}

// The committed sample is what its generator writes, byte for byte, so that a sample edited by hand
// or a generator changed without it is seen.
TEST(SampleLog, IsWhatItsGeneratorWrites) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString written = folder.filePath(QStringLiteral("sample-flight.csv"));
    QProcess loggen;
    loggen.start(QStringLiteral(LOGGEN_PROGRAM), {written});
    ASSERT_TRUE(loggen.waitForFinished(60'000)) << loggen.errorString().toStdString();
    ASSERT_EQ(loggen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(loggen.exitCode(), 0) << loggen.readAllStandardError().toStdString();

    const std::string generated = FileBytes(written), committed = FileBytes(QString::fromUtf8(kSamplePath));
    const auto [differs, _] = std::mismatch(generated.begin(), generated.end(), committed.begin(), committed.end());
    const auto line = 1 + std::count(generated.begin(), differs, '\n');
    EXPECT_TRUE(generated == committed)
        << "samples/sample-flight.csv differs from the output of tools/loggen from line " << line
        << " on; write it again with: cmake --build build --target regenerate_sample_log";
}

TEST(SampleLog, HoldsAGpsTrackThatFliesAndComesBack) {
    const LogFile file = LoadEngineLogFile(kSamplePath, UnitChoices{});
    ASSERT_EQ(file.opening, FileOpening::Opened) << kSamplePath;
    const GpsTrack& track = file.log.track;
    ASSERT_EQ(track.size(), file.log.dataRows);
    double farthest = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        SCOPED_TRACE("track entry " + std::to_string(i));
        const float latitude = track.TrackLatitude[i], longitude = track.TrackLongitude[i];
        ASSERT_TRUE(std::abs(latitude) <= 90 && std::abs(longitude) <= 180) << latitude << ", " << longitude;
        ASSERT_FALSE(latitude == 0 && longitude == 0);
        // A light aircraft covers well under 100 m a second: a longer step is a damaged position.
        if (i > 0) {
            ASSERT_LT(MetresApart(track, i - 1, i), 100);
        }
        farthest = std::max(farthest, MetresApart(track, 0, i));
    }
    EXPECT_GT(farthest, 1000);  // it leaves the airfield
    EXPECT_LT(MetresApart(track, 0, track.size() - 1), 50);  // and taxis back to where it stood
    // It climbs to circuit height (the track's altitudes are in metres).
    const auto [lowest, highest] = std::minmax_element(track.TrackAltitude.begin(), track.TrackAltitude.end());
    EXPECT_GT(*highest - *lowest, 200);
}

// Opened in the window as a user opens it: loaded with nothing to report, and the track may be exported.
class SampleLogWindow : public testing::WindowTest {};

TEST_F(SampleLogWindow, LoadsWithoutADamagedLineAndOffersTheKmlExport) {
    const LoadResult result = window_->LoadLogFile(QString::fromUtf8(kSamplePath));
    EXPECT_EQ(result.status, LoadStatus::Loaded);
    EXPECT_TRUE(result.detail.isEmpty()) << result.detail.toStdString();
    EXPECT_TRUE(window_->Button2->isEnabled());
}

}  // namespace
}  // namespace vistrel

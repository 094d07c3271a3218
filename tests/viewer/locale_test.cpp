// Logs and KML files hold numbers with a decimal point whatever the user's locale: the viewer
// under a comma-decimal locale (German) reads and writes them as under the C locale.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <string>

#include <QChart>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QProcess>
#include <QValueAxis>

#include "tests/viewer/log_fixture.h"
#include "tests/viewer/window_fixture.h"
#include "viewer/chart_view.h"
#include "viewer/kml_document.h"

namespace vistrel {
namespace {

constexpr const char* kGerman = "de_DE.UTF-8";

// Switches the C library, the C++ library and Qt to German number formats. The locale is compiled
// into a folder of the test's own when the system has not generated it.
class CommaDecimalLocale : public testing::WindowTest {
protected:
    static void SetUpTestSuite() {
        if (std::setlocale(LC_ALL, kGerman) != nullptr) return;
        static QTemporaryDir compiled;
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", compiled.filePath(kGerman)});
        setenv("LOCPATH", QFile::encodeName(compiled.path()).constData(), 1);
    }

    void SetUp() override {
        testing::WindowTest::SetUp();
        ASSERT_NE(std::setlocale(LC_ALL, kGerman), nullptr) << "the de_DE locale could not be made";
        std::locale::global(std::locale(kGerman));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The switch took: the C library now writes a decimal comma.
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        ASSERT_STREQ(text, "1,5");
    }

    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        QLocale::setDefault(QLocale::c());
    }
};

TEST_F(CommaDecimalLocale, LogNumbersAreReadWithTheirDecimalPoint) {
    const LoadedLog log = testing::ParsedLog(testing::LogText({"10/05/2024,10:00:00,1,2,13.5,2400.25,-0.75"}));
    const auto& series = log.series;
    EXPECT_EQ(series[testing::SeriesIndex("VoltsSeries")][0].value, 13.5f);
    EXPECT_EQ(series[testing::SeriesIndex("RPM1Series")][0].value, 2400.25f);
    EXPECT_EQ(series[testing::SeriesIndex("RPM1PSeries")][0].value, -0.75f);
    // A German-written number is no number of the log.
    EXPECT_TRUE(ParseEngineLog(testing::LogText({"10/05/2024,10:00:00,1,2,13,5x"}), {}).firstDamagedLine);
}

TEST_F(CommaDecimalLocale, KmlCoordinatesKeepTheirDecimalPoint) {
    GpsTrack track;
    track.TrackLatitude = {47.25f};
    track.TrackLongitude = {8.5f};
    track.TrackAltitude = {1000.125f};
    const std::string kml = KmlDocument("10/05/2024 10:00:00", track, DefaultSettings());
    EXPECT_NE(kml.find("\n8.500000,47.250000,1000.125000\n"), std::string::npos);
}

TEST_F(CommaDecimalLocale, TheWindowShowsNumbersWithADecimalPoint) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", testing::LogText({testing::DataRow("10:00:00", 1)})))
                  .status,
              LoadStatus::Loaded);
    EXPECT_FLOAT_EQ(window_->VoltsSeries()->at(0).y(), testing::FieldValue(4, 1));
    QChart* chart = window_->Chart1->chart();
    auto* value_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    const double y = value_axis->min() + (value_axis->max() - value_axis->min()) * 0.3337;
    const QPointF in_chart = chart->mapToPosition(QPointF(chart->mapToValue(chart->plotArea().center()).x(), y),
                                                  window_->VoltsSeries());
    testing::SendMouse(window_->Chart1->viewport(), QEvent::MouseMove,
                       window_->Chart1->mapFromScene(chart->mapToScene(in_chart)), Qt::NoButton, Qt::NoButton);
    const QString value = window_->Label26->text();
    ASSERT_TRUE(value.startsWith("Value: "));
    EXPECT_FALSE(value.contains(',')) << value.toStdString();
    EXPECT_TRUE(value.contains('.')) << value.toStdString();
}

}  // namespace
}  // namespace vistrel

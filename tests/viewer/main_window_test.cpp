// The main window under the offscreen platform: settings file, loading, chart, readout, output.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QCategoryAxis>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QImage>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QValueAxis>

#include "tests/support/file_probes.h"
#include "tests/viewer/log_fixture.h"
#include "tests/viewer/window_fixture.h"
#include "viewer/about.h"
#include "viewer/axis_ticks.h"
#include "viewer/chart_view.h"
#include "viewer/kml_document.h"
#include "viewer/kmlsettings.h"
#include "viewer/series_legend.h"
#include "viewer/settings_dialog.h"
#include "viewer/unitsettings.h"
#include "viewer/viewer_picture.h"

namespace vistrel {
namespace {

using namespace SettingsByte;
using testing::DataRow;
using testing::LogText;
using testing::SendMouse;
using testing::SeriesIndex;
using testsupport::FileSizeLimit;
using testsupport::SyncFailure;

QByteArray Bytes(const TViewerSettings& settings) {
    return QByteArray(reinterpret_cast<const char*>(settings.data()), kSettingsSize);
}

// Ten seconds of rows from 10:00:00, Volts (field 4) rising from 100 to 110, RPM 1 at 2400.
std::string TenSecondLog() {
    std::vector<std::string> rows;
    for (int s = 0; s <= 10; ++s) {
        std::string row = "10/05/2024,10:00:" + std::string(s < 10 ? "0" : "") + std::to_string(s) +
                          ",7,8," + std::to_string(100 + s) + ",2400";
        for (int field = 6; field < 47; ++field) row += ",1";
        rows.push_back(row);
    }
    return LogText(rows);
}

// A message box as it was shown.
struct ShownBox {
    QString caption, text, informative;
    bool plain;  // every text in it is shown as plain text
};

// Replies to a dialog, queued rather than given at once: a dialog may open another (a file dialog
// warns of a file it cannot find), which the answers must reach as well.
void Queue(QObject& target, const char* reply) { QMetaObject::invokeMethod(&target, reply, Qt::QueuedConnection); }

// While it lives, answers the dialogs shown, which run their own event loops: they are looked for
// among the windows shown, again and again, and each is given to the answer. Past its deadline, which
// only dialogs that go wrong reach however busy the machine, a dialog still open is rejected instead,
// so that a test whose dialogs do not go as expected fails instead of waiting for ever.
class DialogAnswers {
public:
    static constexpr qint64 kDeadlineMs = 60000;

    explicit DialogAnswers(std::function<void(QDialog&)> answer) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this, answer = std::move(answer)] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(widget);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                if (PastDeadline()) {
                    Queue(*dialog, "reject");
                } else {
                    answer(*dialog);
                }
            }
        });
        timer_.start(10);
    }

    bool PastDeadline() const { return clock_.elapsed() > kDeadlineMs; }

private:
    QElapsedTimer clock_;
    QTimer timer_;
};

// Loads `path` as the user does: the load button, its file dialog, into whose name box the path is
// typed, and the message box that tells the outcome, which is returned. It returns within the
// answers' deadline whatever happens, and then nothing is returned.
std::optional<ShownBox> LoadWithTheButton(TfrmMain& window, const QString& path) {
    std::optional<ShownBox> shown;
    const DialogAnswers answers([&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            // Typed, not selected: selectFile() leaves the name box alone while it has the focus,
            // and the dialog then has no file to open.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "the file dialog has no name box";
                Queue(*files, "reject");
                return;
            }
            name->setText(path);
            Queue(*files, "accept");  // as its Open button does
        } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            ShownBox seen{box->windowTitle(), box->text(), box->informativeText(), true};
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) seen.plain = seen.plain && label->textFormat() == Qt::PlainText;
            }
            shown = seen;
            Queue(*box, "accept");
        }
    });
    window.Button6Click();  // returns once its file dialog is closed; the load goes on
    // Past the deadline, the load that may still run is waited for, so that its message box is
    // answered here and not left to wait in a later test.
    static_cast<void>(QTest::qWaitFor(
        [&] { return shown || (answers.PastDeadline() && window.Button6->isEnabled()); },
        3 * DialogAnswers::kDeadlineMs));
    return shown;
}

// The middle of a legend entry, in the chart view's viewport.
QPoint EntryPoint(TfrmMain& window, std::size_t index) {
    const TSeriesLegend* legend = window.Legend();
    return window.Chart1->mapFromScene(legend->mapToScene(legend->EntryRect(index).center()));
}

// A left click on a legend entry.
void ClickEntry(TfrmMain& window, std::size_t index) {
    const QPoint at = EntryPoint(window, index);
    SendMouse(window.Chart1->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window.Chart1->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A place in the plot, given in shares of its width and height from its top left, in the chart
// view's viewport.
QPoint PlotPoint(TfrmMain& window, QPointF share) {
    QChart* chart = window.Chart1->chart();
    const QRectF plot = chart->plotArea();
    return window.Chart1->mapFromScene(
        chart->mapToScene(plot.topLeft() + QPointF(plot.width() * share.x(), plot.height() * share.y())));
}

// Presses `button` at `from` in the chart view, moves to `to` and releases it there.
void Drag(TfrmMain& window, QPoint from, QPoint to, Qt::MouseButton button) {
    QWidget* viewport = window.Chart1->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, from, button, button);
    SendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, button);
    SendMouse(viewport, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

class MainWindow : public testing::WindowTest {};

TEST_F(MainWindow, HasItsLayoutAndThe38Series) {
    EXPECT_EQ(window_->windowTitle(), "Vexlor Data Viewer");
    EXPECT_EQ(window_->size(), QSize(810, 770));
    QChart* chart = window_->Chart1->chart();
    ASSERT_EQ(chart->series().size(), 38);
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        EXPECT_EQ(chart->series()[static_cast<qsizetype>(i)], window_->Series[i]);
        EXPECT_EQ(window_->Series[i]->objectName().toStdString(), kSeriesTable[i].name);
        EXPECT_EQ(window_->Series[i]->name().toStdString(), kSeriesTable[i].layoutTitle);
        EXPECT_EQ(window_->Series[i]->pen().width(), 2);
    }
    EXPECT_EQ(window_->Series[SeriesIndex("OilTempSeries")]->pen().color(), QColor(128, 0, 0));
    EXPECT_EQ(window_->Label26->text(), "Value: 0");
    EXPECT_EQ(window_->Label27->text(), "Time: 0");
    EXPECT_EQ(window_->Label25->text(), "xxxxxxx");
    EXPECT_FALSE(window_->Button2->isEnabled());
    EXPECT_EQ(window_->Button6->text(), "&Load Vexlor data file");
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(time_axis, nullptr);
    EXPECT_EQ(time_axis->titleText(), "Date");
    EXPECT_EQ(time_axis->categoriesLabels().value(0), "00:00:00");  // a whole day, labelled hh:mm:ss
    EXPECT_EQ(window_->frmAbout->size(), QSize(551, 484));
    // At least their layout's size; wider where their boxes need it.
    EXPECT_EQ(window_->frmUnitSettings->size().expandedTo(QSize(284, 549)), window_->frmUnitSettings->size());
    EXPECT_EQ(window_->frmKMLSettings->size().expandedTo(QSize(224, 332)), window_->frmKMLSettings->size());
}

// Each combo box shows its longest entry whole ("Nautical miles per hour", "Fully Transparent").
TEST_F(MainWindow, EveryChoiceBoxIsWideEnoughForItsEntries) {
    for (SettingsDialog* dialog : {static_cast<SettingsDialog*>(window_->frmUnitSettings),
                                   static_cast<SettingsDialog*>(window_->frmKMLSettings)}) {
        dialog->show();
        QApplication::processEvents();
        for (std::size_t byte = 0; byte < kSettingsSize; ++byte) {
            QComboBox* box = dialog->ChoiceBox(byte);
            if (box == nullptr) continue;
            const QFontMetrics metrics(box->lineEdit()->font());
            for (int item = 0; item < box->count(); ++item) {
                EXPECT_GE(box->lineEdit()->width(), metrics.horizontalAdvance(box->itemText(item)) + 4)
                    << box->objectName().toStdString() << ": " << box->itemText(item).toStdString();
            }
        }
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());  // still a fixed frame
        dialog->close();
    }
}

TEST_F(MainWindow, AboutPictureIsTheDecodedJpeg) {
    const QPixmap& picture = window_->frmAbout->Image1->picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(551, 486));
}

TEST_F(MainWindow, FirstShowWritesTheDefaultSettings) {
    Show(*window_);
    EXPECT_EQ(SettingsBytes(), Bytes(DefaultSettings()));
    for (QLineSeries* series : window_->Series) EXPECT_TRUE(series->isVisible());
    EXPECT_EQ(window_->frmUnitSettings->ChoiceBox(SpeedUnit)->currentText(), "Miles per hour");
    EXPECT_EQ(window_->frmKMLSettings->ChoiceBox(KmlPolygonOpacity)->currentText(), "Fully Transparent");
    EXPECT_TRUE(window_->frmKMLSettings->CheckBox2->isChecked());
    EXPECT_FALSE(window_->frmKMLSettings->CheckBox1->isChecked());
    EXPECT_EQ(window_->LogStartText, kNoLogStartText);
}

TEST_F(MainWindow, SettingsFromTheFileReachTheDialogsAndSeries) {
    TViewerSettings settings = DefaultSettings();
    settings[SpeedUnit] = 2;
    settings[MapUnit] = 1;
    settings[FirstSeriesShown + 3] = 0;
    settings[KmlLineColour] = 6;
    settings[KmlClampToGround] = 1;
    WriteSettings(Bytes(settings));
    Show(*window_);
    EXPECT_EQ(window_->ViewerSettings, settings);
    EXPECT_EQ(window_->frmUnitSettings->ChoiceBox(SpeedUnit)->currentText(), "Nautical miles per hour");
    EXPECT_EQ(window_->frmUnitSettings->ChoiceBox(MapUnit)->currentText(), "\"Hg");
    EXPECT_FALSE(window_->Series[3]->isVisible());
    EXPECT_EQ(window_->frmKMLSettings->ChoiceBox(KmlLineColour)->currentText(), "Grey");
    EXPECT_TRUE(window_->frmKMLSettings->CheckBox1->isChecked());
    // A valid file is written back as it was read.
    ASSERT_TRUE(window_->SaveSettings());
    EXPECT_EQ(SettingsBytes(), Bytes(settings));
}

TEST_F(MainWindow, AShortSettingsFileKeepsTheDefaultsForTheRest) {
    QByteArray bytes(20, '\0');
    bytes[FirstSeriesShown] = 1;
    bytes[FirstSeriesShown + 1] = 0;
    WriteSettings(bytes);
    Show(*window_);
    EXPECT_TRUE(window_->Series[0]->isVisible());
    EXPECT_FALSE(window_->Series[1]->isVisible());
    EXPECT_FALSE(window_->Series[5]->isVisible());
    EXPECT_TRUE(window_->Series[6]->isVisible());
    EXPECT_TRUE(window_->Series[37]->isVisible());
    EXPECT_EQ(window_->frmKMLSettings->ChoiceBox(KmlPolygonOpacity)->currentIndex(), 2);
    EXPECT_TRUE(window_->frmKMLSettings->CheckBox2->isChecked());
}

TEST_F(MainWindow, SettingsLoadOnlyAtTheFirstShowing) {
    Show(*window_);
    window_->frmUnitSettings->ChoiceBox(OatUnit)->setCurrentIndex(1);
    WriteSettings(Bytes(DefaultSettings()));
    window_->hide();
    Show(*window_);
    EXPECT_EQ(window_->frmUnitSettings->ChoiceBox(OatUnit)->currentIndex(), 1);
}

TEST_F(MainWindow, ATypedUnitMatchingNoItemIsStoredAs255AndChartsUnconverted) {
    Show(*window_);
    QComboBox* oat = window_->frmUnitSettings->ChoiceBox(OatUnit);
    oat->setEditText("Kelvin");
    window_->frmUnitSettings->Button1Click();
    EXPECT_EQ(static_cast<std::uint8_t>(SettingsBytes()[OatUnit]), kNoItem);
    EXPECT_EQ(window_->ViewerSettings[OatUnit], kNoItem);

    auto next = NewWindow();
    Show(*next);
    EXPECT_EQ(next->frmUnitSettings->ChoiceBox(OatUnit)->currentIndex(), -1);
    EXPECT_EQ(next->frmUnitSettings->ChoiceBox(OatUnit)->currentText(), "");
    ASSERT_EQ(next->LoadLogFile(WriteFile("log.csv", LogText({DataRow("10:00:00", 1)}))).status,
              LoadStatus::Loaded);
    const QLineSeries* oat_series = next->Series[SeriesIndex("OATSeries")];
    ASSERT_GE(oat_series->count(), 1);
    EXPECT_FLOAT_EQ(oat_series->at(0).y(), testing::FieldValue(35, 1));
}

TEST_F(MainWindow, TheKmlDialogsOkSavesItsChoices) {
    Show(*window_);
    window_->frmKMLSettings->ChoiceBox(KmlLineWidth)->setCurrentIndex(3);
    window_->frmKMLSettings->CheckBox1->setChecked(true);
    window_->frmKMLSettings->Button1Click();
    EXPECT_EQ(SettingsBytes()[KmlLineWidth], 3);
    EXPECT_EQ(SettingsBytes()[KmlClampToGround], 1);
}

TEST_F(MainWindow, ASettingsFileThatCannotBeWrittenIsReported) {
    const QString not_a_folder = WriteFile("plain-file", "x");
    TfrmMain window(not_a_folder);
    Show(window);  // falls back to the defaults and keeps going
    EXPECT_EQ(window.ViewerSettings, DefaultSettings());
    EXPECT_FALSE(window.SaveSettings());
}

// A FIFO as "Settings.bin" is no settings file: the window starts at once with the defaults, which
// are not kept, as the FIFO stays a FIFO.
TEST_F(MainWindow, AFifoAsTheSettingsFileGivesTheDefaultsAtOnce) {
    const std::string path = QFile::encodeName(SettingsPath()).toStdString();
    EXPECT_TRUE(testsupport::ReturnsBesideAFifo(path, [&] { Show(*window_); }));
    EXPECT_EQ(window_->ViewerSettings, DefaultSettings());
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(window_->SaveSettings());
}

TEST_F(MainWindow, TheLegendTogglesASeriesAndLeavingKeepsIt) {
    Show(*window_);
    const std::size_t rpm = SeriesIndex("RPM1Series");
    ClickEntry(*window_, rpm);
    EXPECT_FALSE(window_->Series[rpm]->isVisible());
    EXPECT_FALSE(window_->Chart1->chart()->isZoomed());  // a click on the legend is no zoom
    // The entry stays in the legend: a second click shows the series again.
    ClickEntry(*window_, rpm);
    EXPECT_TRUE(window_->Series[rpm]->isVisible());
    ClickEntry(*window_, rpm);

    window_->close();  // the close query saves
    EXPECT_EQ(SettingsBytes()[static_cast<qsizetype>(FirstSeriesShown + rpm)], 0);
    auto next = NewWindow();
    Show(*next);
    EXPECT_FALSE(next->Series[rpm]->isVisible());
    EXPECT_TRUE(next->Series[rpm + 1]->isVisible());
}

// Only the left button toggles an entry: a right drag that starts over the legend scrolls the
// chart and leaves every series as it was, and so do the other buttons.
TEST_F(MainWindow, OnlyTheLeftButtonTogglesALegendEntry) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    QChart* chart = window_->Chart1->chart();
    const QRectF plot = chart->plotArea();
    chart->zoomIn(QRectF(plot.left() + plot.width() / 4, plot.top(), plot.width() / 2, plot.height()));
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    const double zoomed_min = time_axis->min();

    const std::size_t rpm = SeriesIndex("RPM1Series");
    const QPoint on_entry = EntryPoint(*window_, rpm);
    QWidget* viewport = window_->Chart1->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, on_entry, Qt::RightButton, Qt::RightButton);
    SendMouse(viewport, QEvent::MouseMove, on_entry + QPoint(60, 0), Qt::NoButton, Qt::RightButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, on_entry + QPoint(60, 0), Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(window_->Series[rpm]->isVisible());
    EXPECT_LT(time_axis->min(), zoomed_min);  // scrolled

    for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::BackButton}) {
        SendMouse(viewport, QEvent::MouseButtonPress, on_entry, button, button);
        SendMouse(viewport, QEvent::MouseButtonRelease, on_entry, button, Qt::NoButton);
    }
    for (std::size_t i = 0; i < kSeriesCount; ++i) EXPECT_TRUE(window_->Series[i]->isVisible()) << i;

    SendMouse(viewport, QEvent::MouseButtonPress, on_entry, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, on_entry, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(window_->Series[rpm]->isVisible());
}

// A legend entry answers every click as a check box does. The window system hands over the second
// press of a double click as a double-click event, and the third of a triple click as a press again.
TEST_F(MainWindow, ALegendEntryTogglesAtEveryClickOfADoubleOrTripleClick) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    const std::size_t rpm = SeriesIndex("RPM1Series");
    const QPoint on_entry = EntryPoint(*window_, rpm);
    QWidget* viewport = window_->Chart1->viewport();
    constexpr auto kPress = QEvent::MouseButtonPress;
    constexpr auto kDoubleClick = QEvent::MouseButtonDblClick;
    const struct {
        const char* clicks;
        std::vector<QEvent::Type> presses;
        bool shownAfter;
    } cases[] = {
        {"single", {kPress}, false},
        {"double", {kPress, kDoubleClick}, true},
        {"triple", {kPress, kDoubleClick, kPress}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        window_->Series[rpm]->setVisible(true);
        for (const QEvent::Type press : c.presses) {
            SendMouse(viewport, press, on_entry, Qt::LeftButton, Qt::LeftButton);
            SendMouse(viewport, QEvent::MouseButtonRelease, on_entry, Qt::LeftButton, Qt::NoButton);
        }
        EXPECT_EQ(window_->Series[rpm]->isVisible(), c.shownAfter);
        EXPECT_FALSE(window_->Chart1->chart()->isZoomed());
        for (std::size_t i = 0; i < kSeriesCount; ++i) {
            if (i != rpm) {
                EXPECT_TRUE(window_->Series[i]->isVisible()) << i;
            }
        }
    }
}

// On the plot the second press of a double click is a press like the first: released where it was
// pressed it does nothing, dragged it zooms or scrolls.
TEST_F(MainWindow, TheSecondPressOfADoubleClickOnThePlotActsAsAPress) {
    Show(*window_);
    const QString path = WriteFile("log.csv", TenSecondLog());
    QChart* chart = window_->Chart1->chart();
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    QWidget* viewport = window_->Chart1->viewport();
    const struct {
        const char* second;
        Qt::MouseButton button;
        QPointF from, to;  // shares of the plot's size
        bool zoomed;
        int shift;  // of the time shown first: earlier (-1), none (0) or later (1)
    } cases[] = {
        {"released where pressed", Qt::LeftButton, {0.5, 0.5}, {0.5, 0.5}, false, 0},
        {"dragged top left to bottom right", Qt::LeftButton, {0.25, 0.25}, {0.75, 0.75}, true, 1},
        {"dragged right with the right button", Qt::RightButton, {0.5, 0.5}, {0.7, 0.5}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        ASSERT_EQ(window_->LoadLogFile(path).status, LoadStatus::Loaded);
        QApplication::processEvents();  // the plot takes its place beside the axis labels
        const double first = time_axis->min();
        const QPoint from = PlotPoint(*window_, c.from), to = PlotPoint(*window_, c.to);
        SendMouse(viewport, QEvent::MouseButtonPress, from, c.button, c.button);
        SendMouse(viewport, QEvent::MouseButtonRelease, from, c.button, Qt::NoButton);
        SendMouse(viewport, QEvent::MouseButtonDblClick, from, c.button, c.button);
        SendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, c.button);
        SendMouse(viewport, QEvent::MouseButtonRelease, to, c.button, Qt::NoButton);
        EXPECT_EQ(chart->isZoomed(), c.zoomed);
        const double shifted = time_axis->min() - first;
        EXPECT_EQ((shifted > 0) - (shifted < 0), c.shift) << shifted;
        for (std::size_t i = 0; i < kSeriesCount; ++i) EXPECT_TRUE(window_->Series[i]->isVisible()) << i;
    }
}

TEST_F(MainWindow, LeavingThroughExitSavesTheSettings) {
    Show(*window_);
    window_->frmUnitSettings->ChoiceBox(AltitudeUnit)->setCurrentIndex(1);
    window_->exit1Click();
    EXPECT_EQ(SettingsBytes()[AltitudeUnit], 1);
    window_->frmUnitSettings->ChoiceBox(AltitudeUnit)->setCurrentIndex(0);
    window_->SpeedButton1Click();
    EXPECT_EQ(SettingsBytes()[AltitudeUnit], 0);
}

TEST_F(MainWindow, LoadingALogFillsLabelsSeriesAndTrack) {
    Show(*window_);
    const QString path = WriteFile("log.csv", LogText({DataRow("10:00:00", 1), DataRow("10:00:01", 2)}));
    ASSERT_EQ(window_->LoadLogFile(path).status, LoadStatus::Loaded);
    EXPECT_EQ(window_->Label13->text(), "EMS-Q5X");
    EXPECT_EQ(window_->Label14->text(), "2.19");
    EXPECT_EQ(window_->Label25->text(), "0001234");
    EXPECT_EQ(window_->Label21->text(), "1001");
    EXPECT_EQ(window_->Label22->text(), "1002");
    EXPECT_EQ(window_->Label23->text(), "501");
    EXPECT_EQ(window_->Label24->text(), "502");
    EXPECT_EQ(window_->VoltsSeries()->name(), "C4");
    EXPECT_EQ(window_->Series[SeriesIndex("OilTempSeries")]->name(), "Oil Temp");
    EXPECT_EQ(window_->VoltsSeries()->count(), 2);
    EXPECT_TRUE(window_->Button2->isEnabled());
    EXPECT_EQ(window_->Track().size(), 2u);
    EXPECT_EQ(window_->LogStartText, "10/05/2024 10:00:00");
    auto* time_axis = qobject_cast<QCategoryAxis*>(window_->Chart1->chart()->axes(Qt::Horizontal).value(0));
    EXPECT_EQ(time_axis->titleText(), "10/05/2024");
    EXPECT_EQ(time_axis->min(), 10 * 3600);
    EXPECT_EQ(time_axis->max(), 10 * 3600 + 2);  // at least two seconds wide
}

TEST_F(MainWindow, AnHourOfLogIsChartedAcrossThePlot) {
    Show(*window_);
    std::vector<std::string> rows;
    for (int i = 0; i < 3600; ++i) {
        const int seconds = i;
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d:%02d", 10 + seconds / 3600, seconds / 60 % 60, seconds % 60);
        rows.push_back(DataRow(time, static_cast<int>(20 + 15 * std::sin(i / 250.0))));
    }
    ASSERT_EQ(window_->LoadLogFile(WriteFile("hour.csv", LogText(rows))).status, LoadStatus::Loaded);
    auto* time_axis = qobject_cast<QCategoryAxis*>(window_->Chart1->chart()->axes(Qt::Horizontal).value(0));
    EXPECT_EQ(time_axis->min(), 10 * 3600);
    EXPECT_EQ(time_axis->max(), 10 * 3600 + 3599);
    QApplication::processEvents();  // the axes take the room of their labels
    const QImage shot = window_->grab().toImage();
    QDir().mkpath(VEXLOR_SCREENS_DIR);
    EXPECT_TRUE(shot.save(QStringLiteral(VEXLOR_SCREENS_DIR "/viewer_main_window.png")));
}

TEST_F(MainWindow, APlainLogAfterAnExtendedOneClearsTheTrack) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("a.csv", LogText({DataRow("10:00:00", 1)}))).status,
              LoadStatus::Loaded);
    ASSERT_TRUE(window_->Button2->isEnabled());
    ASSERT_EQ(window_->LoadLogFile(WriteFile("b.csv", LogText({DataRow("11:00:00", 1)}, testing::kPlainModel)))
                  .status,
              LoadStatus::Loaded);
    EXPECT_FALSE(window_->Button2->isEnabled());
    EXPECT_TRUE(window_->Track().empty());
    EXPECT_EQ(window_->Series[SeriesIndex("QNHSeries")]->count(), 0);
}

// A damaged log is charted as far as it can be read, and the damaged lines are named.
TEST_F(MainWindow, ADamagedLogIsChartedAsFarAsItCanBeRead) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("good.csv", LogText({DataRow("10:00:00", 1)}))).status,
              LoadStatus::Loaded);
    // A number that cannot be read on line 7, and the last line cut off by a power loss.
    const QString damaged = WriteFile("damaged.csv", LogText({DataRow("12:00:00", 5), "10/05/2024,12:00:01,1006,506,x",
                                                              DataRow("12:00:02", 7), "01/02/2025,12:00:0"},
                                                             "Other"));
    const LoadResult result = window_->LoadLogFile(damaged);
    EXPECT_EQ(result.status, LoadStatus::Loaded);
    EXPECT_EQ(result.detail,
              "Line 7 cannot be read whole: field 5 (C4) is not a number; the rest of that row keeps the values of "
              "the row before.\nLine 9 cannot be read: the time \"12:00:0\" is not a time of day written H:MM:SS. "
              "The lines after it are not charted.");
    EXPECT_EQ(window_->Label13->text(), "Other");
    EXPECT_EQ(window_->Label22->text(), "1007");
    EXPECT_EQ(window_->VoltsSeries()->count(), 3);
    EXPECT_EQ(window_->LogStartText, "10/05/2024 12:00:00");

    // The last line cut off inside its last number.
    std::string cut = LogText({DataRow("12:00:00", 5), DataRow("12:00:01", 6)});
    cut.resize(cut.size() - 3);
    EXPECT_EQ(window_->LoadLogFile(WriteFile("cut.csv", cut)).detail,
              "Line 7 is cut off: the file ends inside field 47 (C46), which keeps the value of the row before.");

    EXPECT_EQ(window_->LoadLogFile(WriteFile("whole.csv", LogText({DataRow("10:00:00", 1)}))).detail, QString());
    EXPECT_EQ(window_->LoadLogFile(folder_.filePath("missing.csv")).status, LoadStatus::NotOpened);
    EXPECT_EQ(window_->VoltsSeries()->count(), 1);  // what cannot be opened changes nothing
}

// The lines that could not be read are told in words that fit their number.
TEST(LoadReport, CountsTheOtherDamagedLines) {
    const struct {
        int damaged;
        const char* more;
    } cases[] = {{1, ""}, {2, " 1 more line is damaged."}, {3, " 2 more lines are damaged."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        std::vector<std::string> rows{DataRow("10:00:00", 1)};
        for (int k = 0; k < c.damaged; ++k) rows.push_back("10/05/2024,10:00:0" + std::to_string(k + 1) + ",1,2,x");
        EXPECT_EQ(DamageReport(ParseEngineLog(LogText(rows), {})).toStdString(),
                  std::string("Line 7 cannot be read whole: field 5 (C4) is not a number; the rest of that row keeps the "
                              "values of the row before.") +
                      c.more);
    }
}

// Reaching the chart's limit of points is no unreadable line: reading stopped there, and neither that
// line nor any after it is charted.
TEST(LoadReport, TellsWhereTheChartsLimitOfPointsStoppedTheReading) {
    // Each gap fills a day of seconds: the sixth row (line 11) would pass 200,000 points.
    std::vector<std::string> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(DataRow(i % 2 == 0 ? "0:00:00" : "23:59:59", i));
    ParseOptions options;
    options.pointLimit = 200000;
    EXPECT_EQ(DamageReport(ParseEngineLog(LogText(rows), {}, options)).toStdString(),
              "Reading stopped at line 11: the chart's limit of 200,000 points per series was reached. The lines "
              "from there on are not charted.");

    // Stopped at the first row, nothing is charted, and that is all there is to tell.
    options.pointLimit = 0;
    EXPECT_EQ(DamageReport(ParseEngineLog(LogText(rows), {}, options)).toStdString(),
              "Reading stopped at line 6: the chart's limit of 0 points per series was reached.");
}

// A file without a data row that can be read is no engine log: the user is told so, and the window
// keeps showing the log loaded before.
TEST_F(MainWindow, AFileWithoutDataRowsIsNoLogAndChangesNothing) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("good.csv", LogText({DataRow("10:00:00", 1), DataRow("10:00:05", 2)})))
                  .status,
              LoadStatus::Loaded);
    auto* time_axis = qobject_cast<QCategoryAxis*>(window_->Chart1->chart()->axes(Qt::Horizontal).value(0));
    const auto shown = [&] {
        QStringList texts{time_axis->titleText(), QString::fromStdString(window_->LogStartText),
                          QString::number(window_->Button2->isEnabled()), QString::number(window_->Track().size()),
                          QString::number(window_->VoltsSeries()->count())};
        for (const QLabel* label : {window_->Label13, window_->Label14, window_->Label25, window_->Label21,
                                    window_->Label22, window_->Label23, window_->Label24}) {
            texts << label->text();
        }
        for (const QLineSeries* series : window_->Series) texts << series->name();
        return texts.join(QLatin1Char('\n')).toStdString();
    };
    const std::string before = shown();

    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    }
    const QString png = folder_.filePath("picture.png");
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.csv"));
    const QString not_regular = QStringLiteral("It is not a regular file.");
    // Each with why it is no log: where the file ends without a row, the line that is no row or the
    // kind of file; nothing of what becomes of the lines after it, as nothing is charted.
    const QString empty = WriteFile("empty.csv", "");
    const QString no_time = WriteFile("no-time.csv", LogText({"10/05/2024,noon,1,2,3", DataRow("10:00:01", 1)}));
    const QString no_time_why =
        QStringLiteral("Line 6 cannot be read: the time \"noon\" is not a time of day written H:MM:SS.");
    const struct {
        QString file;
        QString why;
    } cases[] = {
        {empty, "The file is empty."},
        {WriteFile("two-lines.csv", "Model,EMS-Q5X\r\nFirmware,2.19\r\n"),
         "The file ends at line 2, inside its header of 5 lines."},
        {WriteFile("header.csv", LogText({})), "The file ends at line 5 with no data row after its header."},
        {WriteFile("blank-lines.csv", LogText({"", " \t", ""})),
         "The file ends at line 8 with no data row after its header."},
        {WriteFile("many-blank-lines.csv", LogText({}) + std::string(3u << 19, '\n')),
         "The file ends at line 1572869 with no data row after its header."},
        {WriteFile("repeated-header.csv", LogText({"Model,EMS-Q5X", "Firmware,2.19", "", "Date,Time", "x", ""})),
         "The file ends at line 11 with no data row after its header."},
        {WriteFile("words.txt", "some\nwords\nthat\nare\nno\nlog\nat all\n"),
         "Line 6 cannot be read: the row has no time of day."},
        {no_time, no_time_why},
        {WriteFile("cut-off.csv", LogText({}) + "10/05/2024,10:0"),
         "Line 6 is cut off: the file ends inside field 2 (Time), the time of day, so the line is not charted."},
        {folder_.filePath("folder.csv"), not_regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const LoadResult result = window_->LoadLogFile(c.file);
        EXPECT_EQ(result.status, LoadStatus::NotALog);
        EXPECT_EQ(result.detail.toStdString(), c.why.toStdString());
        EXPECT_EQ(shown(), before);
    }
    const LoadResult picture_result = window_->LoadLogFile(png);
    EXPECT_EQ(picture_result.status, LoadStatus::NotALog);
    EXPECT_EQ(shown(), before);

    // A FIFO is refused at once, without waiting for a writer.
    const QString fifo = folder_.filePath("fifo.csv");
    std::optional<LoadResult> from_fifo;
    EXPECT_TRUE(testsupport::ReturnsBesideAFifo(QFile::encodeName(fifo).toStdString(),
                                                [&] { from_fifo = window_->LoadLogFile(fifo); }));
    ASSERT_TRUE(from_fifo);
    EXPECT_EQ(from_fifo->status, LoadStatus::NotALog);
    EXPECT_EQ(from_fifo->detail, not_regular);
    EXPECT_EQ(shown(), before);

    // The user is told why below the message, as the lines that could not be read of a loaded log.
    const struct {
        QString file;
        QString why;
    } told[] = {
        {png, picture_result.detail}, {fifo, not_regular}, {no_time, no_time_why}, {empty, "The file is empty."}};
    for (const auto& c : told) {
        SCOPED_TRACE(c.file.toStdString());
        const std::optional<ShownBox> box = LoadWithTheButton(*window_, c.file);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption, "Message");
        EXPECT_EQ(box->text, "The file is not an engine log or holds no data.");
        EXPECT_EQ(box->informative.toStdString(), c.why.toStdString());
        EXPECT_TRUE(box->plain);
        EXPECT_EQ(shown(), before);
    }
}

// Text from the log is shown as it is written: markup in a field is no markup, in the labels, in
// the time axis title and in the message that names the lines that could not be read.
TEST_F(MainWindow, TextFromTheLogIsShownAsPlainText) {
    Show(*window_);
    const int label_height = window_->Label13->sizeHint().height();
    const std::string markup = "<h1>BIG</h1>";
    const std::optional<ShownBox> box = LoadWithTheButton(
        *window_, WriteFile("markup.csv", LogText({DataRow("10:00:00", 1, 47, markup), "10/05/2024,<b>noon</b>"},
                                                  markup)));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "File Loaded!");
    EXPECT_TRUE(box->informative.contains("<b>noon</b>")) << box->informative.toStdString();
    EXPECT_TRUE(box->plain);

    EXPECT_EQ(window_->Label13->text(), QString::fromStdString(markup));
    EXPECT_EQ(window_->Label13->sizeHint().height(), label_height);
    for (const QLabel* label : {window_->Label13, window_->Label14, window_->Label25, window_->Label21,
                                window_->Label22, window_->Label23, window_->Label24, window_->Label26,
                                window_->Label27}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    QApplication::processEvents();
    bool axis_titled = false;  // the last row's date under the time axis
    for (const QGraphicsItem* item : window_->Chart1->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        axis_titled = axis_titled || (text != nullptr && text->toPlainText() == QString::fromStdString(markup));
    }
    EXPECT_TRUE(axis_titled);
}

// Calls `seen` at each event of `type` that `watched` gets.
class EventWatch : public QObject {
public:
    EventWatch(QObject& watched, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen)) {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// While it holds, every thread of `pool` is taken by a task of its own that waits: a task started
// meanwhile waits for a thread. A hold not released within a minute, which only a test that goes
// wrong takes however busy the machine, lapses: a test whose thread waits for the held pool then
// fails instead of waiting for ever.
class PoolHold {
public:
    static constexpr int kDeadlineMs = 60000;

    explicit PoolHold(QThreadPool& pool) : state_(std::make_shared<State>()), threads_(pool.maxThreadCount()) {
        for (int i = 0; i < threads_; ++i) {
            pool.start([state = state_] {
                state->started.release();
                if (!state->release.tryAcquire(1, kDeadlineMs)) state->lapsed = true;
            });
        }
    }
    ~PoolHold() { Release(); }
    PoolHold(const PoolHold&) = delete;
    PoolHold& operator=(const PoolHold&) = delete;

    // Whether every thread of the pool waits; a test that began with busy threads fails instead of
    // waiting for ever.
    bool Holding() { return state_->started.tryAcquire(threads_, kDeadlineMs); }
    void Release() {
        if (std::exchange(released_, true)) return;
        state_->release.release(threads_);
    }
    // Whether the hold ended at its deadline instead of at its release.
    bool Lapsed() const { return state_->lapsed; }

private:
    struct State {
        QSemaphore started, release;
        std::atomic<bool> lapsed = false;
    };
    std::shared_ptr<State> state_;  // shared with the waiting tasks, which may outlive the hold
    int threads_;
    bool released_ = false;
};

// A long log loads off the window's thread: the window keeps handling its events, shows the load's
// progress once it takes longer than a moment, and shows the chart when the load is complete.
TEST_F(MainWindow, ALogLoadsOffTheWindowsThreadWithItsProgress) {
    Show(*window_);
    std::string text = LogText({});
    constexpr int kRows = 86400;
    for (int second = 0; second < kRows; ++second) {
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
        text += DataRow(time, second % 50) + "\r\n";
    }
    const QString path = WriteFile("day.csv", text);
    text.clear();
    bool progressShown = false;
    const EventWatch shown(*window_->LoadProgress, QEvent::Show, [&] { progressShown = true; });

    // The load waits for its thread until the window's thread has taken up an event that comes due
    // after the load began: a load that runs on the window's thread, or a window that waits for its
    // load, has ended its load by then, or lets the hold lapse. Held so, the load also outlasts the
    // bar's moment however fast the machine.
    auto* loads = window_->findChild<QThreadPool*>(QStringLiteral("LoadPool"));
    ASSERT_NE(loads, nullptr);
    PoolHold hold(*loads);
    ASSERT_TRUE(hold.Holding());
    std::optional<LoadResult> result;
    QFuture<void> load = window_->BeginLoadLogFile(path, [&](const LoadResult& loaded) { result = loaded; });
    // A load on another pool than the one held would not wait: it ends on a thread of that pool, or
    // on this one when it has ended already. Its end is told by this continuation (the window takes
    // the load's result, which resets the load's own future), into a record that outlives the test.
    struct LoadEnd {
        std::atomic<bool> onTheHeldPool = false;
        QSemaphore reached;
    };
    const auto end = std::make_shared<LoadEnd>();
    load.then(QtFuture::Launch::Sync, [end, loads] {
        end->onTheHeldPool = loads->contains(QThread::currentThread());
        end->reached.release();
    });
    EXPECT_TRUE(window_->IsLoading());
    EXPECT_FALSE(window_->Button6->isEnabled());
    EXPECT_EQ(window_->VoltsSeries()->count(), 0);  // nothing is shown before the load is complete
    EXPECT_FALSE(window_->LoadProgress->isVisible());

    // The event is a moment well after the bar's delay: due timers fire in the order of their times,
    // so the bar's has fired by then however late the window's thread comes to them.
    constexpr int kProgressDelayMs = 300;
    std::optional<bool> progressShownLate, loadPendingLate;
    QTimer late;
    late.setSingleShot(true);
    late.setTimerType(Qt::PreciseTimer);
    QObject::connect(&late, &QTimer::timeout, [&] {
        progressShownLate = progressShown;
        loadPendingLate = end->reached.available() == 0;
        hold.Release();
        // The load tells the window of its end before it runs the continuation, which Qt requires to
        // find the load's future still finished: the window, which would take the result and reset
        // that future, takes up the news only once the continuation has run.
        EXPECT_TRUE(end->reached.tryAcquire(1, 120000)) << "the load did not end within two minutes";
    });
    late.start(kProgressDelayMs * 5 / 4);  // past the 5 % by which Qt may move the bar's timer
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadPendingLate.has_value() && result.has_value(); }, 120000));
    EXPECT_TRUE(end->onTheHeldPool) << "the load did not run on the pool the test held";
    EXPECT_TRUE(*loadPendingLate) << "the load ended before the window took up an event that came due after it began";
    EXPECT_FALSE(hold.Lapsed()) << "the window took up no event for a minute while its load waited for a thread";
    EXPECT_TRUE(*progressShownLate) << "no progress shown " << kProgressDelayMs * 5 / 4 << " ms into the load";
    EXPECT_EQ(result->status, LoadStatus::Loaded);
    EXPECT_FALSE(window_->LoadProgress->isVisible());
    EXPECT_TRUE(window_->Button6->isEnabled());
    EXPECT_FALSE(window_->IsLoading());
    EXPECT_GT(window_->VoltsSeries()->count(), 100);
    EXPECT_EQ(window_->Label22->text(), QString::number(1000 + (kRows - 1) % 50));
}

TEST_F(MainWindow, ClosingTheWindowDuringALoadEndsTheLoad) {
    std::string text = LogText({});
    for (int second = 0; second < 20000; ++second) {
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
        text += DataRow(time, 1) + "\r\n";
    }
    bool told = false;
    window_->BeginLoadLogFile(WriteFile("long.csv", text), [&](const LoadResult&) { told = true; });
    window_.reset();
    QApplication::processEvents();
    EXPECT_FALSE(told);
}

TEST_F(MainWindow, UnitChoicesApplyAtTheNextLoad) {
    Show(*window_);
    const QString path = WriteFile("log.csv", LogText({DataRow("10:00:00", 1)}));
    ASSERT_EQ(window_->LoadLogFile(path).status, LoadStatus::Loaded);
    const QLineSeries* oil = window_->Series[SeriesIndex("OilTempSeries")];
    EXPECT_FLOAT_EQ(oil->at(0).y(), testing::FieldValue(9, 1));
    window_->frmUnitSettings->ChoiceBox(OilTemperatureUnit)->setCurrentIndex(1);
    window_->frmUnitSettings->Button1Click();
    EXPECT_FLOAT_EQ(oil->at(0).y(), testing::FieldValue(9, 1));  // unchanged until reloaded
    ASSERT_EQ(window_->LoadLogFile(path).status, LoadStatus::Loaded);
    EXPECT_FLOAT_EQ(oil->at(0).y(), testing::FieldValue(9, 1) * 1.8f + 32);
}

TEST_F(MainWindow, TheReadoutShowsValueAndTimeUnderTheMouse) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    QApplication::processEvents();
    QChart* chart = window_->Chart1->chart();
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* value_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    const double x = time_axis->min() + 4.5;  // 10:00:04.5
    const double y = (value_axis->min() + value_axis->max()) / 2;
    const QPointF in_chart = chart->mapToPosition(QPointF(x, y), window_->VoltsSeries());
    const QPoint at = window_->Chart1->mapFromScene(chart->mapToScene(in_chart));
    SendMouse(window_->Chart1->viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);

    EXPECT_EQ(window_->Label27->text(), "Time: 10:00:04");
    const QString value = window_->Label26->text();
    ASSERT_TRUE(value.startsWith("Value: "));
    const double pixel = (value_axis->max() - value_axis->min()) / chart->plotArea().height();
    EXPECT_NEAR(value.mid(7).toDouble(), y, 2 * pixel);

    // Over the legend the readout keeps its texts.
    const QPoint over_legend = EntryPoint(*window_, 0);
    SendMouse(window_->Chart1->viewport(), QEvent::MouseMove, over_legend, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window_->Label27->text(), "Time: 10:00:04");
    EXPECT_EQ(window_->Label26->text(), value);
}

// After a load the readout shows the new log under a mouse that rests over the plot, as a mouse move
// there would once the window has laid the log out; with the mouse elsewhere it shows its start
// texts, for nothing of the old log is shown any more.
TEST_F(MainWindow, TheReadoutShowsANewLogWithoutAMouseMove) {
    struct CursorBack {
        QPoint at = QCursor::pos();
        ~CursorBack() {
            QCursor::setPos(at);
            QApplication::processEvents();
        }
    } cursor_back;
    Show(*window_);
    // Ten seconds of rows from `hour`:00:00, Volts rising from `volts`.
    const auto ten_seconds = [&](const char* name, int hour, int volts) {
        std::vector<std::string> rows;
        for (int s = 0; s <= 10; ++s) {
            std::string row = "10/05/2024," + std::to_string(hour) + ":00:" + (s < 10 ? "0" : "") + std::to_string(s) +
                              ",7,8," + std::to_string(volts + s);
            for (std::size_t field = kFirstValueField + 1; field < kRowFields; ++field) row += ",1";
            rows.push_back(row);
        }
        return WriteFile(name, LogText(rows));
    };
    // The afternoon's larger values take wider axis labels: its plot starts further right.
    const QString morning = ten_seconds("morning.csv", 10, 100);
    const QString afternoon = ten_seconds("afternoon.csv", 14, 2500000);
    QChart* chart = window_->Chart1->chart();
    QWidget* viewport = window_->Chart1->viewport();
    ASSERT_EQ(window_->LoadLogFile(afternoon).status, LoadStatus::Loaded);
    QApplication::processEvents();
    // Where the afternoon shows 4.9 seconds into its log, and the morning later.
    const QPoint at = window_->Chart1->mapFromScene(chart->mapToScene(
        chart->mapToPosition(QPointF(14 * 3600 + 4.9, 2500000), window_->VoltsSeries())));
    ASSERT_EQ(window_->LoadLogFile(morning).status, LoadStatus::Loaded);
    QApplication::processEvents();

    // The mouse comes to rest there.
    QCursor::setPos(viewport->mapToGlobal(at));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Label27->text() == "Time: 10:00:05"; }, 60000))
        << window_->Label27->text().toStdString();

    ASSERT_EQ(window_->LoadLogFile(afternoon).status, LoadStatus::Loaded);
    const QString value = window_->Label26->text(), time = window_->Label27->text();
    EXPECT_EQ(time.toStdString(), "Time: 14:00:04");
    QApplication::processEvents();
    SendMouse(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window_->Label26->text().toStdString(), value.toStdString());
    EXPECT_EQ(window_->Label27->text().toStdString(), time.toStdString());

    // Away from the plot the readout keeps its texts, until the next load.
    QCursor::setPos(window_->Button6->mapToGlobal(window_->Button6->rect().center()));
    QApplication::processEvents();
    EXPECT_EQ(window_->Label27->text().toStdString(), time.toStdString());
    ASSERT_EQ(window_->LoadLogFile(morning).status, LoadStatus::Loaded);
    EXPECT_EQ(window_->Label26->text().toStdString(), "Value: 0");
    EXPECT_EQ(window_->Label27->text().toStdString(), "Time: 0");
}

// Values near the limit of a float are charted like any others, with their labels.
TEST_F(MainWindow, ValuesNearTheLimitOfAFloatAreCharted) {
    Show(*window_);
    std::vector<std::string> rows;
    for (const char* time : {"10:00:00", "10:00:01"}) {
        std::string row = "10/05/2024," + std::string(time) + ",1,2";
        for (std::size_t field = kFirstValueField; field < kRowFields; ++field) row += ",3e38";
        rows.push_back(row);
    }
    ASSERT_EQ(window_->LoadLogFile(WriteFile("huge.csv", LogText(rows))).status, LoadStatus::Loaded);
    QApplication::processEvents();
    EXPECT_EQ(window_->VoltsSeries()->count(), 2);
    auto* value_axis = qobject_cast<QCategoryAxis*>(window_->Chart1->chart()->axes(Qt::Vertical).value(0));
    EXPECT_FALSE(value_axis->categoriesLabels().isEmpty());
}

// Zoomed to less than a second, the time axis shows two labelled ticks or more, on round tenths,
// and the readout reads tenths too; zoomed out again, both read whole seconds. A zoom narrower than
// the shortest range stops there.
TEST_F(MainWindow, ADeepZoomReadsTenthsOfASecond) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    QChart* chart = window_->Chart1->chart();
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    const auto tenths_text = [](long long tenths) {
        const long long second = tenths / 10;
        return QString::asprintf("%02lld:%02lld:%02lld.%lld", second / 3600, second / 60 % 60, second % 60,
                                 tenths % 10);
    };
    const auto move_mouse_to = [&](double second) {
        const QPointF in_chart = chart->mapToPosition(QPointF(second, 0), window_->VoltsSeries());
        const QPointF in_plot(in_chart.x(), chart->plotArea().center().y());
        SendMouse(window_->Chart1->viewport(), QEvent::MouseMove,
                  window_->Chart1->mapFromScene(chart->mapToScene(in_plot)), Qt::NoButton, Qt::NoButton);
    };
    const QRectF plot = chart->plotArea();
    // Of the ten seconds shown: half a second, a tenth and a thousandth.
    for (const double share : {0.05, 0.01, 0.0001}) {
        SCOPED_TRACE(share);
        chart->zoomReset();
        chart->zoomIn(QRectF(plot.left() + plot.width() * 0.43, plot.top(), plot.width() * share, plot.height()));
        EXPECT_GE(time_axis->max() - time_axis->min(), kShortestTimeSpan * (1 - 1e-6));
        const QStringList labels = time_axis->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        for (const QString& label : labels) {
            const double at = time_axis->endValue(label);
            const long long tenths = std::llround(at * 10);
            EXPECT_NEAR(at * 10, static_cast<double>(tenths), 1e-6) << label.toStdString();
            EXPECT_EQ(label, tenths_text(tenths));
        }
        // Halfway between two tenths, away from where a pixel more or less would change the reading.
        const long long tenths = std::llround(time_axis->endValue(labels[0]) * 10);
        move_mouse_to(static_cast<double>(tenths) / 10 + 0.05);
        EXPECT_EQ(window_->Label27->text(), "Time: " + tenths_text(tenths));
    }

    chart->zoomReset();
    move_mouse_to(time_axis->min() + 4.5);
    EXPECT_EQ(window_->Label27->text(), "Time: 10:00:04");
    EXPECT_EQ(time_axis->categoriesLabels().value(0), "10:00:00");
}

TEST_F(MainWindow, DraggingZoomsResetsAndScrolls) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    QChart* chart = window_->Chart1->chart();
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    const double whole_min = time_axis->min(), whole_max = time_axis->max();
    Drag(*window_, PlotPoint(*window_, {0.25, 0.25}), PlotPoint(*window_, {0.75, 0.75}), Qt::LeftButton);
    EXPECT_TRUE(chart->isZoomed());
    EXPECT_GT(time_axis->min(), whole_min);
    EXPECT_LT(time_axis->max(), whole_max);

    const double zoomed_min = time_axis->min();
    Drag(*window_, PlotPoint(*window_, {0.5, 0.5}), PlotPoint(*window_, {0.7, 0.5}), Qt::RightButton);
    EXPECT_LT(time_axis->min(), zoomed_min);  // dragging right shows earlier times

    Drag(*window_, PlotPoint(*window_, {0.75, 0.75}), PlotPoint(*window_, {0.25, 0.25}), Qt::LeftButton);
    EXPECT_FALSE(chart->isZoomed());
    EXPECT_EQ(time_axis->min(), whole_min);
    EXPECT_EQ(time_axis->max(), whole_max);
}

// A drag that starts on a pixel of a plotted line zooms and scrolls like one that starts beside it.
// Every series of this log runs down one diagonal, from 100 at 10:00:00 to 0 at 10:00:10.
TEST_F(MainWindow, ADragThatStartsOnALineZoomsAndScrolls) {
    Show(*window_);
    std::vector<std::string> rows;
    for (int s = 0; s <= 10; ++s) {
        std::string row = "10/05/2024,10:00:" + std::string(s < 10 ? "0" : "") + std::to_string(s) + ",7,8";
        for (std::size_t field = kFirstValueField; field < kRowFields; ++field) row.append(",").append(std::to_string(100 - 10 * s));
        rows.push_back(row);
    }
    const QString path = WriteFile("diagonal.csv", LogText(rows));
    QChart* chart = window_->Chart1->chart();
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    QWidget* viewport = window_->Chart1->viewport();
    QList<QRgb> line_colours;
    for (const QLineSeries* series : window_->Series) line_colours << series->pen().color().rgb();
    // Where the line passes at a second after 10:00:00, in the viewport's pixels.
    const auto on_line = [&](double second) {
        const QPointF in_chart =
            chart->mapToPosition(QPointF(10 * 3600 + second, 100 - 10 * second), window_->VoltsSeries());
        return window_->Chart1->mapFromScene(chart->mapToScene(in_chart));
    };
    const auto zoom_from_2_to_8 = [&] {
        chart->zoomIn(QRectF(chart->mapFromScene(window_->Chart1->mapToScene(on_line(2))),
                             chart->mapFromScene(window_->Chart1->mapToScene(on_line(8)))));
    };

    const struct {
        const char* drag;
        bool zoomedBefore;
        double from, to;  // seconds on the line
        int right;        // pixels further to the right
        Qt::MouseButton button;
        bool zoomedAfter;
        double min, max;  // seconds shown afterwards, before the scroll
    } cases[] = {
        {"zoom in: top left to bottom right", false, 2, 8, 0, Qt::LeftButton, true, 2, 8},
        {"zoom out: bottom right to top left", true, 6, 4, 0, Qt::LeftButton, false, 0, 10},
        {"scroll", false, 5, 5, 60, Qt::RightButton, false, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        ASSERT_EQ(window_->LoadLogFile(path).status, LoadStatus::Loaded);
        QApplication::processEvents();  // the plot takes its place beside the axis labels
        if (c.zoomedBefore) zoom_from_2_to_8();
        const QPoint from = on_line(c.from);
        const QPoint to = on_line(c.to) + QPoint(c.right, 0);
        ASSERT_TRUE(line_colours.contains(viewport->grab().toImage().pixel(from))) << "not on a line";
        QTest::mousePress(viewport, c.button, Qt::NoModifier, from);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, c.button, Qt::NoModifier, to);

        EXPECT_EQ(chart->isZoomed(), c.zoomedAfter);
        if (c.right > 0) {
            // Dragging right shows earlier times, as many as the drag's pixels stand for.
            EXPECT_LT(time_axis->min(), 10 * 3600 + c.min - 0.5);
            EXPECT_NEAR(time_axis->max() - time_axis->min(), c.max - c.min, 1e-6);
        } else {
            EXPECT_NEAR(time_axis->min(), 10 * 3600 + c.min, 0.1);
            EXPECT_NEAR(time_axis->max(), 10 * 3600 + c.max, 0.1);
        }
    }
}

// The axes of a log follow from the log and the series shown alone: the same log with the same series
// shown gets the same axes, whatever the window showed or did before.
TEST_F(MainWindow, ALogGetsTheSameAxesWhateverCameBefore) {
    // Eleven seconds of rows from `hour`:00:00: Volts near 12, RPM 1 rising from 0 to `rpm`, the rest 1.
    const auto rising_rpm = [&](const char* name, int hour, int rpm) {
        std::vector<std::string> rows;
        for (int s = 0; s <= 10; ++s) {
            std::string row = "10/05/2024," + std::to_string(hour) + ":00:" + (s < 10 ? "0" : "") + std::to_string(s) +
                              ",7,8,12." + std::to_string(s) + "," + std::to_string(rpm * s / 10);
            for (std::size_t field = kFirstValueField + 2; field < kRowFields; ++field) row += ",1";
            rows.push_back(row);
        }
        return WriteFile(name, LogText(rows));
    };
    const QString a = rising_rpm("a.csv", 10, 2700);
    const QString b = rising_rpm("b.csv", 14, 9100);
    const std::size_t rpm = SeriesIndex("RPM1Series");
    const auto axes = [](TfrmMain& window) {
        QChart* chart = window.Chart1->chart();
        const auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        const auto* value_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
        return std::vector<double>{time_axis->min(), time_axis->max(), value_axis->min(), value_axis->max()};
    };
    const auto load = [](TfrmMain& window, const QString& path) {
        ASSERT_EQ(window.LoadLogFile(path).status, LoadStatus::Loaded);
        QApplication::processEvents();  // the plot takes its place beside the axis labels
    };
    // A left drag across the plot, from `from` to `to` in shares of its size on both axes.
    const auto drag = [](TfrmMain& window, double from, double to) {
        Drag(window, PlotPoint(window, {from, from}), PlotPoint(window, {to, to}), Qt::LeftButton);
    };

    std::vector<double> fresh;
    {
        const auto window = NewWindow();
        Show(*window);
        load(*window, a);
        fresh = axes(*window);
    }
    const struct {
        const char* history;
        std::function<void(TfrmMain&)> steps;  // ending with `a` shown and every series with it
    } cases[] = {
        {"a loaded twice", [&](TfrmMain& w) { load(w, a); load(w, a); }},
        {"b, then a", [&](TfrmMain& w) { load(w, b); load(w, a); }},
        {"a, b, then a again", [&](TfrmMain& w) { load(w, a); load(w, b); load(w, a); }},
        {"RPM 1 hidden and shown again", [&](TfrmMain& w) { load(w, a); ClickEntry(w, rpm); ClickEntry(w, rpm); }},
        {"zoomed in and out", [&](TfrmMain& w) { load(w, a); drag(w, 0.2, 0.6); drag(w, 0.6, 0.2); }},
        {"zoomed in, then loaded again", [&](TfrmMain& w) { load(w, a); drag(w, 0.2, 0.6); load(w, a); }},
        {"resized, then loaded again",
         [&](TfrmMain& w) {
             load(w, a);
             w.resize(w.width() + 250, w.height() + 150);
             QApplication::processEvents();
             load(w, a);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history);
        const auto window = NewWindow();
        Show(*window);
        c.steps(*window);
        ASSERT_TRUE(window->Series[rpm]->isVisible());
        EXPECT_EQ(axes(*window), fresh);
    }
}

// Time ticks fall on round times and value ticks on round numbers, after a load and after zooming
// and scrolling; no two time ticks carry the same label.
TEST_F(MainWindow, TicksFallOnRoundTimesAndNumbers) {
    Show(*window_);
    QChart* chart = window_->Chart1->chart();
    auto* time_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* value_axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(time_axis, nullptr);
    ASSERT_NE(value_axis, nullptr);
    auto expectRound = [&](const char* when) {
        SCOPED_TRACE(when);
        const QStringList labels = time_axis->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        EXPECT_EQ(QStringList(labels).removeDuplicates(), 0);
        const double step = time_axis->endValue(labels[1]) - time_axis->endValue(labels[0]);
        EXPECT_TRUE(QList<double>({1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600})
                        .contains(step))
            << step;
        for (const QString& label : labels) {
            const double at = time_axis->endValue(label);
            EXPECT_EQ(std::fmod(at, step), 0.0) << label.toStdString();
            EXPECT_GE(at, time_axis->min());
            EXPECT_LE(at, time_axis->max());
            const int whole = static_cast<int>(at);
            EXPECT_EQ(label, QString::asprintf("%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60));
        }
        const QStringList values = value_axis->categoriesLabels();
        ASSERT_GE(values.size(), 2);
        const double interval = value_axis->endValue(values[1]) - value_axis->endValue(values[0]);
        const double power = std::pow(10.0, std::floor(std::log10(interval) + 1e-9));
        const double mantissa = interval / power;
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
            << interval;
        for (const QString& label : values) {
            const double at = value_axis->endValue(label);
            EXPECT_NEAR(std::remainder(at, interval), 0.0, interval * 1e-9) << label.toStdString();
            EXPECT_NEAR(label.toDouble(), at, interval * 1e-6) << label.toStdString();
            EXPECT_GE(at, value_axis->min());
            EXPECT_LE(at, value_axis->max());
        }
    };

    // Two seconds of log: three ticks a second apart, not 10:00:00 twice.
    ASSERT_EQ(window_->LoadLogFile(WriteFile("two.csv", LogText({DataRow("10:00:00", 1), DataRow("10:00:02", 2)})))
                  .status,
              LoadStatus::Loaded);
    EXPECT_EQ(time_axis->categoriesLabels(), (QStringList{"10:00:00", "10:00:01", "10:00:02"}));
    expectRound("two seconds");

    std::vector<std::string> rows;
    for (int second = 5 * 3600 + 59 * 60 + 59; second < 12 * 3600; second += 7) {
        char time[16];
        std::snprintf(time, sizeof time, "%d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
        rows.push_back(DataRow(time, second % 97 - 40));
    }
    ASSERT_EQ(window_->LoadLogFile(WriteFile("six.csv", LogText(rows))).status, LoadStatus::Loaded);
    expectRound("six hours from 05:59:59");
    EXPECT_TRUE(time_axis->categoriesLabels().value(0).endsWith(":00:00"));

    const QRectF plot = chart->plotArea();
    chart->zoomIn(QRectF(plot.left() + plot.width() * 0.31, plot.top() + plot.height() * 0.17, plot.width() * 0.13,
                         plot.height() * 0.29));
    expectRound("zoomed");
    chart->scroll(-37, 23);
    expectRound("scrolled");
    chart->zoomIn(QRectF(plot.left() + 3, plot.top() + 3, 9, 7));
    expectRound("zoomed to seconds");
}

TEST_F(MainWindow, SavesTheChartAsAWindowsBitmapOfItsSize) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    const QString path = folder_.filePath("chart.bmp");
    ASSERT_TRUE(window_->SaveChartBitmap(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), "BM");
    const QImage image(path, "BMP");
    EXPECT_EQ(image.size(), window_->Chart1->size());
    EXPECT_FALSE(window_->SaveChartBitmap(folder_.filePath("no-such-folder/chart.bmp")));
}

TEST_F(MainWindow, PrintsOnePortraitPageAndKeepsThePrintersOrientation) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = folder_.filePath("chart.pdf");
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(window_->PrintChart(printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    const QRegularExpression media_box(R"(/MediaBox \[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    const QRegularExpressionMatch box = media_box.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_LT(box.captured(1).toDouble(), box.captured(2).toDouble());  // portrait
}

TEST_F(MainWindow, AFailedPrintIsReported) {
    Show(*window_);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_.filePath("no-such-folder/chart.pdf"));
    EXPECT_FALSE(window_->PrintChart(printer));
}

// The colours "r g b" that the content streams of a PDF paint with.
std::vector<std::array<double, 3>> PdfColours(const QByteArray& pdf) {
    static const QRegularExpression colour(R"(([0-9.]+) ([0-9.]+) ([0-9.]+) (?:SCN|scn)\n)");
    std::vector<std::array<double, 3>> colours;
    for (qsizetype at = pdf.indexOf("\nstream\n"); at >= 0; at = pdf.indexOf("\nstream\n", at + 1)) {
        if (!pdf.left(at).mid(pdf.left(at).lastIndexOf("<<")).contains("/FlateDecode")) continue;
        const qsizetype start = at + 8;
        // qUncompress wants the size first; a hint is enough.
        const QByteArray content = qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(start, pdf.indexOf("endstream", start) - start));
        QRegularExpressionMatchIterator found = colour.globalMatch(QString::fromLatin1(content));
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            colours.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble()});
        }
    }
    return colours;
}

// The file a print goes to is written by the viewer, but the page is the printer's, with what the
// print dialog chose: here its colour mode.
TEST_F(MainWindow, APrintToAFileKeepsThePrintersColourMode) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    for (const QPrinter::ColorMode mode : {QPrinter::Color, QPrinter::GrayScale}) {
        SCOPED_TRACE(mode == QPrinter::Color ? "colour" : "grey scale");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setColorMode(mode);
        const QString path = folder_.filePath("chart.pdf");
        printer.setOutputFileName(path);
        ASSERT_TRUE(window_->PrintChart(printer));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::vector<std::array<double, 3>> colours = PdfColours(file.readAll());
        ASSERT_FALSE(colours.empty());
        const auto grey = [](const std::array<double, 3>& c) { return c[0] == c[1] && c[1] == c[2]; };
        if (mode == QPrinter::Color)
            EXPECT_FALSE(std::all_of(colours.begin(), colours.end(), grey));  // the series' colours
        else
            EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), grey));
    }
}

TEST_F(MainWindow, ExportsTheLoadedTrackAsKml) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", LogText({DataRow("10:00:00", 1), DataRow("10:00:05", 2),
                                                                 DataRow("10:00:06", 3)})))
                  .status,
              LoadStatus::Loaded);
    const QString path = folder_.filePath("track.kml");
    ASSERT_EQ(window_->ExportKml(path), WriteResult::Written);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string written = file.readAll().toStdString();
    EXPECT_EQ(written, KmlDocument("10/05/2024 10:00:00", window_->Track(), window_->ViewerSettings));
    EXPECT_NE(written.find("<name>10/05/2024 10:00:00</name>"), std::string::npos);
    // Two stored rows, no entry for the gap row and no 0,0,0 point.
    EXPECT_NE(written.find("137.250000,136.250000,"), std::string::npos);
    EXPECT_NE(written.find("337.250000,336.250000,"), std::string::npos);
    EXPECT_EQ(written.find("0.000000,0.000000,0.000000"), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 26);

    EXPECT_EQ(window_->ExportKml(WriteFile("plain", "x") + "/track.kml"), WriteResult::NotOpened);
}

// While it lives, the environment variable `name` has `value`; then it is as it was, unset too.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentVariable() {
        if (wasSet_) {
            qputenv(name_, previous_);
        } else {
            qunsetenv(name_);
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};

TEST_F(MainWindow, AKmlFileThatCannotBeWrittenWholeIsAFailure) {
    Show(*window_);
    std::vector<std::string> rows;
    for (int s = 0; s < 600; ++s) {
        rows.push_back(DataRow(std::to_string(10 + s / 3600) + ":" + (s / 60 % 60 < 10 ? "0" : "") +
                                   std::to_string(s / 60 % 60) + ":" + (s % 60 < 10 ? "0" : "") +
                                   std::to_string(s % 60),
                               s));
    }
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", LogText(rows))).status, LoadStatus::Loaded);
    ASSERT_EQ(window_->Track().size(), 600u);

    WriteResult result{};
    {
        const FileSizeLimit small(4096);
        result = window_->ExportKml(folder_.filePath("track.kml"));
    }

    EXPECT_EQ(result, WriteResult::NotWritten);
    EXPECT_FALSE(QFile::exists(folder_.filePath("track.kml")));
}

// ---- What a write may replace ----

namespace fs = std::filesystem;

// The window's three writes, each of the file it is given; the settings always go to "Settings.bin".
struct WindowWrite {
    const char* what;
    const char* name;  // of the file written, in the test folder
    bool (*write)(TfrmMain& window, const QString& path);
};
const WindowWrite kWindowWrites[] = {
    {"settings", "Settings.bin", [](TfrmMain& window, const QString&) { return window.SaveSettings(); }},
    {"bitmap", "chart.bmp", [](TfrmMain& window, const QString& path) { return window.SaveChartBitmap(path); }},
    {"KML", "track.kml",
     [](TfrmMain& window, const QString& path) { return window.ExportKml(path) == WriteResult::Written; }},
};

// What stands at a path, without following a link, as a text to compare.
std::string Entry(const fs::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "nothing";
    std::error_code error;
    const std::string link = S_ISLNK(info.st_mode) ? " -> " + fs::read_symlink(path, error).string() : "";
    return std::to_string(info.st_mode) + " inode " + std::to_string(info.st_ino) + " device " +
           std::to_string(info.st_rdev) + " size " + std::to_string(info.st_size) + link;
}

// Every entry in `folder` and its folders, links not followed, by its path there.
std::map<fs::path, std::string> Tree(const fs::path& folder) {
    std::map<fs::path, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        tree[entry.path().lexically_relative(folder)] = Entry(entry.path());
    }
    return tree;
}

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A socket file at `path`, left when its socket is closed.
bool MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, path.c_str());
    const int socket_file = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(socket_file, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket_file);
    return bound;
}

class WindowWrites : public MainWindow {
protected:
    // Runs each write with `make` having put something at its file (and behind it, where a link there
    // leads); afterwards `check` sees both.
    void ForEachWrite(const std::function<void(const fs::path& at, const fs::path& behind)>& make,
                      const std::function<void(bool written, const fs::path& at, const fs::path& behind)>& check) {
        for (const WindowWrite& write : kWindowWrites) {
            SCOPED_TRACE(write.what);
            const fs::path at = QFile::encodeName(folder_.filePath(write.name)).toStdString();
            const fs::path behind = at.parent_path() / ("behind-" + at.filename().string());
            make(at, behind);
            check(write.write(*window_, folder_.filePath(write.name)), at, behind);
            EmptyFolder();
        }
    }

    fs::path Folder() const { return QFile::encodeName(folder_.path()).toStdString(); }

    void EmptyFolder() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    }
};

// A write replaces a regular file only, or creates a name that does not exist yet; through links
// the file they lead to gets the new contents and the links stay. Anything else in the place of the
// file, behind links or not, is left as it is, and the write is a failure.
TEST_F(WindowWrites, ReplaceOnlyARegularFile) {
    const auto old_file = [](const fs::path& at) { std::ofstream(at, std::ios::binary) << "old"; };
    const auto link = [](const fs::path& at, const fs::path& behind) { fs::create_symlink(behind.filename(), at); };
    const struct {
        const char* target;
        std::function<void(const fs::path& at, const fs::path& behind)> make;
        bool replaced;
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}, true},
        {"a regular file", [&](const fs::path& at, const fs::path&) { old_file(at); }, true},
        {"a link to a regular file", [&](const fs::path& at, const fs::path& behind) { old_file(behind); link(at, behind); },
         true},
        {"a link to nothing yet", link, true},
        {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, false},
        {"a link to a FIFO",
         [&](const fs::path& at, const fs::path& behind) {
             ASSERT_EQ(mkfifo(behind.c_str(), 0600), 0);
             link(at, behind);
         },
         false},
        {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, false},
        {"a link to a folder",
         [&](const fs::path& at, const fs::path& behind) {
             fs::create_directory(behind);
             link(at, behind);
         },
         false},
        {"a link to a socket",
         [&](const fs::path& at, const fs::path& behind) {
             ASSERT_TRUE(MakeSocket(behind));
             link(at, behind);
         },
         false},
        {"a link to itself", [](const fs::path& at, const fs::path&) { fs::create_symlink(at.filename(), at); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        std::string at_before, behind_before;
        ForEachWrite(
            [&](const fs::path& at, const fs::path& behind) {
                c.make(at, behind);
                at_before = Entry(at);
                behind_before = Entry(behind);
            },
            [&](bool written, const fs::path& at, const fs::path& behind) {
                EXPECT_EQ(written, c.replaced);
                if (!c.replaced) {
                    EXPECT_EQ(Entry(at), at_before);
                    EXPECT_EQ(Entry(behind), behind_before);
                    return;
                }
                const bool linked = fs::is_symlink(fs::symlink_status(at));
                EXPECT_EQ(linked, at_before.find(" -> ") != std::string::npos);
                const fs::path file = linked ? behind : at;
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
                const std::string text = FileText(file);
                EXPECT_FALSE(text.empty());
                EXPECT_NE(text, "old");
            });
    }
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Links as the system follows them: a link's target is taken from the folder the system reached,
// so ".." after a linked folder climbs from where that link leads, not back over the link's name.
struct LinkShape {
    const char* shape;
    // Makes the links in `folder` for a write to `at` there.
    std::function<void(const fs::path& folder, const fs::path& at)> make;
    const char* opened;  // the file the system opens under `at`, in `folder`; nullptr for none

    // The shape, and "unrelated" in "real" beside `at`, where a target read as text leads.
    void Make(const fs::path& folder, const fs::path& at) const {
        WriteText(folder / "real", "unrelated");
        make(folder, at);
    }
};

const LinkShape kLinkShapes[] = {
    {"a link that climbs out of a linked folder",
     [](const fs::path& folder, const fs::path& at) {
         fs::create_directories(folder / "other/deep/x");
         fs::create_directory_symlink("other/deep/x", folder / "sub");
         WriteText(folder / "other/deep/real", "old");
         fs::create_symlink("sub/../real", at);
     },
     "other/deep/real"},
    {"a link to nothing yet behind a linked folder",
     [](const fs::path& folder, const fs::path& at) {
         fs::create_directories(folder / "other/deep/x");
         fs::create_directory_symlink("other/deep/x", folder / "sub");
         fs::create_symlink("sub/../real", at);
     },
     "other/deep/real"},
    {"a relative link inside a linked folder",
     [](const fs::path& folder, const fs::path& at) {
         fs::create_directories(folder / "other/deep");
         fs::create_directory_symlink("other/deep", folder / "sub");
         fs::create_symlink("../real", folder / "other/deep/next");
         fs::create_symlink("sub/next", at);
     },
     "other/real"},
    {"an absolute link through a linked folder",
     [](const fs::path& folder, const fs::path& at) {
         fs::create_directories(folder / "other/deep/x");
         fs::create_directory_symlink("other/deep/x", folder / "sub");
         fs::create_symlink(folder / "sub/../real", at);
     },
     "other/deep/real"},
    {"a chain of links through linked folders",
     [](const fs::path& folder, const fs::path& at) {
         fs::create_directories(folder / "other/deep/x");
         fs::create_directory_symlink("other/deep", folder / "a");
         fs::create_directory_symlink("deep/x", folder / "other/b");
         fs::create_symlink("../b/two", folder / "other/deep/one");
         fs::create_symlink("../../real", folder / "other/deep/x/two");
         fs::create_symlink("a/one", at);
     },
     "other/real"},
    {"a loop through a linked folder",
     [](const fs::path& folder, const fs::path& at) {
         fs::create_directories(folder / "other");
         fs::create_directory_symlink("other", folder / "sub");
         fs::create_symlink("../" + at.filename().string(), folder / "other/loop");
         fs::create_symlink("sub/loop", at);
     },
     nullptr},
};

// A write goes to the file the system opens under the name, and nothing else changes.
TEST_F(WindowWrites, FollowLinksAsTheSystemDoes) {
    for (const LinkShape& c : kLinkShapes) {
        SCOPED_TRACE(c.shape);
        std::map<fs::path, std::string> before;
        ForEachWrite(
            [&](const fs::path& at, const fs::path&) {
                c.Make(Folder(), at);
                before = Tree(Folder());
            },
            [&](bool written, const fs::path&, const fs::path&) {
                EXPECT_EQ(written, c.opened != nullptr);
                std::map<fs::path, std::string> after = Tree(Folder());
                if (c.opened != nullptr) {
                    const fs::path opened = Folder() / c.opened;
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(opened)));
                    const std::string text = FileText(opened);
                    EXPECT_FALSE(text.empty());
                    EXPECT_NE(text, "old");
                    before.erase(c.opened);
                    after.erase(c.opened);
                }
                EXPECT_EQ(after, before);
                EXPECT_EQ(FileText(Folder() / "real"), "unrelated");
            });
    }
}

// Choices saved through links are the ones read back: the settings are read from the file they
// were written to.
TEST_F(WindowWrites, SettingsSavedThroughLinksAreReadBack) {
    for (const LinkShape& c : kLinkShapes) {
        if (c.opened == nullptr) continue;
        SCOPED_TRACE(c.shape);
        c.Make(Folder(), QFile::encodeName(SettingsPath()).toStdString());
        window_->Series[3]->setVisible(false);
        ASSERT_TRUE(window_->SaveSettings());
        const std::unique_ptr<TfrmMain> next = NewWindow();
        Show(*next);
        EXPECT_EQ(next->ViewerSettings, window_->ViewerSettings);
        EXPECT_EQ(next->ViewerSettings[FirstSeriesShown + 3], 0);
        EXPECT_FALSE(next->Series[3]->isVisible());
        EXPECT_EQ(FileText(Folder() / "real"), "unrelated");
        next->hide();
        EmptyFolder();
    }
}

// Answers the message boxes that follow a dialog: the texts shown, in order, go to `shown`; a
// question whether to replace a file is answered Yes. Other dialogs are left alone.
class MessageBoxAnswers {
public:
    void Answer(QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr || box == last_) return;  // last_: found again before the answer was taken
        last_ = box;
        shown.push_back(box->text().toStdString());
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            Queue(*yes, "click");
        } else {
            Queue(*box, "accept");
        }
    }

    std::vector<std::string> shown;

private:
    QPointer<QMessageBox> last_;
};

// Clicks `button` and answers the dialog it opens with `fill`, which fills in a dialog of its kind,
// closes it and returns true (false for a dialog of another kind). The texts of the message boxes
// that follow are returned in the order shown; a question whether to replace a file is answered Yes.
std::vector<std::string> ClickAndAnswer(QAbstractButton& button, const std::function<bool(QDialog&)>& fill) {
    MessageBoxAnswers boxes;
    bool filled = false;
    const DialogAnswers answers([&](QDialog& dialog) {
        if (!filled) filled = fill(dialog);
        boxes.Answer(dialog);
    });
    button.click();
    EXPECT_TRUE(filled) << "no dialog to fill in";
    return boxes.shown;
}

// Prints as the user does: the Print Graph button and its print dialog, where the file printer is
// chosen, `typed` is typed as its output file and the Print button is pressed.
std::vector<std::string> PrintWithTheButton(TfrmMain& window, const QString& typed) {
    return ClickAndAnswer(*window.Button5, [&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (print == nullptr) return false;
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = print->findChild<QDialogButtonBox*>();
        if (printers == nullptr || name == nullptr || buttons == nullptr) {
            ADD_FAILURE() << "the print dialog has no printer list, name box or buttons";
            Queue(*print, "reject");
            return true;
        }
        printers->setCurrentIndex(printers->count() - 1);  // the file printer comes last
        name->setText(typed);
        Queue(*buttons->button(QDialogButtonBox::Ok), "click");
        return true;
    });
}

// Saves as the user does: `button` and its file dialog, into whose name box `path` is typed.
std::vector<std::string> SaveWithTheButton(QPushButton& button, const QString& path) {
    return ClickAndAnswer(button, [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (files == nullptr) return false;
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            ADD_FAILURE() << "the file dialog has no name box";
            Queue(*files, "reject");
            return true;
        }
        name->setText(path);
        Queue(*files, "accept");  // as its Save button does
        return true;
    });
}

// A print to a file goes where the viewer's other writes go, as atomically; the dialog refuses
// anything else in the place of the file at once, before Qt's print dialog opens it to see whether it
// may write there, and the print fails.
TEST_F(WindowWrites, PrintToAFileOnlyWhereAFileMayBeWritten) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    const std::string not_printed = "The graph could not be printed.";
    const auto link = [](const char* from, const char* to) {
        return [=](const fs::path& folder) { fs::create_symlink(to, folder / from); };
    };
    struct PrintCase {
        const char* target;
        const char* fifo;  // where a FIFO stands, in the test folder; nullptr for none
        std::function<void(const fs::path& folder)> make;
        const char* printed;  // the file that gets the print, in the test folder; nullptr for none
        bool relative = false;  // "f.pdf" is typed, not the whole name: Qt prints it in the home folder
    };
    std::vector<PrintCase> cases = {
        {"a FIFO", "f.pdf", [](const fs::path&) {}, nullptr},
        {"a link to a FIFO", "behind.pdf", link("f.pdf", "behind.pdf"), nullptr},
        {"a folder", nullptr, [](const fs::path& folder) { fs::create_directory(folder / "f.pdf"); }, nullptr},
        {"a link to a folder", nullptr,
         [&](const fs::path& folder) {
             fs::create_directory(folder / "behind");
             link("f.pdf", "behind")(folder);
         },
         nullptr},
        // Replaced, not rewritten: a hard link to the old file keeps the old contents.
        {"a regular file", nullptr,
         [](const fs::path& folder) {
             WriteText(folder / "f.pdf", "old");
             fs::create_hard_link(folder / "f.pdf", folder / "hard");
         },
         "f.pdf"},
        {"nothing yet", nullptr, [](const fs::path&) {}, "f.pdf"},
        {"nothing yet, named in the home folder", nullptr, [](const fs::path&) {}, "f.pdf", true},
    };
    // Through a link to nothing yet, Qt's print dialog would create the file to see whether it may
    // write there, then delete the name it was given: the link.
    for (const LinkShape& shape : kLinkShapes) {
        cases.push_back({shape.shape, nullptr, [&shape](const fs::path& folder) { shape.Make(folder, folder / "f.pdf"); },
                         shape.opened});
    }
    const EnvironmentVariable home("HOME", QFile::encodeName(folder_.path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        std::map<fs::path, std::string> before;
        std::vector<std::string> shown;
        const auto print = [&] {
            c.make(Folder());
            before = Tree(Folder());
            shown = PrintWithTheButton(*window_, c.relative ? QStringLiteral("f.pdf") : folder_.filePath("f.pdf"));
        };
        if (c.fifo != nullptr) {
            EXPECT_TRUE(testsupport::ReturnsBesideAFifo(Folder() / c.fifo, print)) << "waited on the FIFO";
        } else {
            print();
        }
        std::map<fs::path, std::string> after = Tree(Folder());
        if (c.printed == nullptr) {
            EXPECT_EQ(shown, std::vector<std::string>{not_printed});
        } else {
            EXPECT_EQ(std::count(shown.begin(), shown.end(), not_printed), 0);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Folder() / c.printed)));
            EXPECT_EQ(FileText(Folder() / c.printed).substr(0, 4), "%PDF");
            before.erase(c.printed);
            after.erase(c.printed);
        }
        EXPECT_EQ(after, before);
        EmptyFolder();
    }
}

// A print to a file that fails on the way (its page cannot be written whole, its scratch folder
// cannot be made) leaves the file it would replace as it was, and nothing beside it: Qt's PDF engine
// ignores its write errors, and a page cut short would have replaced a good one.
TEST_F(WindowWrites, APrintThatFailsOnTheWayLeavesTheFileAsItWas) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    // A printer of its own for each print, as the print button has.
    const auto print = [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_.filePath("chart.pdf"));
        return window_->PrintChart(printer);
    };
    ASSERT_TRUE(print());
    const std::string good = FileText(Folder() / "chart.pdf");
    ASSERT_EQ(good.substr(0, 4), "%PDF");
    fs::create_directory(Folder() / "scratch");
    WriteText(Folder() / "not-a-folder", "x");
    const rlim_t page = good.size();
    const struct {
        const char* what;
        rlim_t file_size_limit;
        const char* scratch;  // the temporary folder named by TMPDIR, in the test folder
        int sync_error = 0;   // what the sync of a file fails with; 0: it works
    } cases[] = {
        {"files of 4096 bytes at most", 4096, "scratch"},
        {"files of half the page at most", page / 2, "scratch"},
        {"files of the page less its last bytes at most", page - 8, "scratch"},
        {"a sync that fails", RLIM_INFINITY, "scratch", EIO},
        {"a regular file for the temporary folder", RLIM_INFINITY, "not-a-folder"},
        {"a missing temporary folder", RLIM_INFINITY, "missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(Folder() / "chart.pdf", good);
        const std::map<fs::path, std::string> before = Tree(Folder());
        {
            const EnvironmentVariable scratch("TMPDIR", QFile::encodeName(folder_.filePath(c.scratch)));
            const FileSizeLimit limit(c.file_size_limit);
            std::optional<SyncFailure> sync;
            if (c.sync_error != 0) sync.emplace(Folder(), c.sync_error);
            EXPECT_FALSE(print());
        }
        EXPECT_TRUE(FileText(Folder() / "chart.pdf") == good) << "the page printed before was replaced";
        EXPECT_EQ(Tree(Folder()), before);
    }
}

// A fault of the disk under a write to `folder`, from the moment it is made until the object it
// returns is dropped; `whole` is the size of the file the write makes.
struct DiskFault {
    const char* what;
    std::function<std::shared_ptr<void>(const fs::path& folder, rlim_t whole)> make;
};
const DiskFault kDiskFaults[] = {
    {"1 byte short of room",
     [](const fs::path&, rlim_t whole) { return std::make_shared<FileSizeLimit>(whole - 1); }},
    {"100 bytes short of room",
     [](const fs::path&, rlim_t whole) {
         return std::make_shared<FileSizeLimit>(whole > 100 ? whole - 100 : whole / 2);
     }},
    // The bytes were written, but the disk does not take the last of them; Qt's commit renamed the
    // file all the same. Only a sync of the whole file fails: one of another file, or one before the
    // last bytes reach the file, says nothing of them.
    {"a sync of the whole file that fails",
     [](const fs::path& folder, rlim_t whole) { return std::make_shared<SyncFailure>(folder, EIO, whole - 1); }},
};

// The user is told of a print to a file that does not reach the disk whole, and the file printed
// before stays.
TEST_F(WindowWrites, AFailedPrintIsToldAndTheFileStays) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    const QString path = folder_.filePath("chart.pdf");
    ASSERT_EQ(PrintWithTheButton(*window_, path), std::vector<std::string>{});
    const std::string good = FileText(Folder() / "chart.pdf");
    ASSERT_EQ(good.substr(0, 4), "%PDF");
    for (const DiskFault& fault : kDiskFaults) {
        SCOPED_TRACE(fault.what);
        std::vector<std::string> shown;
        {
            const std::shared_ptr<void> during = fault.make(Folder(), good.size());
            shown = PrintWithTheButton(*window_, path);
        }
        EXPECT_EQ(shown.size(), 2u);  // whether to replace the file, then the failure
        EXPECT_EQ(shown.empty() ? "" : shown.back(), "The graph could not be printed.");
        EXPECT_TRUE(FileText(Folder() / "chart.pdf") == good) << "the page printed before was replaced";
    }
}

// A write whose bytes do not reach the disk whole (a full disk, a file size limit, a sync that
// fails) leaves the old file as it was, or no file where there was none, and nothing beside it, and
// is a failure: the save file keeps the last bytes in a buffer of its own, and its commit neither
// told whether they reached the file nor whether its sync failed.
TEST_F(WindowWrites, AFileThatDoesNotReachTheDiskWholeLeavesTheOldOne) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    for (const WindowWrite& write : kWindowWrites) {
        SCOPED_TRACE(write.what);
        const fs::path at = Folder() / write.name;
        ASSERT_TRUE(write.write(*window_, folder_.filePath(write.name)));
        const rlim_t whole = fs::file_size(at);
        for (const DiskFault& fault : kDiskFaults) {
            for (const bool old_file : {true, false}) {
                SCOPED_TRACE(std::string(fault.what) + (old_file ? ", an old file" : ", no file yet"));
                if (old_file) {
                    WriteText(at, "old");
                } else {
                    fs::remove(at);
                }
                const std::map<fs::path, std::string> before = Tree(Folder());
                bool written = true;
                {
                    const std::shared_ptr<void> during = fault.make(Folder(), whole);
                    written = write.write(*window_, folder_.filePath(write.name));
                }
                EXPECT_FALSE(written);
                EXPECT_EQ(Tree(Folder()), before);
                if (old_file) {
                    EXPECT_EQ(FileText(at), "old");
                }
            }
        }
        EmptyFolder();
    }
}

// The settings a fresh start writes where there are none do not stay behind when they cannot be
// synced; where the file system cannot sync at all, the writes go on as written.
TEST_F(WindowWrites, ASyncDecidesWhetherAFileIsWritten) {
    {
        const SyncFailure failing(Folder(), EIO);
        Show(*NewWindow());
    }
    EXPECT_FALSE(fs::exists(Folder() / "Settings.bin"));

    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    const SyncFailure cannot_sync(Folder(), EINVAL);
    ForEachWrite([](const fs::path& at, const fs::path&) { WriteText(at, "old"); },
                 [](bool written, const fs::path& at, const fs::path&) {
                     EXPECT_TRUE(written);
                     EXPECT_NE(FileText(at), "old");
                 });
}

// The user is told of a bitmap or KML file that does not reach the disk whole, and the old file
// stays.
TEST_F(WindowWrites, AFileThatDoesNotReachTheDiskWholeIsTold) {
    Show(*window_);
    ASSERT_EQ(window_->LoadLogFile(WriteFile("log.csv", TenSecondLog())).status, LoadStatus::Loaded);
    const QString bitmap = folder_.filePath("chart.bmp");
    const struct {
        const char* what;
        QPushButton* button;
        QString path;
        std::string failure;
    } cases[] = {
        {"bitmap", window_->Button4, bitmap, "The graph could not be saved to " + bitmap.toStdString()},
        {"KML", window_->Button2, folder_.filePath("track.kml"), "The file could not be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path at = QFile::encodeName(c.path).toStdString();
        SaveWithTheButton(*c.button, c.path);
        const std::string whole = FileText(at);
        ASSERT_GT(whole.size(), 100u);
        const std::string old = whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, 'x');
        for (const DiskFault& fault : kDiskFaults) {
            SCOPED_TRACE(fault.what);
            WriteText(at, old);
            std::vector<std::string> shown;
            {
                const std::shared_ptr<void> during = fault.make(Folder(), whole.size());
                shown = SaveWithTheButton(*c.button, c.path);
            }
            ASSERT_EQ(shown.size(), 2u);  // whether to replace the file, then the failure
            EXPECT_EQ(shown.back(), c.failure);
            EXPECT_TRUE(FileText(at) == old) << "the old file was replaced";
        }
    }
}

// A device behind a link is no file to replace either, as root too: run as root, the old writes
// renamed their file over the device. The device here is made in the test folder, like /dev/null.
TEST_F(WindowWrites, LeaveADeviceBehindALink) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may make a device node";
    struct stat null_device {};
    ASSERT_EQ(stat("/dev/null", &null_device), 0);
    std::string at_before, behind_before;
    ForEachWrite(
        [&](const fs::path& at, const fs::path& behind) {
            ASSERT_EQ(mknod(behind.c_str(), S_IFCHR | 0666, null_device.st_rdev), 0) << std::strerror(errno);
            fs::create_symlink(behind.filename(), at);
            at_before = Entry(at);
            behind_before = Entry(behind);
        },
        [&](bool written, const fs::path& at, const fs::path& behind) {
            EXPECT_FALSE(written);
            EXPECT_EQ(Entry(at), at_before);
            EXPECT_EQ(Entry(behind), behind_before);
            struct stat device {};
            ASSERT_EQ(lstat(behind.c_str(), &device), 0);
            EXPECT_TRUE(S_ISCHR(device.st_mode));
            EXPECT_EQ(device.st_rdev, null_device.st_rdev);
        });
}

}  // namespace
}  // namespace vistrel

/*
 * Builds the viewer's main window from a toolbar with the mouse readouts, a header with the log's
 * identity values and the load and output buttons, and a chart of the table's series on two
 * category axes labelled here. A log load runs on a one-thread pool through QtConcurrent: the
 * parser reports progress and polls for cancellation, and FinishLoad, on the GUI thread, charts
 * the result and calls the callback stored by BeginLoadLogFile. Axis range and plot area changes
 * restart a zero-interval single-shot timer, so the changes of one event-loop pass cause a single
 * RefreshSeriesPoints, which thins every shown series to the plot's pixels in parallel. The
 * settings record is mirrored into the dialogs' combo boxes, the series' visibility and two KML
 * check boxes; it is read when the window is first shown and written on exit, on close and when a
 * settings dialog reports OK.
 */
#include "viewer/main_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QCategoryAxis>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include "viewer/about.h"
#include "viewer/axis_ticks.h"
#include "viewer/chart_view.h"
#include "viewer/choice_box.h"
#include "viewer/kml_document.h"
#include "viewer/kmlsettings.h"
#include "viewer/log/windows1252.h"
#include "viewer/print_dialog.h"
#include "viewer/print_layout.h"
#include "viewer/series_legend.h"
#include "viewer/series_points.h"
#include "viewer/tool_glyphs.h"
#include "viewer/unitsettings.h"
#include "viewer/whole_pdf.h"

namespace vistrel {
namespace {

using namespace SettingsByte;

// The time span shown when no visible series has points: 0 to 86400 seconds.
constexpr int kSecondsPerDay = 24 * 3600;
// Also used in PlaceTicks for the chart size while the chart still measures 1 pixel or less.
constexpr int kColumnsBeforeLayout = 1024;  // plot width assumed until the chart is laid out
constexpr int kLegendGap = 6;
// FinishLoad stops this timer, so a load that ends within 300 ms never shows the bar.
constexpr int kProgressDelayMs = 300;  // a load that takes longer shows its progress
// The progress bar and the worker's promise both run 0 to 1000, so a parser share of 0.25 shows
// 250.
constexpr int kProgressSteps = 1000;
// LogLoadThreads clamps the reported core count into 1 to 8: 16 cores give 8, a count of 0 gives
// 1.
constexpr int kMostLoadThreads = 8;
// %g keeps six significant digits, e.g. 12.3456789 reads 12.3457.
const QString kValueFormat = QStringLiteral("%g");
// The readout before the mouse has shown anything.
const QString kValueStartText = QStringLiteral("Value: 0");
const QString kTimeStartText = QStringLiteral("Time: 0");
// Room that a tick label takes along its axis, so that labels do not crowd each other.
constexpr int kTimeLabelPixels = 90;
// Value ticks count against half the chart height: a chart 600 pixels tall allows 300 / 40 = 7
// labels.
constexpr int kValueLabelPixels = 40;
// Such values print as %.4g, e.g. 1234567890 as 1.235e+09.
constexpr double kPlainNumberLimit = 1e9;  // value labels from here on in exponent form

// Times read in tenths of a second where the ticks stand closer than a second.
bool ShowsTenths(double timeStep) { return timeStep < 1; }

QString TimeText(double second, bool tenths) { return QString::fromStdString(TimeOfDayText(second, tenths)); }

// Log texts are Windows-1252 bytes; they become UTF-8 first because fromStdString reads its input
// as UTF-8.
QString FromLog(const std::string& text) {
    return QString::fromStdString(Windows1252ToUtf8(text));
}

// Shows a message box whose texts may quote a log or a file name: as written, never as markup.
// Its informative text has a label of its own, which the box's text format does not reach.
void ExecPlain(QMessageBox& box) {
    // The format is set just before exec, after the constructor and setInformativeText have made
    // the labels it must reach.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    box.exec();
}

// A message box captioned "Message", as the loader shows its outcome, with more said below the text.
void ShowMessageBox(QWidget* parent, const QString& text, const QString& more = {}) {
    // A warning icon only when there is more to say: a load with damaged lines warns, a clean one
    // shows no icon.
    QMessageBox box(more.isEmpty() ? QMessageBox::NoIcon : QMessageBox::Warning, QStringLiteral("Message"), text,
                    QMessageBox::Ok, parent);
    box.setInformativeText(more);
    ExecPlain(box);
}

// A plain message window captioned with the program's title.
void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    ExecPlain(box);
}

// A label whose text the program sets: texts from the log are shown as written, never as markup.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // A model name from the log that holds angle brackets therefore shows them literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text,
                       const QString& hint = {}) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

QFrame* NewBevel(QWidget* parent) {
    auto* bevel = new QFrame(parent);
    // A sunken vertical line that separates the tool buttons.
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    return bevel;
}

// The palette is read when the series is built, so a later palette change does not recolour the
// two palette-coloured series.
QColor SeriesColour(const SeriesInfo& info) {
    switch (info.systemColour) {
        case SystemColour::Highlight: return QApplication::palette().color(QPalette::Highlight);
        case SystemColour::GrayText:
            return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
        case SystemColour::None: break;
    }
    return QColor(info.red, info.green, info.blue);
}

// Why a file that ends without a data row, and without a line that could not be read, is no log.
QString EndWithoutRow(std::size_t lines) {
    // e.g. no lines gives the first text, fewer lines than kHeaderLines the second, and a whole
    // header with no row after it the third.
    if (lines == 0) return QStringLiteral("The file is empty.");
    if (lines < kHeaderLines) {
        return QStringLiteral("The file ends at line %1, inside its header of %2 lines.").arg(lines).arg(kHeaderLines);
    }
    return QStringLiteral("The file ends at line %1 with no data row after its header.").arg(lines);
}

// Runs a file dialog in the current folder; an empty name when it was cancelled.
QString AskFileName(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                    const QStringList& filters, const QString& suffix) {
    // The dialog starts in the process's current folder.
    QFileDialog dialog(parent, title, QDir::currentPath());
    dialog.setAcceptMode(mode);
    // Opening asks for existing files and saving allows any name; setDefaultSuffix appends bmp or
    // kml to a save name typed without a suffix.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFiles
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffix);
    // A cancelled dialog, or one that returns no file, yields an empty name, which every caller
    // takes as cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Of several files picked in the open dialog only the first is used.
    return dialog.selectedFiles().first();
}

}  // namespace

// The settings live in Settings.bin inside the folder given; main passes the program's own folder.
TfrmMain::TfrmMain(const QString& settingsFolder, QWidget* parent)
    : QMainWindow(parent),
      settingsPath_(QDir(settingsFolder).filePath(QStringLiteral("Settings.bin"))) {
    setObjectName("frmMain");
    setWindowTitle(QStringLiteral("Vexlor Data Viewer"));
    resize(810, 770);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the 810 by 770 window on the primary screen's free area; without a screen it
        // stays where the window system puts it.
        move(screen->availableGeometry().center() - rect().center());
    }

    // Chart1 is made by BuildChart and must exist before the layout adds it below.
    BuildMenu();
    BuildChart();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildToolBar());
    layout->addWidget(BuildHeader());
    layout->addWidget(Chart1, 1);
    setCentralWidget(central);

    // The dialogs must exist before the window is shown, since FormShow's LoadSettings reads and
    // sets their boxes through ChoiceBoxFor.
    frmAbout = new TfrmAbout(this);
    frmUnitSettings = new TfrmUnitSettings(this);
    frmKMLSettings = new TfrmKMLSettings(this);
    // OK in either dialog writes the whole record, the other dialog's choices included.
    connect(frmUnitSettings, &SettingsDialog::okClicked, this, &TfrmMain::SaveSettings);
    connect(frmKMLSettings, &SettingsDialog::okClicked, this, &TfrmMain::SaveSettings);

    // At most one load runs: the pool has a single thread and BeginLoadLogFile cancels and waits
    // for any earlier load.
    loadPool_ = new QThreadPool(this);
    loadPool_->setObjectName("LoadPool");
    loadPool_->setMaxThreadCount(1);
    // A zero interval fires on the next event-loop pass; starting it again before then changes
    // nothing, so several range changes cost one refresh.
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(0);
    connect(&refreshTimer_, &QTimer::timeout, this, &TfrmMain::RefreshSeriesPoints);
    progressDelay_.setSingleShot(true);
    progressDelay_.setInterval(kProgressDelayMs);
    // LoadProgress is made by BuildHeader above, so these connections must follow it.
    connect(&progressDelay_, &QTimer::timeout, LoadProgress, &QWidget::show);
    connect(&loadWatcher_, &QFutureWatcher<PreparedLog>::progressValueChanged, LoadProgress, &QProgressBar::setValue);
    // finished is delivered on the GUI thread, where FinishLoad may touch the widgets.
    connect(&loadWatcher_, &QFutureWatcher<PreparedLog>::finished, this, &TfrmMain::FinishLoad);
    // With no log yet the axes span a whole day and a unit value range.
    ResetAxes();
}

// Waits for a running load, so the worker no longer reports to the watcher while the window is
// destroyed.
TfrmMain::~TfrmMain() { CancelLoad(); }

void TfrmMain::BuildMenu() {
    // Each menu item carries an object name and calls one handler member.
    auto action = [this](QMenu* menu, const char* name, const QString& text, void (TfrmMain::*handler)()) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    exit1 = action(file, "exit1", QStringLiteral("&Exit"), &TfrmMain::exit1Click);
    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    UnitSetup1 = action(settings, "UnitSetup1", QStringLiteral("&Units"), &TfrmMain::UnitSetup1Click);
    KMLFileSettings1 = action(settings, "KMLFileSettings1", QStringLiteral("&KML File Settings"),
                              &TfrmMain::KMLFileSettings1Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    About1 = action(help, "About1", QStringLiteral("&About"), &TfrmMain::About1Click);
}

QWidget* TfrmMain::BuildToolBar() {
    auto* bar = new QWidget(this);
    bar->setFixedHeight(30);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    auto tool = [bar](const char* name, const QIcon& icon, const QString& hint) {
        auto* button = new QToolButton(bar);
        button->setObjectName(name);
        button->setIcon(icon);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        return button;
    };
    SpeedButton1 = tool("SpeedButton1", ExitGlyph(), QStringLiteral("Exit Program"));
    SpeedButton3 = tool("SpeedButton3", SettingsGlyph(), QStringLiteral("Settings"));
    SpeedButton2 = tool("SpeedButton2", HelpGlyph(), QStringLiteral("Help"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmMain::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmMain::SpeedButton3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfrmMain::SpeedButton2Click);

    // Both readouts share one bold 19-pixel font.
    QFont readout_font = font();
    readout_font.setBold(true);
    readout_font.setPixelSize(19);
    Label26 = NewLabel(bar, "Label26", kValueStartText);
    Label27 = NewLabel(bar, "Label27", kTimeStartText);
    Label26->setFont(readout_font);
    Label27->setFont(readout_font);
    // The value readout keeps at least 220 pixels, so the time readout beside it stays put while
    // value texts up to that width change.
    Label26->setMinimumWidth(220);

    // Each tool button is followed by a sunken separator.
    for (QWidget* item : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(NewBevel(bar)),
                          static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(NewBevel(bar)),
                          static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(NewBevel(bar))}) {
        layout->addWidget(item);
    }
    layout->addSpacing(16);
    layout->addWidget(Label26);
    layout->addWidget(Label27);
    layout->addStretch();
    return bar;
}

QWidget* TfrmMain::BuildHeader() {
    auto* panel = new QWidget(this);
    panel->setFixedHeight(159);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 2, 6, 4);

    auto* info = new QGroupBox(panel);
    auto* info_rows = new QGridLayout(info);
    info_rows->setVerticalSpacing(2);
    // Each row pairs a fixed caption with a value label that ShowLoadedLog later fills from the
    // log.
    auto add_value = [info, info_rows](int row, const QString& caption, const char* name,
                                       const QString& text) {
        info_rows->addWidget(new QLabel(caption, info), row, 0);
        QLabel* value = NewLabel(info, name, text);
        info_rows->addWidget(value, row, 1);
        return value;
    };
    // These texts show until the first log is charted; a file without rows leaves whatever was
    // shown.
    Label13 = add_value(0, QStringLiteral("Model:"), "Label13", QStringLiteral("x"));
    Label14 = add_value(1, QStringLiteral("Firmware Version:"), "Label14", QStringLiteral("x.xx"));
    Label25 = add_value(2, QStringLiteral("Serial Number:"), "Label25", QStringLiteral("xxxxxxx"));
    Label21 = add_value(3, QStringLiteral("Hobbs Start:"), "Label21", QStringLiteral("0"));
    Label22 = add_value(4, QStringLiteral("Hobbs Stop:"), "Label22", QStringLiteral("0"));
    Label23 = add_value(5, QStringLiteral("Maintenance Start:"), "Label23", QStringLiteral("0"));
    Label24 = add_value(6, QStringLiteral("Maintenance Stop:"), "Label24", QStringLiteral("0"));
    info_rows->setColumnStretch(1, 1);
    info->setFixedWidth(250);
    layout->addWidget(info);

    // The mouse hints above the load button.
    auto* middle = new QVBoxLayout;
    QFont hint_font = font();
    hint_font.setBold(true);
    hint_font.setPixelSize(11);
    // The hints are Latin-1 literals and wrap to the width of the middle column.
    for (const char* text : {"Zoom In: Hold left mouse button drag top left to bottom right",
                             "Zoom Out: Hold left mouse button drag bottom right to top left",
                             "Scroll: Hold right mouse button and drag to scroll"}) {
        auto* hint = new QLabel(QString::fromLatin1(text), panel);
        hint->setFont(hint_font);
        hint->setWordWrap(true);
        middle->addWidget(hint);
    }
    Button6 = NewButton(panel, "Button6", QStringLiteral("&Load Vexlor data file"));
    QFont load_font = font();
    load_font.setBold(true);
    load_font.setPixelSize(16);
    Button6->setFont(load_font);
    // The load button grows to fill the height the hints leave.
    Button6->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(Button6, &QPushButton::clicked, this, &TfrmMain::Button6Click);
    middle->addWidget(Button6, 1);
    LoadProgress = new QProgressBar(panel);
    LoadProgress->setObjectName("LoadProgress");
    // The bar runs 0 to 1000 like the load's promise, whose progress signal sets it directly.
    LoadProgress->setRange(0, kProgressSteps);
    LoadProgress->setFormat(QStringLiteral("Loading %p%"));
    // Hidden until the progress delay runs out; FinishLoad hides it again.
    LoadProgress->hide();
    middle->addWidget(LoadProgress);
    layout->addLayout(middle, 1);

    auto* outputs = new QGroupBox(panel);
    auto* output_rows = new QVBoxLayout(outputs);
    Button4 = NewButton(outputs, "Button4", QStringLiteral("Save Graph To Bitmap File"),
                        QStringLiteral("Click to save the report to a bitmap file"));
    Button5 = NewButton(outputs, "Button5", QStringLiteral("Print Graph"),
                        QStringLiteral("Click to print the report"));
    Button2 = NewButton(outputs, "Button2", QStringLiteral("Export to .KML File"));
    // Export stays disabled until ShowLoadedLog charts a log whose track has points.
    Button2->setEnabled(false);
    for (QPushButton* button : {Button4, Button5, Button2}) output_rows->addWidget(button);
    connect(Button4, &QPushButton::clicked, this, &TfrmMain::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TfrmMain::Button5Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    layout->addWidget(outputs);
    return panel;
}

void TfrmMain::BuildChart() {
    auto* chart = new QChart;
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->legend()->hide();  // replaced by a legend whose entries wrap into rows

    // Both axes are labelled by us, at round places (PlaceTicks).
    timeAxis_ = new QCategoryAxis(chart);
    // Labels sit on their tick values rather than centred between category bounds.
    timeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    timeAxis_->setTitleText(QStringLiteral("Date"));
    valueAxis_ = new QCategoryAxis(chart);
    valueAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);

    // Series i is built from table entry i, so index i also selects loadedPoints_, loadedRanges_
    // and the shown flag FirstSeriesShown + i.
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        const SeriesInfo& info = kSeriesTable[i];
        auto* series = new QLineSeries(chart);
        series->setObjectName(info.name);
        series->setName(QString::fromLatin1(info.layoutTitle));
        QPen pen(SeriesColour(info));
        pen.setWidth(2);
        series->setPen(pen);
        chart->addSeries(series);
        series->attachAxis(timeAxis_);
        series->attachAxis(valueAxis_);
        Series[i] = series;
    }
    // The legend gets the series in table order, so EntryAt returns a series index.
    legend_ = new TSeriesLegend(std::vector<QLineSeries*>(Series.begin(), Series.end()), chart);
    // The legend is laid out again whenever the chart is resized.
    connect(chart, &QChart::geometryChanged, this, &TfrmMain::PlaceLegend);

    Chart1 = new TChartView(chart, this);
    Chart1->setObjectName("Chart1");
    connect(Chart1, &TChartView::mouseMoved, this, &TfrmMain::Chart1MouseMove);
    // A left click on a legend entry toggles that series; the handler reports whether it used the
    // click.
    Chart1->SetLeftClickHandler([this](QPointF inScene) {
        const std::optional<std::size_t> entry = legend_->EntryAt(inScene);
        if (entry) ToggleSeries(*entry);
        return entry.has_value();
    });
    // QCategoryAxis inherits rangeChanged from QValueAxis, which is why that signal is named here.
    connect(timeAxis_, &QValueAxis::rangeChanged, this, [this](qreal min, qreal max) {
        // A zoom stops at the shortest range, which still holds two ticks; the range set here comes
        // back to this handler.
        if (max - min < kShortestTimeSpan * (1 - 1e-6)) {
            // The too-short range is widened about its middle; the (1 - 1e-6) slack keeps a range
            // that comes back a hair short of kShortestTimeSpan from being widened again and
            // again.
            const double middle = (min + max) / 2;
            timeAxis_->setRange(middle - kShortestTimeSpan / 2, middle + kShortestTimeSpan / 2);
            return;
        }
        PlaceTicks();
        // Ticks follow at once; the points wait for the timer, so a zoom that changes both axes
        // refreshes once.
        refreshTimer_.start();
    });
    connect(valueAxis_, &QValueAxis::rangeChanged, this, [this] {
        PlaceTicks();
        refreshTimer_.start();  // the points to draw depend on the value scale too
    });
    // Ticks are counted on the chart size, so a resize places them again.
    connect(chart, &QChart::geometryChanged, this, &TfrmMain::PlaceTicks);
    connect(chart, &QChart::plotAreaChanged, this, [this] { refreshTimer_.start(); });
}

// The unit dialog is asked first; a byte that neither dialog shows in a combo box gives null.
QComboBox* TfrmMain::ChoiceBoxFor(std::size_t byte) const {
    if (QComboBox* box = frmUnitSettings->ChoiceBox(byte)) return box;
    return frmKMLSettings->ChoiceBox(byte);
}

// ---- Settings ----

void TfrmMain::ApplySettings() {
    // Only bytes that one of the dialogs shows in a combo box are applied by this loop.
    for (std::size_t byte = 0; byte < kSettingsSize; ++byte) {
        if (QComboBox* box = ChoiceBoxFor(byte)) ShowChoice(box, ViewerSettings[byte]);
    }
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        // Any nonzero flag shows its series.
        Series[i]->setVisible(ViewerSettings[FirstSeriesShown + i] != 0);
    }
    frmKMLSettings->CheckBox2->setChecked(ViewerSettings[KmlExtrude] != 0);
    frmKMLSettings->CheckBox1->setChecked(ViewerSettings[KmlClampToGround] != 0);
    // The axes fit the series now shown, and the points are picked again without waiting for the
    // timer.
    ResetAxes();
    RefreshSeriesPoints();
}

bool TfrmMain::SaveSettings() {
    // The reverse of ApplySettings: combo boxes, shown flags, then the two check boxes, back into
    // the same bytes.
    for (std::size_t byte = 0; byte < kSettingsSize; ++byte) {
        if (const QComboBox* box = ChoiceBoxFor(byte)) ViewerSettings[byte] = ChoiceOf(box);
    }
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        ViewerSettings[FirstSeriesShown + i] = Series[i]->isVisible() ? 1 : 0;
    }
    ViewerSettings[KmlExtrude] = frmKMLSettings->CheckBox2->isChecked() ? 1 : 0;
    ViewerSettings[KmlClampToGround] = frmKMLSettings->CheckBox1->isChecked() ? 1 : 0;
    // A folder the program may not write to is no error worth a message: the choices simply are
    // not kept.
    const QByteArray bytes(reinterpret_cast<const char*>(ViewerSettings.data()), kSettingsSize);
    // Only a Written result counts as saved.
    return WriteFileAtomically(settingsPath_, bytes) == WriteResult::Written;
}

void TfrmMain::SetDefaultSettings() {
    // The defaults are applied and written back, so a later start can read them from the file.
    ViewerSettings = DefaultSettings();
    ApplySettings();
    SaveSettings();
}

void TfrmMain::LoadSettings() {
    // The path goes to the reader in the file system's encoding; an unreadable or absent file
    // gives nullopt and the defaults.
    if (const std::optional<TViewerSettings> read = ReadSettingsFile(QFile::encodeName(settingsPath_).toStdString())) {
        ViewerSettings = *read;
        ApplySettings();
    } else {
        SetDefaultSettings();
    }
    // Until a log is charted, KML export uses kNoLogStartText.
    LogStartText = kNoLogStartText;
}

// ---- Loading a log ----

PreparedLog PrepareLog(LoadedLog log) {
    // Runs on the worker thread, so the value range of every series is found before the GUI thread
    // takes the log.
    PreparedLog prepared{std::move(log), {}};
    for (std::size_t i = 0; i < kSeriesCount; ++i) prepared.valueRanges[i] = RangeOfValues(prepared.log.series[i]);
    return prepared;
}

unsigned LogLoadThreads() { return static_cast<unsigned>(std::clamp(QThread::idealThreadCount(), 1, kMostLoadThreads)); }

// Joins one line per kind of trouble with newlines; the result is empty for a log with rows and
// nothing wrong.
QString DamageReport(const LoadedLog& log) {
    QStringList report;
    if (log.firstDamagedLine) {
        QString text = QStringLiteral("Line %1 cannot be read whole: %2; the rest of that row keeps the values of the row before.")
                           .arg(log.firstDamagedLine->line)
                           .arg(FromLog(log.firstDamagedLine->reason));
        // damagedLines counts the first damaged line too: 5 damaged lines add " 4 more lines are
        // damaged."
        if (log.damagedLines == 2) text += QStringLiteral(" 1 more line is damaged.");
        if (log.damagedLines > 2) text += QStringLiteral(" %1 more lines are damaged.").arg(log.damagedLines - 1);
        report << text;
    }
    // What becomes of the lines after a stop is told only when rows are charted: a file without a
    // row is not loaded at all.
    const auto when_charted = [&log](const QString& text) { return log.dataRows > 0 ? text : QString(); };
    // A stop names the unreadable line and a row limit names where reading ended; both say the
    // later lines are not charted only when rows were read.
    if (log.stoppedAt) {
        report << QStringLiteral("Line %1 cannot be read: %2.")
                          .arg(log.stoppedAt->line)
                          .arg(FromLog(log.stoppedAt->reason)) +
                      when_charted(QStringLiteral(" The lines after it are not charted."));
    }
    if (log.pointLimitReached) {
        report << QStringLiteral("Reading stopped at line %1: %2.")
                          .arg(log.pointLimitReached->line)
                          .arg(FromLog(log.pointLimitReached->reason)) +
                      when_charted(QStringLiteral(" The lines from there on are not charted."));
    }
    if (log.cutOffLine) {
        report << QStringLiteral("Line %1 is cut off: %2.")
                      .arg(log.cutOffLine->line)
                      .arg(FromLog(log.cutOffLine->reason));
    }
    // With no row and no other reason, the line count explains why.
    if (log.dataRows == 0 && report.isEmpty()) report << EndWithoutRow(log.lines);
    return report.join(QLatin1Char('\n'));
}

// Cancels any earlier load first, which also drops its callback, so only the latest request is
// ever answered.
QFuture<void> TfrmMain::BeginLoadLogFile(const QString& path, std::function<void(const LoadResult&)> done) {
    CancelLoad();
    loadDone_ = std::move(done);
    const std::string file = QFile::encodeName(path).toStdString();
    // Units are copied now: a unit choice changed during the load does not reach this log.
    const UnitChoices units = UnitsOf(ViewerSettings);
    const unsigned threads = LogLoadThreads();
    // Disabled until FinishLoad, so a second load cannot be started from the button.
    Button6->setEnabled(false);
    LoadProgress->setValue(0);
    progressDelay_.start();
    // The worker captures copies only, so nothing of the window is read off the GUI thread.
    loadWatcher_.setFuture(QtConcurrent::run(loadPool_, [file, units, threads](QPromise<PreparedLog>& promise) {
        promise.setProgressRange(0, kProgressSteps);
        ParseOptions options;
        options.threads = threads;
        // The parser passes a share from 0 to 1; e.g. 0.4 sets 400. Returning false once the load
        // is cancelled lets the parser stop early.
        options.progress = [&promise](double share) {
            promise.setProgressValue(static_cast<int>(share * kProgressSteps));
            return !promise.isCanceled();
        };
        LogFile read = LoadEngineLogFile(file, units, options);
        // A cancelled load adds no result, and FinishLoad returns before reading one.
        if (promise.isCanceled()) return;
        PreparedLog prepared = PrepareLog(std::move(read.log));
        prepared.opening = read.opening;
        promise.addResult(std::move(prepared));
    }));
    // The caller gets a QFuture<void> on the same computation, to wait for it without its result.
    return QFuture<void>(loadWatcher_.future());
}

void TfrmMain::CancelLoad() {
    // The callback goes first, so a finished signal already queued for this load calls nothing.
    loadDone_ = nullptr;
    if (!loadWatcher_.isRunning()) return;
    loadWatcher_.cancel();
    // Blocks the GUI thread until the worker has seen the cancel through its progress callback and
    // returned.
    loadWatcher_.waitForFinished();
}

void TfrmMain::FinishLoad() {
    QFuture<PreparedLog> future = loadWatcher_.future();
    if (!future.isFinished()) return;  // news of a load that another replaced
    // The delay stops and the load button returns for every outcome, cancelled ones included.
    progressDelay_.stop();
    LoadProgress->hide();
    Button6->setEnabled(true);
    // A cancelled load tells nothing.
    if (future.isCanceled()) return;
    // A finished future with no result stays NotOpened.
    LoadResult result{LoadStatus::NotOpened, {}};
    if (future.resultCount() > 0) {
        PreparedLog prepared = future.takeResult();
        // The opening decides first: a path that did not open gives NotOpened, anything not a
        // regular file NotALog.
        switch (prepared.opening) {
            case FileOpening::NotOpened: break;
            case FileOpening::NotRegular:
                result = {LoadStatus::NotALog, QStringLiteral("It is not a regular file.")};
                break;
            case FileOpening::Opened:
                if (prepared.log.dataRows == 0) {
                    // The chart keeps the log shown before; the user is told why the file holds no row.
                    result = {LoadStatus::NotALog, DamageReport(prepared.log)};
                } else {
                    result = {LoadStatus::Loaded, DamageReport(prepared.log)};
                    ShowLoadedLog(std::move(prepared));
                }
                break;
        }
    }
    // The callback is taken out before it runs, so one that starts a new load keeps that load's
    // callback in place.
    if (const auto done = std::exchange(loadDone_, nullptr)) done(result);
}

// Loads synchronously by spinning a local event loop until FinishLoad reports.
LoadResult TfrmMain::LoadLogFile(const QString& path) {
    std::optional<LoadResult> result;
    QEventLoop loop;
    BeginLoadLogFile(path, [&](const LoadResult& loaded) {
        result = loaded;
        loop.quit();
    });
    // The loop starts only when no result has come yet, since a quit issued before exec would not
    // end it.
    if (!result) loop.exec();
    return *result;
}

void TfrmMain::ShowLoadedLog(PreparedLog prepared) {
    LoadedLog& log = prepared.log;
    // Model, version and serial are log texts converted from Windows-1252; the Hobbs and
    // maintenance values are numbers.
    Label13->setText(FromLog(log.model));
    Label14->setText(FromLog(log.firmwareVersion));
    Label25->setText(FromLog(log.serialNumber));
    Label21->setText(QString::number(log.hobbsStart));
    Label22->setText(QString::number(log.hobbsStop));
    Label23->setText(QString::number(log.maintenanceStart));
    Label24->setText(QString::number(log.maintenanceStop));
    // Each of the 38 series takes the title the loaded log carries for it.
    for (std::size_t i = 0; i < kSeriesCount; ++i) Series[i]->setName(FromLog(log.seriesTitles[i]));
    PlaceLegend();  // the titles may be wider or narrower than before
    // The chart draws axis titles as markup: the date is escaped to show as written.
    timeAxis_->setTitleText(log.lastRowDate.empty() ? QStringLiteral("Date") : FromLog(log.lastRowDate).toHtmlEscaped());
    LogStartText = std::move(log.LogStartText);
    track_ = std::move(log.track);
    // Export needs a track; a log without one disables it again.
    Button2->setEnabled(!track_.empty());
    // The old points go first, so that the new axes are not laid out over them.
    for (QLineSeries* series : Series) series->clear();
    // The points and their ranges are moved in together, so ResetAxes reads matching data.
    loadedPoints_ = std::move(log.series);
    loadedRanges_ = prepared.valueRanges;
    // Axes fit first, then the points are picked for them, then the readout is placed under the
    // new axes.
    ResetAxes();
    RefreshSeriesPoints();
    ShowReadoutAtMouse();
}

// ---- The chart ----

// Time ticks on round times (tenths, seconds, minutes or hours by the range shown) and value ticks
// on round numbers, as many as the plot has room for; again after every zoom, scroll and resize.
// How many ticks fit is counted on the chart's size, not on its plot area: the labels change the
// plot area, which would change the ticks again.
void TfrmMain::PlaceTicks() {
    const QSizeF size = Chart1->chart()->size();
    // e.g. a chart 900 pixels wide allows 900 / 90 = 10 time labels; at least 2 are always asked
    // for.
    const int width = size.width() > 1 ? static_cast<int>(size.width()) : kColumnsBeforeLayout;
    const int height = size.height() > 1 ? static_cast<int>(size.height()) / 2 : kColumnsBeforeLayout / 2;
    // timeStep_ is kept so the mouse readout shows tenths exactly when the ticks do.
    timeStep_ = TimeTickStep(timeAxis_->max() - timeAxis_->min(), std::max(2, width / kTimeLabelPixels));
    LabelTicks(timeAxis_, timeTicks_, timeStep_,
               [](double second, double step) { return TimeText(second, ShowsTenths(step)); });
    LabelTicks(valueAxis_, valueTicks_,
               ValueTickStep(valueAxis_->max() - valueAxis_->min(), std::max(2, height / kValueLabelPixels)),
               [](double value, double step) {
                   // As many decimals as the step has; huge numbers in short exponent form.
                   if (std::abs(value) < step / 2) return QStringLiteral("0");
                   if (std::abs(value) >= kPlainNumberLimit) return QString::asprintf("%.4g", value);
                   // Decimals follow the step: 0.02 gives 2, 0.1 gives 1, and 50 gives 0.
                   const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
                   return QString::asprintf("%.*f", decimals, value);
               });
}

// Labels `axis` at the multiples of `step` across its range; nothing changes when they stand there
// already (`placed`).
void TfrmMain::LabelTicks(QCategoryAxis* axis, std::vector<double>& placed, double step,
                          QString (*text)(double tick, double step)) {
    const std::vector<double> ticks = TicksBetween(axis->min(), axis->max(), step);
    // An unchanged tick list returns here, so frequent geometry signals do not rebuild the labels.
    if (ticks == placed) return;
    placed = ticks;
    // Old labels go before the new ones are added.
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    // The first category starts one step below the first tick, or at the axis minimum when no tick
    // falls in range.
    axis->setStartValue(ticks.empty() ? axis->min() : ticks.front() - step);
    for (const double tick : ticks) axis->append(text(tick, step), tick);
}

// The legend's rows take the bottom of the chart; the plot keeps the rest.
void TfrmMain::PlaceLegend() {
    // e.g. a legend 40 pixels tall on a 600-pixel chart gets a bottom margin of 52 and is placed
    // at y 554.
    QChart* chart = Chart1->chart();
    const QMargins margins = chart->margins();
    const qreal width = chart->size().width() - margins.left() - margins.right();
    const qreal height = legend_->LayOut(width);
    chart->setMargins(QMargins(margins.left(), margins.top(), margins.right(),
                               static_cast<int>(height) + 2 * kLegendGap));
    legend_->setPos(margins.left(), chart->size().height() - height - kLegendGap);
}

void TfrmMain::ToggleSeries(std::size_t index) {
    Series[index]->setVisible(!Series[index]->isVisible());
    // A zoomed chart keeps its zoom; otherwise the axes refit to the series now shown.
    if (!Chart1->chart()->isZoomed()) ResetAxes();
    RefreshSeriesPoints();
}

// Both axes span the points of the shown series, the value axis out to round numbers; they depend
// on nothing else (not on what was shown before).
void TfrmMain::ResetAxes() {
    // Any zoom is undone first, so the ranges set below are the whole view.
    Chart1->chart()->zoomReset();
    // Starting from the extremes lets the first shown series set every bound; first > last
    // afterwards means no shown series has points.
    double first = std::numeric_limits<double>::max(), last = std::numeric_limits<double>::lowest();
    double low = first, high = last;
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        const auto& points = loadedPoints_[i];
        if (!Series[i]->isVisible() || points.empty()) continue;
        // Each series is taken to be in time order: its first and last points bound its times.
        first = std::min<double>(first, points.front().second);
        last = std::max<double>(last, points.back().second);
        low = std::min<double>(low, loadedRanges_[i].low);
        high = std::max<double>(high, loadedRanges_[i].high);
    }
    if (first > last) {  // nothing to show: a whole day and a unit range
        first = 0;
        last = kSecondsPerDay;
        low = 0;
        high = 1;
    }
    // e.g. a single row at 100 seconds gives a range of 100 to 102.
    if (last - first < 2) last = first + 2;
    // A flat series, e.g. every value 12, gets 11 to 13 before RoundValueRange rounds it.
    if (high - low < 1e-6) {
        low -= 1;
        high += 1;
    }
    timeAxis_->setRange(first, last);
    const AxisRange values = RoundValueRange(low, high);
    valueAxis_->setRange(values.min, values.max);
}

void TfrmMain::RefreshSeriesPoints() {
    // Stops a pending timer, since this call already does what it would.
    refreshTimer_.stop();
    const double first = timeAxis_->min();
    const double last = timeAxis_->max();
    const QRectF plot = Chart1->chart()->plotArea();
    // e.g. one hour over a 900-pixel plot gives 4 seconds per pixel.
    const int columns = plot.width() > 1 ? static_cast<int>(plot.width()) : kColumnsBeforeLayout;
    const double secondsPerPixel = (last - first) / columns;
    // Before layout the plot has no height and valuesPerPixel is 0.
    const double valuesPerPixel = plot.height() > 1 ? (valueAxis_->max() - valueAxis_->min()) / plot.height() : 0;
    // The points of the shown series are picked on all cores; the chart takes them here.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        // Hidden series are emptied here, so only shown ones hold points.
        if (Series[i]->isVisible())
            shown.push_back(i);
        else
            Series[i]->clear();
    }
    // blockingMapped keeps the order of shown, so drawn[k] belongs to series shown[k]; the GUI
    // thread waits, so loadedPoints_ does not change while workers read it.
    const QList<QList<QPointF>> drawn = QtConcurrent::blockingMapped<QList<QList<QPointF>>>(
        shown, [&](std::size_t i) {
            const std::vector<SeriesPoint> picked = WithoutInvisiblePoints(
                PointsToDraw(loadedPoints_[i], first, last, columns), secondsPerPixel, valuesPerPixel);
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(picked.size()));
            for (const SeriesPoint& point : picked) points.append(QPointF(point.second, point.value));
            return points;
        });
    // The line series are changed only here, on the GUI thread, each in one replace.
    for (std::size_t k = 0; k < shown.size(); ++k) Series[shown[k]]->replace(drawn[static_cast<qsizetype>(k)]);
}

void TfrmMain::Chart1MouseMove(int x, int y) {
    QChart* chart = Chart1->chart();
    const QPointF at = chart->mapFromScene(Chart1->mapToScene(QPoint(x, y)));
    // Outside the plot area the readout keeps its last text.
    if (!chart->plotArea().contains(at)) return;
    // Every series is attached to the same two axes, so mapping through any one of them gives the
    // same value.
    const QPointF value = chart->mapToValue(at, VoltsSeries());
    Label26->setText(QStringLiteral("Value: ") + QString::asprintf(kValueFormat.toLatin1().constData(), value.y()));
    // Tenths show exactly when the current time ticks are less than a second apart.
    Label27->setText(QStringLiteral("Time: ") + TimeText(value.x(), ShowsTenths(timeStep_)));
}

// The readout as a mouse move where the mouse rests would give it; the start texts when the mouse is
// not over the plot, as no value of the chart shown is under it.
void TfrmMain::ShowReadoutAtMouse() {
    Label26->setText(kValueStartText);
    Label27->setText(kTimeStartText);
    QWidget* viewport = Chart1->viewport();
    // Only a cursor right over the chart's viewport is read; a dialog or other widget on top
    // leaves the start texts.
    if (QApplication::widgetAt(QCursor::pos()) != viewport) return;
    // The plot takes its place beside the new axis labels first.
    Chart1->chart()->layout()->activate();
    const QPoint at = viewport->mapFromGlobal(QCursor::pos());
    Chart1MouseMove(at.x(), at.y());
}

// ---- Output ----

bool TfrmMain::SaveChartBitmap(const QString& path) {
    // The widget as it is on screen is saved as BMP; only a Written result counts as success.
    const QImage image = Chart1->grab().toImage();
    return WriteFileAtomically(path, [&image](QIODevice& file) { return image.save(&file, "BMP"); }) ==
           WriteResult::Written;
}

bool TfrmMain::PrintChart(QPrinter& printer) {
    // The wait cursor and the page orientation are restored before returning, whatever printing
    // gave.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QPageLayout::Orientation remembered = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Portrait);
    // An empty output file name means a real printer; otherwise the page goes to that file through
    // a scratch copy.
    const bool printed = printer.outputFileName().isEmpty() ? PaintChartPage(printer) : PrintChartToFile(printer);
    printer.setPageOrientation(remembered);
    QGuiApplication::restoreOverrideCursor();
    return printed;
}

// The printer would open its file itself, whatever stands there: it prints into a scratch file of
// ours, with every choice of the dialog, and that goes to the file as the viewer's other writes do,
// once it is whole.
bool TfrmMain::PrintChartToFile(QPrinter& printer) {
    // Qt names no temporary folder when TMPDIR names none that exists, and a scratch folder would
    // then go to the root folder.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty()) return false;
    // The XXXXXX is replaced by a unique name; the folder and the scratch PDF are removed when
    // scratch goes out of scope.
    const QTemporaryDir scratch(temporary + QStringLiteral("/vistrel-print-XXXXXX"));
    if (!scratch.isValid()) return false;
    const QString output = printer.outputFileName();
    QFile page(scratch.filePath(QStringLiteral("print.pdf")));
    // The printer writes into the scratch file and gets the chosen name back right after, so the
    // dialog's choice is kept.
    printer.setOutputFileName(page.fileName());
    const bool painted = PaintChartPage(printer);
    printer.setOutputFileName(output);
    if (!painted || !page.open(QIODevice::ReadOnly)) return false;
    const QByteArray pdf = page.readAll();
    // Only a complete PDF reaches the chosen file.
    return IsWholePdf(pdf) && WriteFileAtomically(output, pdf) == WriteResult::Written;
}

bool TfrmMain::PaintChartPage(QPrinter& page) {
    QPainter painter;
    if (!painter.begin(&page)) return false;
    // The chart is fitted into the printable rectangle with its aspect ratio kept.
    const PageRectangle area = PrintRectangle(page.width(), page.height());
    const QRectF target(area.left, area.top, area.right - area.left, area.bottom - area.top);
    Chart1->render(&painter, target, Chart1->viewport()->rect(), Qt::KeepAspectRatio);
    // end() reports whether painting on the printer succeeded.
    return painter.end();
}

WriteResult TfrmMain::ExportKml(const QString& path) {
    // The KML is built from the log's start text, its track and the KML choices in the settings
    // record.
    const std::string kml = KmlDocument(LogStartText, track_, ViewerSettings);
    return WriteFileAtomically(path, QByteArray::fromStdString(kml));
}

// ---- Event handlers ----

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Every showing passes here; FormShow loads the settings only the first time.
    FormShow();
}

void TfrmMain::FormShow() {
    // The settings come from the file once; later showings keep the choices made since.
    if (settingsLoaded_) return;
    settingsLoaded_ = true;
    LoadSettings();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Closing saves the choices; a failed write does not stop the close.
    SaveSettings();
    event->accept();
}

void TfrmMain::exit1Click() {
    SaveSettings();
    // Saves first, then ends the event loop.
    QCoreApplication::quit();
}

// The toolbar buttons repeat the menu actions: exit, help and units.
void TfrmMain::SpeedButton1Click() { exit1Click(); }
void TfrmMain::SpeedButton2Click() { frmAbout->exec(); }
void TfrmMain::About1Click() { frmAbout->exec(); }
void TfrmMain::SpeedButton3Click() { frmUnitSettings->exec(); }
void TfrmMain::UnitSetup1Click() { frmUnitSettings->exec(); }
void TfrmMain::KMLFileSettings1Click() { frmKMLSettings->exec(); }

void TfrmMain::Button6Click() {
    const QString path = AskFileName(this, QFileDialog::AcceptOpen, QString(),
                                     {QStringLiteral("CSV files (*.csv *.CSV)"),
                                      QStringLiteral("All files (*)")},
                                     QString());
    if (path.isEmpty()) return;
    // The callback runs from FinishLoad once the background load ends and picks the message by
    // status.
    BeginLoadLogFile(path, [this](const LoadResult& result) {
        switch (result.status) {
            case LoadStatus::Loaded:
                // Lines that could not be read are told beside the message; the rest is charted.
                ShowMessageBox(this, QStringLiteral("File Loaded!"), result.detail);
                break;
            case LoadStatus::NotOpened: ShowMessageBox(this, QStringLiteral("File does not exist.")); break;
            case LoadStatus::NotALog:
                // detail holds the reason from DamageReport, or the regular-file text.
                ShowMessageBox(this, QStringLiteral("The file is not an engine log or holds no data."), result.detail);
                break;
        }
    });
}

void TfrmMain::Button4Click() {
    const QString path = AskFileName(this, QFileDialog::AcceptSave,
                                     QStringLiteral("Save graph to bitmap file"),
                                     {QStringLiteral("Bitmap file (.bmp) (*.bmp)")}, QStringLiteral("bmp"));
    if (path.isEmpty()) return;
    // A failed save names the path in a critical box.
    if (!SaveChartBitmap(path)) {
        ShowMessage(this, QStringLiteral("The graph could not be saved to ") + path, QMessageBox::Critical);
    }
}

void TfrmMain::Button5Click() {
    QPrinter printer(QPrinter::HighResolution);
    TPrintDialog dialog(&printer, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Rejected with no refused output file is a plain cancel; a refused file is reported as a
    // failure.
    if (!accepted && !dialog.OutputFileRefused()) return;  // cancelled
    if (!accepted || !PrintChart(printer)) {
        ShowMessage(this, QStringLiteral("The graph could not be printed."), QMessageBox::Critical);
    }
}

void TfrmMain::Button2Click() {
    const QString path = AskFileName(this, QFileDialog::AcceptSave,
                                     QStringLiteral("Export data to KML file"),
                                     {QStringLiteral("KML file (.kml) (*.kml)")}, QStringLiteral("kml"));
    if (path.isEmpty()) return;
    // Each write outcome has its own message.
    switch (ExportKml(path)) {
        case WriteResult::Written: ShowMessage(this, QStringLiteral("Done !")); break;
        case WriteResult::NotOpened: ShowMessage(this, QStringLiteral("The file could not be opened")); break;
        case WriteResult::NotWritten: ShowMessage(this, QStringLiteral("The file could not be written")); break;
    }
}

}  // namespace vistrel

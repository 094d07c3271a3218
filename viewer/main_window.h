#pragma once
// The viewer's main window: the log's header values, the chart of its 38 series with the readout
// under the mouse, and the buttons and menus that load a log, save or print the chart, export the
// GPS track and open the settings dialogs. It also keeps the settings record and "Settings.bin".
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QFutureWatcher>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include "viewer/file_output.h"
#include "viewer/log/engine_log.h"
#include "viewer/series_points.h"
#include "viewer/viewer_settings.h"

class QAction;
class QComboBox;
class QCategoryAxis;
class QLabel;
class QLineSeries;
class QPrinter;
class QProgressBar;
class QPushButton;
class QThreadPool;
class QToolButton;

namespace vistrel {

class TChartView;
class TSeriesLegend;
class TfrmAbout;
class TfrmKMLSettings;
class TfrmUnitSettings;

// NotALog: no data row could be read, so the window keeps showing what it showed before.
enum class LoadStatus { Loaded, NotOpened, NotALog };

struct LoadResult {
    LoadStatus status;
    // The lines of a loaded log that could not be read, empty when it was read whole; why a file is
    // no log.
    QString detail;
};

// A loaded log with what the chart needs of it worked out off the window's thread.
struct PreparedLog {
    LoadedLog log;
    std::array<ValueRange, kSeriesCount> valueRanges{};
    FileOpening opening = FileOpening::Opened;  // else there is no log, and why
};
PreparedLog PrepareLog(LoadedLog log);

// The threads that parse a log the window loads.
unsigned LogLoadThreads();

// What the user is told of the lines of a log that could not be read; empty for none. Of a file
// without a row only why it holds none: the line and why, or where the file ends.
QString DamageReport(const LoadedLog& log);

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // "Settings.bin" is kept in `settingsFolder` (the program's folder when run as the program).
    explicit TfrmMain(const QString& settingsFolder, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Windows created after this one, living as long.
    TfrmAbout* frmAbout;
    TfrmUnitSettings* frmUnitSettings;
    TfrmKMLSettings* frmKMLSettings;

    // Components, by their names in the window.
    QAction* exit1;
    QAction* UnitSetup1;
    QAction* KMLFileSettings1;
    QAction* About1;
    QToolButton* SpeedButton1;  // Exit Program
    QToolButton* SpeedButton3;  // Settings
    QToolButton* SpeedButton2;  // Help
    QLabel* Label26;            // "Value: "
    QLabel* Label27;            // "Time: "
    QLabel* Label13;            // model
    QLabel* Label14;            // firmware version
    QLabel* Label25;            // serial number
    QLabel* Label21;            // Hobbs start
    QLabel* Label22;            // Hobbs stop
    QLabel* Label23;            // maintenance start
    QLabel* Label24;            // maintenance stop
    QPushButton* Button4;       // Save Graph To Bitmap File
    QPushButton* Button5;       // Print Graph
    QPushButton* Button2;       // Export to .KML File
    QPushButton* Button6;       // Load Vexlor data file
    QProgressBar* LoadProgress; // shown below it while a load takes longer than a moment
    TChartView* Chart1;
    TSeriesLegend* Legend() const { return legend_; }
    std::array<QLineSeries*, kSeriesCount> Series;  // in kSeriesTable order
    QLineSeries* VoltsSeries() const { return Series[0]; }

    // The settings record as last loaded or saved; the dialogs and the legend hold the choices
    // made since.
    TViewerSettings ViewerSettings{};
    std::string LogStartText{kNoLogStartText};  // the loaded log's start, Windows-1252
    const GpsTrack& Track() const { return track_; }

    // Settings record and file.
    void ApplySettings();   // record -> dialogs and series
    bool SaveSettings();    // dialogs and series -> record -> "Settings.bin"; false if not written
    void SetDefaultSettings();
    void LoadSettings();

    // What the buttons do once their dialogs have a file name or a printer.
    // Loads a log off the window's thread, which stays responsive; a progress bar shows once the
    // load takes longer than a moment. The chart shows the log when it is complete, then `done`
    // runs on the window's thread. A load started while another runs replaces it. Returns the load,
    // which finishes on the thread it ran on.
    QFuture<void> BeginLoadLogFile(const QString& path, std::function<void(const LoadResult&)> done);
    bool IsLoading() const { return loadWatcher_.isRunning(); }
    // The same, returning once the chart shows the log (the window handles its events meanwhile).
    LoadResult LoadLogFile(const QString& path);
    void ShowLoadedLog(PreparedLog prepared);
    bool SaveChartBitmap(const QString& path);
    bool PrintChart(QPrinter& printer);
    WriteResult ExportKml(const QString& path);

    // Event handlers.
    void FormShow();
    void exit1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void About1Click();
    void UnitSetup1Click();
    void KMLFileSettings1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Chart1MouseMove(int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // the close query: saves the settings

private:
    QWidget* BuildToolBar();
    QWidget* BuildHeader();
    void BuildMenu();
    void BuildChart();
    QComboBox* ChoiceBoxFor(std::size_t byte) const;

    void PlaceLegend();
    void ToggleSeries(std::size_t index);
    void ResetAxes();
    void RefreshSeriesPoints();
    void ShowReadoutAtMouse();
    bool PaintChartPage(QPrinter& page);  // the chart within the page's margins
    bool PrintChartToFile(QPrinter& printer);  // a PDF to the printer's output file
    void FinishLoad();
    void CancelLoad();
    void PlaceTicks();
    static void LabelTicks(QCategoryAxis* axis, std::vector<double>& placed, double step,
                           QString (*text)(double tick, double step));

    QString settingsPath_;
    bool settingsLoaded_ = false;
    QCategoryAxis* timeAxis_;  // x values are seconds of the day; labelled at round times
    QCategoryAxis* valueAxis_;  // labelled at round numbers
    std::vector<double> timeTicks_, valueTicks_;  // where their labels stand
    double timeStep_ = 1;  // between the time ticks, seconds
    TSeriesLegend* legend_;
    QTimer refreshTimer_;
    std::array<std::vector<SeriesPoint>, kSeriesCount> loadedPoints_;
    std::array<ValueRange, kSeriesCount> loadedRanges_{};
    GpsTrack track_;
    // A thread of the loads' own: the global pool's threads stay free for Qt's painting, which
    // waits for them.
    QThreadPool* loadPool_;
    QFutureWatcher<PreparedLog> loadWatcher_;
    std::function<void(const LoadResult&)> loadDone_;
    QTimer progressDelay_;  // shows the progress bar once a load takes longer than a moment
};

}  // namespace vistrel

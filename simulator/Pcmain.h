#pragma once
// TfrmMain: the simulator's one window. The bezel picture with the unit's display panel set into it,
// the bezel's click areas, On and Off, the alarm lamp, the tab pages with the simulated inputs and
// the status bar; the 100 ms system tick and the frame loop's idle timer.
#include <QMainWindow>

#include "simulator/host_controls.h"
#include "simulator/run_loop.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class FramePanel;
class SerialReceiver;

// An invisible area over the bezel picture that reports clicks.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The round alarm lamp: a red outline filled red or maroon.
class LampShape : public QWidget {
    Q_OBJECT
public:
    explicit LampShape(QWidget* parent);
    void SetFill(const QColor& colour);
    QColor Fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

class TfrmMain : public QMainWindow, public HostControls {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // HostControls
    void PresentFrame() override;
    void SetAlarmLamp(bool on) override;
    std::uint16_t SliderPosition(HostSlider slider) const override;
    void SetRpmLabel(const char* text) override;
    std::time_t CurrentTime() const override;

    const UnitRunLoop& RunLoop() const { return runLoop_; }

    static constexpr int MemoLines = 500;  // the echo box keeps this many of the latest sentences

    // Components, named as in the window layout.
    QLabel* Image1 = nullptr;  // bezel picture
    QWidget* Panel1 = nullptr;  // holds the drawing surface
    FramePanel* FrameSurface = nullptr;
    ClickArea* Image2 = nullptr;  // soft keys 1..5
    ClickArea* Image3 = nullptr;
    ClickArea* Image4 = nullptr;
    ClickArea* Image5 = nullptr;
    ClickArea* Image7 = nullptr;
    ClickArea* Image8 = nullptr;  // knob press
    QPushButton* Button3 = nullptr;  // "+"
    QPushButton* Button4 = nullptr;  // "-"
    LampShape* Shape1 = nullptr;
    QPushButton* Button1 = nullptr;  // On
    QPushButton* Button2 = nullptr;  // Off
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabScreenDesigner = nullptr;
    QWidget* TabEms = nullptr;
    QWidget* TabUlPower = nullptr;
    QWidget* TabRotax = nullptr;
    QWidget* TabGps = nullptr;
    QLabel* Image6 = nullptr;  // UL Power tab picture
    // GPS tab: the serial port, its port and baud boxes, Connect, Disconnect and the echo box.
    QGroupBox* GroupBoxGpsSettings = nullptr;
    QComboBox* ComboBox1 = nullptr;  // port: the system's serial ports, or a typed device path
    QComboBox* ComboBox2 = nullptr;  // baud rate
    QPushButton* Button5 = nullptr;   // Connect
    QPushButton* Button12 = nullptr;  // Disconnect
    QGroupBox* GroupBoxGpsWindow = nullptr;
    QPlainTextEdit* Memo1 = nullptr;  // echo of the good sentences, the last MemoLines lines
    SerialReceiver* ComPort1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void Exit1Click();
    void Timer1Timer();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image7Click();
    void Image8Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button12Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildLayout();
    void BuildGpsTab();
    void StoreKey(std::uint8_t key);
    void StepFrame();
    void FormClose();

    UnitRunLoop runLoop_{*this};
    QTimer* frameTimer_ = nullptr;  // steps the run loop one frame per idle pass of the event loop
};

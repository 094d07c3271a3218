#pragma once
// TfrmMain: the simulator's one window. The bezel picture with the unit's display panel set into it,
// the bezel's click areas, On and Off, the alarm lamp, the tab pages with the simulated inputs and
// the status bar; the 100 ms system tick and the frame loop's idle timer.
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <cstddef>
#include <memory>

#include "simulator/file_dialogs.h"
#include "simulator/host_controls.h"
#include "simulator/run_loop.h"
#include "simulator/screen_designer.h"

class QCheckBox;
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
    bool IsChecked(HostCheckBox box) const override;
    RotaxStatusSwitches RotaxSwitches() const override;
    std::time_t CurrentTime() const override;
    void SyncDesignerFromSettings() override;

    const UnitRunLoop& RunLoop() const { return runLoop_; }
    // The configuration buttons' dialogs (the system's file dialogs unless replaced).
    void SetFileDialogs(std::unique_ptr<FileDialogs> dialogs);

    static constexpr int MemoLines = 500;  // the echo box keeps this many of the latest sentences
    static constexpr int EchoInterval = 100;  // ms between two takes of the received sentences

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

    // "Screen Designer" tab: the sliders of each row of DesignerRows by column (named "ScrollBar74"
    // and so on; null where the row has no slider), the configuration buttons and the folder label.
    QScrollBar* DesignerSliders[DesignerRowCount][DesignerColumnCount] = {};
    QPushButton* Button6 = nullptr;  // "Save Config To File"
    QPushButton* Button7 = nullptr;  // "Load Config From File"
    QLabel* ConfigFolderLabel = nullptr;

    // "EMS" tab: value sliders, the Selection group and the sensor unit's and card's check boxes.
    QScrollBar* ScrollBar11 = nullptr;  // "OAT:"
    QScrollBar* ScrollBar33 = nullptr;  // "MAP:"
    QScrollBar* ScrollBar24 = nullptr;  // "RPM:" pulse period
    QLabel* Label48 = nullptr;          // its value
    QScrollBar* ScrollBar34 = nullptr;  // "Rotor:"
    QScrollBar* ScrollBar29 = nullptr;  // "Fuel Flow1:"
    QScrollBar* ScrollBar30 = nullptr;  // "Fuel Level1:"
    QScrollBar* ScrollBar31 = nullptr;  // "Fuel Flow2:"
    QScrollBar* ScrollBar32 = nullptr;  // "Fuel Level2:"
    QScrollBar* ScrollBar2 = nullptr;   // "Fuel Pressure:"
    QScrollBar* ScrollBar25 = nullptr;  // "Input 1:" .. "Input 4:"
    QScrollBar* ScrollBar26 = nullptr;
    QScrollBar* ScrollBar27 = nullptr;
    QScrollBar* ScrollBar28 = nullptr;
    QScrollBar* ScrollBar10 = nullptr;  // "Volts:"
    QScrollBar* ScrollBar1 = nullptr;   // "Current:"
    QScrollBar* ScrollBar12 = nullptr;  // "TC1" .. "TC12"
    QScrollBar* ScrollBar13 = nullptr;
    QScrollBar* ScrollBar14 = nullptr;
    QScrollBar* ScrollBar15 = nullptr;
    QScrollBar* ScrollBar16 = nullptr;
    QScrollBar* ScrollBar17 = nullptr;
    QScrollBar* ScrollBar18 = nullptr;
    QScrollBar* ScrollBar19 = nullptr;
    QScrollBar* ScrollBar20 = nullptr;
    QScrollBar* ScrollBar21 = nullptr;
    QScrollBar* ScrollBar22 = nullptr;
    QScrollBar* ScrollBar23 = nullptr;
    QScrollBar* ScrollBar38 = nullptr;  // "CJC:"
    QScrollBar* ScrollBar3 = nullptr;   // Selection "OAT:"
    QScrollBar* ScrollBar4 = nullptr;   // Selection "ZEDA Current:"
    QScrollBar* ScrollBar5 = nullptr;   // Selection "Analog 1:" .. "Analog 4:"
    QScrollBar* ScrollBar6 = nullptr;
    QScrollBar* ScrollBar7 = nullptr;
    QScrollBar* ScrollBar8 = nullptr;
    QScrollBar* ScrollBar9 = nullptr;   // Selection "RPM1:"
    QScrollBar* ScrollBar35 = nullptr;  // Selection "RPM2:"
    QScrollBar* ScrollBar36 = nullptr;  // Selection "MAP:"
    QCheckBox* CheckBox4 = nullptr;     // "ZEDA On/Off"
    QCheckBox* CheckBox3 = nullptr;     // "SD Card Mounted"

    // "UL Power" tab.
    QScrollBar* ScrollBar37 = nullptr;  // "Fuel flow:"
    QScrollBar* ScrollBar39 = nullptr;  // "RPM:"
    QScrollBar* ScrollBar40 = nullptr;  // "Throttle:"
    QScrollBar* ScrollBar41 = nullptr;  // "Air Temp:"
    QScrollBar* ScrollBar42 = nullptr;  // "Oil Press:"
    QScrollBar* ScrollBar43 = nullptr;  // "Oil Temp:"
    QScrollBar* ScrollBar44 = nullptr;  // "Fuel Press:"
    QScrollBar* ScrollBar45 = nullptr;  // "ECU Temp:"
    QScrollBar* ScrollBar46 = nullptr;  // "Battery Volts:"
    QScrollBar* ScrollBar47 = nullptr;  // "Static Press:"
    QCheckBox* CheckBox2 = nullptr;     // "Ignition 1"
    QCheckBox* CheckBox5 = nullptr;     // "Ignition 2"
    QCheckBox* CheckBox6 = nullptr;     // "Air Temp Sensor"
    QCheckBox* CheckBox7 = nullptr;     // "Throttle Pos Sensor"
    QCheckBox* CheckBox8 = nullptr;     // "MAP Sensor"
    QCheckBox* CheckBox9 = nullptr;     // "Oil Temp Sensor"
    QCheckBox* CheckBox10 = nullptr;    // "Pos-/Sync Sensor Fault"
    QCheckBox* CheckBox11 = nullptr;    // "ECU Comms"

    // "Rotax 91XiS" tab: the status boxes of each group of RotaxStatusGroups, top to bottom.
    QScrollBar* ScrollBar110 = nullptr;  // "Throttle Position:"
    QScrollBar* ScrollBar109 = nullptr;  // "Warn Lamp"
    QScrollBar* ScrollBar111 = nullptr;  // "Knock State Max"
    QCheckBox* CheckBox72 = nullptr;     // "91XiS ZEDA"
    QList<QCheckBox*> RotaxStatusBoxes[RotaxStatusGroupCount];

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

    // "Screen Designer" tab.
    void Button6Click();
    void Button7Click();

    // "EMS" tab.
    void ScrollBar11Change();
    void ScrollBar33Change();
    void ScrollBar24Change();
    void ScrollBar34Change();
    void ScrollBar29Change();
    void ScrollBar30Change();
    void ScrollBar31Change();
    void ScrollBar32Change();
    void ScrollBar2Change();
    void ScrollBar25Change();
    void ScrollBar26Change();
    void ScrollBar27Change();
    void ScrollBar28Change();
    void ScrollBar10Change();
    void ScrollBar1Change();
    void ScrollBar12Change();
    void ScrollBar13Change();
    void ScrollBar14Change();
    void ScrollBar15Change();
    void ScrollBar16Change();
    void ScrollBar17Change();
    void ScrollBar18Change();
    void ScrollBar19Change();
    void ScrollBar20Change();
    void ScrollBar21Change();
    void ScrollBar22Change();
    void ScrollBar23Change();
    void ScrollBar38Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void ScrollBar7Change();
    void ScrollBar8Change();
    void ScrollBar9Change();
    void ScrollBar35Change();
    void ScrollBar36Change();

    // "UL Power" tab.
    void ScrollBar37Change();
    void ScrollBar39Change();
    void ScrollBar40Change();
    void ScrollBar41Change();
    void ScrollBar42Change();
    void ScrollBar43Change();
    void ScrollBar44Change();
    void ScrollBar45Change();
    void ScrollBar46Change();
    void ScrollBar47Change();

    // "Rotax 91XiS" tab.
    void ScrollBar110Change();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Brings the Screen Designer's sliders up to the record before a user drags one or turns the wheel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void BuildLayout();
    void BuildGpsTab();
    void ShowEcho();
    void StoreKey(std::uint8_t key);
    void StepFrame();
    void FormClose();

    // The Screen Designer and the tabs of simulated inputs, each built in its own source file.
    void BuildScreenDesignerTab();
    void DesignerSliderChange(std::size_t row, DesignerColumn column);
    void StepDesignerSliderFromSettings(QScrollBar& slider, int action);
    void BuildEmsTab();
    void BuildUlPowerTab();
    void BuildRotaxTab();
    // Shows the slider's position in its value label and returns it.
    int ShowPosition(const QScrollBar* slider);

    UnitRunLoop runLoop_{*this};
    QTimer* frameTimer_ = nullptr;  // steps the run loop one frame per idle pass of the event loop
    QTimer* echoTimer_ = nullptr;   // moves the received sentences into the echo box
    QHash<const QScrollBar*, QLabel*> valueLabels_;  // each value slider's label
    std::unique_ptr<FileDialogs> fileDialogs_;
};

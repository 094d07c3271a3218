/*
 * Builds the simulator window: a bezel picture with the frame panel set into it, click areas and
 * buttons that store key codes in KeyEvent, an On/Off pair and an alarm lamp, and tabs for the
 * host-side inputs and the GPS serial link. Three timers drive it: Timer1 calls SystemTick every
 * 100 ms, frameTimer_ steps the run loop on every pass of the event loop until Step returns false,
 * and echoTimer_ moves received GPS sentences into the echo box. The constructor has to build the
 * layout before FormCreate, because FormCreate starts timers that the layout creates. FrameBuffer
 * is allocated in FormCreate and freed by the destructor.
 */
#include "simulator/Pcmain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSerialPortInfo>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "display/draw.h"
#include "display/unit_state.h"
#include "platform/jpeg_decode.h"
#include "simulator/frame_panel.h"
#include "simulator/serial_receiver.h"
#include "simulator/system_tick.h"

namespace {

// Decodes a JPEG held in the program's resources; an empty pixmap when it cannot be read.
QPixmap LoadJpegResource(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    platform::RgbImage decoded;
    if (!platform::DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size()), decoded))
        return {};
    // QImage wraps the decoded buffer without copying it, with a row stride of three bytes per
    // pixel.
    const QImage image(decoded.rgb.data(), decoded.width, decoded.height, decoded.width * 3, QImage::Format_RGB888);
    // copy() gives the pixmap its own pixels, because `decoded` is destroyed when the function
    // returns.
    return QPixmap::fromImage(image.copy());
}

QLabel* MakePicture(QWidget* parent, const QString& resource, const QRect& place) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(place);
    // The picture is stretched to `place`; a resource that cannot be decoded leaves the label
    // blank.
    picture->setScaledContents(true);
    picture->setPixmap(LoadJpegResource(resource));
    return picture;
}

}  // namespace

void ClickArea::mousePressEvent(QMouseEvent* event) {
    // The signal is emitted on every press, whichever mouse button it is.
    QWidget::mousePressEvent(event);
    emit clicked();
}

LampShape::LampShape(QWidget* parent) : QWidget(parent), fill_(Qt::red) {}

void LampShape::SetFill(const QColor& colour) {
    // An unchanged colour is ignored, so setting the lamp to its current state causes no repaint.
    if (colour == fill_) return;
    fill_ = colour;
    update();
}

void LampShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(fill_);
    // The half-pixel inset keeps the antialiased 1-pixel outline inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// The window's pictures are compiled into this library; a static library must register them itself.
static void RegisterPictures() { Q_INIT_RESOURCE(simulator); }

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), fileDialogs_(std::make_unique<SystemFileDialogs>(this)) {
    // The resources must be registered before BuildLayout loads the ":/simulator/" pictures.
    RegisterPictures();
    BuildLayout();
    // FormCreate comes last: it starts Timer1 and echoTimer_, which BuildLayout and BuildGpsTab
    // create.
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // FrameBuffer lives as long as the window.
    delete[] FrameBuffer;
    // Reset so that the global no longer points at freed memory.
    FrameBuffer = nullptr;
}

void TfrmMain::BuildLayout() {
    setWindowTitle(QStringLiteral("Vexlor EMS Q5 Simulator"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    connect(file->addAction(QStringLiteral("&Exit")), &QAction::triggered, this, &TfrmMain::Exit1Click);

    auto* client = new QWidget(this);
    // The width covers the 550-pixel bezel on the left and the 736-pixel tab control placed at x
    // 552: 552 + 736 = 1288.
    client->setFixedSize(1288, 545);
    setCentralWidget(client);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setFixedHeight(19);
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);

    Image1 = MakePicture(client, QStringLiteral(":/simulator/bezel.jpg"), {0, 0, 550, 477});

    FrameSurface = new FramePanel;
    // FramePanel is a window of its own; the container widget places it over the bezel's screen
    // opening.
    Panel1 = QWidget::createWindowContainer(FrameSurface, client);
    Panel1->setGeometry(34, 65, 480, 273);
    // The message is captured by value because the box is shown only after this handler has
    // returned.
    connect(FrameSurface, &FramePanel::SetupFailed, this, [this](const QString& message) {
        // Reported after the window is up; the program carries on with an empty panel.
        QTimer::singleShot(0, this, [this, message] { QMessageBox::information(this, windowTitle(), message); });
    });

    // Each area is a square of `size` pixels whose click runs the given member function.
    auto makeClickArea = [client, this](int x, int y, int size, void (TfrmMain::*handler)()) {
        auto* area = new ClickArea(client);
        area->setGeometry(x, y, size, size);
        area->setCursor(Qt::PointingHandCursor);
        connect(area, &ClickArea::clicked, this, handler);
        return area;
    };
    // The five soft keys sit 80 pixels apart in one row; the larger area at (464, 400) is the knob
    // press.
    Image2 = makeClickArea(24, 416, 41, &TfrmMain::Image2Click);
    Image3 = makeClickArea(104, 416, 41, &TfrmMain::Image3Click);
    Image4 = makeClickArea(184, 416, 41, &TfrmMain::Image4Click);
    Image5 = makeClickArea(264, 416, 41, &TfrmMain::Image5Click);
    Image7 = makeClickArea(344, 416, 41, &TfrmMain::Image7Click);
    Image8 = makeClickArea(464, 400, 49, &TfrmMain::Image8Click);

    auto makeButton = [client, this](const QString& caption, const QRect& place, void (TfrmMain::*handler)()) {
        auto* button = new QPushButton(caption, client);
        button->setGeometry(place);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    // "+" and "−" stand in for turning the knob.
    Button3 = makeButton(QStringLiteral("+"), {456, 448, 25, 25}, &TfrmMain::Button3Click);
    Button4 = makeButton(QStringLiteral("-"), {496, 448, 27, 25}, &TfrmMain::Button4Click);
    Button1 = makeButton(QStringLiteral("&On"), {256, 496, 115, 41}, &TfrmMain::Button1Click);
    Button2 = makeButton(QStringLiteral("&Off"), {392, 496, 113, 41}, &TfrmMain::Button2Click);

    Shape1 = new LampShape(client);
    Shape1->setGeometry(16, 496, 33, 33);

    PageControl1 = new QTabWidget(client);
    PageControl1->setGeometry(552, 0, 736, 545);
    TabScreenDesigner = new QWidget;
    TabEms = new QWidget;
    TabUlPower = new QWidget;
    TabRotax = new QWidget;
    TabGps = new QWidget;
    PageControl1->addTab(TabScreenDesigner, QStringLiteral("Screen Designer"));
    PageControl1->addTab(TabEms, QStringLiteral("EMS"));
    PageControl1->addTab(TabUlPower, QStringLiteral("UL Power"));
    PageControl1->addTab(TabRotax, QStringLiteral("Rotax 91XiS"));
    PageControl1->addTab(TabGps, QStringLiteral("GPS (NMEA Protocol)"));
    PageControl1->setCurrentIndex(0);
    Image6 = MakePicture(TabUlPower, QStringLiteral(":/simulator/ulpower.jpg"), {8, 8, 433, 137});
    BuildScreenDesignerTab();
    BuildEmsTab();
    BuildUlPowerTab();
    BuildRotaxTab();
    BuildGpsTab();

    Timer1 = new QTimer(this);
    // Each timeout calls SystemTick once, so ticks arrive ten times a second while the event loop
    // keeps up.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);

    frameTimer_ = new QTimer(this);
    // A zero-interval timer fires whenever the event loop is otherwise idle, so frames are stepped
    // as fast as they can be drawn while clicks and ticks are still handled between steps.
    frameTimer_->setInterval(0);
    connect(frameTimer_, &QTimer::timeout, this, &TfrmMain::StepFrame);

    // A fixed border with only the system menu (and its close box), centred on the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The size is fixed after every child exists, so it includes the menu bar and status bar; the
    // window is centred only when a primary screen is reported.
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmMain::FormCreate() {
    // The trailing () value-initialises every byte to zero.
    FrameBuffer = new std::uint8_t[FrameBufferSize]();  // zeroed: the panel starts black
    Timer1->start();
    echoTimer_->start();
}

void TfrmMain::PresentFrame() { FrameSurface->PresentFrame(); }

// Off is a dark red (0x80, 0, 0) rather than no fill, so the lamp stays visible.
void TfrmMain::SetAlarmLamp(bool on) { Shape1->SetFill(on ? QColor(Qt::red) : QColor(0x80, 0, 0)); }

// Volts, and any value not listed, reads ScrollBar10.
std::uint16_t TfrmMain::SliderPosition(HostSlider slider) const {
    switch (slider) {
        case HostSlider::Rpm1:
            return static_cast<std::uint16_t>(ScrollBar24->value());
        case HostSlider::Oat:
            return static_cast<std::uint16_t>(ScrollBar11->value());
        case HostSlider::Volts:
            break;
    }
    return static_cast<std::uint16_t>(ScrollBar10->value());
}

void TfrmMain::SetRpmLabel(const char* text) { Label48->setText(QString::fromLatin1(text)); }

bool TfrmMain::IsChecked(HostCheckBox box) const {
    switch (box) {
        case HostCheckBox::ZedaOnOff: return CheckBox4->isChecked();
        case HostCheckBox::SdCardMounted: return CheckBox3->isChecked();
        case HostCheckBox::RotaxZeda: return CheckBox72->isChecked();
        case HostCheckBox::EcuComms: return CheckBox11->isChecked();
        case HostCheckBox::Ignition1: return CheckBox2->isChecked();
        case HostCheckBox::Ignition2: return CheckBox5->isChecked();
        case HostCheckBox::AirTempSensor: return CheckBox6->isChecked();
        case HostCheckBox::ThrottlePosSensor: return CheckBox7->isChecked();
        case HostCheckBox::MapSensor: return CheckBox8->isChecked();
        case HostCheckBox::OilTempSensor: return CheckBox9->isChecked();
        case HostCheckBox::PosSyncSensorFault: return CheckBox10->isChecked();
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

int TfrmMain::ShowPosition(const QScrollBar* slider) {
    const int position = slider->value();
    // A slider with no value label gets a null pointer from the lookup and only has its position
    // returned.
    if (QLabel* label = valueLabels_.value(slider)) label->setText(QString::number(position));
    return position;
}

std::time_t TfrmMain::CurrentTime() const { return std::time(nullptr); }

void TfrmMain::Button1Click() {
    // On starts the frame timer; Off only asks the loop to stop, and StepFrame stops the timer
    // once Step returns false.
    runLoop_.Start();
    frameTimer_->start();
}

void TfrmMain::Button2Click() { runLoop_.RequestStop(); }

void TfrmMain::StepFrame() {
    // The timer keeps firing as long as Step returns true.
    if (!runLoop_.Step()) frameTimer_->stop();
}

void TfrmMain::Exit1Click() {
    // close() also runs closeEvent, and through it FormClose.
    runLoop_.RequestStop();
    close();
}

// Closes the GPS port, asks the run loop to stop and stops the frame timer, so StepFrame is not
// called again after the window closes.
void TfrmMain::FormClose() {
    ComPort1->Close();
    runLoop_.RequestStop();
    frameTimer_->stop();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TfrmMain::Timer1Timer() { SystemTick(); }

void TfrmMain::StoreKey(std::uint8_t key) {
    // A click while a key is still pending is dropped.
    if (KeyEvent == 0) KeyEvent = key;
}

void TfrmMain::Image2Click() { StoreKey(KeySoft1); }
void TfrmMain::Image3Click() { StoreKey(KeySoft2); }
void TfrmMain::Image4Click() { StoreKey(KeySoft3); }
void TfrmMain::Image5Click() { StoreKey(KeySoft4); }
void TfrmMain::Image7Click() { StoreKey(KeySoft5); }
void TfrmMain::Image8Click() { StoreKey(KeyKnobPress); }
void TfrmMain::Button3Click() { StoreKey(KeyKnobPlus); }
void TfrmMain::Button4Click() { StoreKey(KeyKnobMinus); }

void TfrmMain::BuildGpsTab() {
    GroupBoxGpsSettings = new QGroupBox(QStringLiteral(" Communication Settings "), TabGps);
    ComboBox1 = new QComboBox;
    ComboBox1->setEditable(true);  // a typed device path, such as a pseudo-terminal, works too
    ComboBox1->setMinimumWidth(220);
    // The port list is read once, when the tab is built; a port that appears later has to be typed
    // in.
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) ComboBox1->addItem(port.systemLocation());
    ComboBox2 = new QComboBox;
    for (const char* baud : {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"})
        ComboBox2->addItem(QString::fromLatin1(baud));
    ComboBox2->setCurrentIndex(3);  // 9600
    Button5 = new QPushButton(QStringLiteral("&Connect"));
    Button12 = new QPushButton(QStringLiteral("&Disconnect"));
    connect(Button5, &QPushButton::clicked, this, &TfrmMain::Button5Click);
    connect(Button12, &QPushButton::clicked, this, &TfrmMain::Button12Click);
    auto* settingsRow = new QHBoxLayout(GroupBoxGpsSettings);
    for (QWidget* control : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
                             static_cast<QWidget*>(Button5), static_cast<QWidget*>(Button12)})
        settingsRow->addWidget(control);
    settingsRow->addStretch();

    GroupBoxGpsWindow = new QGroupBox(QStringLiteral(" Communcations Window "), TabGps);
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    // The box keeps at most MemoLines lines and discards the oldest beyond that.
    Memo1->setMaximumBlockCount(MemoLines);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(GroupBoxGpsWindow))->addWidget(Memo1);

    auto* page = new QVBoxLayout(TabGps);
    page->addWidget(GroupBoxGpsSettings);
    page->addWidget(GroupBoxGpsWindow, 1);

    // One line of the box is kept free for the dropped-count note that ShowEcho puts first.
    ComPort1 = new SerialReceiver(MemoLines - 1, this);  // the box also shows how many were dropped
    // The message stays until the next successful Connect or a Disconnect clears it.
    connect(ComPort1, &SerialReceiver::PortLost, this, [this](const QString& message) { StatusBar1->showMessage(message); });
    echoTimer_ = new QTimer(this);
    // Created here but started only in FormCreate.
    echoTimer_->setInterval(EchoInterval);
    connect(echoTimer_, &QTimer::timeout, this, &TfrmMain::ShowEcho);
}

// The sentences received since the last call go into the echo box as one block, so the box costs
// the same however fast they come.
void TfrmMain::ShowEcho() {
    const EchoQueue::Batch batch = ComPort1->TakeEcho();
    if (batch.lines.empty()) return;
    QStringList text;
    // The note goes first and appears only when sentences were dropped.
    if (batch.dropped > 0) text << QStringLiteral("(%1 sentences not shown)").arg(batch.dropped);
    for (const std::string& line : batch.lines)
        text << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    Memo1->appendPlainText(text.join(QLatin1Char('\n')));
}

void TfrmMain::Button5Click() {
    // Connect does nothing while a port is open; Open returns an empty string on success and the
    // error text otherwise.
    if (ComPort1->IsConnected()) return;
    // Spaces around a typed device path are trimmed; the baud rate comes from the selected list
    // entry.
    const QString error = ComPort1->Open(ComboBox1->currentText().trimmed(), ComboBox2->currentText().toInt());
    if (error.isEmpty()) {
        StatusBar1->clearMessage();  // an earlier "lost" message no longer holds
        return;
    }
    // Shown without stopping the window's event loop, so the unit keeps running behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), error, QMessageBox::Ok, this);
    // The box deletes itself once dismissed, and open() returns at once instead of waiting for it
    // to close.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TfrmMain::Button12Click() {
    // Disconnect does nothing while no port is open.
    if (!ComPort1->IsConnected()) return;
    ComPort1->Close();
    StatusBar1->clearMessage();
}

#include "simulator/serial_receiver.h"

SerialPortWorker::SerialPortWorker(EchoQueue& echo)
    : port_(new QSerialPort(this)), framer_([&echo](std::string_view body) { echo.Push(body); }) {
    connect(port_, &QSerialPort::readyRead, this, &SerialPortWorker::ComPort1RxChar);
    connect(port_, &QSerialPort::errorOccurred, this, &SerialPortWorker::ComPort1Error);
}

QString SerialPortWorker::Open(const QString& portName, qint32 baudRate) {
    if (port_->isOpen()) return {};
    portName_ = portName;
    port_->setPortName(portName);
    if (!port_->setBaudRate(baudRate) || !port_->setDataBits(QSerialPort::Data8) ||
        !port_->setParity(QSerialPort::NoParity) || !port_->setStopBits(QSerialPort::OneStop) ||
        !port_->setFlowControl(QSerialPort::NoFlowControl) || !port_->open(QIODevice::ReadOnly)) {
        const QString message = QStringLiteral("Could not open %1: %2").arg(portName, port_->errorString());
        port_->close();
        port_->clearError();
        return message;
    }
    // Lines a receiver might read as handshakes stay off. Devices without modem lines (a
    // pseudo-terminal) refuse this, which does not matter for reading.
    port_->setDataTerminalReady(false);
    port_->setRequestToSend(false);
    port_->clearError();
    connected_ = true;
    return {};
}

void SerialPortWorker::Close() {
    port_->close();
    port_->clearError();
    connected_ = false;
}

void SerialPortWorker::ComPort1RxChar() {
    while (port_->bytesAvailable() > 0) {
        const qint64 count = port_->read(reinterpret_cast<char*>(readBuffer_.data()), readBuffer_.size());
        if (count <= 0) return;
        framer_.Feed(readBuffer_.data(), static_cast<std::size_t>(count));
    }
}

// A port that disappears is closed and reported: an unplugged adapter reports a resource error, a
// pseudo-terminal whose other end closed a read error (and would wake the thread without end).
// Other errors leave the port as it is.
void SerialPortWorker::ComPort1Error(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) return;
    if (!port_->isOpen()) return;
    // The system's error text for this ("Inappropriate ioctl for device", "Input/output error")
    // tells the user nothing; what happened is plain.
    const QString message = QStringLiteral("Serial port %1 lost: the device was disconnected or closed.").arg(portName_);
    Close();
    emit PortLost(message);
}

SerialReceiver::SerialReceiver(std::size_t echoLines, QObject* parent)
    : QObject(parent), echo_(echoLines), worker_(new SerialPortWorker(echo_)) {
    worker_->moveToThread(&thread_);
    connect(worker_, &SerialPortWorker::PortLost, this, &SerialReceiver::PortLost);
    thread_.setObjectName(QStringLiteral("serial port"));
    thread_.start();
}

SerialReceiver::~SerialReceiver() {
    Close();
    thread_.quit();
    thread_.wait();
    delete worker_;
}

QString SerialReceiver::Open(const QString& portName, qint32 baudRate) {
    QString result;
    QMetaObject::invokeMethod(
        worker_, [&] { result = worker_->Open(portName, baudRate); }, Qt::BlockingQueuedConnection);
    return result;
}

void SerialReceiver::Close() {
    QMetaObject::invokeMethod(worker_, [this] { worker_->Close(); }, Qt::BlockingQueuedConnection);
}

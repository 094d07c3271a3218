#pragma once
// The serial NMEA receiver: a read-only serial port (8N1, no flow control, DTR and RTS off) on a
// thread of its own. Its received-data handler runs the NMEA framer there, so the mailboxes fill
// while the window is busy. The echo of the good sentences waits in a bounded queue that the main
// thread empties at its own pace, however fast the sentences come. Nothing is ever written to the
// port.
#include <array>
#include <atomic>
#include <cstdint>

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QThread>

#include "simulator/echo_queue.h"
#include "simulator/nmea_framer.h"

// Lives on the port's thread; only SerialReceiver talks to it.
class SerialPortWorker : public QObject {
    Q_OBJECT
public:
    explicit SerialPortWorker(EchoQueue& echo);

    QString Open(const QString& portName, qint32 baudRate);
    void Close();
    bool IsConnected() const { return connected_.load(); }

signals:
    void PortLost(const QString& message);

private:
    void ComPort1RxChar();
    void ComPort1Error(QSerialPort::SerialPortError error);

    QSerialPort* port_;
    QString portName_;  // as the user gave it, for messages
    NmeaFramer framer_;  // keeps its state across a disconnect
    std::array<std::uint8_t, 10000> readBuffer_{};
    std::atomic<bool> connected_{false};
};

class SerialReceiver : public QObject {
    Q_OBJECT
public:
    // The echo keeps the newest `echoLines` sentences that the main thread has not taken yet.
    explicit SerialReceiver(std::size_t echoLines, QObject* parent = nullptr);
    ~SerialReceiver() override;

    // Opens the port (a device path such as /dev/ttyUSB0) at the baud rate and returns an empty
    // text, or what went wrong. Nothing happens while the port is already open.
    QString Open(const QString& portName, qint32 baudRate);
    // Closes the port; once this returns, no received data is handled any more.
    void Close();
    bool IsConnected() const { return worker_->IsConnected(); }
    // The good sentences' bodies received since the last call (the newest ones), and how many
    // older ones were dropped.
    EchoQueue::Batch TakeEcho() { return echo_.Take(); }
    // Good sentences received since the receiver was made.
    std::uint64_t SentencesReceived() { return echo_.Pushed(); }

signals:
    // Delivered on the receiver's owner thread (queued from the port thread).
    void PortLost(const QString& message);

private:
    EchoQueue echo_;
    QThread thread_;
    SerialPortWorker* worker_;
};

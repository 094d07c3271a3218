// The serial NMEA receiver end to end over a pseudo-terminal: the test writes sentences into the
// terminal's master side, the receiver reads the other side on its own thread.
#include <fcntl.h>
#include <malloc.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"
#include "simulator/Pcmain.h"
#include "simulator/serial_receiver.h"

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's allocator interface
#endif

namespace {

std::string Sentence(const std::string& body) {
    unsigned sum = 0;
    for (const char c : body) sum ^= static_cast<unsigned char>(c);
    char checksum[8];
    std::snprintf(checksum, sizeof checksum, "*%02X\r\n", sum);
    return "$" + body + checksum;
}

const std::string RmcBody = "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
const std::string GgaBody = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
const std::string VtgBody = "GPVTG,054.7,T,034.4,M,005.5,N,010.2,K";

// A pseudo-terminal pair: the receiver opens the slave by its path, the test writes the master.
class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[128] = {};
        int slave = -1;
        if (openpty(&master_, &slave, name, nullptr, nullptr) == 0) {
            path_ = QString::fromLocal8Bit(name);
            ::close(slave);  // the receiver opens its own
        }
    }
    ~PseudoTerminal() { CloseMaster(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Ok() const { return master_ >= 0 && !path_.isEmpty(); }
    const QString& Path() const { return path_; }

    void Write(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    void CloseMaster() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString path_;
};

void ClearGpsShared() {
    for (auto* ready : {&RmcReady, &GgaReady, &GsaReady, &GsvReady}) ready->store(0);
    for (char* mailbox : {RmcSentence, GgaSentence, GsaSentence, GsvSentence}) std::memset(mailbox, 0, NmeaBodyMax + 1);
    const std::lock_guard<std::mutex> lock(GpsLinkLock);
    GpsDataPresent = 0;
    GpsWatchdog = 0;
}

class SerialReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGpsShared();
        ASSERT_TRUE(terminal.Ok());
    }

    // Takes the echo until it holds `count` lines.
    bool WaitForEchoes(int count) {
        return QTest::qWaitFor([&] {
            for (const std::string& line : receiver.TakeEcho().lines) echoes << QString::fromStdString(line);
            return echoes.size() >= count;
        });
    }

    PseudoTerminal terminal;
    SerialReceiver receiver{TfrmMain::MemoLines};
    QStringList echoes;
};

}  // namespace

TEST_F(SerialReceiverTest, SentencesFillTheMailboxesAndTheirEchoWaitsForTheMainThread) {
    ASSERT_EQ(receiver.Open(terminal.Path(), 115200), QString());
    EXPECT_TRUE(receiver.IsConnected());
    EXPECT_EQ(receiver.Open(terminal.Path(), 115200), QString());  // already open: nothing happens

    terminal.Write(Sentence(RmcBody) + "noise\r\n" + Sentence(VtgBody));
    terminal.Write(Sentence(GgaBody));
    ASSERT_TRUE(WaitForEchoes(3));
    EXPECT_EQ(echoes, (QStringList{QString::fromStdString(RmcBody), QString::fromStdString(VtgBody),
                                   QString::fromStdString(GgaBody)}));
    EXPECT_EQ(RmcReady.load(), 1);
    EXPECT_STREQ(RmcSentence, RmcBody.c_str());
    EXPECT_EQ(GgaReady.load(), 1);
    EXPECT_STREQ(GgaSentence, GgaBody.c_str());
    const std::lock_guard<std::mutex> lock(GpsLinkLock);
    EXPECT_EQ(GpsDataPresent, 1);
    EXPECT_EQ(GpsWatchdog, 3);
}

TEST_F(SerialReceiverTest, NothingIsHandledAfterDisconnect) {
    ASSERT_EQ(receiver.Open(terminal.Path(), 4800), QString());
    receiver.Close();
    EXPECT_FALSE(receiver.IsConnected());
    terminal.Write(Sentence(RmcBody));
    QTest::qWait(200);
    EXPECT_TRUE(receiver.TakeEcho().lines.empty());
    EXPECT_EQ(RmcReady.load(), 0);
}

TEST_F(SerialReceiverTest, APortThatDisappearsIsClosedAndReported) {
    QStringList lost;
    QObject::connect(&receiver, &SerialReceiver::PortLost, &receiver, [&lost](const QString& message) { lost << message; });
    ASSERT_EQ(receiver.Open(terminal.Path(), 9600), QString());
    terminal.Write(Sentence(VtgBody));
    ASSERT_TRUE(WaitForEchoes(1));
    terminal.CloseMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost.size() == 1; }));
    EXPECT_EQ(lost[0], QStringLiteral("Serial port %1 lost: the device was disconnected or closed.").arg(terminal.Path()));
    EXPECT_FALSE(receiver.IsConnected());
    QTest::qWait(100);
    EXPECT_EQ(lost.size(), 1);  // reported once, not once per wake-up of a dead port
}

TEST_F(SerialReceiverTest, APortThatCannotBeOpenedSaysWhy) {
    const QString error = receiver.Open(QStringLiteral("/dev/no-such-serial-port"), 9600);
    EXPECT_TRUE(error.contains(QStringLiteral("/dev/no-such-serial-port"))) << error.toStdString();
    EXPECT_FALSE(receiver.IsConnected());
    EXPECT_EQ(receiver.Open(terminal.Path(), 9600), QString());  // the next try works
}

// socat's "link=" option names a pseudo-terminal by a symbolic link, which the user types in.
TEST_F(SerialReceiverTest, ALinkToATerminalOpensLikeTheTerminal) {
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("ttyGPS"));
    ASSERT_TRUE(QFile::link(terminal.Path(), link));
    ASSERT_EQ(receiver.Open(link, 38400), QString());
    terminal.Write(Sentence(VtgBody));
    ASSERT_TRUE(WaitForEchoes(1));
}

namespace {

class GpsTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGpsShared();
        ASSERT_TRUE(terminal.Ok());
        window = std::make_unique<TfrmMain>();
    }
    void TearDown() override { window.reset(); }

    // Shows the window and presses On; a key ends each start screen.
    bool StartTheUnit() {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        QTest::mouseClick(window->Image2, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return window->RunLoop().State() == RunState::StartScreen2; })) return false;
        QTest::mouseClick(window->Image2, Qt::LeftButton);
        return QTest::qWaitFor([&] { return window->RunLoop().State() == RunState::Running; });
    }

    PseudoTerminal terminal;
    std::unique_ptr<TfrmMain> window;
};

int UnitFrames = 0;
void CountedRunTimeScreen() {
    ++UnitFrames;
    RunTimeScreen();
}

// Heap memory in use, in bytes. AddressSanitizer keeps freed blocks in quarantine, so its own count
// stands in for the C library's.
std::size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace

TEST_F(GpsTabTest, ControlsStartOnNineThousandSixHundredBaudWithTheSystemsPorts) {
    const QStringList bauds{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    ASSERT_EQ(window->ComboBox2->count(), bauds.size());
    for (int i = 0; i < bauds.size(); ++i) EXPECT_EQ(window->ComboBox2->itemText(i), bauds[i]);
    EXPECT_EQ(window->ComboBox2->currentText(), "9600");
    EXPECT_TRUE(window->ComboBox1->isEditable());
    for (int i = 0; i < window->ComboBox1->count(); ++i) EXPECT_TRUE(window->ComboBox1->itemText(i).startsWith('/'));
    EXPECT_EQ(window->Button5->text(), "&Connect");
    EXPECT_EQ(window->Button12->text(), "&Disconnect");
}

TEST_F(GpsTabTest, ConnectEchoesSentencesIntoABoundedBoxAndDisconnectStops) {
    window->ComboBox1->setEditText(terminal.Path());
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    ASSERT_TRUE(window->ComPort1->IsConnected());

    std::string burst;
    const int sentences = TfrmMain::MemoLines + 100;
    for (int i = 0; i < sentences; ++i) burst += Sentence(VtgBody);
    burst += Sentence(RmcBody);
    terminal.Write(burst);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->Memo1->document()->lastBlock().text() == QString::fromStdString(RmcBody); }, 10000));
    EXPECT_EQ(window->Memo1->blockCount(), TfrmMain::MemoLines);
    EXPECT_EQ(RmcReady.load(), 1);

    QTest::mouseClick(window->Button12, Qt::LeftButton);
    EXPECT_FALSE(window->ComPort1->IsConnected());
}

TEST_F(GpsTabTest, AnOpenErrorIsShownAndAUnpluggedPortIsReported) {
    window->ComboBox1->setEditText(QStringLiteral("/dev/no-such-serial-port"));
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    EXPECT_FALSE(window->ComPort1->IsConnected());
    QMessageBox* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("/dev/no-such-serial-port")));
    box->close();

    window->ComboBox1->setEditText(terminal.Path());
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    ASSERT_TRUE(window->ComPort1->IsConnected());
    terminal.CloseMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ComPort1->IsConnected(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->StatusBar1->currentMessage().contains(QStringLiteral("lost")); }));
}

TEST_F(GpsTabTest, ClosingTheWindowClosesThePort) {
    window->ComboBox1->setEditText(terminal.Path());
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    ASSERT_TRUE(window->ComPort1->IsConnected());
    window->close();
    EXPECT_FALSE(window->ComPort1->IsConnected());
}

// The whole road: bytes on the port, the framer on the port's thread, the mailboxes, the run loop's
// decoders in the next frame.
TEST_F(GpsTabTest, SentencesOnThePortFillTheGpsDataWhileTheUnitRuns) {
    GpsData = {};
    ASSERT_TRUE(StartTheUnit());

    window->ComboBox1->setEditText(terminal.Path());
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    ASSERT_TRUE(window->ComPort1->IsConnected());
    terminal.Write(Sentence(RmcBody) + Sentence(GgaBody));
    ASSERT_TRUE(QTest::qWaitFor([&] { return GpsData.AltitudeMetres == 545 && GpsData.Latitude > 48.0; }));
    EXPECT_NEAR(GpsData.Latitude, 48.1173, 1e-9);
    EXPECT_NEAR(GpsData.Longitude, 11.516667, 1e-6);
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_EQ(RmcReady.load(), 0);  // handed back to the receiver
    EXPECT_EQ(GgaReady.load(), 0);
    GpsData = {};
}

// An unthrottled source (a pseudo-terminal, a network bridge) floods the port while the unit runs
// and the echo box is in view: the frames keep their pace, the box takes at most one block per take
// of the echo, and memory stays flat.
TEST_F(GpsTabTest, AFloodOfSentencesNeitherStallsTheUnitNorGrowsMemory) {
    ASSERT_TRUE(StartTheUnit());
    window->PageControl1->setCurrentWidget(window->TabGps);
    window->ComboBox1->setEditText(terminal.Path());
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    ASSERT_TRUE(window->ComPort1->IsConnected());

    int ticks = 0, boxEdits = 0;
    QObject::connect(window->Timer1, &QTimer::timeout, window.get(), [&] { ++ticks; });
    QObject::connect(window->Memo1->document(), &QTextDocument::contentsChange, window.get(), [&] { ++boxEdits; });
    UnitFrames = 0;
    CurrentScreen = CountedRunTimeScreen;
    const std::size_t heapBefore = HeapInUse();

    std::string burst;
    for (int i = 0; i < 1000; ++i) burst += Sentence(VtgBody);
    std::atomic<bool> flooding{true};
    std::atomic<long> written{0};
    std::thread source([&] {
        while (flooding) {
            terminal.Write(burst);
            written += static_cast<long>(burst.size());
        }
    });
    QTest::qWait(3000);
    const int framesDuringFlood = UnitFrames, ticksDuringFlood = ticks, editsDuringFlood = boxEdits;
    const double heapGrowthMiB = (static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore)) / 1048576;
    flooding = false;
    source.join();
    CurrentScreen = RunTimeScreen;

    ASSERT_GT(written.load(), 2'000'000);  // far more than a real receiver sends in 3 s
    ASSERT_GE(ticksDuringFlood, 10) << "the window stopped handling its events";
    EXPECT_GE(framesDuringFlood, ticksDuringFlood) << "frames stalled behind the echo";
    // An append edits the document a few times (the new text, the oldest lines dropped).
    EXPECT_LE(editsDuringFlood, 4 * (ticksDuringFlood + 1)) << "the box was edited for each sentence";
    EXPECT_LT(heapGrowthMiB, 16);
    EXPECT_LE(window->Memo1->blockCount(), TfrmMain::MemoLines);
    EXPECT_TRUE(window->Memo1->toPlainText().contains(QStringLiteral("sentences not shown")));
}

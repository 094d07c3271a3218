// The serial NMEA receiver end to end over a pseudo-terminal: the test writes sentences into the
// terminal's master side, the receiver reads the other side on its own thread; a real receiver's log
// goes that way onto the running unit's GPS page.
#include <fcntl.h>
#include <malloc.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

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

#include "display/draw.h"
#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"
#include "simulator/Pcmain.h"
#include "simulator/nmea_hand_over.h"
#include "simulator/serial_receiver.h"
#include "tests/simulator/window_test_support.h"
#include "tests/support/unit_test_support.h"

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

class SerialReceiverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(terminal.Ok()); }

    // Takes the echo until it holds `count` lines.
    bool WaitForEchoes(int count) {
        return testsupport::WaitFor([&] {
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
    ASSERT_TRUE(testsupport::WaitFor([&] { return lost.size() == 1; }));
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

// Heap memory in use, in bytes. AddressSanitizer keeps freed blocks in quarantine, so its own count
// stands in for the C library's.
std::size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

int UnitFrames = 0;
void CountedRunTimeScreen() {
    ++UnitFrames;
    RunTimeScreen();
}

class GpsTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(terminal.Ok());
        window = std::make_unique<TfrmMain>();
    }
    void TearDown() override { window.reset(); }

    // Shows the window, presses On and ends each start screen with a key.
    void SwitchOnPastTheStartScreens() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::HangDeadline));
        testsupport::RunUnit(*window);
    }

    void Connect() {
        window->ComboBox1->setEditText(terminal.Path());
        QTest::mouseClick(window->Button5, Qt::LeftButton);
        ASSERT_TRUE(window->ComPort1->IsConnected());
    }

    // Writes the sentences in one write, followed by a sentence that reaches no mailbox, and waits
    // until the receiver's thread has handed them all over, without handling the window's events:
    // no frame runs meanwhile, so they arrive together as far as the unit can tell. The receiver
    // echoes a sentence before it hands it over, so only the echo of the marker after them tells
    // that the last of them is through.
    void WriteTogether(const std::vector<std::string>& bodies) {
        std::string bytes;
        for (const std::string& body : bodies) bytes += Sentence(body);
        WriteTogether(bytes, bodies.size());
    }
    // The same for bytes that hold `sentences` good sentences.
    void WriteTogether(const std::string& bytes, std::size_t sentences) {
        const std::uint64_t expected = window->ComPort1->SentencesReceived() + sentences + 1;
        terminal.Write(bytes + Sentence(VtgBody));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::HangDeadline);
        while (window->ComPort1->SentencesReceived() < expected && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(window->ComPort1->SentencesReceived(), expected) << "the receiver did not take them";
    }

    // Lets the unit run `count` more frames (counted by CountedRunTimeScreen).
    void RunFrames(int count) {
        CurrentScreen = CountedRunTimeScreen;
        const int until = UnitFrames + count;
        ASSERT_TRUE(testsupport::WaitFor([&] { return UnitFrames >= until; }));
    }

    PseudoTerminal terminal;
    std::unique_ptr<TfrmMain> window;
};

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
    Connect();
    if (HasFatalFailure()) return;

    std::string burst;
    const int sentences = TfrmMain::MemoLines + 100;
    for (int i = 0; i < sentences; ++i) burst += Sentence(VtgBody);
    burst += Sentence(RmcBody);
    terminal.Write(burst);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return window->Memo1->document()->lastBlock().text() == QString::fromStdString(RmcBody); }));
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

    Connect();
    if (HasFatalFailure()) return;
    terminal.CloseMaster();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !window->ComPort1->IsConnected(); }));
    EXPECT_TRUE(testsupport::WaitFor([&] { return window->StatusBar1->currentMessage().contains(QStringLiteral("lost")); }));
}

TEST_F(GpsTabTest, ClosingTheWindowClosesThePort) {
    Connect();
    if (HasFatalFailure()) return;
    window->close();
    EXPECT_FALSE(window->ComPort1->IsConnected());
}

// The whole road: bytes on the port, the framer on the port's thread, the mailboxes, the run loop's
// decoders in the next frame.
TEST_F(GpsTabTest, SentencesOnThePortFillTheGpsDataWhileTheUnitRuns) {
    SwitchOnPastTheStartScreens();
    if (HasFatalFailure()) return;

    Connect();
    if (HasFatalFailure()) return;
    terminal.Write(Sentence(RmcBody) + Sentence(GgaBody));
    ASSERT_TRUE(testsupport::WaitFor([&] { return GpsData.AltitudeMetres == 545 && GpsData.Latitude > 48.0; }));
    EXPECT_NEAR(GpsData.Latitude, 48.1173, 1e-9);
    EXPECT_NEAR(GpsData.Longitude, 11.516667, 1e-6);
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_EQ(RmcReady.load(), 0);  // handed back to the receiver
    EXPECT_EQ(GgaReady.load(), 0);
}

namespace {

// One second of a receiver that tracks PRNs 1 to 10, each with its own elevation, azimuth and a
// signal raised by `snrOffset`: RMC, GGA, GSA and three GSV messages, in the order receivers send them.
std::vector<std::string> SecondOfTenSatellites(int second, int snrOffset) {
    const std::string time = "1235" + std::to_string(10 + second % 50);
    std::vector<std::string> bodies = {
        "GPRMC," + time + ",A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W",
        "GPGGA," + time + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
        "GPGSA,A,3,01,02,03,04,05,06,07,08,,,,,1.8,0.9,1.5",
    };
    for (int message = 1; message <= 3; ++message) {
        std::string gsv = "GPGSV,3," + std::to_string(message) + ",10";
        for (int prn = 4 * message - 3; prn <= std::min(10, 4 * message); ++prn) {
            char group[24];
            std::snprintf(group, sizeof group, ",%02d,%02d,%03d,%02d", prn, 5 * prn, 30 * prn, 20 + prn + snrOffset);
            gsv += group;
        }
        bodies.push_back(gsv);
    }
    return bodies;
}

// Whether the unit holds the ten satellites of SecondOfTenSatellites(_, snrOffset), signal and all.
::testing::AssertionResult HoldsTenSatellites(int snrOffset) {
    if (GpsData.SatellitesInView != 10)
        return ::testing::AssertionFailure() << static_cast<int>(GpsData.SatellitesInView) << " in view";
    for (int prn = 1; prn <= 10; ++prn) {
        const SatelliteSlot& slot = GpsData.Satellites[prn - 1];
        if (slot.Prn != prn || slot.Elevation != 5 * prn || slot.Azimuth != 30 * prn || slot.Snr != 20 + prn + snrOffset)
            return ::testing::AssertionFailure() << "slot " << prn - 1 << " holds PRN " << static_cast<int>(slot.Prn)
                                                 << " at SNR " << static_cast<int>(slot.Snr);
    }
    return ::testing::AssertionSuccess();
}

std::string RmcAtLatitude(const char* latitude) {
    return std::string("GPRMC,123519,A,") + latitude + ",N,01131.000,E,022.4,084.4,230394,003.1,W";
}

}  // namespace

// A USB receiver, or a replay through a pseudo-terminal, hands over a second's sentences in one read;
// the unit takes each of them, a sentence of a type per frame, as it takes them one by one.
TEST_F(GpsTabTest, ASecondsSentencesTogetherGiveEverySatelliteAsOneByOneDoes) {
    SwitchOnPastTheStartScreens();
    if (HasFatalFailure()) return;
    Connect();
    if (HasFatalFailure()) return;

    for (const std::string& body : SecondOfTenSatellites(0, 0)) {
        WriteTogether(std::vector<std::string>{body});
        RunFrames(1);
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(HoldsTenSatellites(0)) << "one by one";

    for (int second = 1; second <= 3; ++second) {
        WriteTogether(SecondOfTenSatellites(second, second));
        RunFrames(3);  // the three GSV messages
        if (HasFatalFailure()) return;
        EXPECT_TRUE(HoldsTenSatellites(second)) << "together, second " << second;
    }
}

// A receiver at 10 fixes a second hands over several positions in a read: each reaches the unit, in
// the order received, and the newest stays.
TEST_F(GpsTabTest, SeveralPositionsInOneReadComeInOrderAndTheNewestStays) {
    SwitchOnPastTheStartScreens();
    if (HasFatalFailure()) return;
    Connect();
    if (HasFatalFailure()) return;

    const char* latitudes[] = {"4807.000", "4807.600", "4808.200", "4808.800", "4809.400"};
    std::vector<std::string> bodies;
    for (const char* latitude : latitudes) bodies.push_back(RmcAtLatitude(latitude));
    WriteTogether(bodies);
    for (const char* latitude : latitudes) {
        RunFrames(1);
        if (HasFatalFailure()) return;
        EXPECT_NEAR(GpsData.Latitude, NmeaToDegrees(std::stod(latitude)), 1e-9) << "the frame after " << latitude;
    }
    RunFrames(2);
    EXPECT_NEAR(GpsData.Latitude, 48.156667, 1e-6) << "the newest stays";
}

// While the unit is off, and while it shows its start screens, nothing decodes: the first sentence
// of a type waits in its mailbox for the first frame, and later ones of its type are dropped.
TEST_F(GpsTabTest, UntilFramesRunAFullMailboxKeepsItsSentenceAndLaterOnesAreDropped) {
    SwitchOnPastTheStartScreens();
    if (HasFatalFailure()) return;
    Connect();
    if (HasFatalFailure()) return;

    const struct {
        const char* what;
        RunState during;
        const char* first;  // latitude of the sentence that waits
        double degrees;
    } cases[] = {{"off", RunState::Off, "4807.038", 48.1173}, {"the start picture", RunState::StartScreen1, "4700.000", 47.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.during == RunState::Off) {
            testsupport::StopUnit(*window);
        } else {
            QTest::mouseClick(window->Button1, Qt::LeftButton);  // On again: the start-up
            ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == RunState::StartScreen1; }));
        }
        if (HasFatalFailure()) return;
        ASSERT_EQ(RmcReady.load(), 0);
        WriteTogether({RmcAtLatitude(c.first), RmcAtLatitude("4900.000")});
        EXPECT_STREQ(RmcSentence, RmcAtLatitude(c.first).c_str());

        if (c.during == RunState::Off)
            testsupport::RunUnit(*window);
        else
            for (RunState screen : {RunState::StartScreen1, RunState::StartScreen2}) {
                ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == screen; }));
                QTest::mouseClick(window->Image2, Qt::LeftButton);
            }
        ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == RunState::Running; }));
        RunFrames(3);
        if (HasFatalFailure()) return;
        EXPECT_NEAR(GpsData.Latitude, c.degrees, 1e-9) << "the first is decoded, the second was dropped";
        EXPECT_EQ(RmcReady.load(), 0);
    }
}

// An unthrottled source (a pseudo-terminal, a network bridge) floods the port while the unit runs
// and the echo box is in view: the window goes on ticking, the unit runs a frame in every turn of
// the window's event loop that ticks, the box takes at most one block per take of the echo, and
// memory stays flat, though sentences of every type wait for their mailboxes; once the flood ends,
// the newest position comes through. Counted in ticks and bytes rather than seconds, so that a busy
// machine only makes the flood last longer. How fast the window answers meanwhile is no verdict here.
TEST_F(GpsTabTest, AFloodOfSentencesNeitherStallsTheUnitNorGrowsMemory) {
    SwitchOnPastTheStartScreens();
    if (HasFatalFailure()) return;
    window->PageControl1->setCurrentWidget(window->TabGps);
    Connect();
    if (HasFatalFailure()) return;

    int ticks = 0, boxEdits = 0;
    QObject::connect(window->Timer1, &QTimer::timeout, window.get(), [&] { ++ticks; });
    QObject::connect(window->Memo1->document(), &QTextDocument::contentsChange, window.get(), [&] { ++boxEdits; });
    UnitFrames = 0;
    CurrentScreen = CountedRunTimeScreen;
    const std::size_t heapBefore = HeapInUse();

    std::string burst;
    for (int i = 0; i < 200; ++i)
        for (const std::string& body : {RmcBody, GgaBody, std::string("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1"),
                                        SecondOfTenSatellites(0, 0).back(), VtgBody})
            burst += Sentence(body);
    std::atomic<bool> flooding{true};
    std::atomic<long> written{0};
    std::thread source([&] {
        while (flooding) {
            terminal.Write(burst);
            written += static_cast<long>(burst.size());
        }
    });
    // 2 MB is far more than a real receiver sends in the 3 s of 30 ticks. On a machine busy enough the
    // 30 ticks take a minute or more; only a window that stopped ticking runs into the deadline.
    constexpr long FloodBytes = 2'000'000;
    constexpr int FloodTicks = 30;
    constexpr int FloodDeadline = 10 * testsupport::HangDeadline;
    const auto boxShowsDrops = [&] {
        return window->Memo1->toPlainText().contains(QStringLiteral("sentences not shown"));
    };
    const bool flooded = QTest::qWaitFor(
        [&] { return written.load() >= FloodBytes && ticks >= FloodTicks && boxShowsDrops(); }, FloodDeadline);
    const int framesDuringFlood = UnitFrames, ticksDuringFlood = ticks, editsDuringFlood = boxEdits;
    const double heapGrowthMiB = (static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore)) / 1048576;
    flooding = false;
    source.join();
    CurrentScreen = RunTimeScreen;

    ASSERT_TRUE(flooded) << "the window stopped handling its events: " << written.load() << " bytes written, "
                         << ticksDuringFlood << " ticks, dropped sentences " << (boxShowsDrops() ? "" : "not ")
                         << "shown";
    // Every turn of the event loop that runs the timer runs the frame step too.
    EXPECT_GE(framesDuringFlood, ticksDuringFlood) << "frames stalled behind the echo";
    // An append edits the document a few times (the new text, the oldest lines dropped); the echo is
    // taken on a timer of the tick's interval.
    EXPECT_LE(editsDuringFlood, 4 * (ticksDuringFlood + 1)) << "the box was edited for each sentence";
    EXPECT_LT(heapGrowthMiB, 16);
    EXPECT_LE(window->Memo1->blockCount(), TfrmMain::MemoLines);

    // What the flood left in the terminal is read first; a marker echoed after the last position tells
    // that it was handed over. Then a full line of positions is decoded at most before it.
    const std::string marker = "GPVTG,000.0,T,,M,000.0,N,000.0,K";
    terminal.Write(Sentence(RmcAtLatitude("5000.000")) + Sentence(marker));
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return window->Memo1->document()->lastBlock().text() == QString::fromStdString(marker); }));
    RunFrames(static_cast<int>(NmeaWaitingMax) + 1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GpsData.Latitude, 50.0) << "the newest position after the flood";
}

namespace {

// The fields of the last sentence of a type in the log ("GPRMC", ...), split at commas; the checksum
// stays on the last field.
std::vector<std::string> LastSentenceFields(const std::vector<std::string>& lines, const std::string& type) {
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        if (line.rfind("$" + type + ",", 0) != 0) continue;
        fields.clear();
        std::size_t start = 1;
        for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
            fields.push_back(line.substr(start, comma - start));
        fields.push_back(line.substr(start));
    }
    return fields;
}

// A position field ddmm.mmmm (or dddmm.mmmm) and its hemisphere as the page's decimal format prints
// it: the letter, the degrees with five decimals, the degree sign.
std::string DecimalDegrees(const std::string& field, const std::string& hemisphere, int degreeDigits) {
    const double raw = std::stod(field);
    const double degrees = std::floor(raw / 100) + std::fmod(raw, 100.0) / 60.0;
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*.5f\xB0", hemisphere.c_str(), degreeDigits + 6, degrees);
    return text;
}

}  // namespace

// How the log reaches the terminal: sentence by sentence, each once the unit has decoded the one
// before; or the whole log in one write, as a replay with `cat` into the terminal hands it over.
enum class LogDelivery { SentenceBySentence, WholeLogAtOnce };

class ReceiverLogTest : public GpsTabTest, public ::testing::WithParamInterface<LogDelivery> {};

// A real receiver's log through the terminal into the running unit, which shows its last report on
// its GPS page however the log was written.
TEST_P(ReceiverLogTest, ARealReceiversLogReachesTheGpsPage) {
    std::vector<std::string> lines;
    {
        std::ifstream log(std::string(VEXLOR_SOURCE_DIR) + "/tests/data/nmea/mt3339.log", std::ios::binary);
        ASSERT_TRUE(log);
        for (std::string line; std::getline(log, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind('$', 0) == 0) lines.push_back(line);
        }
    }
    ASSERT_GT(lines.size(), 100u);

    SwitchOnPastTheStartScreens();
    if (HasFatalFailure()) return;
    QTest::mouseClick(window->Image7, Qt::LeftButton);  // soft key 5: with the GPS on, the GPS page
    ASSERT_TRUE(testsupport::WaitFor([&] { return RunTimePage == 3; }));

    Connect();
    if (HasFatalFailure()) return;
    if (GetParam() == LogDelivery::SentenceBySentence) {
        // Each once the receiver has taken the one before and the frame has decoded its mailbox, so
        // that none finds its mailbox still full.
        const auto mailboxesEmpty = [] {
            for (const auto* ready : {&RmcReady, &GgaReady, &GsaReady, &GsvReady})
                if (ready->load() != 0) return false;
            return true;
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            terminal.Write(lines[i] + "\r\n");
            ASSERT_TRUE(testsupport::WaitFor(
                [&] { return window->ComPort1->SentencesReceived() == i + 1 && mailboxesEmpty(); }))
                << lines[i];
        }
    } else {
        std::string log;
        for (const std::string& line : lines) log += line + "\r\n";
        WriteTogether(log, lines.size());
        RunFrames(static_cast<int>(lines.size()));  // far more than the sentences of any one type
        if (HasFatalFailure()) return;
    }

    // The page as the last report of the log leaves it.
    const auto rmc = LastSentenceFields(lines, "GPRMC");
    const auto gga = LastSentenceFields(lines, "GPGGA");
    ASSERT_GE(rmc.size(), 7u);
    ASSERT_GE(gga.size(), 8u);
    testsupport::DrawStringRecorder texts;
    ASSERT_TRUE(testsupport::WaitFor([&] { return texts.Find("GPS INFORMATION") != nullptr; }));
    const auto valueOf = [&texts](const std::string& label) -> std::string {
        const testsupport::DrawnText* l = texts.Find(label);
        if (l == nullptr) return "<no " + label + ">";
        for (const testsupport::DrawnText& t : texts.Calls())
            if (t.y == l->y && t.x == 157) return t.text;
        return "<no value>";
    };
    EXPECT_EQ(valueOf("LATITUDE:"), DecimalDegrees(rmc[3], rmc[4], 2));
    EXPECT_EQ(valueOf("LONGITUDE:"), DecimalDegrees(rmc[5], rmc[6], 3));
    EXPECT_EQ(valueOf("STATUS:"), "3D FIX");
    EXPECT_EQ(valueOf("SV USED/TRACKED:"), std::to_string(std::stoi(gga[7])) + "/12");
    EXPECT_EQ(valueOf("PDOP/HDOP/VDOP:"), "1.6/1.0/1.3");
    EXPECT_NE(testsupport::PixelAt(240, 135), ColourRed);  // data present: no cross
    if (GetParam() == LogDelivery::SentenceBySentence) testsupport::SaveScreen("gps_page_receiver_log");

    QTest::mouseClick(window->Button12, Qt::LeftButton);
    QTest::mouseClick(window->Button2, Qt::LeftButton);  // Off
    ASSERT_TRUE(testsupport::WaitFor([&] { return window->RunLoop().State() == RunState::Off; }));
}

INSTANTIATE_TEST_SUITE_P(Delivery, ReceiverLogTest,
                         ::testing::Values(LogDelivery::SentenceBySentence, LogDelivery::WholeLogAtOnce),
                         [](const ::testing::TestParamInfo<LogDelivery>& info) {
                             return info.param == LogDelivery::SentenceBySentence ? "SentenceBySentence"
                                                                                 : "WholeLogAtOnce";
                         });

// Mimbral, the display simulator.
#include <clocale>
#include <csignal>
#include <exception>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSurfaceFormat>

#include "display/menus/hobbs_screens.h"
#include "simulator/Pcmain.h"
#include "simulator/master_code.h"

namespace {

// The unit's card is the folder SDCARD under the working folder. Started from elsewhere, the
// program moves to the nearest folder that holds one: its own or one above it.
void FindCardFolder() {
    if (QDir(QStringLiteral("SDCARD")).exists()) return;
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (dir.exists(QStringLiteral("SDCARD"))) {
            QDir::setCurrent(dir.absolutePath());
            return;
        }
    } while (dir.cdUp());
}

}  // namespace

int main(int argc, char* argv[]) {
    // A write past the user's file-size limit fails with EFBIG, and the save reports it, instead of
    // the signal ending the program in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    // No waiting for the display's refresh: the unit's loop presents as fast as it can.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication application(argc, argv);
    // Qt takes the user's locale for the C library; the unit prints and parses numbers in the C
    // locale whatever the user's settings.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Vexlor"));
    FindCardFolder();
    SetHobbsMasterCode(ReadHobbsMasterCode(HobbsMasterCodePath()));
    try {
        TfrmMain frmMain;
        frmMain.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Vexlor"), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}

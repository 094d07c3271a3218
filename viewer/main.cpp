// Vistrel, the engine data viewer: the splash window for two seconds, then the main window.
#include <csignal>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

#include "viewer/main_window.h"
#include "viewer/splash.h"

int main(int argc, char* argv[]) {
    // A write past the user's file-size limit fails with EFBIG, and the save reports it, instead of
    // the signal ending the program in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);

    auto* splash = new vistrel::TfrmSplash;
    splash->show();
    // The window system maps the splash asynchronously; it must be on screen before the wait.
    QElapsedTimer mapping;
    mapping.start();
    while (!splash->windowHandle()->isExposed() && mapping.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    splash->repaint();
    QApplication::processEvents();
    QThread::msleep(2000);

    QApplication::setApplicationName(QStringLiteral("Vexlor EMS Engine Data Viewer"));
    vistrel::TfrmMain frmMain(QCoreApplication::applicationDirPath());

    splash->hide();
    splash->close();
    delete splash;

    frmMain.show();
    return QApplication::exec();
}

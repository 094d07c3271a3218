// Vistrel, the engine data viewer: the splash window for two seconds, then the main window.
#include <QApplication>
#include <QThread>

#include "viewer/main_window.h"
#include "viewer/splash.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    auto* splash = new vistrel::TfrmSplash;
    splash->show();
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

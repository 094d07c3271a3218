/*
 * Sizes the splash window to the picture and centres it on the primary screen's free area.
 */
#include "viewer/splash.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "viewer/viewer_picture.h"

namespace vistrel {

TfrmSplash::TfrmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), Image1(new TitledPicture(this)) {
    setObjectName("frmSplash");
    setFixedSize(551, 486);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    // With no primary screen the window stays where it was created.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace vistrel

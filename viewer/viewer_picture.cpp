/*
 * Loads the JPEG from the program's resources, decodes it into packed RGB and turns it into a
 * pixmap. TitledPicture paints that pixmap at its top left on black and writes the title and
 * version over it.
 */
#include "viewer/viewer_picture.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include "platform/jpeg_decode.h"

// Resources of a static library are registered by hand, from outside any namespace.
static void RegisterViewerResources() { Q_INIT_RESOURCE(viewer); }

namespace vistrel {

QPixmap ViewerPicture() {
    RegisterViewerResources();
    QFile file(QStringLiteral(":/viewer/splash.jpg"));
    // An unopenable resource gives the same null pixmap as a failed decode.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray jpeg = file.readAll();
    platform::RgbImage decoded;
    if (!platform::DecodeJpeg(reinterpret_cast<const std::uint8_t*>(jpeg.constData()),
                              static_cast<std::size_t>(jpeg.size()), decoded)) {
        return {};
    }
    // Three bytes a pixel and no padding, so each row is width × 3 bytes.
    const QImage image(decoded.rgb.data(), decoded.width, decoded.height, decoded.width * 3,
                       QImage::Format_RGB888);
    return QPixmap::fromImage(image.copy());  // the copy owns its pixels
}

TitledPicture::TitledPicture(QWidget* parent) : QWidget(parent), picture_(ViewerPicture()) {}

void TitledPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Black covers whatever the picture leaves bare, or all of it when the pixmap is null.
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, picture_);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect band = rect().adjusted(12, 8, -12, 0);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Vexlor Data Viewer"));
    font.setBold(false);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(band, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Version 2.02"));
}

}  // namespace vistrel

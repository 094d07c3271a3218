#pragma once
// The picture of the About box and the splash window: a JPEG held in the program, decoded with
// libjpeg, with the program's name and version written over its dark top band.
#include <QPixmap>
#include <QWidget>

namespace vistrel {

// The decoded picture; a null pixmap when the held JPEG cannot be decoded.
QPixmap ViewerPicture();

class TitledPicture : public QWidget {
public:
    explicit TitledPicture(QWidget* parent = nullptr);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace vistrel

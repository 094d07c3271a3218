/*
 * Builds the fixed-size About dialog, whose only content is a titled picture filling it.
 */
#include "viewer/about.h"

#include <QVBoxLayout>

#include "viewer/viewer_picture.h"

namespace vistrel {

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Image1(new TitledPicture(this)) {
    setObjectName("frmAbout");
    setWindowTitle("About");
    setFixedSize(551, 484);
    auto* layout = new QVBoxLayout(this);
    // No margins, so the picture covers the dialog's whole 551 by 484 area.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
}

}  // namespace vistrel

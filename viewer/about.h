#pragma once
// The About box: the picture with the program's name and version.
#include <QDialog>

namespace vistrel {

class TitledPicture;

class TfrmAbout : public QDialog {
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    TitledPicture* Image1;
};

}  // namespace vistrel

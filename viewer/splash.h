#pragma once
// The window shown while the viewer starts: the picture alone, without border or caption.
#include <QWidget>

namespace vistrel {

class TitledPicture;

class TfrmSplash : public QWidget {
public:
    TfrmSplash();
    TitledPicture* Image1;
};

}  // namespace vistrel

#pragma once
// Qt's print dialog, but an output file that the viewer may not write (a FIFO, a device, a folder,
// a socket, a loop of links, behind links or not) is refused before Qt looks at it: Qt opens the
// chosen file to see whether it may write there, and on a FIFO that waits for a reader for ever.
#include <QPrintDialog>

namespace vistrel {

class TPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    TPrintDialog(QPrinter* printer, QWidget* parent);

    // Whether the dialog was closed because its output file was refused (it is then rejected).
    bool OutputFileRefused() const { return outputFileRefused_; }

private:
    void CheckOutputFile();

    bool outputFileRefused_ = false;
};

}  // namespace vistrel

#pragma once
// The file dialogs of the configuration buttons, behind a small interface: the window shows the
// system's dialogs; tests answer in their place without a modal dialog.
#include <functional>

#include <QString>

class QFileDialog;
class QWidget;

struct FileDialogRequest {
    enum class Kind { Save, Open } kind;
    QString title;
    QString startFile;  // absolute path: the folder the dialog starts in and the file name it offers
    QString filter;     // one entry, "Description (pattern)"
    QString defaultSuffix;
};

// Receives the chosen file, or an empty path when the dialog was cancelled.
using FileChosen = std::function<void(const QString& file)>;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Shows the dialog and calls `chosen` once it has closed; it may return before that.
    virtual void Choose(const FileDialogRequest& request, FileChosen chosen) = 0;
};

// Sets a dialog up as the request asks. An open dialog takes existing files only; several may be
// picked and the first counts. A save dialog replaces an existing file without asking.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// The system's dialogs, modal to the window. The event loop keeps running behind them, so the unit
// goes on running while a dialog is open.
class SystemFileDialogs final : public FileDialogs {
public:
    explicit SystemFileDialogs(QWidget* parent) : parent_(parent) {}
    void Choose(const FileDialogRequest& request, FileChosen chosen) override;

private:
    QWidget* parent_;
};

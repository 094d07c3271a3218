/*
 * Sets a QFileDialog up from a request and shows it without blocking. The chosen path reaches the
 * callback through the dialog's finished signal.
 */
#include "simulator/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    dialog.setNameFilters({request.filter});
    dialog.selectNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The start path is split into a folder and a name: /a/b/c.cfg starts in /a/b and offers
    // c.cfg.
    const QFileInfo start(request.startFile);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
}

void SystemFileDialogs::Choose(const FileDialogRequest& request, FileChosen chosen) {
    auto* dialog = new QFileDialog(parent_);
    ConfigureFileDialog(*dialog, request);
    // The dialog deletes itself once closed. The lambda's context object is the dialog, so the
    // connection goes away with it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        // A rejected dialog or an empty selection passes an empty QString.
        chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();
}

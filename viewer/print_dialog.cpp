#include "viewer/print_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>

#include "viewer/file_output.h"

namespace vistrel {

TPrintDialog::TPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
    // Qt checks the output file when its Print button is pressed, before accept(); this check takes
    // that place and hands a name it lets pass on to Qt's.
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPrintDialog::CheckOutputFile);
}

void TPrintDialog::CheckOutputFile() {
    // Qt's name box of the output file, enabled only while the file printer is chosen.
    auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (name != nullptr && name->isEnabled()) {
        // Qt prints to a relative name in the home folder.
        const std::optional<QString> file = FileToReplace(QDir::home().filePath(name->text()));
        if (!file) {
            outputFileRefused_ = true;
            reject();
            return;
        }
        // Qt's check and its print then find the file the system opens under the name: Qt's check
        // would otherwise create the file a link to nothing yet names, and then delete the link.
        name->setText(*file);
    }
    // Qt's own checks (whether to replace a file, options that conflict), which accept the dialog; a
    // Qt without them accepts it here.
    if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
}

}  // namespace vistrel

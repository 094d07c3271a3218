/*
 * Builds the frame every settings dialog shares and records each choice box a subclass adds, under
 * its settings byte, so that ChoiceBox can look it up.
 */
#include "viewer/settings_dialog.h"

#include <QPushButton>

#include "viewer/choice_box.h"

namespace vistrel {

SettingsDialog::SettingsDialog(QWidget* parent, const char* name, const QString& title, QSize size)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Button1(new QPushButton(QStringLiteral("&OK"), this)), size_(size) {
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(size);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &SettingsDialog::Button1Click);
}

QComboBox* SettingsDialog::AddChoiceBox(std::size_t byte, const char* name) {
    boxes_[byte] = NewChoiceBox(this, byte, name);
    return boxes_[byte];
}

// Grows the fixed size to what the laid-out controls ask for; it never shrinks below the size
// given.
void SettingsDialog::FitToContents() { setFixedSize(size_.expandedTo(sizeHint())); }

void SettingsDialog::Button1Click() {
    emit okClicked();
    close();
}

}  // namespace vistrel

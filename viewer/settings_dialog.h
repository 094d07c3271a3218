#pragma once
// What the units and KML dialogs share: a fixed frame with only a close box, combo boxes for choice
// bytes of the settings record, and an "&OK" button that asks for the settings to be saved.
#include <array>
#include <cstddef>

#include <QDialog>

#include "viewer/viewer_settings.h"

class QComboBox;
class QPushButton;

namespace vistrel {

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // The box showing a choice byte, nullptr when this dialog does not show it.
    QComboBox* ChoiceBox(std::size_t byte) const { return byte < kSettingsSize ? boxes_[byte] : nullptr; }

    QPushButton* Button1;  // "&OK"

    // Saves the settings (through okClicked), then closes the dialog.
    void Button1Click();

signals:
    void okClicked();

protected:
    // `size` is the dialog's size unless its controls need more; FitToContents settles it once
    // the controls are laid out.
    SettingsDialog(QWidget* parent, const char* name, const QString& title, QSize size);
    QComboBox* AddChoiceBox(std::size_t byte, const char* name);
    void FitToContents();

private:
    std::array<QComboBox*, kSettingsSize> boxes_{};
    QSize size_;
};

}  // namespace vistrel

// The "Screen Designer" tab: a grid of sliders that move and shape the gauges of the unit's main page,
// and the buttons that save the unit's settings to a file and load them back.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "display/card.h"
#include "display/settings_file.h"
#include "simulator/Pcmain.h"
#include "simulator/config_file.h"
#include "simulator/file_dialogs.h"
#include "simulator/input_controls.h"

namespace {

constexpr int CaptionX = 8;
constexpr int CaptionWidth = 104;
constexpr int ColumnWidth = 112;
constexpr int ColumnGap = 8;
constexpr int HeadingY = 8;
constexpr int FirstRowY = 32;
constexpr int RowPitch = 26;
constexpr int ButtonsY = FirstRowY + static_cast<int>(DesignerRowCount) * RowPitch + 16;

constexpr int ColumnX(std::size_t column) {
    return CaptionX + CaptionWidth + static_cast<int>(column) * (ColumnWidth + ColumnGap);
}

constexpr const char* ColumnHeadings[DesignerColumnCount] = {"Display X", "Display Y", "Style", "Width", "Height"};

// Both dialogs start in the card folder the unit itself uses, offering the card's settings file.
FileDialogRequest ConfigFileRequest(FileDialogRequest::Kind kind, const char* title) {
    const QString cardFile = QFileInfo(QString::fromLocal8Bit(MakeCardPath(SettingsCardName).text)).absoluteFilePath();
    return {kind, QString::fromLatin1(title), cardFile, QStringLiteral("Vexlor Settings File (VEXLOR2.EMS)"),
            QStringLiteral("EMS")};
}

// The chosen file as the C library names it; nullptr for a cancelled dialog.
void WithChosenFile(const QString& file, void (*finish)(const char* chosenFile)) {
    finish(file.isEmpty() ? nullptr : QFile::encodeName(file).constData());
}

}  // namespace

void TfrmMain::BuildScreenDesignerTab() {
    for (std::size_t column = 0; column < DesignerColumnCount; ++column)
        MakeCaption(TabScreenDesigner, QString::fromLatin1(ColumnHeadings[column]),
                    {ColumnX(column), HeadingY, ColumnWidth, SliderRowHeight});

    for (std::size_t row = 0; row < DesignerRowCount; ++row) {
        const int y = FirstRowY + static_cast<int>(row) * RowPitch;
        MakeCaption(TabScreenDesigner, QString::fromLatin1(DesignerRows[row].caption),
                    {CaptionX, y, CaptionWidth, SliderRowHeight});
        for (std::size_t column = 0; column < DesignerColumnCount; ++column) {
            const std::uint8_t number = DesignerRows[row].sliders[column];
            if (number == 0) continue;
            const auto designerColumn = static_cast<DesignerColumn>(column);
            DesignerSliders[row][column] =
                MakeSlider(TabScreenDesigner, "ScrollBar" + QString::number(number), QString(), ColumnX(column), y,
                           {0, DesignerColumnMax(row, designerColumn), 0}, {0, ColumnWidth, 0});
        }
    }

    Button6 = new QPushButton(QStringLiteral("Save Config To File"), TabScreenDesigner);
    Button6->setGeometry(ColumnX(0), ButtonsY, 2 * ColumnWidth + ColumnGap, 30);
    Button7 = new QPushButton(QStringLiteral("Load Config From File"), TabScreenDesigner);
    Button7->setGeometry(ColumnX(2), ButtonsY, 2 * ColumnWidth + ColumnGap, 30);
    ConfigFolderLabel = MakeCaption(TabScreenDesigner,
                                    QStringLiteral("The VEXLOR2.EMS File will be saved in the SDCARD folder"),
                                    {ColumnX(0), ButtonsY + 40, 4 * ColumnWidth + 3 * ColumnGap, SliderRowHeight});

    // Connected last: building the tab runs no handler.
    for (std::size_t row = 0; row < DesignerRowCount; ++row)
        for (std::size_t column = 0; column < DesignerColumnCount; ++column)
            if (QScrollBar* slider = DesignerSliders[row][column])
                connect(slider, &QScrollBar::valueChanged, this, [this, row, column] {
                    DesignerSliderChange(row, static_cast<DesignerColumn>(column));
                });
    connect(Button6, &QPushButton::clicked, this, &TfrmMain::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TfrmMain::Button7Click);
}

// Every designer slider's change handler: the position goes unscaled into the field, nothing else.
void TfrmMain::DesignerSliderChange(std::size_t row, DesignerColumn column) {
    DesignerField(row, column).Write(DesignerSliders[row][column]->value());
}

// The sliders follow the record without their handlers, so setting them writes nothing back. The
// rows of analog inputs that are OFF are left as they are.
void TfrmMain::SyncDesignerFromSettings() {
    for (std::size_t row = 0; row < DesignerRowCount; ++row)
        for (std::size_t column = 0; column < DesignerColumnCount; ++column) {
            QScrollBar* slider = DesignerSliders[row][column];
            const FieldRef field = DesignerField(row, static_cast<DesignerColumn>(column));
            if (slider == nullptr || !field.Valid()) continue;
            const QSignalBlocker quiet(slider);
            slider->setValue(static_cast<int>(field.Read()));
        }
}

void TfrmMain::Button6Click() {
    fileDialogs_->Choose(ConfigFileRequest(FileDialogRequest::Kind::Save, "Save Config To File"),
                         [](const QString& file) { WithChosenFile(file, SaveConfigToFile); });
}

void TfrmMain::Button7Click() {
    fileDialogs_->Choose(ConfigFileRequest(FileDialogRequest::Kind::Open, "Load Config From File"),
                         [this](const QString& file) {
                             WithChosenFile(file, LoadConfigFromFile);
                             runLoop_.FollowRecalledSettings();
                         });
}

void TfrmMain::SetFileDialogs(std::unique_ptr<FileDialogs> dialogs) { fileDialogs_ = std::move(dialogs); }

// The "Screen Designer" tab: a grid of sliders that move and shape the gauges of the unit's main page,
// and the buttons that save the unit's settings to a file and load them back.
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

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

// How often the sliders catch up with the record while nobody touches them, in ms.
constexpr int DesignerFollowInterval = 100;

// The events whose move of a slider is not a step of its own but a place worked out from where the
// slider stands: a drag of the handle from where it is pressed, and a turn of the wheel.
bool MovesASliderFromWhereItStands(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return true;
        default: return false;
    }
}

// How far a slider's action steps it; 0 for an action that takes it to a place of its own.
int StepOf(const QScrollBar& slider, int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: return slider.singleStep();
        case QAbstractSlider::SliderSingleStepSub: return -slider.singleStep();
        case QAbstractSlider::SliderPageStepAdd: return slider.pageStep();
        case QAbstractSlider::SliderPageStepSub: return -slider.pageStep();
        default: return 0;
    }
}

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
            if (QScrollBar* slider = DesignerSliders[row][column]) {
                connect(slider, &QScrollBar::actionTriggered, this,
                        [this, slider](int action) { StepDesignerSliderFromSettings(*slider, action); });
                connect(slider, &QScrollBar::valueChanged, this, [this, row, column] {
                    DesignerSliderChange(row, static_cast<DesignerColumn>(column));
                });
                slider->installEventFilter(this);
            }
    // The sliders catch up with the record while nobody touches them.
    auto* follow = new QTimer(this);
    follow->setObjectName(QStringLiteral("DesignerFollowTimer"));
    connect(follow, &QTimer::timeout, this, &TfrmMain::SyncDesignerFromSettings);
    follow->start(DesignerFollowInterval);
    connect(Button6, &QPushButton::clicked, this, &TfrmMain::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TfrmMain::Button7Click);
}

// Every designer slider's change handler: the position goes unscaled into the field, nothing else.
void TfrmMain::DesignerSliderChange(std::size_t row, DesignerColumn column) {
    DesignerField(row, column).Write(DesignerSliders[row][column]->value());
}

// The sliders show the record they edit, whatever changed it (On, a load, a recall from the card, the
// unit's setup menus, an input's type): each is set from its field wherever the two differ, without
// its handler, so nothing is written back. It runs on a timer, so that the sliders are seen to follow,
// and again before every move of one, so that a move always starts from the record and never writes a
// stale position into it. A value beyond a slider's range leaves the slider at its end and the value
// as it is until the slider is moved. A slider with no field to edit (the row of an analog input that
// is OFF) is disabled, so that it cannot run ahead of a record that it does not edit.
void TfrmMain::SyncDesignerFromSettings() {
    for (std::size_t row = 0; row < DesignerRowCount; ++row)
        for (std::size_t column = 0; column < DesignerColumnCount; ++column) {
            QScrollBar* slider = DesignerSliders[row][column];
            if (slider == nullptr) continue;
            const FieldRef field = DesignerField(row, static_cast<DesignerColumn>(column));
            slider->setEnabled(field.Valid());
            if (!field.Valid()) continue;
            const int shown = static_cast<int>(
                std::clamp<std::int64_t>(field.Read(), slider->minimum(), slider->maximum()));
            if (slider->value() == shown) continue;
            const QSignalBlocker quiet(slider);
            slider->setValue(shown);
        }
}

// A step of a slider (an arrow, the groove, the context menu's scroll commands) starts from the record,
// not from where the slider stood: the steps that a held arrow or groove repeats come with no event of
// the user's, and the record may have changed since the one before. The slider has already taken the
// step from its own value; it takes it again from the record's, before the value is handed on.
void TfrmMain::StepDesignerSliderFromSettings(QScrollBar& slider, int action) {
    const int step = StepOf(slider, action);
    if (step == 0) return;
    // Taken back first: the sync disables the row of an input that is OFF, and disabling a slider
    // hands its position on as its value.
    slider.setSliderPosition(slider.value());
    SyncDesignerFromSettings();
    if (slider.isEnabled()) slider.setSliderPosition(slider.value() + step);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // Only the designer's sliders are watched. Their steps start from the record by themselves, but a
    // drag or a wheel turn works out a place from where the slider stands, which has to be the
    // record's before the event is handled.
    if (MovesASliderFromWhereItStands(event->type())) SyncDesignerFromSettings();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::Button6Click() {
    fileDialogs_->Choose(ConfigFileRequest(FileDialogRequest::Kind::Save, "Save Config To File"),
                         [](const QString& file) { WithChosenFile(file, SaveConfigToFile); });
}

void TfrmMain::Button7Click() {
    fileDialogs_->Choose(ConfigFileRequest(FileDialogRequest::Kind::Open, "Load Config From File"),
                         [](const QString& file) { WithChosenFile(file, LoadConfigFromFile); });
}

void TfrmMain::SetFileDialogs(std::unique_ptr<FileDialogs> dialogs) { fileDialogs_ = std::move(dialogs); }

// The "Rotax 91XiS" tab: the check boxes of the five status words, the two selector sliders that
// put values into the engine status word, the relayed throttle position and the Rotax data box.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "display/inputs.h"
#include "simulator/Pcmain.h"
#include "simulator/input_controls.h"

namespace {

constexpr int ColumnWidth = 138;
constexpr int HeadingHeight = 18;
constexpr int BoxHeight = 16;
constexpr int ControlsX = 4 + 4 * ColumnWidth;

// Where each group of RotaxStatusGroups starts: the engine groups share the second column with the
// shorter sensor-status B column.
struct GroupPlace {
    int column, top;
};
constexpr GroupPlace GroupPlaces[RotaxStatusGroupCount] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 282}, {1, 420}};

}  // namespace

void TfrmMain::BuildRotaxTab() {
    QFont small = TabRotax->font();
    small.setPointSize(8);
    TabRotax->setFont(small);

    for (std::size_t g = 0; g < RotaxStatusGroups.size(); ++g) {
        const RotaxStatusGroup& group = RotaxStatusGroups[g];
        const int x = 4 + GroupPlaces[g].column * ColumnWidth;
        const int top = GroupPlaces[g].top;
        MakeCaption(TabRotax, QString::fromLatin1(group.heading), {x, top, ColumnWidth, HeadingHeight});
        for (std::size_t i = 0; i < group.boxes.size(); ++i) {
            const QRect place(x + 4, top + HeadingHeight + static_cast<int>(i) * BoxHeight, ColumnWidth - 4, BoxHeight);
            RotaxStatusBoxes[g].append(
                MakeCheckBox(TabRotax, QString(), QString::fromLatin1(group.boxes[i].caption), place, false));
        }
    }

    const SliderRow row{0, 110, 40};
    MakeCaption(TabRotax, QStringLiteral("Throttle Position:"), {ControlsX, 4, 160, HeadingHeight});
    QLabel* throttleLabel = nullptr;
    ScrollBar110 = MakeSlider(TabRotax, QStringLiteral("ScrollBar110"), QString(), ControlsX, 22, {0, 100, 0}, row,
                              &throttleLabel);
    valueLabels_.insert(ScrollBar110, throttleLabel);
    MakeCaption(TabRotax, QStringLiteral("Warn Lamp"), {ControlsX, 54, 160, HeadingHeight});
    ScrollBar109 = MakeSlider(TabRotax, QStringLiteral("ScrollBar109"), QString(), ControlsX, 72, {0, 2, 0}, row);
    MakeCaption(TabRotax, QStringLiteral("Knock State Max"), {ControlsX, 104, 160, HeadingHeight});
    ScrollBar111 = MakeSlider(TabRotax, QStringLiteral("ScrollBar111"), QString(), ControlsX, 122, {0, 3, 0}, row);
    CheckBox72 = MakeCheckBox(TabRotax, QStringLiteral("CheckBox72"), QStringLiteral("91XiS ZEDA"),
                              {ControlsX, 160, 160, 22}, false);

    // Connected last: building the tab runs no handler. The selector sliders have none; the run loop
    // reads them with the status boxes every frame.
    connect(ScrollBar110, &QScrollBar::valueChanged, this, &TfrmMain::ScrollBar110Change);
}

void TfrmMain::ScrollBar110Change() {
    SensorUnitData.RotaxThrottle = static_cast<std::uint8_t>(ShowPosition(ScrollBar110));
}

RotaxStatusSwitches TfrmMain::RotaxSwitches() const {
    RotaxStatusSwitches switches;
    for (std::size_t g = 0; g < RotaxStatusGroupCount; ++g)
        for (qsizetype i = 0; i < RotaxStatusBoxes[g].size(); ++i)
            if (RotaxStatusBoxes[g][i]->isChecked()) switches.ticked[g] |= std::uint32_t{1} << i;
    switches.warnLamp = static_cast<std::uint8_t>(ScrollBar109->value());
    switches.knockStateMax = static_cast<std::uint8_t>(ScrollBar111->value());
    return switches;
}

/*
 * Creates editable combo boxes for the settings' choice bytes and converts between a box's text
 * and a choice index, with unmatched text read as kNoItem.
 */
#include "viewer/choice_box.h"

#include "viewer/viewer_settings.h"

namespace vistrel {

QComboBox* NewChoiceBox(QWidget* parent, std::size_t byte, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for its longest item ("Nautical miles per hour", "Fully Transparent").
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const char* item : ChoiceItems(byte)) box->addItem(QString::fromLatin1(item));
    return box;
}

void ShowChoice(QComboBox* box, std::uint8_t choice) {
    box->setCurrentIndex(choice < box->count() ? choice : -1);
    // Clearing the edit text as well leaves the box blank rather than showing stale text.
    if (box->currentIndex() < 0) box->setEditText({});
}

std::uint8_t ChoiceOf(const QComboBox* box) {
    const int index = box->findText(box->currentText());
    // Matching goes by the text rather than the current index, so typed text equal to an item
    // counts; an index at or past kNoItem reads as kNoItem.
    return index >= 0 && index < kNoItem ? static_cast<std::uint8_t>(index) : kNoItem;
}

}  // namespace vistrel

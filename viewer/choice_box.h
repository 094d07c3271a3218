#pragma once
// The combo boxes that show the choice bytes of the settings record. The boxes accept typed text;
// a text that matches none of their items stands for kNoItem.
#include <cstddef>
#include <cstdint>

#include <QComboBox>

namespace vistrel {

// An editable box with the items of the choice byte, named after its component.
QComboBox* NewChoiceBox(QWidget* parent, std::size_t byte, const char* name);

// Selects the item of a choice byte; kNoItem leaves the box without a selection.
void ShowChoice(QComboBox* box, std::uint8_t choice);

// The item index of the box's text, or kNoItem when it matches no item.
std::uint8_t ChoiceOf(const QComboBox* box);

}  // namespace vistrel

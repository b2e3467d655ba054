/*
 * Finds elements of a location or a room by exact name and gives a new RoomElement its colours.
 */
#include "app/legacy/records/earlier_game_records.h"

namespace vela {

// The pointer leads into the element vector, so it is invalid once that vector reallocates.
const ItemElement* LocationConfig::FindElement(const QString& elementName) const {
    const auto found = std::ranges::find(element, elementName, &ItemElement::itemName);
    return found == element.end() ? nullptr : &*found;
}

RoomElement::RoomElement()
    : colorBar{{.color = QColor::fromRgbF(0, 1, 0, 1), .name = "Green"},
               {.color = QColor::fromRgbF(1, 0, 0, 1), .name = "Red"},
               {.color = QColor::fromRgbF(0, 0, 1, 1), .name = "Blue"},
               {.color = QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1), .name = "Yellow"}} {}

// Compares the name inherited from BaseData, whereas LocationConfig compares itemName.
const RoomElement* RoomConfig::FindElement(const QString& elementName) const {
    const auto found = std::ranges::find(element, elementName, &RoomElement::name);
    return found == element.end() ? nullptr : &*found;
}

} // namespace vela

/*
 * Places a coloured hole on the cell its record names and switches its animation as a stone covers
 * or leaves it.
 */
#include "special/sokoban/SokobanVolcano.h"

#include "special/sokoban/PieceLooks.h"

namespace peach {

SokobanVolcano* SokobanVolcano::create(const S_CustomMoster& record) {
    auto* hole = make<SokobanVolcano>();
    hole->initVolcano(Cell::of(record), static_cast<Enum_Color>(record.id));
    return hole;
}

void SokobanVolcano::initVolcano(Cell place, Enum_Color colour) {
    cell = place;
    color = colour;
    setPosition(cell.corner());
    animation = dressPiece(*this, "volcano_1", color);
}

void SokobanVolcano::isCover() {
    // The exchange lets a repeated call pass without effect: the animation starts anew only when
    // the flag changes.
    if (!std::exchange(covered, true)) animation->play("volcano_2");
}

void SokobanVolcano::uncover() {
    if (std::exchange(covered, false)) animation->play("volcano_1");
}

}  // namespace peach

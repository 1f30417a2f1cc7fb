#pragma once

#include "battle/field/BaseNode.h"
#include "special/common/Colours.h"
#include "special/sokoban/Board.h"

namespace peach {

/// A smoking hole, which waits for the stone of its colour.
class SokobanVolcano final : public BaseNode {
public:
    static SokobanVolcano* create(const S_CustomMoster& record);

    void initVolcano(Cell place, Enum_Color colour);

    /// Whether a stone of that colour covers it from that cell.
    bool fits(Cell stone, Enum_Color colour) const { return stone == cell && colour == color; }

    /// Its stone has come to rest on it.
    void isCover();
    void uncover();

private:
    Enum_Color color{};
    Cell cell;
    bool covered = false;
    Ref<Armature> animation;
};

}  // namespace peach

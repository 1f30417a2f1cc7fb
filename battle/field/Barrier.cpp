/*
 * Places an obstacle from its level record and derives its depth and both boxes from that place.
 * The position must be set first, and moving the node later would leave the boxes behind.
 */
#include "battle/field/Barrier.h"

#include "battle/field/Field.h"
#include "foundation/data/Tool.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr Rect kBlockOffset{{-35, 0}, {70, 45}};
// Covers only heights 20 to 45 above the foot.
constexpr Rect kHitOffset{{-25, 20}, {50, 25}};

}  // namespace

void Barrier::initInfo(const S_CustomBarrier& record) {
    id = record.id;
    row = record.row;
    col = record.col;

    setPosition(field::cellBottom(row, col));
    setZOrder(field::depthAt(getPosition()));
    addChild(make<Sprite>(Tool::formatString("FruitUI/game/barrier_%d.png", id)));
    blockBox = createBoundingBox(kBlockOffset);
    hitBox = createBoundingBox(kHitOffset);
}

}  // namespace peach

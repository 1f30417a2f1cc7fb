#pragma once

#include "battle/field/BaseNode.h"
#include "battle/field/BoundingBox.h"

namespace peach {

struct S_CustomBarrier;

/// An obstacle on the field: shots that touch it are lost, and monsters step around it.
class Barrier : public BaseNode {
public:
    /// Stands the obstacle on the record's cell of the grid.
    void initInfo(const S_CustomBarrier& record);

    /// What monsters walk around.
    const Rect& getBlockBox() const { return blockBox.box; }

    /// What stops a shot.
    const Rect& getHitBox() const { return hitBox.box; }

protected:
    S_BoundingBox createBoundingBox(const Rect& offset) const { return S_BoundingBox::around(getPosition(), offset); }

    S_BoundingBox blockBox;
    S_BoundingBox hitBox;
    int col = 0;
    int row = 0;
    int id = 0;
};

}  // namespace peach

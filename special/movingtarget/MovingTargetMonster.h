#pragma once

#include "special/common/SpecialMonster.h"
#include "special/movingtarget/GalleryRow.h"

namespace peach {

class MovingTargetGamingDate;

/// A target of the gallery. It walks along its ditch until it is shot or has left the screen.
class MovingTargetMonster final : public SpecialMonster {
public:
    /// It walks from the start.
    static MovingTargetMonster* create(MovingTargetGamingDate& state, const GalleryRow& row, Enum_MonsterName kind);

    MovingTargetMonster(MovingTargetGamingDate& state, const GalleryRow& place) : game(state), galleryRow(place) {}

    void freeMemory() override;

    const GalleryRow& getGalleryRow() const { return galleryRow; }
    Vec2 getVelocity() const { return {galleryRow.heading() * stats.speed, 0}; }

    /// Its x in the file, which it keeps when a hit sends it flying.
    float getPlaceInRow() const { return placeOfDeath.value_or(getX()); }

private:
    void move() override;
    void dead() override;
    Size getBoxInset() const override;

    MovingTargetGamingDate& game;
    const GalleryRow& galleryRow;
    std::optional<float> placeOfDeath;
};

}  // namespace peach

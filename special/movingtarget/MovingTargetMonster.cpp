/*
 * Runs one target from its place in the file to its end. Shot or walked out, it takes itself off
 * `fieldMonsters`, but only a shot scores and notes the place of death, from which the next batch
 * may be lined up.
 */
#include "special/movingtarget/MovingTargetMonster.h"

#include "battle/field/Field.h"
#include "special/common/SpecialIconLayer.h"
#include "special/movingtarget/MovingTargetGamingDate.h"
#include "special/movingtarget/MovingTargetScene.h"

namespace peach {
namespace {

constexpr float kExitMargin = 100;  ///< beyond the edge of the screen

}  // namespace

MovingTargetMonster* MovingTargetMonster::create(MovingTargetGamingDate& state, const GalleryRow& row,
                                                 Enum_MonsterName kind) {
    auto* target = make<MovingTargetMonster>(state, row);
    target->initMonster({.id = toInt(kind), .row = row.gridRow});
    target->setState(Enum_MonsterState::Walk);
    return target;
}

Size MovingTargetMonster::getBoxInset() const {
    return getKind() == Enum_MonsterName::XiaoRuan ? kSquatBoxInset : SpecialMonster::getBoxInset();
}

void MovingTargetMonster::move() {
    // In a row that walks left the progress is `kWidth - x`, so the target goes once x is below
    // -100.
    if (galleryRow.progressAt(getX()) > field::kWidth + kExitMargin) return freeMemory();

    // Read afresh in each tick: row 1 walks at 100 with the clock at 7000, and at 120 from 6999
    // on.
    stats.speed = galleryRow.speedAt(game.iconLayer->getClock());
    setPosition(getPosition() + getVelocity() * field::kTick);
}

void MovingTargetMonster::dead() {
    placeOfDeath = getX();
    std::erase(game.fieldMonsters, this);
    knockAway();
    setZOrder(kDitchFrontZ);
    game.getScene<MovingTargetScene>().monsterDead(galleryRow.points);
}

void MovingTargetMonster::freeMemory() {
    std::erase(game.fieldMonsters, this);
    SpecialMonster::freeMemory();
}

}  // namespace peach

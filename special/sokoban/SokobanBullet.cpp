/*
 * Turns a touch into a push. A stone's position is its lower left corner, so the direction is
 * taken to the centre, and made length 1 for `pushAlong`.
 */
#include "special/sokoban/SokobanBullet.h"

#include "special/sokoban/SokobanMonster.h"

namespace peach {

void SokobanBullet::findHit() {
    SokobanMonster* stone = findTouched(game.stones);
    if (!stone) return;

    const Vec2 centre = stone->getPosition() + Cell::kPieceSize.centre();
    earnBeanIfHeavy();
    stone->hurt(fruitInfo.fruitDate, bulletState, (centre - getPosition()).normalized());
    placeHitPoint(centre);
    setMoveState(Enum_BulletMoveState::Hit);
}

}  // namespace peach

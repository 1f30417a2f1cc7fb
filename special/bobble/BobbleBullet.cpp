/*
 * Puts a coloured ring on a marching bullet and settles its contact with a monster by comparing
 * colours.
 */
#include "special/bobble/BobbleBullet.h"

#include "special/bobble/BobbleMonster.h"

namespace peach {

void BobbleBullet::setColor(Enum_Color value) {
    colour = value;
    ring = addArmatureAt(kColourRingPlace, makeColourRing(colour), this);
}

void BobbleBullet::meetMonsters() {
    MarchingMonster* monster = findTouched(game.fieldMonsters);
    if (!monster) return;

    // Comes before the colours are compared, so a wasted shot goes through it too.
    earnBeanIfHeavy();
    if (colourOf(*monster) == colour) {
        hurt(*monster);
    } else {
        setMoveState(Enum_BulletMoveState::Miss);
    }
}

void BobbleBullet::hit() {
    removeArmatureFromParent(ring);
    MarchBullet::hit();
}

}  // namespace peach

/*
 * Turns a fruit's name into the bullet class that holds its rules and starts that bullet's flight.
 */
#include "battle/shots/PineappleBullet.h"
#include "battle/shots/PitayaBullet.h"
#include "battle/shots/PlainBullets.h"
#include "battle/shots/RambutanBullet.h"
#include "battle/shots/SapodillaBullet.h"

namespace peach {
namespace {

BaseBullet* makeBullet(Enum_FruitName fruit) {
    switch (fruit) {
        case Enum_FruitName::Peach: return make<PeachBullet>();
        case Enum_FruitName::Pear: return make<PearBullet>();
        case Enum_FruitName::Sapodilla: return make<SapodillaBullet>();
        case Enum_FruitName::Pitaya: return make<PitayaBullet>();
        case Enum_FruitName::Rambutan: return make<RambutanBullet>();
        case Enum_FruitName::Pineapple: return make<PineappleBullet>();
        // LittlePineapple ends up here too, so callers must be ready for null.
        default: return nullptr;
    }
}

}  // namespace

BaseBullet* BaseBullet::createBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) {
    BaseBullet* bullet = makeBullet(fruit.name);
    // Initialising after construction lets the virtual calls inside initBullet, such as getGlow,
    // reach the class of the fruit.
    if (bullet) bullet->initBullet(fruit, aim, kind);
    return bullet;
}

}  // namespace peach

/*
 * Gives a flying fruit its battle rules: after a step it looks for the ceiling, a barrier or a
 * monster, and ends or strikes accordingly. A strike normally runs through setMoveState, which
 * reports to the scene and calls hit, and from there endFlight takes the shot out of play and
 * shows the impact. Subclasses change single links of this chain, so the order of the calls
 * matters to them.
 */
#include "battle/shots/BaseBullet.h"

#include "battle/field/Barrier.h"
#include "battle/field/Field.h"
#include "battle/launcher/Gun.h"
#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"

namespace peach {
namespace {

constexpr float kCeiling = field::kTop + 20;
constexpr float kFadeSeconds = 0.5f;

/// The rambutan has none: it sounds at each monster that it pierces, and not at its end.
constexpr std::optional<Sfx> endSoundOf(Enum_FruitName fruit) {
    switch (fruit) {
        case Enum_FruitName::Peach:
        case Enum_FruitName::LittlePineapple: return Sfx::PeachHit;
        case Enum_FruitName::Pear: return Sfx::PearHit;
        case Enum_FruitName::Sapodilla: return Sfx::SapodillaHit;
        case Enum_FruitName::Pitaya: return Sfx::PitayaHit;
        case Enum_FruitName::Pineapple: return Sfx::PineappleHit;
        default: return {};
    }
}

}  // namespace

void BaseBullet::initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) {
    FruitShot::initBullet(fruit, aim, kind);
    // Kept from the moment of firing, so a burst that starts or ends during the flight does not
    // change whether this shot earns a bean.
    isAngryShot = battle().gun->isEnraged();

    // These are the shot's own stats, copied from the record, so raising them leaves the record as
    // it was.
    S_FruitDate& stats = fruitInfo.fruitDate;
    if (isHeavy()) stats.attack *= stats.storageMultiple;
    stats.attack *= 1 + battle().userInfo.bonusCount(Enum_Bonuses::Attack) / 100;
}

std::string_view BaseBullet::getGlow() const {
    return isPineapple() ? "storage_2" : "storage_1";
}

void BaseBullet::collisionDetection() {
    // A miss set here ends the flight, so the loop below does not run and no monster is hit in the
    // same tick.
    if (getY() > kCeiling || touchesBarrier()) setMoveState(Enum_BulletMoveState::Miss);

    // A shot that flies on after a hit searches anew, as the hit may have changed the list.
    while (isFlying()) {
        // A strike that lets the shot fly on must make canHit refuse the monster just struck, or
        // the loop would find it again.
        BaseMonster* monster = findTouchedMonster();
        if (!monster) return;
        if (earnsBean()) battle().gun->addBeans();
        placeHitPoint(monster->getPosition());
        strike(*monster);
    }
}

bool BaseBullet::touchesBarrier() const {
    return std::ranges::any_of(battle().barriers,
                               [this](const Barrier* barrier) { return barrier->getHitBox().intersects(boundingBox); });
}

BaseMonster* BaseBullet::findTouchedMonster() const {
    // With several monsters in reach, the first in the list's order is taken, not the nearest.
    for (BaseMonster* monster : battle().fieldMonsters) {
        if (monster->touches(boundingBox) && canHit(*monster)) return monster;
    }
    return nullptr;
}

bool BaseBullet::canHit(const BaseMonster& monster) const {
    return monster.isHitBy(bulletState);
}

bool BaseBullet::isAboveField() const {
    return getY() > field::kTop;
}

void BaseBullet::strike(BaseMonster& monster) {
    setMoveState(Enum_BulletMoveState::Hit);
    hurt(monster);
}

void BaseBullet::hurt(BaseMonster& monster) const {
    monster.hurt(fruitInfo.fruitDate, bulletState, getDirection());
}

void BaseBullet::setMoveState(Enum_BulletMoveState outcome) {
    using enum Enum_FruitHitMonsterEvent;
    // The state must be set first, because hasStruck, and with it the report and hit, reads it.
    moveState = outcome;
    if (hasStruck()) {
        battle().gameScene->hitMonster(isHeavy() ? Heavy : Hit);
    } else if (countsAsMiss()) {
        battle().gameScene->hitMonster(Miss);
    }
    hit();
    if (const auto sound = endSoundOf(fruitInfo.name)) playSound(*sound);
}

void BaseBullet::hit() {
    // A pineapple that hits and another fruit that misses fade with storageDisappear_1; the other
    // two cases take storageDisappear_2.
    endFlight(hasStruck() == isPineapple() ? "storageDisappear_1" : "storageDisappear_2", kFadeSeconds);
}

void BaseBullet::endFlight(std::string_view fading, float seconds) {
    std::erase(battle().bullets, this);
    vanish(fading, seconds);
    // A hit has had its point placed before the strike; a miss shows its impact where the shot
    // stands.
    if (!hasStruck()) hitPoint = getPosition();
    showImpact();
}

void BaseBullet::showImpact() const {
    battle().gameScene->hurt(hitPoint, fruitInfo.name, hasStruck() ? ShotEnd::Hit : ShotEnd::Miss);
}

}  // namespace peach

/*
 * Makes a hit jump from monster to monster. Each shock lists its monster in `struck`, schedules
 * the next link and deals the damage; the link then looks for the nearest monster not yet listed,
 * draws a bolt to it and shocks it in turn. The chain ends when `chainMax` monsters are listed or
 * none is in reach.
 */
#include "battle/shots/PitayaBullet.h"

#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/Tool.h"
#include "platform/core/Random.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr int kShortestChain = 3;
constexpr float kReach = 180;
constexpr float kLinkShare = 0.5f;
constexpr float kLinkSeconds = 0.1f;
constexpr float kChainSeconds = 2;

constexpr int kBoltPictures = 3;
constexpr float kBoltLength = 280;
constexpr int kBoltZ = 1;
constexpr int kBoltBlinks = 3;
constexpr float kBoltFadeSeconds = 0.1f;

}  // namespace

void PitayaBullet::initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) {
    BaseBullet::initBullet(fruit, aim, kind);
    // A fruit of level 2 gives 3 + 2 = 5 monsters.
    chainMax = kShortestChain + fruit.level;
}

void PitayaBullet::strike(BaseMonster& monster) {
    if (isAboveField()) return BaseBullet::strike(monster);
    setMoveState(Enum_BulletMoveState::Hit);
    shock(monster);
    // Halved once, after the first monster is hurt and before the first link runs: 40, then 20 for
    // every later one.
    fruitInfo.fruitDate.attack *= kLinkShare;
}

void PitayaBullet::hit() {
    if (!hasStruck()) return BaseBullet::hit();
    // The links are timed actions of this bullet, 0.1 s apart, so two seconds leave room for about
    // twenty.
    endFlight("storageDisappear_1", kChainSeconds);
}

void PitayaBullet::shock(BaseMonster& monster) {
    struck.emplace_back(&monster);
    // The centre is copied before the damage is dealt, so the chain goes on from there even if the
    // monster dies.
    run(after(kLinkSeconds, [this, from = monster.getCentre()] { electricTarget(from); }));
    hurt(monster);
}

void PitayaBullet::electricTarget(Vec2 from) {
    if (std::ssize(struck) >= chainMax) return;
    if (BaseMonster* target = findNextLink(from)) {
        drawBolt(from, *target);
        shock(*target);
    }
}

BaseMonster* PitayaBullet::findNextLink(Vec2 from) const {
    BaseMonster* nearest = nullptr;
    // Starting from the reach makes it the first bound: a monster exactly 180 away is left out.
    float shortest = kReach;
    for (BaseMonster* monster : battle().fieldMonsters) {
        const float distance = from.distanceTo(monster->getPosition());
        if (distance >= shortest || !conducts(*monster)) continue;
        nearest = monster;
        shortest = distance;
    }
    return nearest;
}

bool PitayaBullet::conducts(const BaseMonster& monster) const {
    // Only the lightning of a fully charged shot finds a ghost.
    if (monster.getKind() == Enum_MonsterName::YouHun && bulletState != Enum_BulletState::Storage) return false;
    return monster.isExposed() && std::ranges::count(struck, &monster, &Ref<BaseMonster>::get) == 0;
}

void PitayaBullet::drawBolt(Vec2 from, const BaseMonster& target) {
    const Vec2 way = target.getCentre() - from;
    const std::string picture = Tool::formatString("bulletAnimation/electric_%d.png", randomBelow(kBoltPictures) + 1);
    // Hung on the parent, so the bolt does not depend on the bullet. Anchored at its left end, it
    // stretches and turns about its starting point.
    Sprite* bolt = getParent()->addChildAt(from, make<Sprite>(picture), kBoltZ);
    bolt->setAnchor(anchor::kLeft);
    // A distance of 140 gives a scale of 0.5.
    bolt->setScaleX(from.distanceTo(target.getPosition()) / kBoltLength);
    bolt->setRotation(-toDegrees(std::atan2(way.y, way.x)));
    bolt->run(
        sequence(repeat(kBoltBlinks, sequence(fadeOut(kBoltFadeSeconds), fadeIn(kBoltFadeSeconds))), removeSelf()));
}

}  // namespace peach

/*
 * Gives the shield a life counted in hits: initMonster() sets hp to three, and both hurt()
 * overloads take off one whatever the strength, except that Mammon goes to the base class.
 */
#include "enemies/leavers/DunPai.h"

#include "foundation/data/Levels.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kHits = 3;
constexpr float kLandingSeconds = 1;
constexpr float kBreakSeconds = 0.5f;

}  // namespace

void DunPai::initMonster(const S_CustomMoster& record) {
    loadStats(record.kind());
    monsterDate.hp = kHits;
    isInField = true;
    watchForSmoke();

    playSound(Sfx::ShieldDrop);
    createBody(Enum_MonsterName::ShanXiongGuai);
    body->play("shield");
    setState(Enum_MonsterState::Inactive);
    // It gets its bounding box only after this second, when it has landed.
    run(after(kLandingSeconds, [this] {
        walkOn();
        setBoundingBox();
    }));
}

void DunPai::hurt(const S_FruitDate& fruit, Enum_BulletState /*shot*/, Vec2 direction) {
    if (isDying()) return;
    hitDirection = direction;
    if (--monsterDate.hp <= 0) return kill(fruit.name, DeathManner::Shot);
    // The hp is already lowered here: the first hit leaves 2 and shows shield_1, the second leaves
    // 1 and shows shield_2.
    body->play(monsterDate.hp > 1 ? "shield_1" : "shield_2");
    showHitOf(fruit.name);
}

void DunPai::hurt(Enum_PropsName prop) {
    if (prop == Enum_PropsName::Mammon) return BaseMonster::hurt(prop);
    hurt({.name = Enum_FruitName::Peach}, Enum_BulletState::Storage, {});
}

void DunPai::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    playSound(Sfx::ShieldBreak);
    perishSilently();
    body->play("shield_3");
    freeAfter(kBreakSeconds);
}

}  // namespace peach

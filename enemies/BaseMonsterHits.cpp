// What fruits, props and hero skills do to a monster.

#include <array>

#include "battle/field/Field.h"
#include "enemies/BaseMonster.h"
#include "enemies/MonsterRules.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr float kIceShardDamage = 200;
constexpr float kPropDamage = 1000;

constexpr int kCopperLootPercent = 85;
constexpr std::array kCopperLoot{DropChance{Enum_PropsName::Copper, DropChance::kCertain}};
constexpr std::array kGoldLoot{DropChance{Enum_PropsName::Gold, DropChance::kCertain}};

constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashes = 2;

constexpr int kBurnZ = 16;
constexpr float kBurnSeconds = 2;
constexpr float kRepelSeconds = 0.5f;

}  // namespace

// Returns true when no hp is left, and leaves the killing to the caller. Under Defence a damage of
// 25 takes 12.5.
bool BaseMonster::loseHp(float damage) {
    monsterDate.hp -= isHaveBuff(Enum_MonsterBuff::Defence) ? damage / 2 : damage;
    return monsterDate.hp <= 0;
}

void BaseMonster::hurt(const S_FruitDate& fruit, Enum_BulletState /*shot*/, Vec2 direction) {
    if (dying) return;
    // Stored before the kill, because flyAway() throws the monster in this direction.
    hitDirection = direction;
    if (loseHp(fruit.attack)) return kill(fruit.name, DeathManner::Shot);
    sufferFruit(fruit.name);
    setState(Enum_MonsterState::Hurt);
}

// Reached only by a monster that survived the shot. A pear always sets one of two buffs, Frozen or
// SlowDown, by a roll against freezeChance.
void BaseMonster::sufferFruit(Enum_FruitName fruit) {
    if (fruit == Enum_FruitName::Pear) {
        const bool freezes = freezeChance >= static_cast<float>(randomBelow(100));
        setBuff(freezes ? Enum_MonsterBuff::Frozen : Enum_MonsterBuff::SlowDown);
    }
    showHitOf(fruit);
}

void BaseMonster::showHitOf(Enum_FruitName fruit) {
    if (fruit == Enum_FruitName::Sapodilla) setBuff(Enum_MonsterBuff::ExplodeHit);
    if (fruit == Enum_FruitName::Pitaya) setBuff(Enum_MonsterBuff::ElectricHit);
}

void BaseMonster::hurt(Enum_PropsName prop) {
    if (dying) return;
    if (prop == Enum_PropsName::IceSnow) {
        setBuff(Enum_MonsterBuff::SlowDown);
        // This must follow setBuff(), which raises the clock to at least 5. From 0 the slowing
        // lasts about 10 seconds instead of 5.
        slowClock = 0;
    } else if (prop == Enum_PropsName::Mammon) {
        turnToLoot();
    } else if (loseHp(prop == Enum_PropsName::IceBarrier ? kIceShardDamage : kPropDamage)) {
        dead(prop);
    } else {
        setState(Enum_MonsterState::Hurt);
    }
}

// Kills whatever hp is left. The loot is set before dead(), since reportDeath() hands monsterDate
// to the scene. Lifeless kinds keep the empty list. A roll of 84 gives copper, 85 gives gold.
void BaseMonster::turnToLoot() {
    monsterDate.drops = {};
    if (!isLifeless(getKind())) monsterDate.drops = randomBelow(100) < kCopperLootPercent ? kCopperLoot : kGoldLoot;
    dead(Enum_PropsName::Mammon);
}

// flash() stops the body's actions, which may cut a fade-in short, so full opacity is set first.
void BaseMonster::flashRed() {
    body->setOpacity(kOpaque);
    if (!isHaveBuff(Enum_MonsterBuff::SlowDown)) flash(Tint::UnlessSlowed);
}

void BaseMonster::flashRedEvenIfSlowed() {
    body->setOpacity(kOpaque);
    flash(Tint::Always);
}

void BaseMonster::flash(Tint when) {
    const auto tint = [this, when](Color color) {
        return call([this, when, color] {
            // The buff is checked again at every change of colour, because slowing may begin
            // during the 0.4 seconds of the flash and its tint would otherwise be painted over.
            if (when == Tint::Always || !isHaveBuff(Enum_MonsterBuff::SlowDown)) body->setColor(color);
        });
    };
    // A new flash takes the place of one that is still running, so that the two do not beat out of step.
    body->stopAllActions();
    body->run(repeat(kFlashes,
                     sequence(tint(colors::kRed), delay(kFlashSeconds), tint(colors::kWhite), delay(kFlashSeconds))));
}

void BaseMonster::shrugOffHit() {
    talk(Enum_MonsterTalk::Hurt, kSeldom);
    flashRed();
}

// Bosses resist: Repel pushes them half as far, 300 becoming 150, and the freezing skill only
// slows them. A kill by FireEye shows the Pitaya death, any other the plain fade.
void BaseMonster::heroSkill(Enum_HeroSkillName skill, int value) {
    if (dying) return;
    if (skill == Enum_HeroSkillName::Repel) return repel(isBoss(getKind()) ? value / 2 : value);

    const bool burns = skill == Enum_HeroSkillName::FireEye;
    if (loseHpRounded(value)) return kill(burns ? Enum_FruitName::Pitaya : Enum_FruitName::Pear, DeathManner::Prop);
    if (!burns && isBoss(getKind())) return setBuff(Enum_MonsterBuff::SlowDown);

    setState(Enum_MonsterState::Hurt);
    if (burns) {
        removeArmatureAfter(addEffect("skillAnimation", "fireEye_2", {}, kBurnZ), kBurnSeconds);
    } else {
        setBuff(Enum_MonsterBuff::Frozen);
    }
}

// An odd damage is lowered by one before loseHp() halves it, so 7 becomes 6 and takes 3 hp. The
// loss stays a whole number.
bool BaseMonster::loseHpRounded(int damage) {
    return loseHp(static_cast<float>(isHaveBuff(Enum_MonsterBuff::Defence) ? damage - damage % 2 : damage));
}

void BaseMonster::repel(int distance) {
    // The push ends one unit below the top line at most, since move() treats anything at or above
    // that line as still waiting outside. From 31 below the line, a push of 100 is cut to 30.
    const float push = std::min(static_cast<float>(distance), field::kTop - 1 - getY());
    setState(Enum_MonsterState::Hurt);
    run(moveBy({0, push}, kRepelSeconds));
}

}  // namespace peach

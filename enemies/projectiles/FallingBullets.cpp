/*
 * Gives each falling projectile its numbers and its ending. The constructors hand the flight to
 * FallingBullet, which calls land() after the damage is dealt, so land() only shows the impact and
 * books the freeing.
 */
#include "enemies/projectiles/FallingBullets.h"

#include "battle/field/Field.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

// Over 300 pixels the fast fall takes 20 frames and the slow one 60.
constexpr float kFastFall = 15;
constexpr float kSlowFall = 5;
// The bosses' shots end 20 pixels above the fence line.
constexpr float kBossStopLine = field::kFenceLine + 20;
constexpr int kBossDamage = 40;

constexpr float kLingerSeconds = 1;
constexpr float kFireballFadeSeconds = 0.2f;
constexpr float kBreathFadeSeconds = 0.25f;

/// A projectile deals what the table gives its caster, however strong that one has become.
int attackOf(Enum_MonsterName caster) {
    // The cast drops any fraction, so an attack of 12.9 would deal 12.
    return static_cast<int>(GameDateManager::getMonsterDate(caster).attack);
}

}  // namespace

GongJianShouBullet::GongJianShouBullet()
    : FallingBullet({Enum_MonsterName::GongJianShou, "arrow_1", kFastFall, field::kFenceLine,
                     attackOf(Enum_MonsterName::GongJianShou)}) {}

void GongJianShouBullet::land(Target /*target*/) {
    body->play("arrow_2");
    freeAfter(kLingerSeconds);
}

HuoYanZhanCheBullet::HuoYanZhanCheBullet()
    : FallingBullet({Enum_MonsterName::HuoYanZhanChe, "fireball_1", kFastFall, field::kFenceLine,
                     attackOf(Enum_MonsterName::HuoYanZhanChe)}) {}

void HuoYanZhanCheBullet::land(Target target) {
    // Only a hit on the fence is heard; on a barrier or over a gap the fireball just fades.
    if (target == Target::Fence) playSound(Sfx::FireballHit);
    body->run(fadeOut(kFireballFadeSeconds));
    // The node outlasts its faded body by a second, 1.2 seconds in all.
    freeAfter(kFireballFadeSeconds + kLingerSeconds);
}

JinJiaoBullet::JinJiaoBullet()
    : FallingBullet({Enum_MonsterName::JinJiao, "skill_3_1", kFastFall, kBossStopLine, kBossDamage}) {}

void JinJiaoBullet::land(Target /*target*/) {
    body->run(fadeOut(kLingerSeconds));
    freeAfter(kLingerSeconds);
}

HongHaiErBullet::HongHaiErBullet()
    : FallingBullet({Enum_MonsterName::HongHaiEr, "bullet", kSlowFall, kBossStopLine, kBossDamage}) {}

void HongHaiErBullet::land(Target /*target*/) {
    playSound(Sfx::FireballHit);
    body->run(fadeOut(kBreathFadeSeconds));
    freeAfter(kBreathFadeSeconds);
}

}  // namespace peach

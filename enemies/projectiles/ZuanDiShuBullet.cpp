/*
 * Flies a clod straight to the launcher in one second, whatever the distance, and then puts the
 * mud buff on the gun.
 */
#include "enemies/projectiles/ZuanDiShuBullet.h"

#include "battle/field/Field.h"
#include "battle/launcher/Gun.h"
#include "battle/state/GamingDate.h"

namespace peach {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kSplatSeconds = 1;

}  // namespace

void ZuanDiShuBullet::initBullet(Vec2 start) {
    createBody(Enum_MonsterName::ZuanDiShu, "bullet_1");
    const Vec2 back = start - field::kLauncher;
    // Thrown from straight above the launcher, it has an angle of 90 degrees and a rotation of 0;
    // from the right, 0 and 90.
    body->setRotation(90 - toDegrees(std::atan2(back.y, back.x)));

    setPosition(start);
    run(sequence(moveTo(field::kLauncher, kFlightSeconds), call([this] { hitTarget(); })));
}

void ZuanDiShuBullet::hitTarget() {
    playSound(Sfx::MudSplat);
    body->play("bullet_2");
    battle().gun->setBuff(Enum_GunBuff::Mud);
    freeAfter(kSplatSeconds);
}

}  // namespace peach

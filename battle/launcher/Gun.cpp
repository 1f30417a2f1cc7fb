/*
 * Adds mud, rope and anger to the firing states of BaseGun. setBuff starts an effect, and each has
 * its own way out: mud ends by a timer, the rope by rubbing, and anger by a timer or by the
 * ammunition running out. The overrides of setGunRotation, setState, setArmed and fire change or
 * accompany a step and then leave the work to the base class. Beans, hints and the switch buttons
 * belong to the GunLayer, which the gun calls back.
 */
#include "battle/launcher/Gun.h"

#include "battle/launcher/GunLayer.h"
#include "battle/state/GamingDate.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"

namespace peach {
namespace {

namespace z {
constexpr int kBehindBody = -1;
constexpr int kRope = 2;
constexpr int kAngerGlow = 3;
constexpr int kMonkey = 4;
}  // namespace z

constexpr float kMudSeconds = 5;
constexpr float kAngerSeconds = 5;
constexpr float kMonkeySeconds = 1;
constexpr int kRubsToFree = 10;
constexpr int kRopeWriggles = 3;

// The comparisons are strict, so a point exactly on the edge counts as outside.
constexpr bool isOnRope(Vec2 point) {
    constexpr Rect kRope{{198, 130}, {90, 50}};
    return point.x > kRope.left() && point.x < kRope.right() && point.y > kRope.bottom() && point.y < kRope.top();
}

}  // namespace

Gun::Gun(GunLayer& owner) : BaseGun(owner), gunLayer(owner) {}

void Gun::init() {
    BaseGun::init();
    burstLight = addArmatureToParent(make<Armature>("gunAnimation", "burstLight"), body, z::kBehindBody);
    showBurstLight(false);
}

void Gun::showBurstLight(bool shown) {
    burstLight->setVisible(shown);
}

void Gun::setGunRotation(const Aim& aim) {
    BaseGun::setGunRotation(buff == Enum_GunBuff::Mud ? aim.mirrored() : aim);
}

void Gun::setState(Enum_GunState next) {
    // In charge-only mode an uncharged single shot becomes Idle before the base class sees it, so
    // the player gets a hint instead of a shot.
    if (next == Enum_GunState::Single && gunLayer.isChargeOnly() && bulletState == Enum_BulletState::Normal) {
        gunLayer.showHint("guideInfo");
        next = Enum_GunState::Idle;
    }
    BaseGun::setState(next);
}

void Gun::changeFruitLoading(const S_FruitInfo& fruit) {
    setFruitInfo(fruit);
    stopStorage();
    setState(Enum_GunState::Stop);
}

void Gun::setBenas(int count) {
    beans = count;
    setArmed(false);
}

void Gun::setArmed(bool armed) {
    BaseGun::setArmed(armed);
    // Whatever sound is running stops first, so arming twice does not leave an earlier one playing
    // under an id that is lost.
    stopArmedSound();
    if (armed) armedSoundId = playSound(Sfx::BurstArmed);
}

void Gun::stopArmedSound() {
    SoundManager::getInstance().stopEngine(std::exchange(armedSoundId, kNoSound));
}

void Gun::fire() {
    const int fruit = toInt(gunLayer.getCurrentFruitName());
    battle().customTaskChange(Enum_CustomTask::UnuseFruit, fruit, 1);
    battle().customTaskChange(Enum_CustomTask::UseFruit, fruit, 1);
    stopArmedSound();
    BaseGun::fire();
}

void Gun::cutBurstShort() {
    // Anger is checked first because it also puts the gun in the Burst state, and needs its effect
    // and the switch buttons put back as well.
    if (isAngry) {
        continuousAngryTimer();
    } else if (getState() == Enum_GunState::Burst) {
        finishFiring();
    }
}

void Gun::setBuff(Enum_GunBuff added) {
    buff = added;
    switch (buff) {
        case Enum_GunBuff::Normal: return setMuddy(false);
        case Enum_GunBuff::Mud: return setMuddy(true);
        case Enum_GunBuff::Rope: return tie();
        case Enum_GunBuff::Angry: return enrage();
    }
}

void Gun::setMuddy(bool muddy) {
    suffix = muddy ? "_mud" : "";
    if (muddy) scheduleOnce(&Gun::mudTimer, kMudSeconds);

    // A shot under way plays on, as its events are still to come.
    if (getState() != Enum_GunState::Single && getState() != Enum_GunState::Burst) animate();
}

void Gun::tie() {
    // The rope's armature is made once and replayed whenever the launcher is tied again.
    if (!rope) rope = addArmatureToParent(make<Armature>("yinJiao"), this, z::kRope);
    rope->play("rope_start");
    ropeCount = kRubsToFree;
    setRoped(true);
}

void Gun::setRoped(bool roped) {
    isRoped = roped;

    // The button would take the touches that begin on the rope.
    burstButton->setTouchEnabled(!roped);
}

void Gun::removeRope(Vec2 point, bool began) {
    // A rub is a step that changes sides. A touch that begins on the rope sets the count to 10;
    // sliding off makes it 9, sliding back on makes it 8, and the tenth crossing reaches 0. Moves
    // that stay on one side count for nothing, and a new touch starts again from 10.
    const bool wasInside = std::exchange(ropeInside, isOnRope(point));
    if (began) ropeCount = kRubsToFree;
    if (began || wasInside == ropeInside) return;

    // Every rub wriggles the rope, the last one too, before it falls away.
    rope->play("rope_" + std::to_string(randomBelow(kRopeWriggles) + 1));
    if (--ropeCount <= 0) {
        rope->play("rope_end");
        setRoped(false);
    }
}

void Gun::enrage() {
    isAngry = true;
    scheduleOnce(&Gun::continuousAngryTimer, kAngerSeconds);
    gunLayer.setSwitchesEnabled(false);
    // The charge under way is dropped before the state changes to Burst, as this burst does not
    // come from the player's touch.
    haltCharge();
    bulletState = Enum_BulletState::Burst;
    setState(Enum_GunState::Burst);

    Armature* monkey = addArmatureToParent(make<Armature>("skillAnimation", "monkeyAngry"), this, z::kMonkey);
    // The monkey leaves after one second, while the glow stays until the anger ends.
    removeArmatureAfter(monkey, kMonkeySeconds);
    if (!angryEffect) angryEffect = addArmatureToParent(make<Armature>("storageAnimation"), this, z::kAngerGlow);
    angryEffect->play("storage_1");
}

void Gun::continuousAngryTimer() {
    // cutBurstShort can call this before the time is up, so the pending timer has to go, or it
    // would end the firing a second time.
    unschedule(&Gun::continuousAngryTimer);
    // This makes isBurstEndless false, so it comes before finishFiring.
    isAngry = false;
    buff = Enum_GunBuff::Normal;
    removeArmatureFromParent(std::exchange(angryEffect, nullptr));
    gunLayer.setSwitchesEnabled(true);
    finishFiring();
}

}  // namespace peach

/*
 * Runs the launcher through its states: Idle, then Aim while it charges or Burst at once, Single
 * when the finger lifts, Stop while it reloads, and Idle again. setState is the one place where
 * the state changes, and it starts the matching movement. The body's frame events drive the
 * firing: "launch" passes a shot to the layer, with the bulletState that the charge or the burst
 * has set, and "launchEnd" decides whether firing is over. The glow, the sound and the sparks run
 * beside this and are halted separately.
 */
#include "battle/launcher/BaseGun.h"

#include "battle/launcher/BaseGunLayer.h"
#include "battle/launcher/TouchPad.h"
#include "platform/nodes/ParticleSystem.h"

namespace peach {
namespace {

namespace z {
constexpr int kBody = 1;
constexpr int kGlow = 2;
constexpr int kSparks = 3;
constexpr int kButton = 4;
}  // namespace z

constexpr float kButtonScale = 4.5f;
constexpr int kBurstShots = 10;

constexpr double kChargeTick = 0.1;
constexpr float kChargePerStorageTime = 1.5f;
constexpr float kSilentCharge = 0.5f;  ///< a quick tap makes neither the sound of a charge
constexpr float kSparkDelay = 0.2f;    ///< nor its sparks
constexpr float kGlowFadeSeconds = 0.25f;

}  // namespace

BaseGun::BaseGun(BaseGunLayer& owner) : layer(owner) {}

void BaseGun::init() {
    body = addArmatureToParent(make<Armature>("gunAnimation"), this, z::kBody);
    body->onFrameEvent(this, &BaseGun::onFrameEvent);
    animate();

    storageEffect = addArmatureToParent(make<Armature>("storageAnimation"), this, z::kGlow);
    hideStorageEffect();
    chargeParticle1 = addChild(make<ParticleSystem>("Particle/storage_1.plist"), z::kGlow);
    chargeParticle2 = addChild(make<ParticleSystem>("Particle/storage_2.plist"), z::kSparks);
    stopChargeParticles();

    burstButton = addChild(makeTouchPad(kButtonScale), z::kButton);
    burstButton->onClick(this, &BaseGun::touchUseBurst);
}

// Turns the body and the base picture together, so init and setBottom must both have run.
void BaseGun::setGunRotation(const Aim& aim) {
    dirX = aim.direction.x;
    dirY = aim.direction.y;
    rotation = aim.rotation;
    body->setRotation(rotation);
    bottom->setRotation(rotation);
}

void BaseGun::setFruitInfo(const S_FruitInfo& fruit) {
    fruitInfo = fruit;
    // The number ends the names of the glow's movements, so a pineapple plays storage_2 and
    // storageComplete_2.
    storageType = fruit.name == Enum_FruitName::Pineapple ? 2 : 1;
}

void BaseGun::setState(Enum_GunState next) {
    state = next;
    // A reload still pending would otherwise throw the new state back to Idle.
    unschedule(&BaseGun::reloadTimer);
    animate();

    if (state == Enum_GunState::Aim) {
        isBurstArmed = false;
    } else if (state == Enum_GunState::Burst) {
        storageEffect->play("storageComplete_" + std::to_string(storageType));
    } else if (state == Enum_GunState::Stop) {
        stopChargeSound();
        // The reload lasts as long as the storageTime of the loaded fruit.
        scheduleOnce(&BaseGun::reloadTimer, fruitInfo.fruitDate.storageTime);
    }
}

void BaseGun::animate() {
    switch (state) {
        case Enum_GunState::Burst: return body->play("burst" + suffix, Loop::Forever);
        case Enum_GunState::Single: return body->play("single" + suffix);
        default: return body->play("idle" + suffix);
    }
}

void BaseGun::startStorage(const S_FruitInfo& fruit) {
    // The fruit is taken over even when the launcher is not idle and the touch starts nothing.
    setFruitInfo(fruit);
    if (state != Enum_GunState::Idle) return;
    if (beans == kFullBeans && isBurstArmed) {
        startBurst();
    } else {
        startCharge();
    }
}

// The charge.

void BaseGun::startCharge() {
    bulletState = Enum_BulletState::Normal;
    chargeClock = 0;
    // A storageTime of 1 gives a target of 1.5 seconds, about fifteen ticks of gunStorage.
    chargeTarget = fruitInfo.fruitDate.storageTime * kChargePerStorageTime;
    for (ParticleSystem* sparks : {chargeParticle1, chargeParticle2}) {
        // The delay runs as an action on the sparks, so stopChargeParticles cancels it and a
        // shorter tap shows none.
        sparks->run(after(kSparkDelay, [sparks] { sparks->reset(); }));
    }
    setState(Enum_GunState::Aim);
    schedule(&BaseGun::gunStorage, kChargeTick);
}

void BaseGun::gunStorage() {
    chargeClock = static_cast<float>(chargeClock + kChargeTick);
    // The id doubles as a flag, so that later ticks do not start the sound again.
    if (chargeClock > kSilentCharge && chargeSoundId == kNoSound) chargeSoundId = playSound(Sfx::Charging);
    if (chargeClock < chargeTarget) return;

    // The charge is halted, but the state stays Aim: the launcher holds the heavy shot until the
    // finger lifts.
    haltCharge();
    playSound(Sfx::ChargeFull);
    bulletState = Enum_BulletState::Storage;
    showStorageEffect("storage_", Loop::AsAuthored);
}

void BaseGun::endStorage() {
    // Lifting the finger during a burst or a reload does nothing.
    if (state != Enum_GunState::Aim) return;
    haltCharge();
    storageFull();
}

void BaseGun::storageFull() {
    // isFullyCharged needs the state Aim, so it must be asked before setState moves on to Single.
    if (isFullyCharged())
        storageEffect->run(sequence(fadeOut(kGlowFadeSeconds), call([this] { hideStorageEffect(); })));
    setState(Enum_GunState::Single);
}

void BaseGun::stopStorage() {
    haltCharge();
    hideStorageEffect();
}

void BaseGun::haltCharge() {
    unschedule(&BaseGun::gunStorage);
    stopChargeSound();
    stopChargeParticles();
}

void BaseGun::stopChargeSound() {
    // The exchange clears the id in the same step, which lets the next charge start its sound.
    SoundManager::getInstance().stopEngine(std::exchange(chargeSoundId, kNoSound));
}

void BaseGun::stopChargeParticles() {
    for (ParticleSystem* sparks : {chargeParticle1, chargeParticle2}) {
        sparks->stopAllActions();
        sparks->stop();
    }
}

void BaseGun::showStorageEffect(const std::string& movement, Loop loop) {
    // A fade from the last shot may still be running and would dim the new glow and then hide it.
    storageEffect->stopAllActions();
    storageEffect->setOpacity(kOpaque);
    storageEffect->play(movement + std::to_string(storageType), loop);
}

void BaseGun::hideStorageEffect() {
    storageEffect->setOpacity(0);
    storageEffect->stopPlayback();
    storageEffect->stopAllActions();
}

// Beans and the burst.

void BaseGun::addBeans() {
    // Unarmed, the meter gains one bean and stops at full. Armed and full, it drops to 0. Armed
    // and already emptied, it stays at 0, so hits during a burst earn nothing.
    if (!isBurstArmed) {
        beans = std::min(beans + 1, kFullBeans);
    } else if (beans == kFullBeans) {
        beans = 0;
    }
    layer.setBeans(beans);
}

void BaseGun::touchUseBurst() {
    // Only a full meter on an idle launcher can be armed or disarmed.
    if (beans == kFullBeans && state == Enum_GunState::Idle) setArmed(!isBurstArmed);
}

void BaseGun::setArmed(bool armed) {
    isBurstArmed = armed;
    if (armed) {
        showStorageEffect("storageComplete_", Loop::Forever);
    } else {
        hideStorageEffect();
    }
}

// The burst stays armed throughout, until the next charge enters Aim, and this is what keeps
// addBeans from refilling the meter meanwhile.
void BaseGun::startBurst() {
    bulletState = Enum_BulletState::Burst;
    burstCount = 0;
    addBeans();  // which empties an armed meter
    setState(Enum_GunState::Burst);
}

// Firing.

void BaseGun::onFrameEvent(std::string_view event) {
    if (event == "launch") {
        fire();
    } else if (event == "launchEnd") {
        // A single shot ends at its first launchEnd and leaves burstCount alone. A burst ends at
        // the tenth; if it is endless just then, the count passes ten and finishFiring has to be
        // called from elsewhere.
        if (state == Enum_GunState::Single || (++burstCount == kBurstShots && !isBurstEndless())) finishFiring();
    }
}

void BaseGun::fire() {
    playSound(Sfx::Launch);
    layer.launch(bulletState, getAim());
}

void BaseGun::finishFiring() {
    // The glow of a charged single shot is already fading through storageFull. The state must be
    // read before Stop replaces it.
    if (state == Enum_GunState::Burst) hideStorageEffect();
    setState(Enum_GunState::Stop);
    layer.launchEnd();
}

}  // namespace peach

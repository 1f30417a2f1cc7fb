#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/common/PowerIcon.h"
#include "meta/levelmap/SelectCustom.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kFlyingPowerZ = 1000;
constexpr Vec2 kPowerCounter{335, 825};
constexpr float kTakeOffDelay = 1;
constexpr float kTakeOffInterval = 0.2f;
constexpr float kFlightSeconds = 1.5f;

constexpr int kUnlockShieldTag = 10000001;
/// Below the question of the back key, which halts the show and so must be answered for the shield to go.
constexpr int kUnlockShieldZ = 9'999'990;
constexpr float kStepSeconds = 0.5f;

/// When a point of power leaves the level's button, counting the points from 0.
float takeOffTime(int point) {
    return kTakeOffDelay + kTakeOffInterval * static_cast<float>(point);
}

bool hasJustReachedFurthest(const S_UserInfo& user) {
    return user.furthestCustom == user.currentCustom + 1 && user.custom(user.furthestCustom).stars == 0 &&
           GameDateManager::getInstance().getLockCustom();
}

}  // namespace

void SelectCustom::arrive() {
    auto& data = GameDateManager::getInstance();
    const int furthest = userInfo.furthestCustom;
    if (userInfo.currentCustom == 0) userInfo.currentCustom = furthest;
    rotateCustom(userInfo.currentCustom);

    const float powerHasLanded = takeOffTime(data.getReturnPower()) + kFlightSeconds;
    returnPower();

    if (!hasJustReachedFurthest(userInfo)) {
        trail->putHeadOn(furthest);
        return;
    }
    data.setLockCustom(false);
    addChild(make<ShieldLayer>(ShieldLayer::kClear), kUnlockShieldZ, kUnlockShieldTag);
    trail->conceal(furthest);
    run(after(powerHasLanded, [this, furthest] { lockCustom(furthest); }));
}

/// The profile has the power already. The counter holds it back until it has flown in.
void SelectCustom::returnPower() {
    auto& data = GameDateManager::getInstance();
    const int points = data.getReturnPower();
    data.setReturnPower(0);
    const Widget* button = trail->buttonOf(userInfo.currentCustom);
    if (!button) return;

    holdBackPower(points);
    for (int point = 0; point < points; ++point) {
        const auto land = [this, stillFlying = points - point - 1] {
            playSound(Sfx::PowerArrive);
            holdBackPower(stillFlying);
        };
        Armature* flyer = addArmatureAt(button->getWorldPosition(), makePowerIcon(), this, kFlyingPowerZ);
        flyer->addChild(make<ParticleSystem>("Particle/returnPower.plist"));
        flyer->setVisible(false);
        flyer->run(sequence(delay(takeOffTime(point)), show(), moveTo(kPowerCounter, kFlightSeconds, Ease::SineOut),
                            call(land), hide()));
    }
}

/// The player's head hops along the dots to the new level, while the wheel turns to it.
void SelectCustom::lockCustom(int level) {
    float seconds = 0;
    for (Widget* dot : trail->dotsTo(level)) {
        run(after(seconds, [this, dot] {
            playSound(Sfx::Step);
            trail->stepOnto(*dot);
        }));
        seconds += kStepSeconds;
    }
    run(after(seconds, [this, level] {
        playSound(Sfx::LevelUnlock);
        trail->reveal(level);
    }));
    slowRotateCustom(level, static_cast<int>(seconds) + 1);
}

void SelectCustom::finishUnlocking(int level) {
    removeChildByTag(kUnlockShieldTag);
    trail->putHeadOn(level);
}

}  // namespace peach

/*
 * Turns the wish to shoot into single touches, one step a call, chosen by the state of the gun and
 * by whether the finger is down. heldSince is set just while the finger is down, and finger keeps
 * its last point, so that letGo() can lift it where it was.
 */
#include "tools/driver/autoplay/Gunner.h"

#include "battle/field/Field.h"
#include "battle/launcher/BaseGun.h"
#include "tools/driver/Driver.h"

namespace peach {
namespace {

/// A charge that is not full by then has been halted, by a stun or a pause.
constexpr float kLongestCharge = 1.7f;

}  // namespace

void Gunner::shoot(const Sight& sight, bool wantsCharge) {
    const Enum_GunState state = gun.getState();
    // Outside these two states a hold is ended, and only an idle gun gets a new touch.
    if (state != Enum_GunState::Aim && state != Enum_GunState::Burst) {
        letGo();
        if (state == Enum_GunState::Idle) touchField();
    } else if (!isHolding()) {
        touchField();
    } else if (state == Enum_GunState::Burst) {
        if (const auto point = sight(Enum_BulletState::Burst)) driver.move(finger = *point);
    } else if (gun.isFullyCharged()) {
        if (const auto point = sight(Enum_BulletState::Storage)) lift(*point);
    } else if (driver.getSeconds() - *heldSince > kLongestCharge) {
        // Without a target the finger lifts where it is, so a halted charge cannot hold it down
        // for good.
        lift(sight(Enum_BulletState::Normal).value_or(finger));
    } else if (!wantsCharge) {
        if (const auto point = sight(Enum_BulletState::Normal)) lift(*point);
    }
}

bool Gunner::canArmBurst() const {
    return gun.getBeans() == kFullBeans && gun.getState() == Enum_GunState::Idle && !gun.isArmed();
}

void Gunner::armBurst() {
    tap(field::kLauncher);
}

void Gunner::tap(Vec2 point) {
    letGo();
    driver.tap(point);
}

void Gunner::letGo() {
    if (isHolding()) lift(finger);
}

void Gunner::touchField() {
    heldSince = driver.getSeconds();
    driver.down(finger = field::kCentre);
}

void Gunner::lift(Vec2 point) {
    heldSince.reset();
    driver.up(finger = point);
}

}  // namespace peach

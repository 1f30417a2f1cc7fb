/*
 * Runs a monster's ring alongside its life: made invisible at the start, faded in on entering the
 * field, raised for an attack and faded out at the end. A monster leaves either through dead,
 * which also lowers the count of its colour, or through explode, which damages the fence and
 * leaves that count alone.
 */
#include "special/bobble/BobbleMonster.h"

#include "battle/field/Field.h"
#include "foundation/sound/SoundManager.h"
#include "special/bobble/BobbleGamingDate.h"
#include "special/bobble/BobbleScene.h"

namespace peach {
namespace {

/// The fence hides the feet of a monster that stands at it, so the ring rises this far above its hit box.
constexpr float kHaloGap = 26;
constexpr float kRingChangeSeconds = 0.3f;

BobbleScene& scene() {
    return BobbleGamingDate::getInstance().getScene<BobbleScene>();
}

}  // namespace

void BobbleMonster::initMonster(const S_CustomMoster& record) {
    MarchingMonster::initMonster(record);
    setBuff(Enum_MonsterBuff::Appear);
}

void BobbleMonster::setBuff(Enum_MonsterBuff buff) {
    if (buff != Enum_MonsterBuff::Appear) return;
    ring = addArmatureAt(kColourRingPlace, makeColourRing(colour), this);
    ring->setOpacity(0);
}

void BobbleMonster::setState(Enum_MonsterState next) {
    MarchingMonster::setState(next);
    if (next != Enum_MonsterState::Attack) return;
    // A hit box 100 high puts the ring at 126.
    ring->run(moveTo({0, getHitBox().size.height + kHaloGap}, kRingChangeSeconds));
}

void BobbleMonster::dropOut() {
    leaveField();
    // A fade-in or rise still under way would otherwise go on alongside the fade-out.
    ring->stopAllActions();
    ring->run(fadeOut(kRingChangeSeconds));
}

void BobbleMonster::enterField() {
    MarchingMonster::enterField();
    ring->run(fadeIn(kAppearSeconds));
}

bool BobbleMonster::isOnPatrol() const {
    return getKind() == Enum_MonsterName::ZhanGuNiuMo ||
           (getKind() == Enum_MonsterName::ZuanFeng && getY() < field::kLowerBandTop - 1);
}

void BobbleMonster::steer() {
    if (!isOnPatrol()) return MarchingMonster::steer();

    // Holds only for the first step of a patrol: an even draw replaces Down with a side, and from
    // then on this test fails.
    if (walkDirection == Enum_MonsterAi::Down) {
        walkDirection = randomBelow(2) == 0 ? Enum_MonsterAi::Left : Enum_MonsterAi::Right;
    } else if (getKind() == Enum_MonsterName::ZuanFeng && findBarrier()) {
        turnRound();
    }
}

void BobbleMonster::onFrameEvent(std::string_view event) {
    // The slime's events do not reach the base class, so its attack is handled here alone.
    if (getKind() != Enum_MonsterName::XiaoRuan) return MarchingMonster::onFrameEvent(event);

    if (event == "attack") {
        explode();
    } else if (event == "attackEnd") {
        fadeAway();
    }
}

/// It counts as a kill, though not for its colour.
void BobbleMonster::explode() {
    playSound(Sfx::SlimeBurst);
    setState(Enum_MonsterState::Dead);
    dropOut();
    damageFence();
    scene().subMonster();
}

void BobbleMonster::dead() {
    dropOut();
    collapse();
    scene().monsterDead(colour);
}

}  // namespace peach

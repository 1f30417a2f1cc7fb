/*
 * Sets a monster up on its cell, drives its animation from its state, and plays out its death. A
 * hit stores the direction of the shot and leaves the manner of dying to the subclass's `dead`.
 * Both exits, `knockAway` and `collapse`, go through `fall`, which ends the walk before the exit
 * actions start, and both finish in `freeMemory`.
 */
#include "special/common/SpecialMonster.h"

#include "battle/field/Field.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/animation/Animations.h"

namespace peach {
namespace {

constexpr int kBodyZ = 2;
constexpr float kSpeed = 30;  ///< of every kind

constexpr float kExitSeconds = 1;
constexpr float kFlightLength = 500;
constexpr float kSpinSeconds = 0.4f;

}  // namespace

void SpecialMonster::loadKind(Enum_MonsterName kind) {
    Animations::getInstance().load("monsterAnimation/" + GameDateManager::getMonsterNameStr(kind));
}

void SpecialMonster::initMonster(const S_CustomMoster& record) {
    row = record.row;
    col = record.col;
    stats = GameDateManager::getMonsterDate(record.id);
    stats.speed = kSpeed;
    animation = addArmatureToParent(make<Armature>(GameDateManager::getMonsterNameStr(record.kind())), this, kBodyZ);

    const Vec2 cell = field::cellCentre(row, col);
    // Column 0 stands for the middle of the field, and the height still comes from the row.
    setPosition(col == 0 ? field::kCentreX : cell.x, cell.y);
    // Needs the stats and the position from above, as the box is sized by the one and laid around
    // the other.
    setBoundingBox();
}

Size SpecialMonster::getBoxInset() const {
    switch (getKind()) {
        case Enum_MonsterName::ZhuTouGuai: return {70, 40};
        case Enum_MonsterName::ZhanGuNiuMo: return {48, 40};
        case Enum_MonsterName::ShanXiongGuai: return {60, 60};
        default: return {32, 20};
    }
}

void SpecialMonster::setBoundingBox() {
    const Size inset = getBoxInset();
    // The box stands on the monster's position, so the inset comes off both sides but only off the
    // top. The default 32 by 20 takes 16 from the left, 16 from the right and 20 from the height.
    const Size size{stats.width * field::kCell - inset.width, stats.height * field::kCell - inset.height};
    halfWidth = size.width / 2;
    createBoundingBox({{-halfWidth, 0}, size});
}

void SpecialMonster::setState(Enum_MonsterState next) {
    state = next;
    if (state == Enum_MonsterState::Walk) {
        animation->play("walk", Loop::Forever);
        schedule(&SpecialMonster::move, field::kTick);
    } else if (state == Enum_MonsterState::Idle || state == Enum_MonsterState::Stand) {
        stopMoving();
        stopAllActions();
        animation->play(state == Enum_MonsterState::Idle ? "idle" : "stand");
    }
}

void SpecialMonster::hurt(const S_FruitDate& /*fruit*/, Enum_BulletState /*kind*/, Vec2 direction) {
    // Stored first, because `knockAway` reads it.
    hitDirection = direction;
    dead();
}

void SpecialMonster::fall() {
    state = Enum_MonsterState::Dead;
    // Ends the walk and any timer still pending, which could otherwise give a dead monster a new
    // state.
    unscheduleAll();
    animation->stopAllActions();
    // A monster hit while fading in would stay half transparent, as its fade has just been
    // stopped.
    animation->setOpacity(kOpaque);
    animation->play("deadNormal");
}

void SpecialMonster::knockAway() {
    playSound(Sfx::MonsterKnockedAway);
    fall();

    // From here on its position is its middle, so that it does not spin about its feet.
    const Vec2 middle{0, getHitBox().size.height / 2};
    // `place` moves the node alone, without its depth and hit box. With a box 80 high the node
    // goes up 40 and the animation down 40, so the picture does not jump.
    place(getPosition() + middle);
    animation->setPosition(-middle);
    run(repeatForever(rotateBy(360, kSpinSeconds)));
    run(sequence(moveBy(hitDirection * kFlightLength, kExitSeconds), call([this] { freeMemory(); })));
}

void SpecialMonster::collapse() {
    playSound(Sfx::MonsterDeath);
    fall();
    fadeAway();
}

void SpecialMonster::fadeAway() {
    animation->run(sequence(delay(kExitSeconds / 2), fadeOut(kExitSeconds / 2), call([this] { freeMemory(); })));
}

}  // namespace peach

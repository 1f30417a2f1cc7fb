#include "battle/field/BaseAttackBarrier.h"

#include "battle/field/Field.h"
#include "battle/field/HanBingPingZhang.h"
#include "battle/state/GamingDate.h"

namespace peach {
namespace {

constexpr float kFallSeconds = 1;

}  // namespace

BaseAttackBarrier* BaseAttackBarrier::createAttackBarrier(Enum_AttackBarrier wanted) {
    return wanted == Enum_AttackBarrier::IceBarrier ? make<HanBingPingZhang>() : nullptr;
}

BaseAttackBarrier::BaseAttackBarrier(Kind ownKind, float fullHp, const Rect& boxOffset)
    : boundingBox(createBoundingBox(boxOffset)), kind(ownKind), hp(fullHp), maxHp(fullHp) {}

void BaseAttackBarrier::setPosition(float x, float y) {
    place({x, y});
    // The monk who shelters on the player's side of the fence is not to be hidden by it.
    setZOrder(field::depthAt({x, y}) + (y < field::kFenceLine ? field::kFenceDepth : 0));
    boundingBox.follow({x, y});
}

void BaseAttackBarrier::loseHp(int damage) {
    if (!isStanding()) return;
    hp -= static_cast<float>(damage);
    if (!isStanding()) dead();
}

void BaseAttackBarrier::dead() {
    std::erase(battle().attackBarriers, this);
    freeAfter(kFallSeconds);
}

}  // namespace peach

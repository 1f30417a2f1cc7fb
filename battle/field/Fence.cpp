/*
 * Keeps one fence section's hit points, damage stage and picture in step. Damage, cures and the
 * timed recovery all go through `changeHp`, which caps the points at the maximum and works out the
 * stage; `showLook` then picks the picture from it.
 */
#include "battle/field/Fence.h"

#include "battle/field/Field.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/scene/Notifications.h"

namespace peach {
namespace {

constexpr Rect kBoxOffset{{-60, -40}, {120, 80}};
constexpr int kIronHp = 100;
constexpr int kBrokenStage = 5;
constexpr float kFlashSeconds = 0.2f;

constexpr float kRecoveryInterval = 10;
constexpr float kRecoverySparkleSeconds = 0.5f;
constexpr int kMostRecovery = 4;

/// Stages go by hit points and not by their share, so a stronger section looks whole for longer.
constexpr int stageOf(int hp) {
    constexpr int kHpPerStage = 25;
    if (hp <= 0) return kBrokenStage;
    // 75 points or more give stage 1, 74 gives 2, 49 gives 3 and 24 gives 4. A section of 200 thus
    // looks whole until it has lost 126.
    return std::max(1, kBrokenStage - 1 - hp / kHpPerStage);
}

float savedBonus(Enum_Bonuses bonus) {
    return GameDateManager::getInstance().getUserInfo().bonusCount(bonus);
}

}  // namespace

void Fence::initInfo(int column, int baseHp, bool iron) {
    index = column;
    isIron = iron;
    // Each three-starred level of the bonus adds a whole per cent, reckoned in whole numbers so that none is lost.
    const int bonusPercent = static_cast<int>(savedBonus(Enum_Bonuses::FenceHp));
    // Multiplying before dividing keeps the bonus: 100 points with 15 per cent give 115, while 115
    // / 100 on its own would round down to 1.
    hp = maxHp = (baseHp + (iron ? kIronHp : 0)) * (100 + bonusPercent) / 100;
    showLook(Look::Intact);

    setPosition(field::fencePlace(index));
    boundingBox = createBoundingBox(kBoxOffset);

    recoveryEffects = {make<ParticleSystem>("Particle/fenceRecovery_1.plist"),
                       make<ParticleSystem>("Particle/fenceRecovery_2.plist")};
    // Needs the picture set above, whose size gives the place at the bottom edge. The effects stay
    // stopped until a recovery.
    for (ParticleSystem* effect : recoveryEffects) addChildAt(getSize().at(anchor::kBottom), effect)->stop();
    schedule(&Fence::automaticRecovery, kRecoveryInterval);
}

void Fence::injured(int damage) {
    // Blows after the break are ignored, so the notice is posted once.
    if (stage == kBrokenStage) return;
    changeHp(-damage);
    if (stage == kBrokenStage) {
        removeFromParent();
        Notifications::post(kBrokenNotice, this);
        return;
    }
    showLook(Look::Struck);
    // The stage is read when the flash ends, so a later blow's damage is not painted over.
    run(after(kFlashSeconds, [this] { showLook(Look::Intact); }));
}

void Fence::cure(int amount) {
    changeHp(amount);
    showLook(Look::Intact);
}

void Fence::changeHp(int delta) {
    hp = std::min(maxHp, hp + delta);
    stage = stageOf(hp);
}

void Fence::showLook(Look look) {
    // An iron section at stage 3 that has just been struck shows `ironFence_32.png`.
    setPicture(Tool::formatString("FruitUI/game/%s_%d%d.png", isIron ? "ironFence" : "fence", stage, toInt(look)));
}

void Fence::automaticRecovery() {
    if (hp >= maxHp) return;
    const int recovery = static_cast<int>(savedBonus(Enum_Bonuses::Recovery));
    if (recovery < 1) return;

    for (ParticleSystem* effect : recoveryEffects) {
        effect->reset();
        run(after(kRecoverySparkleSeconds, [effect] { effect->stop(); }));
    }
    // A bonus of 6 still mends only 4 points at a time.
    changeHp(std::min(recovery, kMostRecovery));
}

}  // namespace peach

/*
 * Plays a fixed show over the field: light, then the god among sparkles, then falling coins, all
 * attached to one central animation so that they can fade out together. Each animation is
 * registered with the owner and also kept in a list, from which close takes them off the owner
 * again.
 */
#include "battle/props/MammonShow.h"

#include "battle/field/Field.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

enum Depth { kHalo = 1, kGod, kSparkle, kCoin };

constexpr int kSparkles = 10;
constexpr int kSparkleSpread = 150;
constexpr int kCoins = 40;
constexpr float kCoinInterval = 0.1f;
constexpr float kCoinStartY = 447;
constexpr float kCoinSpeed = 1500;

/// A whole number from 0 to `most`.
float randomUpTo(float most) {
    return static_cast<float>(randomBelow(static_cast<int>(most) + 1));
}

// The second draw splits what the first leaves over: 1/3 copper, 4/9 ingots and 2/9 gold.
const char* drawCoinLook() {
    if (randomBelow(3) == 0) return "dropCopper";
    return randomBelow(3) < 2 ? "dropCopperIngot" : "dropGold";
}

}  // namespace

// stage is filled through add, which uses owner and mammonAnimations. Both are declared before
// stage and so are ready by then; keep that order.
MammonShow::MammonShow(ArmatureOwner& scene, Callback onEnd)
    : owner(scene),
      endCallback(std::move(onEnd)),
      stage(add(make<Armature>("mammon", "mammonInfo"), this, screen::kCentre)) {
    // The steps last 2 + 1 + 1 + 3 + 1 = 8 seconds. Opacity has to cascade before the fade begins,
    // or the parts would not fade with the stage.
    stage->run(sequence(after(2, [this] { lightUp(); }), after(1, [this] { appear(); }),
                        after(1, [this] { rainCoins(); }), delay(3), call([this] { stage->setCascadeOpacity(true); }),
                        fadeOut(1), call([this] { close(); })));
}

Armature* MammonShow::add(Armature* animation, Node* parent, Vec2 at, int z) {
    return mammonAnimations.emplace_back(owner.addArmatureAt(at, animation, parent, z));
}

Armature* MammonShow::fadeInAt(Vec2 at, std::string_view movement, float seconds, int z) {
    Armature* part = add(make<Armature>("mammon", movement), stage, at, z);
    part->setOpacity(0);
    part->run(fadeIn(seconds));
    return part;
}

void MammonShow::lightUp() {
    Armature* halo = fadeInAt({}, "light_1", 1, kHalo);
    halo->setScale(5);
    halo->run(sequence(delay(1), scaleTo(1, 2)));
}

void MammonShow::appear() {
    fadeInAt({}, "mammon", 2, kGod);
    for (int i = 0; i < kSparkles; ++i) {
        const Vec2 at{randomUpTo(2 * kSparkleSpread) - kSparkleSpread, randomUpTo(2 * kSparkleSpread) - kSparkleSpread};
        fadeInAt(at, "light_" + std::to_string(2 + randomBelow(3)), 2, kSparkle);
    }
}

void MammonShow::rainCoins() {
    for (int i = 0; i < kCoins; ++i) {
        const Vec2 onField{randomUpTo(field::kWidth), field::kFenceLine + randomUpTo(field::kHeight)};
        // The stage sits at the screen's centre, so its children are placed relative to that
        // point.
        const Vec2 target = onField - screen::kCentre;
        Armature* coin = add(make<Armature>("propsAnimation", drawCoinLook()), stage, {target.x, kCoinStartY}, kCoin);
        coin->setVisible(false);
        coin->run(sequence(delay(static_cast<float>(i) * kCoinInterval), show(),
                           moveTo(target, (field::kTop - target.y) / kCoinSpeed), delay(0.5f), fadeOut(0.5f)));
    }
}

void MammonShow::close() {
    for (Armature* animation : mammonAnimations) owner.removeArmatureFromParent(animation);
    removeFromParent();
    endCallback();
}

}  // namespace peach

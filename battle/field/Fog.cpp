/*
 * Sends two banks of fog in from beyond the field's side edges; each runs its own action sequence
 * and removes itself at the end, so the caller has nothing to clean up.
 */
#include "battle/field/Fog.h"

#include "battle/field/Field.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr float kSweep = 510;
constexpr int kFogZ = 5;

Sprite* addBank(Node& layer, float x) {
    Sprite* bank = layer.addChildAt({x, field::kFenceLine}, make<Sprite>("monsterAnimation/jinJiaoFog.png"), kFogZ);
    bank->setAnchor(anchor::kBottomLeft);
    return bank;
}

}  // namespace

void sweepFog(Node& layer, float seconds) {
    addBank(layer, field::kWidth)->run(sequence(moveBy({-kSweep, 0}, kFogSweepSeconds), delay(seconds), removeSelf()));

    Sprite* left = addBank(layer, 0);
    // Mirrored about its left anchor, the picture starts wholly left of x = 0.
    left->setScaleX(-1);
    left->run(sequence(moveBy({kSweep, 0}, kFogSweepSeconds), delay(seconds), fadeOut(kFogLiftSeconds), removeSelf()));
}

}  // namespace peach

/*
 * Runs the clouds and the particle effects over the level map. The clouds start with the object
 * and repeat without further care. The effects depend on the wheel: follow() picks a zone from its
 * angle, which falls from 0 as the journey goes on, and either runs one effect alone or lets the
 * neighbours of a gap fade. An effect's `running` pointer is null whenever it may be started
 * afresh.
 */
#include "meta/levelmap/MapAmbience.h"

#include <utility>

#include "platform/core/Random.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr int kCloudZ = 10;
constexpr std::string_view kLargeCloud = "FruitUI/selectCustoms/cloud_1.png";
constexpr std::string_view kSmallCloud = "FruitUI/selectCustoms/cloud_2.png";

// The wheel's angles between which each effect runs. In the gaps, those on either side die away.
constexpr float kFirefliesEnd = -220;
constexpr float kFlowersBegin = -400;
constexpr float kFlowersEnd = -660;
constexpr float kFireBegins = -880;
constexpr float kDyingSeconds = 3;

// The jump back to the start lets the crossing be repeated for ever from the same place.
Action drift(Vec2 start, float distance, float seconds) {
    return sequence(moveBy({distance, 0}, seconds), placeAt(start));
}

// The length is drawn once, when the action is built, so each repeat of a cloud's crossing waits
// equally long.
Action randomPause(int hundredths) {
    return delay(static_cast<float>(randomBelow(hundredths)) / 100);
}

}  // namespace

MapAmbience::MapAmbience(Node& customsPanel) : sky(customsPanel) {
    addClouds();
}

void MapAmbience::addClouds() {
    constexpr Vec2 kLarge{-160, 730};
    constexpr Vec2 kLow{-50, 670};
    constexpr Vec2 kHigh{-50, 740};
    const auto addCloud = [this](std::string_view picture, Vec2 start, Action crossing) {
        sky.addChildAt(start, make<Sprite>(picture), kCloudZ)->run(repeatForever(std::move(crossing)));
    };
    addCloud(kLargeCloud, kLarge, sequence(drift(kLarge, 820, 20), randomPause(100)));
    addCloud(kSmallCloud, kLow, drift(kLow, 580, 10));
    // The pause comes first here, so that the two small clouds don't set out together. At 580 in
    // 14 seconds this one is also slower than the low one, which takes 10.
    addCloud(kSmallCloud, kHigh, sequence(randomPause(200), drift(kHigh, 580, 14)));
}

void MapAmbience::follow(float wheelAngle) {
    if (wheelAngle >= kFirefliesEnd) {
        // Can be called for every small turn: an effect that already runs is left alone. At -300
        // the wheel is in the first gap, where fireflies and flowers both fade.
        showOnly(firefliesEffect);
    } else if (wheelAngle >= kFlowersBegin) {
        firefliesEffect.dieAway();
        flowerEffect.dieAway();
    } else if (wheelAngle >= kFlowersEnd) {
        showOnly(flowerEffect);
    } else if (wheelAngle >= kFireBegins) {
        flowerEffect.dieAway();
        fireEffect.dieAway();
    } else {
        showOnly(fireEffect);
    }
}

void MapAmbience::showOnly(Effect& wanted) {
    for (Effect* effect : {&firefliesEffect, &flowerEffect, &fireEffect}) {
        if (effect != &wanted) effect->remove();
    }
    if (!wanted.running) wanted.running = sky.addChildAt(wanted.position, make<ParticleSystem>(wanted.file), wanted.z);
}

void MapAmbience::Effect::remove() {
    // The pointer is cleared before the node is removed, so it never refers to a node that is
    // gone.
    if (running) std::exchange(running, nullptr)->removeFromParent();
}

void MapAmbience::Effect::dieAway() {
    if (!running) return;
    running->stop();
    running->run(sequence(delay(kDyingSeconds), removeSelf()));
    // The old node fades and removes itself, while the effect counts as stopped at once. Turning
    // back can therefore start a new one during those seconds, and a second call here does not
    // begin the fade again.
    running = nullptr;
}

}  // namespace peach

/*
 * Builds the fence and sorts the layer's children into living targets and everything else, anew at
 * each hold or release. The layer's own pause reaches the living targets, so that a dying monster
 * can still finish its exit and free itself. The scene holds the rest through `setSceneryPaused`
 * when the whole game is paused.
 */
#include "special/common/SpecialMonsterLayer.h"

#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "special/common/SpecialGamingDate.h"
#include "special/common/SpecialTarget.h"

namespace peach {
namespace {

bool isLivingTarget(const Node* node) {
    const auto* target = dynamic_cast<const SpecialTarget*>(node);
    return target && target->getState() != Enum_MonsterState::Dead;
}

// A `BaseNode` has its own way to pause, and a plain node is paused directly.
void setPaused(Node& node, bool paused) {
    if (auto* object = dynamic_cast<BaseNode*>(&node)) {
        paused ? object->pauseGame() : object->resumeGame();
    } else {
        paused ? node.pause() : node.resume();
    }
}

}  // namespace

void SpecialMonsterLayer::init() {
    // The scene's constructor takes the layer from here, so this has to be set before the scene is
    // built.
    game.monsterLayer = this;
    for (int section = 0; section < field::kFenceSections; ++section) {
        auto* fence = make<Fence>();
        fence->initInfo(section, field::kFenceHp, game.userInfo.ironFence);
        game.fences.emplace_back(addChild(fence, field::kFenceDepth));
    }
}

void SpecialMonsterLayer::pauseGame() {
    BaseLayer::pauseGame();
    setTargetsPaused(true);
}

void SpecialMonsterLayer::resumeGame() {
    BaseLayer::resumeGame();
    setTargetsPaused(false);
}

void SpecialMonsterLayer::setTargetsPaused(bool paused) {
    for (Node* child : getChildren()) {
        if (isLivingTarget(child)) setPaused(*child, paused);
    }
}

void SpecialMonsterLayer::setSceneryPaused(bool paused) {
    for (Node* child : getChildren()) {
        if (!isLivingTarget(child)) setPaused(*child, paused);
    }
}

void SpecialMonsterLayer::freeMemory() {
    unscheduleAll();
    BaseLayer::freeMemory();
}

}  // namespace peach

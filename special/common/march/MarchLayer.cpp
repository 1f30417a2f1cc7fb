/*
 * Sets up monsters and barriers and enters each in the play state, where the shots and the
 * marching monsters look them up.
 */
#include "special/common/march/MarchLayer.h"

#include "battle/field/Barrier.h"
#include "special/common/march/MarchGamingDate.h"
#include "special/common/march/MarchingMonster.h"

namespace peach {

MarchLayer::MarchLayer(MarchGamingDate& state) : SpecialMonsterLayer(state), game(state) {}

void MarchLayer::addMonster(MarchingMonster* monster, const S_CustomMoster& record) {
    monster->initMonster(record);
    game.waitingMonsters.emplace_back(addChild(monster));
}

void MarchLayer::addBarriers(std::span<const S_CustomBarrier> records) {
    // Only the first record's id is checked. A 0 further down the list would be built like the
    // others.
    if (records.empty() || records.front().id == 0) return;
    for (const S_CustomBarrier& record : records) {
        auto* barrier = make<Barrier>();
        barrier->initInfo(record);
        game.barriers.emplace_back(addChild(barrier));
    }
}

}  // namespace peach

#include "battle/scene/Waves.h"

#include "foundation/data/GameDateManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr int kWavesPerLevel = 2;
constexpr int kHardestDifficulty = 5;
constexpr int kFormationRowOffset = 3;

/// The table's entry; one that is missing is logged, and stands for an empty one.
template <class Record>
Record lookUp(const std::map<int, Record>& table, int id, std::string_view what) {
    if (const auto found = table.find(id); found != table.end()) return found->second;
    Log::missing(what, std::to_string(id));
    return {};
}

int randomIndex(const auto& choices) {
    return randomBelow(static_cast<int>(choices.size()));
}

/// Fills each slot with one of its candidates for the wave level, or else with one of those for level 1.
std::vector<S_CustomMoster> fillSlots(const std::vector<S_FormationMonster>& slots, int waveLevel, int rowOffset) {
    std::vector<S_CustomMoster> monsters;
    for (const S_FormationMonster& slot : slots) {
        const auto candidates = slot.levels.find(slot.levels.contains(waveLevel) ? waveLevel : 1);
        if (candidates == slot.levels.end() || candidates->second.monsterIds.empty()) continue;
        const std::vector<int>& kinds = candidates->second.monsterIds;
        monsters.push_back({kinds[randomIndex(kinds)], slot.row + rowOffset, slot.col});
    }
    return monsters;
}

}  // namespace

void Waves::advance() {
    if (waveLevel > 1 && waveStep < kWavesPerLevel) {
        ++waveStep;
        return;
    }
    ++waveLevel;
    waveStep = 1;
    formationIds.clear();
}

std::vector<S_CustomMoster> Waves::drawFormation() {
    const auto& data = GameDateManager::getInstance();
    if (formationIds.empty())
        formationIds = lookUp(data.getSurvivalModes(), getDifficulty(), "difficulty").formationIds;
    if (formationIds.empty()) return {};

    const auto drawn = formationIds.begin() + randomIndex(formationIds);
    const S_Formation formation = lookUp(data.getFormations(), *drawn, "formation");
    formationIds.erase(drawn);
    return fillSlots(formation.monsters, waveLevel, kFormationRowOffset);
}

std::vector<S_CustomMoster> Waves::drawSummons() const {
    const auto& groups = GameDateManager::getInstance().getSurvivalSummons();
    return fillSlots(lookUp(groups, randomIndex(groups), "summon group").monsters, waveLevel, 0);
}

/// Beyond the hardest difficulty the two easiest take turns; by then it is the monsters' strength that grows.
int Waves::getDifficulty() const {
    return waveLevel <= kHardestDifficulty ? waveLevel : waveLevel % 2 + 1;
}

}  // namespace peach

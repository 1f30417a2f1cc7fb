/*
 * Resets the shared state of a battle and answers questions about it. `init` copies the saved
 * profile first, because the mode and the level are read from that copy. Monsters then pass from
 * the waiting list to the field list, and `leaveField` takes them out of both.
 */
#include "battle/state/GamingDate.h"

#include <algorithm>

#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "battle/state/Tasks.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/GameDateManager.h"

namespace peach {

void GamingDate::init() {
    userInfo = GameDateManager::getInstance().getUserInfo();
    gameInfo = {};
    reviveLeft = kRevives;
    touchBusy = false;
    smokeLevel = false;
    warDrumCount = 0;
    skyFireHint = true;
    chestOfferCount = 0;
    battleSeenMonsters.clear();
    clearField();

    // Outside the campaign the list of tasks stays empty, so `customTaskChange` finds no standing
    // and does nothing.
    if (userInfo.gameMode != GameMode::Campaign) return;
    for (const S_TaskDate& goal : getLevel().tasks) gameInfo.tasks.push_back({goal.taskId});
}

void GamingDate::clearField() {
    bullets.clear();
    waitingMonsters.clear();
    fieldMonsters.clear();
    smokeClouds.clear();
    attackBarriers.clear();
    fences.clear();
    barriers.clear();
}

void GamingDate::customTaskChange(Enum_CustomTask task, int a, int b) {
    const auto& goals = getLevel().tasks;
    // The goal comes from the level and the standing from this battle. Of two tasks with the same
    // type, only the first would be found.
    const auto goal = std::ranges::find(goals, task, &S_TaskDate::taskId);
    const auto standing = std::ranges::find(gameInfo.tasks, task, &S_TaskInfo::type);
    if (goal != goals.end() && standing != gameInfo.tasks.end()) advanceTask(*standing, *goal, a, b);
}

bool GamingDate::isTimed() const {
    return userInfo.gameMode == GameMode::Timed;
}

const S_CustomDate& GamingDate::getLevel() const {
    return *userInfo.custom(isTimed() ? 0 : userInfo.currentCustom).customDate;
}

void GamingDate::enterField(BaseMonster* monster) {
    // The field takes its reference before the waiting list drops its own, so the monster is held
    // throughout.
    if (!isOnField(monster)) fieldMonsters.emplace_back(monster);
    std::erase(waitingMonsters, monster);
}

void GamingDate::leaveField(const BaseMonster* monster) {
    std::erase(fieldMonsters, monster);
    std::erase(waitingMonsters, monster);
}

bool GamingDate::isOnField(const BaseMonster* monster) const {
    return std::ranges::find(fieldMonsters, monster, &Ref<BaseMonster>::get) != fieldMonsters.end();
}

bool GamingDate::isFieldClear() const {
    // An empty field is clear too, and waiting monsters do not count.
    return std::ranges::all_of(
        fieldMonsters, [](const BaseMonster* monster) { return monster->getKind() == Enum_MonsterName::DunPai; });
}

float GamingDate::getFenceRate() const {
    if (fences.empty()) return 1;
    int hp = 0;
    for (const Fence* fence : fences) hp += fence->getHp();
    // The divisor counts broken sections as well. If there were 4 sections of 100, two whole ones
    // would give 200 / 400 + 1 = 1.5.
    return static_cast<float>(hp) / static_cast<float>(field::kFenceSections * fences.front()->getMaxHp()) + 1;
}

Fence* GamingDate::findFence(int section) const {
    const auto found = std::ranges::find(fences, section, &Fence::getIndex);
    return found == fences.end() ? nullptr : found->get();
}

Fence* GamingDate::findFenceBelow(float x) const {
    // Truncated before the test, so -0.5 still falls on section 0, while -1 falls on none.
    const float pixel = std::trunc(x);
    if (pixel < 0 || pixel > field::kWidth) return nullptr;
    // The minimum keeps an x on the right edge in the last section.
    return findFence(std::min(static_cast<int>(pixel / field::kFenceWidth), field::kFenceSections - 1));
}

}  // namespace peach

/*
 * Answers questions about packs, tasks and the pineapple from the data it is handed, changing
 * nothing.
 */
#include "meta/fruitselect/SelectionRules.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace peach {

AmmoPack ammoPack(const S_FruitDate& fruit, int size) {
    return std::array{AmmoPack{10, fruit.price10}, AmmoPack{50, fruit.price50}, AmmoPack{100, fruit.price100}}[size];
}

// The last fruit task alone decides: if its fruit is carried the answer is None, even when an
// earlier task names another that is not.
Enum_FruitName judgeFruitTask(const S_UserInfo& user) {
    const S_CustomInfo& level = user.custom(user.currentCustom);
    if (user.gameMode != GameMode::Campaign || level.stars == 3) return Enum_FruitName::None;

    for (const S_TaskDate& task : level.customDate->tasks | std::views::reverse) {
        if (task.taskId != Enum_CustomTask::FruitKillMonster && task.taskId != Enum_CustomTask::UseFruit) continue;
        const auto fruit = static_cast<Enum_FruitName>(task.parameter);
        return std::ranges::count(user.selectedFruits, fruit) > 0 ? Enum_FruitName::None : fruit;
    }
    return Enum_FruitName::None;
}

bool hasEarnedPineapple(const S_UserInfo& user) {
    // The pineapple's own level is skipped; one other fruit below the top is enough to fail.
    return std::ranges::all_of(kFruits, [&](Enum_FruitName fruit) {
        return fruit == Enum_FruitName::Pineapple || user.fruits.at(fruit).level == kMaxFruitLevel;
    });
}

}  // namespace peach

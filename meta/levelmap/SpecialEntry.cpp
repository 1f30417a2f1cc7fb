/*
 * Decides which fruits may enter a special level, which one is proposed, and how entry is paid
 * for. It works on the profile it is given and does not save it, which is left to the caller.
 */
#include "meta/levelmap/SpecialEntry.h"

#include <algorithm>

#include "foundation/data/Amounts.h"

namespace peach::special_entry {
namespace {

// From 2 the price climbs through 5, 10 and 15 to 20 and stays there. A price outside these steps
// also leads to 20.
constexpr int priceAfter(int price) {
    switch (price) {
        case 2: return 5;
        case 5: return 10;
        case 10: return 15;
        default: return 20;
    }
}

}  // namespace

bool qualifies(const S_UserInfo& user, Enum_FruitName fruit, int level) {
    // With two special levels below this one, the fruit must have reached level 2.
    const auto leastLevel = std::ranges::count_if(special_level::kAll, [level](int other) { return other < level; });
    const S_FruitInfo& owned = user.fruits.at(fruit);
    return owned.unlocked && owned.level >= leastLevel;
}

Enum_FruitName suggestedFruit(const S_UserInfo& user, int level) {
    for (const Enum_FruitName fruit : kFruits) {
        if (qualifies(user, fruit, level)) return fruit;
    }
    return kLentFruit;
}

Payment pay(S_UserInfo& user) {
    if (user.freeTrialTimes > 0) {
        --user.freeTrialTimes;
        return Payment::Free;
    }
    if (user.gold < user.trialPrice) return Payment::Unaffordable;
    takeFrom(user.gold, user.trialPrice);
    user.trialPrice = priceAfter(user.trialPrice);
    return Payment::Gold;
}

}  // namespace peach::special_entry

/*
 * Rolls random rewards from fixed bounds and spans, and turns ranks into titles and the wall clock
 * into the forms that callers read. A reward takes two steps: randomGetReward picks the kind, then
 * getRewardNum settles the amount, and its overload with a profile also credits and saves it.
 */
#include "foundation/data/GetRandomGoods.h"

#include <algorithm>
#include <array>

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"

namespace peach {
namespace {

using enum Enum_PropsName;

// A roll out of 100 wins copper below the first bound and gold below the second; the props share the rest.
constexpr int kCopperBound = 60;
constexpr int kBetterCopperBound = 50;
constexpr int kGoldBound = 70;
// The bands must fill the rolls from kGoldBound to 99: six props of 5 make 30. Another prop needs
// narrower bands or a lower bound.
constexpr int kPropBand = 5;
constexpr std::array kPropBands{IceSnow, SkyFire, Repair, IceBarrier, MonkeyAngry, Mammon};

struct Span {
    int least;
    int most;

    // The + 1 lets `most` itself come up: 5 to 9 is a choice of five values.
    int roll() const { return least + randomScaled(most - least + 1); }
};

struct RewardAmounts {
    int prop;
    int mammon;
    Span copper;
    Span gold;
};

constexpr RewardAmounts kSilverAmounts{.prop = 2, .mammon = 1, .copper = {500, 999}, .gold = {5, 9}};
constexpr RewardAmounts kGoldAmounts{.prop = 3, .mammon = 2, .copper = {1888, 4999}, .gold = {10, 19}};

/// The last rank that still earns each of the titles 1 to 7.
constexpr std::array kTitleRanks{1, 2, 3, 10, 100, 500, 1000};
// One past the table, which is also what a rank below the last bound comes to in getNameIndex.
constexpr int kLowestTitle = kTitleRanks.size() + 1;

constexpr std::size_t kLongestLinkedText = 99;

template <class Unit>
auto sinceEpoch() {
    return std::chrono::floor<Unit>(WallClock::getInstance().now().time_since_epoch()).count();
}

}  // namespace

Enum_PropsName GetRandomGoods::randomGetReward(Enum_DropType /*size*/, bool better) {
    const int roll = randomScaled(100);
    if (roll < (better ? kBetterCopperBound : kCopperBound)) return Copper;
    if (roll < kGoldBound) return Gold;
    // A roll of 83 gives (83 - 70) / 5 = 2, which is Repair.
    return kPropBands[(roll - kGoldBound) / kPropBand];
}

int GetRandomGoods::getRewardNum(Enum_DropType size, Enum_PropsName reward) {
    if (size != Enum_DropType::Silver && size != Enum_DropType::Gold) return 0;

    const RewardAmounts& amounts = size == Enum_DropType::Silver ? kSilverAmounts : kGoldAmounts;
    switch (reward) {
        case Copper: return amounts.copper.roll();
        case Gold: return amounts.gold.roll();
        case Mammon: return amounts.mammon;
        default: return isBattleProp(reward) ? amounts.prop : 0;
    }
}

int GetRandomGoods::getRewardNum(Enum_DropType size, Enum_PropsName reward, S_UserInfo& user) {
    const int amount = getRewardNum(size, reward);
    user.credit(reward, amount);
    // This saves the whole of `user`, other changes included, so it should be a recent copy of the
    // profile.
    GameDateManager::getInstance().setUserInfo(user);
    return amount;
}

std::string GetRandomGoods::getPropsFile(Enum_PropsName reward) {
    switch (reward) {
        case Copper: return "FruitUI/moneyTree/silverIcon.png";
        case Gold: return "FruitUI/moneyTree/rewardIcon3.png";
        case Mammon: return "FruitUI/game/skill_5a.png";
        default: return isBattleProp(reward) ? Tool::formatString("FruitUI/game/props_%da.png", toInt(reward)) : "";
    }
}

int GetRandomGoods::getNameIndex(int rank) {
    if (rank < 1) return kLowestTitle;
    // Finds the first bound that is not less than the rank: rank 4 stops at 10, the fourth entry,
    // for title 4, and rank 1001 runs off the end for title 8.
    return static_cast<int>(std::ranges::lower_bound(kTitleRanks, rank) - kTitleRanks.begin()) + 1;
}

std::tm GetRandomGoods::getSystemTime() {
    const std::time_t now = sinceEpoch<std::chrono::seconds>();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::int64_t GetRandomGoods::getSystemSecond() {
    return sinceEpoch<std::chrono::seconds>();
}

int GetRandomGoods::getLocalTime() {
    return static_cast<int>(sinceEpoch<std::chrono::milliseconds>());
}

std::string GetRandomGoods::linkChar(std::string_view first, std::string_view second) {
    return std::string(first).append(second).substr(0, kLongestLinkedText);
}

std::vector<std::string> GetRandomGoods::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty text gives no pieces at all, while a separator at the end adds an empty last one.
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace peach

/*
 * Turns random rolls into goods: a drop table is first improved and then rolled line by line,
 * while a chest's single roll picks one band of goods and a second draw sets the amount.
 */
#include "battle/props/DropRules.h"

#include <algorithm>
#include <array>

#include "platform/core/Random.h"

namespace peach {
namespace {

using enum Enum_PropsName;

constexpr std::array kCombosWithCoin{5, 10};
constexpr DropChance kComboCoin{Copper, 500};
constexpr float kChancePerBonus = 100;

constexpr int kCopperPerSpilledCoin = 100;

struct ChestBand {
    int lastRoll;
    Enum_PropsName goods;
    int least = 1;
    int most = 1;
};

// clang-format off
constexpr std::array<ChestBand, 8> kChestBands{{
    {49, Copper, 100,  599},
    {68, Copper, 600, 1199},
    {75, Gold,     1,    3},
    {79, SkyFire},
    {86, IceBarrier},
    {91, IceSnow},
    {95, Repair},
    {99, MonkeyAngry},
}};
// clang-format on

}  // namespace

std::vector<DropChance> improveDrops(std::span<const DropChance> table, int combo, float copperBonus) {
    std::vector<DropChance> lines(table.begin(), table.end());
    for (const int needed : kCombosWithCoin) {
        if (combo >= needed) lines.push_back(kComboCoin);
    }
    // The sort is stable, so a coin from the table stays ahead of the combo coins and takes the
    // bonus. If the table has none, a combo coin takes it: a bonus of 0.5 lifts its 500 to 550.
    std::ranges::stable_sort(lines, {}, &DropChance::prop);

    const auto firstCoin = std::ranges::find(lines, Copper, &DropChance::prop);
    if (firstCoin != lines.end()) firstCoin->chance += copperBonus * kChancePerBonus;
    return lines;
}

std::vector<Enum_PropsName> rollDrops(std::span<const DropChance> table) {
    std::vector<Enum_PropsName> fallen;
    for (const DropChance& line : table) {
        if (static_cast<float>(randomBelow(DropChance::kCertain)) <= line.chance) fallen.push_back(line.prop);
    }
    return fallen;
}

int ChestReward::getSpillCount() const {
    return goods == Copper ? amount / kCopperPerSpilledCoin : amount;
}

ChestReward drawChestReward(int roll) {
    // Finds the first band whose lastRoll is not below the roll, so the bands must ascend and the
    // roll must not exceed 99. A roll of 68 gives 600 to 1199 copper, 69 gives 1 to 3 gold.
    const ChestBand& band = *std::ranges::lower_bound(kChestBands, roll, {}, &ChestBand::lastRoll);
    return {band.goods, band.least + randomBelow(band.most - band.least + 1)};
}

}  // namespace peach

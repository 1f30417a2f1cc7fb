#pragma once

namespace peach {

/// Where a loading screen leads, and where the shop and the money tree return to.
enum class Enum_Jump_Scene {
    LevelMap = 1,
    TrialList = 2,  ///< the level map, opened on its list of special levels
    SelectFruit = 3,
    MainMenu = 5,
    ShopFromMain = 6,
    ShopFromSelectFruit = 7,
    ShopFromLevelMap = 8,
    MoneyTreeFromMain = 9,
    MoneyTreeFromLevelMap = 10,
};

}  // namespace peach

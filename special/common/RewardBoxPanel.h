#pragma once

#include <string>

#include "battle/scene/TapCatcher.h"
#include "foundation/data/Fruits.h"
#include "foundation/data/GetRandomGoods.h"

namespace peach {

class Armature;
class Widget;

/// What a won mini-game has brought the player. All of it is in the profile before any of it is shown.
struct TrialPrize {
    Enum_FruitName fruit = Enum_FruitName::None;
    int starIndex = 0;         ///< the level to which this game raises a fruit
    bool fruitRaised = false;  ///< the fruit was below it
    Enum_DropType boxSize = Enum_DropType::Silver;
    std::string rewardIcon;
    int rewardAmount = 0;
};

/// Shows the fruit with its stars beside a closed box. One tap opens the box, and a second closes the panel.
class RewardBoxPanel final : public TapCatcher {
public:
    RewardBoxPanel(const TrialPrize& prize, Callback onClosed);

private:
    void showFruit(const TrialPrize& prize);
    void showBox(const TrialPrize& prize);
    void openBox();
    void close();

    Callback closedCallback;
    bool isGolden;
    Widget* board = nullptr;
    Armature* rewardBox = nullptr;
    Widget* rewardLabel = nullptr;
};

}  // namespace peach

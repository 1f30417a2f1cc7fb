#pragma once

#include "battle/popups/BaseResultLayer.h"
#include "battle/state/GameInfo.h"
#include "special/common/RewardBoxPanel.h"

namespace peach {

/// The result screen of a mini-game. A win is always worth three stars and a reward box, and raises the fruit that was
/// on trial. A loss saves nothing.
class SpecialEndLayer final : public BaseResultLayer {
public:
    /// The profile must outlive the screen, and is changed in place.
    void createResult(const S_GameInfo& result, S_UserInfo* player);

    bool isWin() const { return gameInfo.isWin; }

private:
    void rollReward();
    void calcGameScore();
    void saveUserInfo();

    VipCorner vipCorner() const override;

    void onGoldCounted() override;
    void showSpecialLayer();
    void endAction();

    void restartEvent(Widget& button) override { leaveFor(Enum_Jump_Scene::TrialList, button); }
    void returnEvent(Widget& button) override { leaveFor(Enum_Jump_Scene::LevelMap, button); }
    void touchFruitUpdate(Widget& button) override { leaveFor(Enum_Jump_Scene::SelectFruit, button); }
    void freeLevel() override;

    S_GameInfo gameInfo;
    TrialPrize prize;
};

}  // namespace peach

#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class Json;
class Widget;
struct S_UserInfo;

/// The week's leaderboard of the timed mode. In a new week it pays out the reward for the last one's rank.
class PvpListLayer final : public BaseLayer {
public:
    /// Builds the board from the "data" of a `PvpList` or `PvpScore` reply. `user` is changed in place, and saved.
    void initPvpList(const Json& data, S_UserInfo& user);
    void setStartVisible(bool shown);

private:
    void initPvpList();
    void showSummary(const Json& data);
    void showRows(const Json& data);

    int getCopperNum() const;
    int getGoldNum() const;
    int getCSNum() const;
    void getRewardLayer();
    Node* makePrizeRow(float boxHeight) const;
    void getReward();

    void showRewardList(Widget& button);
    void startGame();
    void returnEnvet();

    int lastRank = 0;
    int weekNum = 0;
    S_UserInfo* userInfo = nullptr;
    Widget* panel = nullptr;
    Widget* startButton = nullptr;
    Widget* rewardListLayer = nullptr;
};

}  // namespace peach

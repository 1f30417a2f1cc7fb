#pragma once

#include "battle/popups/BaseResultLayer.h"

namespace peach {

class RankingRiseLayer;
struct S_GameInfo;

/// The result screen of a campaign or timed battle. It works out the score and the stars, saves them, and tells the
/// server.
class EndLayer final : public BaseResultLayer {
public:
    /// Both records must outlive the screen; the profile is changed in place.
    void createResult(bool isTimed, S_GameInfo& result, S_UserInfo& player);

private:
    void calcGameScore();
    void saveUserInfo();

    void initPvpLayer();
    void initBreakdown();
    void showSubmittedPanel() override;
    void onScoreCounted() override;
    void onGoldCounted() override;

    SocketComm getRequest() const override;
    void onAccepted(const Json& data) override;
    void onFailed(SocketResultList result) override;
    void onSubmissionDropped() override;
    void checkRankRise(const Json& data);
    int& levelBest() const;

    void restartEvent(Widget& button) override;
    void returnEvent(Widget& button) override;
    void freeLevel() override;

    S_GameInfo* gameInfo = nullptr;
    bool timedMode = false;
    int oldBest = 0;  ///< before this battle
    int maxScore = 0;
    bool newRecord = false;
    bool risePending = false;
    Weak<RankingRiseLayer> riseLayer;
};

}  // namespace peach

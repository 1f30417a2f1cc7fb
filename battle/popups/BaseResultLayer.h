#pragma once

#include <string_view>
#include <vector>

#include "foundation/net/FruitSocket.h"
#include "foundation/ui/BaseLayer.h"
#include "foundation/ui/JumpScene.h"
#include "platform/scene/Touch.h"

namespace peach {

class TextAtlas;
class Widget;

/// What the result screens of the battle and of the mini-games share: the won and the lost panel, their show of score,
/// stars, copper and gold, and the submission of the score. A subclass works out the numbers and says where the
/// buttons lead.
class BaseResultLayer : public BaseLayer, public FruitSocket {
public:
    void init() override;

protected:
    /// Stops the level's tune, and plays that of a win or a loss.
    static void playEndMusic(bool isTriumph);

    // The panels.

    /// How a panel comes on: it grows in, or it is there at its own size at once. Either way its show starts when a
    /// grown panel would be whole.
    enum class Entrance { GrowIn, AtOnce };

    /// The won panel always grows in. The mini-games' lost panel does too; the battle's is there at once.
    void initWinLayer();
    void initLostLayer(Entrance entrance = Entrance::GrowIn);

    /// Brings on the panel of that name, with a movement of "mammon" on it, and then starts its show.
    void initResultLayer(std::string_view panelName, std::string_view movement, Vec2 movementPlace, Entrance entrance,
                         Callback show);

    /// The panel that follows a submission.
    virtual void showSubmittedPanel() { initWinLayer(); }

    // The show, in its order.

    void addScore();
    virtual void onScoreCounted() { starAction(); }
    void addCopper();
    virtual void onGoldCounted() { actionEnd(); }
    virtual void actionEnd();

    // The server.

    /// Sends the level's score. The reply brings up the panel, or else the leaderboard.
    void commitScore(bool thenShowPanel);
    virtual SocketComm getRequest() const { return SocketComm::LevelScore; }
    virtual void onAccepted(const Json& data);
    virtual void onFailed(SocketResultList result);

    /// The player goes on without sending the score.
    virtual void onSubmissionDropped() { showSubmittedPanel(); }

    // The VIP corner.

    /// Where the VIP button's animation stands, and its scale at rest, under the finger and once let go.
    struct VipCorner {
        Vec2 place{130, 361};
        float restScale = 0.8f;
        float pressedScale = 1;
        float releasedScale = 0.8f;
    };
    virtual VipCorner vipCorner() const { return {}; }

    // The ways out. Each of them ends in `leaveFor`.

    virtual void restartEvent(Widget& button) = 0;
    virtual void returnEvent(Widget& button) = 0;
    virtual void touchFruitUpdate(Widget& button) { leaveFor(Enum_Jump_Scene::TrialList, button); }
    void leaveFor(Enum_Jump_Scene target, Widget& button);

    /// Has the scene behind the panel let go of its animations.
    virtual void freeLevel() = 0;

    static constexpr int kLeaderboardZ = 20;
    static constexpr int kDialogZ = 100;

    S_UserInfo* userInfo = nullptr;  ///< the level's working profile
    int score = 0;
    int stars = 0;
    int copper = 0;
    int gold = 0;
    bool showPanelOnReply = false;
    Widget* resultPanel = nullptr;
    std::vector<Widget*> buttons;  ///< live once the show is over

private:
    /// A number that is running up to its target.
    struct CountUp {
        TextAtlas* label = nullptr;
        int* shown = nullptr;
        int target = 0;
        Callback then;
    };

    void countUp(std::string_view label, int& shown, int target, Callback then);
    void countStep();
    void starAction();
    void starExplosion();
    void addGold();

    void initVipCorner();
    void buyVipEvent(Widget& button, TouchPhase phase);
    void refreshVipBtn();

    void connectOver(SocketResultList result, const Json& reply) final;

    void gotoRankEvent();
    void touchBuyProps(Widget& button) { leaveFor(Enum_Jump_Scene::ShopFromLevelMap, button); }

    Widget* panelRoot = nullptr;
    Armature* mammon = nullptr;
    std::vector<Widget*> starImages;
    CountUp counting;
    int scoreShown = 0;
    int copperShown = 0;
    int goldShown = 0;

    // Null but on the won panel.
    Widget* vipButton = nullptr;
    Widget* vipIcon = nullptr;
    Armature* vipAnimation = nullptr;
};

}  // namespace peach

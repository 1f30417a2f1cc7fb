#pragma once

#include <string_view>

#include "battle/scene/ComboMeter.h"
#include "battle/shots/BulletEnums.h"
#include "foundation/data/PayName.h"
#include "foundation/ui/BaseScene.h"

namespace peach {

class Countdown;
class SpecialGamingDate;
class SpecialGunLayer;
class SpecialIconLayer;
class SpecialMonsterLayer;

/// The frame of a mini-game. It stacks the layers, counts down to the start, keeps the combo and the shots, offers more
/// fruit or time for gold, and ends the game. A game adds what it takes to win.
class SpecialScene : public BaseScene {
public:
    // What the pause and result panels post.
    static constexpr std::string_view kResumeNotice = "SpecialCustomsResume";
    static constexpr std::string_view kLeaveNotice = "SpecialCustomsEndFreeMemory";

    /// The game's three layers must have been built.
    explicit SpecialScene(SpecialGamingDate& state);

    void init() override;
    void pauseGame() override;
    void resumeGame() override;
    void freeMemory() override;

    void openPausePanel();

    // What the shots report.
    void hitMonster(Enum_FruitHitMonsterEvent event);
    void hurt(Vec2 point);

    /// A shot is about to leave. Without one left, that ends the game.
    void subFruit();
    int getFruitNum() const { return fruitNum; }

    /// The clock has run out: a game that is not won yet offers more time.
    void timeUp();

    /// Holds the game and asks whether to buy `AddFruit` or `AddTime`. To refuse is to end the game as it stands.
    virtual void pay(Enum_PayName offer);

    /// Ends the game as it stands.
    virtual void judgmentResult() { gameEnd(isWon()); }
    void gameEnd(bool win);
    bool hasEnded() const { return isEnded; }

protected:
    virtual bool isWon() const = 0;

    /// The stage is set. Unless a game has something to show first, the countdown starts.
    virtual void startIntro() { startCountdown(); }
    void startCountdown();

    /// The countdown is over. Unless a game has another way to begin, the clock starts.
    virtual void startPlay();

    /// Hands over what an offer has been paid for.
    virtual void buyCallBack(Enum_PayName offer);

    Ref<SpecialIconLayer> iconLayer;

private:
    void initInfo();
    void endCountdown();
    void eraseFance(Node* fence);

    void judgeCombo();
    void comboTimer();

    void acceptOffer();
    void grantOffer();

    void showResult();

    /// Whether the end and the offers hold the HUD with the field.
    bool holdsHud() const;
    void holdLayers(bool withHud);
    void releaseLayers(bool withHud);

    SpecialGamingDate& game;
    ComboMeter combo;
    bool isEnded = false;
    int fruitNum = 0;
    Enum_PayName pendingOffer = Enum_PayName::None;

    Ref<SpecialGunLayer> gunLayer;
    Ref<SpecialMonsterLayer> monsterLayer;
    Weak<Node> shieldLayer;
    Weak<Countdown> countdown;
};

}  // namespace peach

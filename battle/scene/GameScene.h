#pragma once

#include <vector>

#include "battle/scene/ComboMeter.h"
#include "battle/shots/BulletEnums.h"
#include "foundation/data/PayName.h"
#include "foundation/ui/BaseScene.h"

namespace peach {

class BaseMonster;
class Countdown;
class DropProp;
class GameIconLayer;
class GunLayer;
class HandbookCard;
class MonsterLayer;
class PackOfferLayer;
class Sprite;
enum class Enum_MonsterSkill;

enum class TalkType { BossEntrance = 1, Victory = 2, Defeat = 3 };

/// The screen of a campaign or timed battle, and its referee: shots and monsters report to it, and it decides when the
/// battle starts, rests and ends.
class GameScene final : public BaseScene {
public:
    static Scene* createScene(GameIconLayer* hud, GunLayer* launcherLayer, MonsterLayer* marchLayer);

    GameScene(GameIconLayer* hud, GunLayer* launcherLayer, MonsterLayer* marchLayer);
    void init() override;

    /// Runs the level's banner and the countdown, at whose end the monsters set off.
    void startInfo();

    /// Pauses nest: the battle goes on when everything that paused it has resumed it.
    void pauseGame() override;
    void resumeGame() override;
    void freeMemory() override;

    /// As pausing, but only for the three layers: what the scene itself shows keeps moving.
    void holdField();
    void releaseField();

    // Reports from shots.

    void hurt(Vec2 point, Enum_FruitName fruit, ShotEnd kind);
    void hitMonster(Enum_FruitHitMonsterEvent event);

    // Reports and requests from monsters.

    void monsterDead(const S_MonsterDate& stats, Vec2 position);
    void monsterReleaseSkill(Enum_MonsterSkill skill, BaseMonster* caster, int arg = 0);
    void BossDead(BaseMonster* boss);

    /// Starts the level's conversation with the boss that has just come in; its last words will precede the result.
    void startBossTalk();

    /// Shows the card of the kind that this level introduces, if the player has not met it yet.
    void judgeUnlock();

    /// The victory test. It is due whenever a monster has left the field for good.
    void judgeGameIsOver();
    void gameIsEnd(bool win);

    void addDrop(Enum_PropsName kind, Vec2 position, bool saveOnFree);
    void forgetDrop(const DropProp* drop);

    void pay(Enum_PayName offer);

protected:
    void onEnter() override;

private:
    void initInfo();
    void startBattle();
    void eraseFance(Node* fence);

    void judgeCombo();
    void comboTimer();
    void shakeBackground();

    void bringInBoss(Enum_MonsterName kind);
    void finishBossDeath(BaseMonster& boss);
    void settle();
    void finish();

    void startTalk(TalkType type);
    void talk();
    void introduce(Enum_MonsterName kind, Callback then);
    void unlockHandBook(HandbookCard* card, std::string_view caption, Callback then);

    void offerPack(PackOfferLayer* popup);
    void offerRevive();
    void offerPineapple();
    void buyCallBack(Enum_PayName offer);

    Ref<GameIconLayer> gameIconLayer;
    Ref<GunLayer> gunLayer;
    Ref<MonsterLayer> monsterLayer;
    Sprite* background = nullptr;
    Weak<Node> shield;
    Weak<Countdown> countdown;
    std::vector<Ref<DropProp>> drops;
    ComboMeter combo;

    std::vector<S_MonsterTalk> talks;
    bool endingTalkPending = false;
    TalkType talkType = TalkType::BossEntrance;
    int talkSequence = 1;

    int pauses = 0;
    int fieldHolds = 0;
    bool isBossDying = false;
    bool isLostMeanwhile = false;  ///< while the boss was dying
    bool ended = false;
};

}  // namespace peach

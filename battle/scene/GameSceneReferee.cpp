// The battle scene as referee: hits and combos, deaths and drops, the boss, and the end of the battle.

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/GunLayer.h"
#include "battle/popups/EndLayer.h"
#include "battle/props/DropProp.h"
#include "battle/props/DropRules.h"
#include "battle/scene/BossDeath.h"
#include "battle/scene/Depths.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/Milestones.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "battle/state/Scoring.h"
#include "enemies/bosses/BaseBossMonster.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/HandbookCard.h"
#include "platform/core/Random.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr float kHitEffectSeconds = 3;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeSwell = 1.011f;  ///< makes up for the jolt, which would bare the edge of the screen
constexpr float kResultDelay = 1.5f;
constexpr int kBossRow = 9;

/// The movement of "bulletEffects" that shows the end of a shot. A pitaya's hit has only its own lightning.
std::optional<std::string_view> effectOf(Enum_FruitName fruit, ShotEnd end) {
    // Tested first, so a pineapple has its own movement however the shot ends. A sapodilla gives
    // "explosion" on a hit and "attack" otherwise.
    if (fruit == Enum_FruitName::Pineapple) return "pineappleAttack";
    if (end == ShotEnd::Hit && fruit == Enum_FruitName::Sapodilla) return "explosion";
    if (end == ShotEnd::Hit && fruit == Enum_FruitName::Pitaya) return {};
    return "attack";
}

// Passes through Stand and ends in Inactive, the state in which the monster is left.
void holdStill(BaseMonster& monster) {
    monster.setState(Enum_MonsterState::Stand);
    monster.setState(Enum_MonsterState::Inactive);
}

}  // namespace

// Hits.

void GameScene::hurt(Vec2 point, Enum_FruitName fruit, ShotEnd kind) {
    const auto movement = effectOf(fruit, kind);
    if (!movement) return;
    auto* effect = addArmatureAt(point, make<Armature>("bulletEffects", *movement), this, scene_z::kHitEffect);
    // The effect goes after three seconds, whether or not its movement is over.
    effect->run(after(kHitEffectSeconds, [this, effect] { removeArmatureFromParent(effect); }));
}

void GameScene::hitMonster(Enum_FruitHitMonsterEvent event) {
    if (event == Enum_FruitHitMonsterEvent::Miss) {
        combo.miss();
        // The meter is already back at 0, so its timer has nothing left to count down.
        unschedule(&GameScene::comboTimer);
        gameIconLayer->setComboNum(0, false);
        battle().customTaskChange(Enum_CustomTask::ComboMiss, 1, 1);
        return;
    }
    // A heavy hit shakes the background in addition to counting for the combo like any other.
    if (event == Enum_FruitHitMonsterEvent::Heavy) shakeBackground();
    judgeCombo();
}

void GameScene::shakeBackground() {
    const Vec2 jolt{static_cast<float>(randomBelow(7) - 5), static_cast<float>(randomBelow(7) - 5)};
    // moveBy is relative, so a jolt cut off halfway would leave the background displaced for good.
    // Place and scale are therefore reset before a new shake.
    background->stopAllActions();
    background->setPosition({});
    background->setScale(1);
    background->run(sequence(moveBy(jolt, kShakeSeconds), moveBy(-jolt, kShakeSeconds)));
    background->run(sequence(scaleTo(kShakeSwell, kShakeSeconds), scaleTo(1, kShakeSeconds)));
}

void GameScene::judgeCombo() {
    // The first hit after a miss also scores, because the clock then stands at exactly 0. Only a
    // hit after the time has run out returns false and earns nothing.
    if (combo.hit()) {
        battle().gameInfo.comboScore += score::kPerCombo;
        battle().customTaskChange(Enum_CustomTask::Combo, 1, combo.getCount());
    }
    gameIconLayer->setComboNum(combo.getCount(), true);
    // Restarts the timer with every hit, so that one schedule at most is running.
    unschedule(&GameScene::comboTimer);
    schedule(&GameScene::comboTimer, ComboMeter::kTickSeconds);
}

void GameScene::comboTimer() {
    if (combo.tick()) return;
    // The count is kept when the time runs out, and monsterDead can still read it for the drops.
    // The next hit finds the clock below 0 and sets it to 1.
    gameIconLayer->setComboNum(combo.getCount(), false);
    unschedule(&GameScene::comboTimer);
}

// Deaths and drops.

void GameScene::monsterDead(const S_MonsterDate& stats, Vec2 position) {
    GamingDate& state = battle();
    state.customTaskChange(Enum_CustomTask::FruitKillMonster, toInt(gunLayer->getCurrentFruitName()), 1);
    state.customTaskChange(Enum_CustomTask::KillMonster, toInt(stats.name), 1);
    if (state.isTimed()) {
        // Wave levels count from 0, so a monster worth 20 gives 20 in the first wave and 80 at
        // wave level 3.
        state.gameInfo.baseScore += stats.score * (monsterLayer->getWaveLevel() + 1);
        gameIconLayer->setScore(state.gameInfo.baseScore);
    }

    const auto table = improveDrops(stats.drops, combo.getCount(), userInfo.bonusCount(Enum_Bonuses::Copper));
    for (const Enum_PropsName fallen : rollDrops(table)) addDrop(fallen, position, true);
    // Comes last, so the drops of the final monster exist before the battle can end.
    judgeGameIsOver();
}

void GameScene::addDrop(Enum_PropsName kind, Vec2 position, bool saveOnFree) {
    // The drop is a child of the monster layer, while the list holds a reference of its own until
    // forgetDrop or freeMemory.
    drops.emplace_back(monsterLayer->addChild(make<DropProp>()))->initInfo(kind, position, saveOnFree);
}

void GameScene::forgetDrop(const DropProp* drop) {
    std::erase(drops, drop);
}

// The boss.

void GameScene::bringInBoss(Enum_MonsterName kind) {
    playSound(Sfx::BossWarning);
    // Reopens the battle that gameIsEnd closed when it found this boss still held back. Without
    // this, neither victory nor defeat could end the fight.
    ended = false;
    auto* boss = static_cast<BaseBossMonster*>(monsterLayer->addMonster({toInt(kind), kBossRow, 0}));
    holdStill(*boss);
    battle().enterField(boss);
    boss->join();
}

void GameScene::BossDead(BaseMonster* boss) {
    // A second report of the same death is ignored while the first is being played out.
    if (std::exchange(isBossDying, true)) return;
    removeChildByTag(scene_tag::kQuiz);
    monsterLayer->forgetBoss();
    // Walks a copy, so a change of state may alter the field's list. Monsters already dying are
    // left to finish.
    for (BaseMonster* monster : std::vector(battle().fieldMonsters)) {
        if (!monster->isDying()) holdStill(*monster);
    }
    // The captured reference keeps the boss alive until its death has been shown.
    playBossDeath(*this, *boss, [this, dead = Ref(boss)] { finishBossDeath(*dead); });
}

/// The end of the battle has waited for this, so that the boss's drops, and those of its followers, count.
void GameScene::finishBossDeath(BaseMonster& boss) {
    battle().leaveField(&boss);
    boss.setState(Enum_MonsterState::Dead);
    boss.freeMemory();
    for (BaseMonster* monster : std::vector(battle().fieldMonsters)) {
        if (monster->getState() != Enum_MonsterState::Dead) monster->bossDead();
    }

    // Cleared before the two calls below, as gameIsEnd only takes note of a defeat while it is
    // set.
    isBossDying = false;
    // A defeat during the boss's death comes before the victory test. It sets ended, so a victory
    // found afterwards is dropped.
    if (isLostMeanwhile) gameIsEnd(false);
    judgeGameIsOver();
}

// The end.

void GameScene::judgeGameIsOver() {
    // Holds for campaign battles only, and only when no monster is waiting and none is left on the
    // field.
    if (!battle().isTimed() && battle().waitingMonsters.empty() && battle().isFieldClear()) gameIsEnd(true);
}

void GameScene::gameIsEnd(bool win) {
    if (isBossDying) isLostMeanwhile |= !win;
    // Further reports end here, also those that come in while a held boss's card is on show.
    if (isBossDying || std::exchange(ended, true)) return;
    removeChildByTag(scene_tag::kQuiz);

    // Clearing the field with a boss held back is no victory yet: its card is shown if it is new,
    // then it comes in. A defeat skips this.
    if (const auto boss = monsterLayer->getHeldBoss(); boss && win) {
        introduce(*boss, [this, boss] { bringInBoss(*boss); });
        return;
    }
    battle().gameInfo.isWin = win;
    // Closing words are due only if the boss has had its entrance talk, and only once.
    if (std::exchange(endingTalkPending, false)) {
        startTalk(win ? TalkType::Victory : TalkType::Defeat);
    } else {
        settle();
    }
}

void GameScene::settle() {
    GamingDate& state = battle();
    // Filled in before settleScores receives the game info.
    state.gameInfo.fenceRate = state.getFenceRate();
    settleScores(state.gameInfo, state.userInfo);

    const auto fruit = fruitUnlockedBy(userInfo.currentCustom);
    // The fruit is unlocked even by a defeat, but only a victory shows its card. Losing level 4
    // unlocks Pear silently, and a later win finds it unlocked and shows none.
    const bool isNewFruit = fruit && !std::exchange(state.userInfo.fruits[*fruit].unlocked, true);
    if (isNewFruit && state.gameInfo.isWin) {
        const std::string caption = Tool::readXmlString("fonts/info.xml", "unlockFruit");
        unlockHandBook(make<HandbookCard>(*fruit), caption, [this] { finish(); });
    } else {
        finish();
    }
}

void GameScene::finish() {
    // Only the layers are held, because the delayed action below runs on the scene itself.
    holdField();
    run(after(kResultDelay, [this] {
        auto* result = addChild(make<EndLayer>(), scene_z::kResult, scene_tag::kResult);
        result->createResult(battle().isTimed(), battle().gameInfo, battle().userInfo);
    }));
}

}  // namespace peach

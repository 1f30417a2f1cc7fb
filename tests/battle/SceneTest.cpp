/*
 * Runs whole battles and checks how the scene moves its monsters, holds and resumes the field,
 * decides victory and shows cards, purse, clock and button. A test describes a level, starts it,
 * waits until monsters are on the field and then shoots, kills or calls the scene directly.
 * Monsters begin in waitingMonsters and move on to fieldMonsters, so many checks depend on which
 * of the two lists holds them. Positions are compared over a second of game time to tell whether
 * the field moves.
 */
#include <gmock/gmock.h>

#include "battle/field/Fence.h"
#include "battle/hud/GameIconLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/scene/UnlockShow.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/ui/HandbookCard.h"
#include "tests/support/BattleTest.h"

namespace peach {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kWolf = toInt(Enum_MonsterName::LangYao);
constexpr int kTreasureBull = toInt(Enum_MonsterName::BaoXiangNiuMo);
constexpr Vec2 kAhead{240, 600};

class Battle : public BattleTest {
protected:
    static void slay(BaseMonster* monster) { monster->kill(Enum_FruitName::Pear, DeathManner::Plain); }

    static void slayAll() {
        // Loops over a copy, because a kill can take the monster out of fieldMonsters while the
        // loop is still running.
        for (BaseMonster* monster : std::vector(battle().fieldMonsters)) slay(monster);
    }

    // Monsters advance towards smaller y, so the result is their speed per second, and 0 means
    // that the field is held.
    float descentInASecond(const Node& monster) {
        const float before = monster.getY();
        wait(1);
        return before - monster.getY();
    }

    /// The grades that the card on show gives, from left to right: strength, speed, and hp where it has one.
    static std::vector<std::string> gradesOnTheCard() {
        // Marks are recognised by their picture and sorted by x, so the order of the card's
        // children does not matter. A card without hp gives two grades instead of three.
        std::vector<std::pair<float, std::string>> marks;
        for (const Node* child : find<HandbookCard>()->getChildren()) {
            for (const char* grade : {"low", "middle", "high"}) {
                if (pictureOf(*child) == handbookPicture(grade)) marks.emplace_back(child->getX(), grade);
            }
        }
        std::ranges::sort(marks);
        std::vector<std::string> grades;
        for (const auto& [x, grade] : marks) grades.push_back(grade);
        return grades;
    }
};

TEST_F(Battle, TheColumnHurriesUntilAMonsterIsOnTheField) {
    S_CustomDate level = levelOf({{kWolf, 20, 8}, {kWolf, 40, 4}});
    level.monsters.push_back({99, 22, 8});  // a kind that does not exist is skipped
    startBattle(level);
    ASSERT_EQ(battle().waitingMonsters.size(), 2u);
    const BaseMonster& last = *battle().waitingMonsters.back();
    // While the field is empty the waiting column moves at 50 a second; with the first wolf on the
    // field it drops to 20.
    EXPECT_NEAR(descentInASecond(last), 50, 0.1);

    untilOnField();
    EXPECT_NEAR(descentInASecond(last), 20, 0.1);
    EXPECT_FALSE(last.isVisible());
}

TEST_F(Battle, ShootingTheLastMonsterWinsAndSettlesTheScore) {
    S_CustomDate level = levelOf({{kWolf, 17, 8}, {kWolf, 21, 8}});
    level.tasks.push_back({Enum_CustomTask::KillMonster, kWolf, 2});
    startBattle(level, 1);
    // A whole fence would give a rate of 2; this damage brings it down to 1.75.
    battle().findFence(0)->injured(100);
    untilOnField(2);
    for (int shot = 0; shot < 4; ++shot) shootAt(kAhead);
    until([] { return battle().gameInfo.isWin; });

    const S_GameInfo& result = battle().gameInfo;
    EXPECT_EQ(result.baseScore, 200);
    EXPECT_EQ(result.comboScore, 60);
    EXPECT_FLOAT_EQ(result.fenceRate, 1.75f);
    EXPECT_EQ(result.tasks.back().state, TaskState::Completed);
    EXPECT_TRUE(monsterLayer().isPaused());
}

TEST_F(Battle, ALastMonsterThatLeavesUnreportedStillEndsIt) {
    startBattle(levelOf({{kTreasureBull, 17, 8}}));
    // Nobody shoots here: the monster leaves by itself, and the battle has to notice that none is
    // left.
    until([] { return battle().gameInfo.isWin; });
}

TEST_F(Battle, AFormationInsideTheFieldDoesNotBlockTheVictory) {
    S_CustomDate level = levelOf({{kWolf, 17, 8}});
    level.summonWave = {{kWolf, 10, 4}};
    startBattle(level);
    // The wolf on the field calls up the summon wave. The newcomer joins fieldMonsters, so two
    // have to die before the battle is won.
    scene().monsterReleaseSkill(Enum_MonsterSkill::Formation, untilOnField());
    wait(1);
    EXPECT_EQ(battle().fieldMonsters.size(), 2u);
    slayAll();
    EXPECT_TRUE(battle().gameInfo.isWin);
}

TEST_F(Battle, TheFirstMonstersCardHoldsTheBattleUntilItIsTapped) {
    player.seenMonsters[Enum_MonsterName::LangYao] = false;
    startLevel(1);
    until<UnlockShow>();
    const BaseMonster& wolf = *battle().waitingMonsters.back();
    tap(kAhead);
    // With the second that descentInASecond() measures, the next tap comes 2.5 seconds after the
    // first, late enough to count.
    wait(1.5f);
    EXPECT_EQ(descentInASecond(wolf), 0) << "a tap in the first two seconds does not count";

    tap(kAhead);
    EXPECT_GT(descentInASecond(wolf), 0);
    EXPECT_TRUE(battle().userInfo.seenMonsters[Enum_MonsterName::LangYao]);
}

TEST_F(Battle, ACardGivesTheMarksOfItsOwnEntryInTheHandbook) {
    player.seenMonsters[Enum_MonsterName::LangYao] = false;
    startLevel(1);
    until<UnlockShow>();
    EXPECT_THAT(gradesOnTheCard(), ElementsAre("low", "high", "low")) << "the wolf is quick";

    // Winning level 9 unlocks a fruit, and its card has no hp mark, hence two grades.
    startBattle(levelOf({{kWolf, 17, 8}}), 9);
    scene().gameIsEnd(true);
    until<UnlockShow>();
    EXPECT_THAT(gradesOnTheCard(), ElementsAre("high", "low")) << "the sapodilla is strong and slow";
}

TEST_F(Battle, APurseKeepsEvenALongNumberClearOfItsIconAndInsideItself) {
    const auto onScreen = [](const Node& node) {
        // A bounding box is given in the coordinates of its parent, so the parent's transform
        // makes boxes from different parents comparable.
        return node.getParent()->getWorldTransform().apply(node.getBoundingBox());
    };
    for (const int copper : {1000, 2'000'000'000}) {
        SCOPED_TRACE(copper);
        player.copper = copper;
        startBattle(levelOf({{kWolf, 17, 8}}));
        const Node& purse = *find("copperBorder");
        const Rect number = onScreen(*find("copperBorder/copper"));
        // The purse's first child is taken as its icon, so this check depends on the order of the
        // children.
        EXPECT_GT(number.left(), onScreen(*purse.getChildren().front()).right());
        EXPECT_LT(number.right(), onScreen(purse).right());
    }
}

TEST_F(Battle, AWonLevelShowsItsNewFruitAndALostOneUnlocksItSilently) {
    for (const bool win : {true, false}) {
        // Winning level 4 unlocks the pear and losing level 9 the sapodilla; the show belongs to
        // the win alone.
        startBattle(levelOf({{kWolf, 17, 8}}), win ? 4 : 9);
        scene().gameIsEnd(win);
        EXPECT_TRUE(battle().userInfo.fruits[win ? Enum_FruitName::Pear : Enum_FruitName::Sapodilla].unlocked);
        EXPECT_EQ(has<UnlockShow>(), win);
    }
}

TEST_F(Battle, ABossesDeathTakesTheFieldAlongAndTheEndWaitsForIt) {
    S_CustomDate level = levelOf({{kWolf, 17, 4}, {kWolf, 17, 12}});
    // Nine kills are out of reach, so the task stays open and its progress simply counts the
    // deaths.
    level.tasks.push_back({Enum_CustomTask::KillMonster, kWolf, 9});
    level.monsterIds.push_back(toInt(Enum_MonsterName::BaiGuJing));
    startBattle(level);
    BaseMonster* boss = untilOnField(2);
    // One of the two wolves plays the boss. Its death is reported twice on purpose, and the count
    // must still be 2 at the end.
    scene().BossDead(boss);
    scene().BossDead(boss);
    scene().gameIsEnd(true);
    // The end asked for above is held back: after 5.9 seconds the battle is not yet won, after 6.2
    // it is.
    wait(5.9f);
    EXPECT_FALSE(battle().gameInfo.isWin);

    wait(0.3f);
    EXPECT_TRUE(battle().gameInfo.isWin);
    EXPECT_EQ(battle().gameInfo.tasks.back().progress, 2) << "each has died once";
}

TEST_F(Battle, ResumingDoesNotUndoAnotherPause) {
    startBattle(levelOf({{kWolf, 17, 8}}));
    const BaseMonster& wolf = *untilOnField();
    scene().holdField();
    scene().pauseGame();
    // Resuming lifts the pause made by pauseGame() but not the hold; the wolf walks again after
    // releaseField().
    scene().resumeGame();
    EXPECT_EQ(descentInASecond(wolf), 0);
    scene().releaseField();
    EXPECT_GT(descentInASecond(wolf), 0);
}

TEST_F(Battle, LeavingKeepsWhatWasPickedUpAndEmptiesTheField) {
    startBattle(levelOf({{kWolf, 17, 8}, {kWolf, 30, 8}}));
    scene().addDrop(Enum_PropsName::Gold, kAhead, true);
    // Long enough for the gold to be picked up before the battle is left.
    wait(1.1f);
    scene().freeMemory();
    wait(3);

    EXPECT_EQ(saved().gold, player.gold + 1);
    EXPECT_TRUE(battle().waitingMonsters.empty() && battle().fences.empty());
    // An emptied field must not pass for a victory when the player has simply left.
    EXPECT_FALSE(battle().gameInfo.isWin);
}

TEST_F(Battle, TimedWavesComeInPairsAndRaiseTheWorthOfAKill) {
    startTimedGame();
    std::vector<std::pair<int, int>> waves;
    for (int wave = 0; wave < 4; ++wave) {
        const std::pair before{monsterLayer().getWaveLevel(), monsterLayer().getWaveStep()};
        waves.push_back(before);
        // Kills whatever arrives until level or step changes, since the monsters of a wave are not
        // all on the field at once.
        until([&] {
            slayAll();
            return before != std::pair{monsterLayer().getWaveLevel(), monsterLayer().getWaveStep()};
        });
    }
    EXPECT_EQ(waves, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}, {3, 1}}));

    const int score = battle().gameInfo.baseScore;
    // Reports a wolf's death without a real wolf, so the score moves by exactly one kill, worth
    // 400 at this wave.
    scene().monsterDead(GameDateManager::getMonsterDate(kWolf), kAhead);
    EXPECT_EQ(battle().gameInfo.baseScore, score + 400);
    EXPECT_THAT(shownTexts(), Contains(std::to_string(score + 400)));
}

TEST_F(Battle, ACrowdedFieldBeatsTheMammonButtonAtMostOnceInThirtySeconds) {
    std::vector<S_CustomMoster> crowd;
    // Columns 2, 4 and so on up to 14 make seven wolves in one row. The eighth comes later, so the
    // moment the field becomes crowded can be caught.
    for (int column = 2; column <= 14; column += 2) crowd.push_back({kWolf, 17, column});
    crowd.push_back({kWolf, 22, 8});
    startBattle(levelOf(crowd));
    untilOnField(7);
    const BaseMonster& eighth = *battle().waitingMonsters.front();
    until([&] { return eighth.getState() == Enum_MonsterState::Walk; });
    const float crowdedAt = getSeconds();
    // Stops the monsters so that the field stays crowded while the button is timed.
    monsterLayer().pauseGame();

    const Node& button = *find("ultimateSkill");
    const auto scaleAt = [&](float seconds) {
        // Waits up to a moment counted from crowdedAt, so errors do not add up: asked for 0.5 when
        // 0.3 have passed, it waits 0.2. The moments therefore have to come in rising order.
        wait(crowdedAt + seconds - getSeconds());
        return button.getScale().x;
    };
    const std::pair<float, float> kBeats[] = {{0.1f, 1},    {0.3f, 1.1f}, {0.5f, 1},
                                              {0.7f, 1.1f}, {3.1f, 1.1f}, {3.3f, 1}};
    for (const auto& [seconds, scale] : kBeats) EXPECT_FLOAT_EQ(scaleAt(seconds), scale) << seconds;

    scaleAt(10);
    // Asked again after 10 seconds the button stays still; after 30.1 it beats once more.
    battle().gameIconLayer->showFinger(true);
    EXPECT_FLOAT_EQ(scaleAt(10.3f), 1);
    scaleAt(30.1f);
    battle().gameIconLayer->showFinger(true);
    EXPECT_FLOAT_EQ(scaleAt(30.4f), 1.1f);
}

TEST_F(Battle, TheTimedClockWarnsAndThenEndsTheGame) {
    startTimedGame();
    monsterLayer().pauseGame();
    wait(1);
    // The widget called seconds carries the minutes and the other way round, so this order reads
    // 04:59.
    EXPECT_EQ(text("timeBorder/seconds") + ":" + text("timeBorder/minutes"), "04:59");
    // 289 of the 300 seconds have passed, so 11 are left and there is no warning yet. Two seconds
    // later 9 are left and the prompt is up.
    wait(288);
    EXPECT_FALSE(isShown("timePrompt"));
    wait(2);
    EXPECT_EQ(text("timePrompt/num"), "9");
    wait(12);
    // 303 seconds have gone by, and the clock stands at 0 instead of running below it.
    EXPECT_EQ(battle().gameIconLayer->getSecondsLeft(), 0);
    EXPECT_EQ(battle().gameInfo.fenceRate, 2);
    EXPECT_FALSE(battle().gameInfo.isWin);
}

TEST_F(Battle, WavesNeverRunDry) {
    Waves waves;
    for (int wave = 0; wave < 20; ++wave) {
        // Several draws in each wave make it more likely that an empty formation would be met.
        for (int draw = 0; draw < 5; ++draw) EXPECT_FALSE(waves.drawFormation().empty());
        EXPECT_FALSE(waves.drawSummons().empty());
        waves.advance();
    }
}

}  // namespace
}  // namespace peach

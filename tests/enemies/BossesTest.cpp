/*
 * Tests the boss fights: single skills and deaths in the arena first, then a full battle against
 * each of five bosses, fought by the bot. Bosses act by themselves, so a test lets the game run
 * until the wanted skill shows on the field, and then steps in. Helpers that a boss sends out are
 * ordinary entries of the field list and are found there by kind. Sounds serve as evidence that a
 * skill was used, and taking them clears the record.
 */
#include <gmock/gmock.h>

#include "battle/popups/QuestionLayer.h"
#include "battle/scene/MonsterLayer.h"
#include "enemies/bosses/BaseBossMonster.h"
#include "enemies/bosses/Tornado.h"
#include "platform/core/Random.h"
#include "tests/support/ArenaTest.h"
#include "tools/driver/autoplay/Autoplay.h"

namespace peach {
namespace {

using enum Enum_MonsterName;

// More than the hp of what it is used on, so that one strike is meant to be decisive.
constexpr float kOverkill = 1'000'000;

// Gives the file name under which an effect appears in the recorded sounds.
std::string fileOf(Sfx effect) {
    return Tool::formatString("engine/engine_%d.ogg", toInt(effect));
}

TEST(BossRules, AQuarterOfTheHpBeginsJustBelowItsMark) {
    // A mark belongs to the quarter above it: at exactly 75 of 100 the first still runs, and at
    // 74.9 the second begins.
    for (const auto& [hp, quarter] : {std::pair{100.f, 1}, {75.f, 1}, {74.9f, 2}, {50.f, 2}, {25.f, 3}, {1.f, 4}}) {
        EXPECT_EQ(hpQuarter(hp, 100), quarter) << hp;
    }
}

class Bosses : public ArenaTest {
protected:
    // Returns the first of its kind or null. The pointer does not keep the monster, so a test that
    // needs it after its death stores it in a Ref.
    static BaseMonster* onField(Enum_MonsterName kind) {
        const auto found = std::ranges::find(battle().fieldMonsters, kind, &BaseMonster::getKind);
        return found != battle().fieldMonsters.end() ? found->get() : nullptr;
    }

    /// Runs until the Bull King has thrown his pitchfork, and returns him.
    Ref<BaseMonster> provokePitchfork() {
        enter({.kinds = {NiuMoWang}});
        const auto king = walker(NiuMoWang, {240, 470});
        until([] { return onField(JvCha) != nullptr; });
        // Clears the record, so the tests count only what is heard after the throw.
        takeSounds();
        return king;
    }
};

TEST_F(Bosses, TheBoneDemonsClawRakesBothSectionsUnderItOnce) {
    enter({.kinds = {BaiGuJing}});
    walker(BaiGuJing, {240, 470});
    until([] { return onField(BaiGuZhua) != nullptr; });
    // The reference keeps the claw readable while the test waits for it to leave the stage.
    const Ref<BaseMonster> claw = onField(BaiGuZhua);
    until([&] { return !claw->isOnStage(); });
    // The two sections in the middle lose 100 - 60 = 40 once. A claw that struck on every frame or
    // on its way back would take more.
    EXPECT_THAT((std::array{fenceHp(0), fenceHp(1), fenceHp(2), fenceHp(3)}), testing::ElementsAre(100, 60, 60, 100));
}

TEST_F(Bosses, HerTornadoesKeepClearOfHerAndSwallowShotsForSevenSeconds) {
    enter({.kinds = {BaiGuJing}});
    const Vec2 demon{240, 464};
    Tornado::raise(*battle().monsterLayer, demon, 3);
    ASSERT_EQ(battle().barriers.size(), 3u);
    for (const Barrier* tornado : battle().barriers) {
        // Around a demon at 464 this leaves the band between 414 and 564 free of tornadoes.
        EXPECT_TRUE(tornado->getY() <= demon.y - 50 || tornado->getY() >= demon.y + 100) << tornado->getY();
    }

    // Moves one tornado into the line between the launcher and the target. The shot has to end
    // there, and the target keeps all its hp.
    battle().barriers.front()->setPosition(240, 300);
    const auto behind = stander(BaiGuJing, demon);
    shoot();
    EXPECT_EQ(damageOf(behind), 0);

    // All tornadoes must be gone within 7 seconds, after which the same shot gets through.
    until([] { return battle().barriers.empty(); }, 7);
    shoot();
    EXPECT_GT(damageOf(behind), 0);
}

TEST_F(Bosses, ATornadoSpendsOneDrawBeforeItsPlaceAndItsWay) {
    enter({.kinds = {BaiGuJing}});
    constexpr std::int64_t kSeed = 17;
    // Makes the expected draws by hand, then sets the same seed again and lets the tornadoes draw.
    // Adding, dropping or reordering a draw in the game shifts every later number and breaks the
    // match.
    seedRandom(kSeed);
    randomNumber();  // spent on nothing
    // The braces matter: they fix that x is drawn before y. With the ranges given, x runs from 50
    // to 429 and y from 244 to 453.
    const Vec2 place{static_cast<float>(50 + randomBelow(380)), static_cast<float>(244 + randomBelow(210))};
    randomNumber();  // its way
    const int next = randomNumber();

    seedRandom(kSeed);
    Tornado::raise(*battle().monsterLayer, {240, 464}, 2);
    EXPECT_EQ(battle().barriers.back()->getPosition(), place);
    // The same next number means that the game used exactly as many draws as were made above.
    EXPECT_EQ(randomNumber(), next);
}

TEST_F(Bosses, ABrokenPitchforkLeavesTheKingReelingForTenSeconds) {
    const auto king = provokePitchfork();
    strike(onField(JvCha), kOverkill);
    // At 9.9 seconds he must still reel. Three seconds later a single stomp shows that he is
    // acting again.
    wait(9.9f);
    EXPECT_EQ(king->getState(), Enum_MonsterState::Vertigo);
    wait(3);
    EXPECT_EQ(timesHeard(Sfx::BullKingStomp), 1);
}

TEST_F(Bosses, TheKingChargesOnWhenHisLandedPitchforkIsDestroyed) {
    const auto king = provokePitchfork();
    // Once landed, the pitchfork is no target for shots, but a prop still hurts it, so the loop
    // below uses the prop until it is gone from the field.
    until([] { return !onField(JvCha)->isTarget(); });
    while (BaseMonster* pitchfork = onField(JvCha)) pitchfork->hurt(Enum_PropsName::IceBarrier);

    until([] { return battle().getFenceRate() < 2; });
    // After he has reached the fence, he must be open to shots again within 2 seconds and back at
    // the top of the lower band.
    until([&] { return king->isTarget(); }, 2);
    EXPECT_EQ(king->getY(), field::kLowerBandTop);
}

TEST_F(Bosses, APitchforkNeverWakesADeadKing) {
    const auto king = provokePitchfork();
    const Ref<BaseMonster> pitchfork = onField(JvCha);
    strike(king, kOverkill);
    strike(king, kOverkill);
    // Breaking the pitchfork normally sets its king reeling, as the test above shows. Here he is
    // already dead, so his state must not change and his death must be heard once.
    strike(pitchfork, kOverkill);
    EXPECT_EQ(timesHeard(Sfx::BullKingDeath), 1);
    EXPECT_EQ(king->getState(), Enum_MonsterState::Stand);
}

TEST_F(Bosses, SilverHornStopsAskingAfterAWrongAnswer) {
    enter({.kinds = {YinJiao}});
    walker(YinJiao, {240, 470});
    // Chooses by tag, as the right answer may be on either button. It waits a second after the
    // quiz appears before pressing.
    const auto answer = [&](int tag) {
        until<QuestionLayer>();
        wait(1);
        press(find("Button_1")->getTag() == tag ? "Button_1" : "Button_2");
    };
    answer(1);
    answer(2);
    takeSounds();
    // Long enough for several more skills. The ropes show that he is still fighting and has only
    // given up asking.
    wait(45);
    EXPECT_FALSE(has<QuestionLayer>());
    EXPECT_GE(timesHeard(Sfx::Rope), 3);
}

TEST_F(Bosses, AnOpenQuizClosesWhenItsBossDies) {
    enter({.kinds = {YinJiao}});
    const auto boss = walker(YinJiao, {240, 470});
    until<QuestionLayer>();
    strike(boss, kOverkill);
    EXPECT_FALSE(has<QuestionLayer>());
}

TEST_F(Bosses, AnOpenQuizClosesWhenTheBattleIsLost) {
    enter({.kinds = {YinJiao}});
    walker(YinJiao, {240, 470});
    until<QuestionLayer>();
    // With no revive left, the wolf that breaks through ends the battle at once and no offer comes
    // in between.
    battle().reviveLeft = 0;
    walker(LangYao, {60, field::kBreakthroughLine});
    wait(0.1f);
    EXPECT_FALSE(has<QuestionLayer>());
}

TEST_F(Bosses, ABossTakesItsFollowersAlongWithoutSplitsPilesOrDrivers) {
    // The battle has an end, so it can be won, and the column adds a wolf that came in by itself
    // to those placed by hand.
    enter({.kinds = {BaiGuJing, XiaoRuan, DaoLang, HuoYanZhanChe, LangYao},
           .column = {{toInt(LangYao), 17, 8}},
           .isEndless = false});
    until([] { return onField(LangYao) != nullptr; });
    for (const Enum_MonsterName kind : {XiaoRuan, DaoLang, HuoYanZhanChe}) walker(kind, {100, 600});
    // The boss falls while the others are alive. They have to go with it and leave nothing new
    // behind, or the field would not be empty and the win would not come within 10 seconds.
    strike(walker(BaiGuJing, {240, 470}), kOverkill);
    until([] { return battle().gameInfo.isWin; }, 10);
    EXPECT_TRUE(battle().fieldMonsters.empty());
}

// One boss battle: the level it is taken from, the single fruit the bot may use, and the sounds
// that must be heard before it ends. The name becomes part of the test's name.
struct Fight {
    const char* name;
    int level;
    Enum_FruitName fruit;  ///< at the top level
    std::vector<Sfx> skills;
};

class BossFight : public ArenaTest, public testing::WithParamInterface<Fight> {};

TEST_P(BossFight, IsWonByTheBotAfterEverySkillHasBeenUsed) {
    const Fight& fight = GetParam();
    S_UserInfo player = saved();
    player.currentCustom = player.furthestCustom = fight.level;
    player.selectedFruits = {fight.fruit};
    // Full level and 999 shots, so that neither weakness nor lack of fruit decides the fight.
    player.fruits[fight.fruit] = {
        .name = fight.fruit, .unlocked = true, .count = 999, .level = kMaxFruitLevel, .fruitDate = {}};
    player.ironFence = true;
    // A copy of the level's data. Removing everyone but the bosses from it leaves the level itself
    // as it was.
    S_CustomDate bossAlone = *player.custom(fight.level).customDate;
    std::erase_if(bossAlone.monsters, [](const S_CustomMoster& record) { return !isBoss(record.kind()); });
    ASSERT_TRUE(loadBattle(*this, player, bossAlone));

    std::set<std::string> heard;
    std::optional<bool> won;
    // Plays in slices of 10 seconds and gathers the sounds after each. A slice without a result
    // has no value and lets the loop go on until the time for a whole battle is used up.
    for (int second = 0; !won && second < kAutoplaySeconds; second += 10) {
        won = autoplay(*this, 10);
        for (const std::string& file : takeSounds()) heard.insert(file);
    }
    // Fails on a loss and also when time ran out, as an empty result is not equal to true.
    EXPECT_EQ(won, true);
    // A win that comes before the boss has used one of its listed skills fails as well.
    for (const Sfx skill : fight.skills) EXPECT_THAT(heard, testing::Contains(fileOf(skill)));
}

INSTANTIATE_TEST_SUITE_P(
    Each, BossFight,
    testing::Values(
        Fight{"BoneDemon", 20, Enum_FruitName::Peach, {Sfx::BoneDemonEnter, Sfx::BoneClaw, Sfx::Tornado, Sfx::Summon}},
        Fight{"SilverHorn", 26, Enum_FruitName::Rambutan, {Sfx::HornKingEnter, Sfx::QuizAsk, Sfx::Rope, Sfx::Summon}},
        Fight{"GoldenHorn", 38, Enum_FruitName::Rambutan, {Sfx::Summon, Sfx::Fog, Sfx::GoldenHornShot}},
        Fight{"RedBoy", 47, Enum_FruitName::Rambutan, {Sfx::RedBoyEnter, Sfx::RedBoyBreath, Sfx::Tornado, Sfx::Summon}},
        Fight{
            "BullKing", 50, Enum_FruitName::Rambutan, {Sfx::BullKingStomp, Sfx::BullKingSummon, Sfx::PitchforkThrow}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace peach

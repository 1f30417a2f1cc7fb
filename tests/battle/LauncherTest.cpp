/*
 * Tests aiming and the launcher in battle: charging, reloading, beans and their burst, switching
 * fruits, and what monsters do to the gun. Touches are played with down, move, up and tap, and
 * helpers such as wait and untilGunIs let game time pass. The tests then read the gun's state, the
 * ammunition, the damage and the launches heard. The Launcher fixture holds the steps they share.
 */
#include <gmock/gmock.h>

#include "battle/scene/GameScene.h"
#include "battle/shots/BaseBullet.h"
#include "foundation/data/GameDateManager.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_FruitName;
using State = Enum_GunState;
using testing::ElementsAre;

TEST(Aim, FollowsTheTouchButNeverSinksToTheFence) {
    // The direction runs from the launcher at 240, 160. A touch at 540, 560 is 300 right and 400
    // up, which gives 0.6 and 0.8 and an angle of 36.87 degrees. A level touch keeps its x of 1
    // but has y raised to 0.59, so the vector is longer than one and the rotation stops at 59.46.
    // The last row touches the launcher itself, where there is no direction to follow.
    const struct {
        Vec2 touch;
        Vec2 direction;
        float rotation;
    } kCases[] = {
        {{240, 700}, {0, 1}, 0},          {{540, 560}, {0.6f, 0.8f}, 36.87f}, {{480, 160}, {1, 0.59f}, 59.46f},
        {{0, 160}, {-1, 0.59f}, -59.46f}, {{240, 160}, {0, 0.59f}, 0},
    };
    for (const auto& [touch, direction, rotation] : kCases) {
        const Aim aim = Aim::at(touch);
        EXPECT_NEAR(aim.direction.distanceTo(direction), 0, 0.001) << touch.x << ", " << touch.y;
        EXPECT_NEAR(aim.rotation, rotation, 0.01) << touch.x << ", " << touch.y;
    }
}

class Launcher : public ArenaTest {
protected:
    // A reference into the battle's own user data, so a test sets the count after enter.
    static int& ammo(Enum_FruitName fruit) { return battle().userInfo.fruits[fruit].count; }

    static void fillBeans() {
        for (int bean = 0; bean < kFullBeans; ++bean) gun().addBeans();
    }

    /// Where the queued fruits stand, from left to right.
    static std::vector<float> queuePlaces() {
        // Rounding allows an exact comparison, and sorting makes it independent of the order in
        // which the fruits are found.
        std::vector<float> places;
        for (const Friut* fruit : findAll<Friut>()) places.push_back(std::round(fruit->getX()));
        std::ranges::sort(places);
        return places;
    }

    void expectQueueReady() {
        // The places are read two frames after Idle. The fruit at 240 is in the launcher and the
        // others wait to its left.
        untilGunIs(State::Idle);
        frames(2);
        EXPECT_THAT(queuePlaces(), ElementsAre(-30, 30, 90, 150, 240));
    }

    void tapSwitch() { tap(centreOnScreen(*battle().gunLayer->getSwitchButtons().front())); }

    // Full beans do not fire by themselves: the tap on the launcher arms them and the next one on
    // the field starts the burst. A failed assertion leaves only this helper, not the test that
    // called it.
    void burst() {
        fillBeans();
        tap(field::kLauncher);
        tap(kStraightUp);
        ASSERT_EQ(gun().getState(), State::Burst);
    }
};

TEST_F(Launcher, FiresOnReleaseAndReloadsForASecond) {
    enter();
    // Both heights lie just outside the area that takes aim; the touch at 200 below is just
    // inside.
    for (const float y : {199.f, 781.f}) {
        tap({60, y});
        EXPECT_EQ(gun().getState(), State::Idle) << y;
    }

    down({60, 200});
    EXPECT_EQ(gun().getState(), State::Aim);
    up(kStraightUp);
    untilGunIs(State::Stop);
    // The gun is still reloading after 0.9 seconds, so this tap must be ignored. The single launch
    // counted at the end confirms it.
    wait(0.9f);
    tap(kStraightUp);
    EXPECT_EQ(gun().getState(), State::Stop);
    expectQueueReady();
    EXPECT_EQ(timesHeard(Sfx::Launch), 1);
}

TEST_F(Launcher, ChargesInASecondAndAHalfAndAChargedHitEarnsABean) {
    enter({.kinds = {Enum_MonsterName::ZhuTouGuai}});
    const auto boar = stander(Enum_MonsterName::ZhuTouGuai, {240, 500});

    // Held just short of a second and a half, the shot does the plain 200 damage and earns no
    // bean.
    shoot(kStraightUp, 1.45f);
    EXPECT_EQ(damageOf(boar), 200);
    EXPECT_EQ(gun().getBeans(), 0);

    shootCharged();
    // Damage adds up over both shots, so the charged one accounts for 300.
    EXPECT_EQ(damageOf(boar), 200 + 300);
    EXPECT_EQ(gun().getBeans(), 1);
}

TEST_F(Launcher, FiveArmedBeansFireTenShotsWhoseHitsEarnNone) {
    enter({.fruits = {Pear}});
    // A single bean is not enough to arm the launcher.
    gun().addBeans();
    tap(field::kLauncher);
    EXPECT_FALSE(gun().isArmed());

    // One wolf for each shot of the burst, all on the same spot, so every shot has something to
    // hit.
    for (int count = 0; count < 10; ++count) stander(Enum_MonsterName::LangYao, {240, 600});
    burst();
    untilGunIs(State::Stop);
    expectQueueReady();
    EXPECT_TRUE(battle().fieldMonsters.empty());
    EXPECT_EQ(gun().getBeans(), 0);
    EXPECT_EQ(battle().gameInfo.fruitScore, 10 * 20);
    EXPECT_EQ(data().getFruitInfo(Pear).count, Arena::kAmmo - 10);
}

TEST_F(Launcher, ASecondTapDisarmsTheBurst) {
    enter();
    fillBeans();
    tap(field::kLauncher);
    tap(field::kLauncher);
    // The finger stays down, so the state can be read while it aims: an ordinary shot, with the
    // beans unspent.
    down(kStraightUp);
    EXPECT_EQ(gun().getState(), State::Aim);
    EXPECT_EQ(gun().getBeans(), kFullBeans);
}

TEST_F(Launcher, ABurstEndsWithTheAmmunitionAndTheNextTouchLoadsThePeach) {
    enter({.fruits = {Pear, Peach}});
    // Three pears cannot feed a burst of ten, so it must end after three launches.
    ammo(Pear) = 3;
    burst();
    expectQueueReady();
    EXPECT_EQ(timesHeard(Sfx::Launch), 3);
    EXPECT_EQ(ammo(Pear), 0);

    tap(kStraightUp);
    EXPECT_EQ(battle().gunLayer->getCurrentFruitName(), Peach);
    // With the pears gone there is nothing to switch to: the peach stays and a notice appears. Its
    // text is read from the same resource, so the test does not depend on the wording.
    tapSwitch();
    EXPECT_EQ(battle().gunLayer->getCurrentFruitName(), Peach);
    EXPECT_THAT(shownTexts(), testing::Contains(Tool::readXmlString("fonts/info.xml", "lackOfFruit")));
}

TEST_F(Launcher, RunningOutOfTrialPineapplesOffersMoreOnce) {
    // The flag is set before the battle starts, and taking the offer must clear it.
    data().setGuideInfo({.flag713 = true});
    enter({.fruits = {Pineapple, Peach}});
    ammo(Pineapple) = 1;
    shoot();

    // The only pineapple is spent, so this tap brings up the offer instead of a shot.
    tap(kStraightUp);
    wait(1);
    press("confirm");
    EXPECT_EQ(ammo(Pineapple), 100);
    EXPECT_THAT(shownTexts(), testing::Contains("100"));
    EXPECT_FALSE(data().getGuideInfo().flag713);
}

TEST_F(Launcher, EachFruitKeepsItsOwnBeansAcrossSwitches) {
    enter({.fruits = {Peach, Pitaya}});
    fillBeans();
    tap(field::kLauncher);

    tapSwitch();
    EXPECT_EQ(battle().gunLayer->getCurrentFruitName(), Pitaya);
    EXPECT_EQ(gun().getState(), State::Stop);
    EXPECT_EQ(gun().getBeans(), 0);
    expectQueueReady();
    shoot();
    EXPECT_THAT(shownTexts(), testing::Contains(std::to_string(Arena::kAmmo - 1)));

    // The peach gets its beans back but not its arming, which the switch has dropped.
    tapSwitch();
    EXPECT_EQ(gun().getBeans(), kFullBeans);
    EXPECT_FALSE(gun().isArmed());
}

TEST_F(Launcher, MudMirrorsTheAimForFiveSecondsFromTheLastClod) {
    enter();
    const auto aimsRight = [this] {
        // The touch is right of the launcher, so a mirrored aim points left.
        tap({400, 500});
        return gun().getAim().direction.x > 0;
    };
    gun().setBuff(Enum_GunBuff::Mud);
    wait(3);
    gun().setBuff(Enum_GunBuff::Mud);
    // This is 7.8 seconds after the first clod but 4.8 after the second, so the aim is still
    // mirrored. At 5.1 seconds it must be straight again.
    wait(4.8f);
    EXPECT_FALSE(aimsRight());
    wait(0.3f);
    EXPECT_TRUE(aimsRight());
}

TEST_F(Launcher, TheRopeComesOffWithTenRubsOfOneTouch) {
    enter({.kinds = {Enum_MonsterName::YinJiao}});
    const Vec2 beside{320, 160};
    const auto rub = [&](int times) {
        // Odd moves go to the side and even ones back to the launcher, so nine rubs end beside it.
        for (int count = 1; count <= times; ++count) move(count % 2 == 1 ? beside : field::kLauncher);
    };

    // It is tied under a finger that is aiming, which must not count as rubbed free.
    down(kStraightUp);
    gun().setBuff(Enum_GunBuff::Rope);
    up(kStraightUp);
    down(field::kLauncher);
    rub(9);
    up(beside);
    EXPECT_TRUE(gun().isTied());
    EXPECT_EQ(timesHeard(Sfx::Launch), 0);

    // A new touch starts the count over: eighteen rubs in two touches of nine do not free the gun,
    // and the tenth of this one does.
    down(field::kLauncher);
    rub(9);
    // The last rub wriggles the rope as every other does, and so takes its draw of chance.
    constexpr std::int64_t kSeed = 23;
    // Seeds the generator, throws one number away and notes the second. After the same seed the
    // last rub should use up the first number, so the next draw must equal the noted one.
    seedRandom(kSeed);
    randomNumber();
    const int afterTheLastRub = randomNumber();
    seedRandom(kSeed);
    move(field::kLauncher);
    EXPECT_FALSE(gun().isTied());
    EXPECT_EQ(randomNumber(), afterTheLastRub);
}

TEST_F(Launcher, TheMonkeyBurstsForFiveSecondsAndLocksTheSwitches) {
    enter({.fruits = {Peach, Pear}});
    gun().setBuff(Enum_GunBuff::Angry);
    // This tap must have no effect, as the peach checked below shows.
    tapSwitch();
    wait(4.8f);
    EXPECT_EQ(gun().getState(), State::Burst);
    // More than the ten shots of a burst from beans, so the time ends this one and not a count.
    EXPECT_GT(timesHeard(Sfx::Launch), 10);
    EXPECT_EQ(battle().gunLayer->getCurrentFruitName(), Peach);

    expectQueueReady();
    tapSwitch();
    EXPECT_EQ(battle().gunLayer->getCurrentFruitName(), Pear);
}

TEST_F(Launcher, TheMonkeysBurstEndsOnceWhenTheAmmunitionRunsOutUnderMud) {
    enter({.fruits = {Pear}});
    // Two pears run out long before the five seconds do. Exactly two launches and a calm gun show
    // that the burst ended there, although mud was thrown meanwhile.
    ammo(Pear) = 2;
    gun().setBuff(Enum_GunBuff::Angry);
    gun().setBuff(Enum_GunBuff::Mud);
    untilGunIs(State::Idle);
    EXPECT_FALSE(gun().isEnraged());
    EXPECT_EQ(timesHeard(Sfx::Launch), 2);
}

TEST_F(Launcher, TheShotThatEndsTheMonkeysBurstEarnsABeanAsNoOtherOfItDoes) {
    enter({.fruits = {Pear}});
    for (int wolf = 0; wolf < 3; ++wolf) stander(Enum_MonsterName::LangYao, {240, 600});
    ammo(Pear) = 3;
    // The monkey fires without a touch, so the gun has to be turned towards the wolves beforehand.
    gun().setGunRotation(Aim::at(kStraightUp));
    gun().setBuff(Enum_GunBuff::Angry);
    untilGunIs(State::Idle);
    // The gun can be idle while the last shot still flies, and the bean comes only with its hit.
    until([] { return battle().bullets.empty(); });
    EXPECT_TRUE(battle().fieldMonsters.empty());
    EXPECT_EQ(gun().getBeans(), 1);
}

TEST_F(Launcher, AStunHoldsTheShotUntilTheFirstTouchAfterIt) {
    enter({.kinds = {Enum_MonsterName::NiuMoWang}});
    down(kStraightUp);
    battle().gunLayer->monsterReleaseSkill(Enum_MonsterSkill::Vertigo, nullptr);
    // The finger is lifted during the stun, so the shot is held back. The tap at 2.8 seconds
    // changes nothing either, and the time spent aiming has not charged the gun.
    up(kStraightUp);
    wait(2.8f);
    tap(kStraightUp);
    EXPECT_EQ(gun().getState(), State::Aim);
    EXPECT_FALSE(gun().isFullyCharged());

    wait(0.2f);
    // Three seconds after the stun began, the next touch lets the held shot go.
    tap(kStraightUp);
    EXPECT_EQ(gun().getState(), State::Single);
}

TEST_F(Launcher, APauseHoldsTheBurstAndItsShots) {
    enter();
    burst();
    until([] { return !battle().bullets.empty(); });
    // The Ref keeps the bullet alive for the comparison, even if it leaves the battle's list.
    const Ref<Node> shot = battle().bullets.front().get();
    const Vec2 position = shot->getPosition();

    battle().gameScene->pauseGame();
    wait(5);
    EXPECT_EQ(shot->getPosition(), position);
    battle().gameScene->resumeGame();
    untilGunIs(State::Stop);
    // The pause came in mid-burst, yet the full ten shots are fired: none is lost and none added.
    EXPECT_EQ(timesHeard(Sfx::Launch), 10);
}

}  // namespace
}  // namespace peach

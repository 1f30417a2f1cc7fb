/*
 * Plays two score games from the map onwards. Autoplay has to win each, and scripted steps then
 * check how targets move, what a hit pays and what refusing the time offer does. The tests look
 * straight into each game's singleton, and hold its monster lists by reference, so they see what
 * the running game does to them.
 */
#include <ranges>
#include <set>

#include "special/common/ScoreScene.h"
#include "special/movingtarget/MovingTargetGamingDate.h"
#include "special/movingtarget/MovingTargetMonster.h"
#include "special/whackamole/WhackAMoleGamingDate.h"
#include "special/whackamole/WhackAMoleMonster.h"
#include "tests/special/MiniGameTest.h"
#include "tools/driver/autoplay/Autoplay.h"

namespace peach {
namespace {

using Gallery = MiniGameTest;
using Moles = MiniGameTest;

TEST_F(Gallery, IsWonWithinItsShotsAndTime) {
    start(MovingTargetGamingDate::kLevel);
    EXPECT_EQ(autoplay(*this, 100), true);
}

TEST_F(Gallery, ItsRowsQuickenAndNeverRunDryAndRefusingTimeLoses) {
    start(MovingTargetGamingDate::kLevel);
    const auto& targets = MovingTargetGamingDate::getInstance().fieldMonsters;
    // The search runs backwards, so this is the last target in the list whose row pays 200. The
    // `Ref` keeps it alive even if the hit takes it off the field.
    const Ref<MovingTargetMonster> lastOfFarRow = *std::ranges::find(
        targets | std::views::reverse, 200, [](const auto& target) { return target->getGalleryRow().points; });
    lastOfFarRow->hurt({}, Enum_BulletState::Normal, {1, 0});
    EXPECT_EQ(text("scoreBorder/score"), "200");

    until<DialogBox>(100);
    // The set folds equal speeds together, so three entries mean that targets of three different
    // speeds are still between the edges when the offer comes.
    std::set<float> speedsInView;
    for (const MovingTargetMonster* target : targets) {
        if (target->getX() > 0 && target->getX() < field::kWidth) speedsInView.insert(target->getVelocity().x);
    }
    EXPECT_EQ(speedsInView, (std::set<float>{-160, 90, -45}));

    answerOffer("cancel");
    EXPECT_FALSE(until<SpecialEndLayer>()->isWin());
}

TEST_F(Moles, TheFirstWaveIsEnoughToWin) {
    start(WhackAMoleGamingDate::kLevel);
    EXPECT_EQ(autoplay(*this, 35), true);
}

TEST_F(Moles, AMoleHalvesInWorthBeforeItBurrows) {
    start(WhackAMoleGamingDate::kLevel);
    auto* mole =
        find<ScoreScene>()->addChild(WhackAMoleMonster::create(WhackAMoleGamingDate::getInstance(), {.stayTime = 2}));
    mole->setState(Enum_MonsterState::Walk);
    // With a stay of 2 s the mole still pays 100 at 2.8 s, pays 50 at 3.8 s and is out of reach at
    // 4.1 s.
    wait(2.8f);
    EXPECT_EQ(mole->getPoints(), 100);
    wait(1);
    EXPECT_EQ(mole->getPoints(), 50);
    EXPECT_TRUE(mole->canBeHit());
    wait(0.3f);
    EXPECT_FALSE(mole->canBeHit());
}

TEST_F(Moles, BoughtTimeBringsTheSecondWaveFromItsFirstSecondAndRefusingMoreLoses) {
    // The gold must be set before `start`, which hands the profile over.
    player.gold = 20;
    start(WhackAMoleGamingDate::kLevel);
    const auto& waiting = WhackAMoleGamingDate::getInstance().waitingMonsters;
    until<DialogBox>(35);
    EXPECT_TRUE(waiting.empty());

    answerOffer("confirm");
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(waiting.front()->getAppearTime(), 0) << "the mole that is due at exactly 30 s";
    wait(29);
    answerOffer("cancel");
    EXPECT_FALSE(until<SpecialEndLayer>()->isWin());
}

}  // namespace

}  // namespace peach

/*
 * Plays the battle's props as a player would and checks what they cost, what stays in stock and
 * what becomes of the wolves. The fixture sets money and stock on the player before it starts the
 * battle, so the expected sums count from 2000 copper and 30 gold. Where a drop or a show takes
 * time, the tests wait for it to go before they read the result from saved(), from the running
 * battle or from the widgets on screen.
 */
#include <gmock/gmock.h>

#include "battle/field/BaseAttackBarrier.h"
#include "battle/field/Fence.h"
#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/Gun.h"
#include "battle/props/DropProp.h"
#include "battle/props/MammonShow.h"
#include "battle/scene/GameScene.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/Tool.h"
#include "platform/animation/Animations.h"
#include "platform/animation/Armature.h"
#include "tests/support/BattleTest.h"

namespace peach {
namespace {

using testing::Contains;
using enum Enum_PropsName;

constexpr int kWolf = toInt(Enum_MonsterName::LangYao);
constexpr Vec2 kMidfield{240, 450};

/// Three wolves on the field, two of them side by side, and a player with money but no props.
class Props : public BattleTest {
protected:
    void SetUp() override {
        player.copper = 2000;
        player.gold = 30;
        for (auto& [name, prop] : player.props) prop.count = 0;
        // The fourth wolf starts far behind the others, 90 against 17, so a test that clears the
        // field has not yet killed the whole level.
        startBattle(levelOf({{kWolf, 17, 3}, {kWolf, 17, 6}, {kWolf, 17, 13}, {kWolf, 90, 8}}));
        untilOnField(3);
        wait(1);
    }
};

TEST_F(Props, SkyFireIsPaidForOnlyWhenItReachesSomebodyAndBurnsAllInReach) {
    dragProp(SkyFire, {240, 300});
    EXPECT_EQ(saved().copper, 2000);
    EXPECT_THAT(shownTexts(), Contains(Tool::readXmlString("fonts/info.xml", "skyFireInfo")));

    // This drop takes two of the three wolves, which leaves one on the field. The price shows up
    // in the save and in the purse alike: 2000 - 688 = 1312.
    dragProp(SkyFire, {135, 660});
    EXPECT_EQ(saved().copper, 2000 - 688);
    EXPECT_EQ(text("copperBorder/copper"), "1312");
    EXPECT_THAT(takeAnalytics(), Contains(testing::HasSubstr("10002")));
    wait(1);
    EXPECT_EQ(battle().fieldMonsters.size(), 1u);
    EXPECT_EQ(battle().gameInfo.propScore, 50);
}

TEST_F(Props, ADroppedPropIsStockedAndUsedBeforeMoney) {
    scene().addDrop(IceSnow, kMidfield, true);
    until([] { return !has<DropProp>(); });
    EXPECT_EQ(saved().props[IceSnow].count, 1);
    EXPECT_FALSE(isShown("props_3/pricePic"));

    // The stocked piece is used up first, so the gold stays at 30 and the price picture comes
    // back.
    dragProp(IceSnow, kMidfield);
    EXPECT_EQ(saved().gold, 30);
    EXPECT_TRUE(isShown("props_3/pricePic"));
    for (const BaseMonster* wolf : battle().fieldMonsters) EXPECT_TRUE(wolf->isHaveBuff(Enum_MonsterBuff::SlowDown));
}

TEST_F(Props, WallRepairAndMonkeyActWhereTheyAreLetGo) {
    dragProp(IceBarrier, {100, 400});
    // Let go at x 100, the barrier still lies at x 240: the drop decides its height alone.
    EXPECT_EQ(battle().attackBarriers.back()->getPosition(), (Vec2{240, 400}));

    battle().findFence(2)->injured(500);
    // At x 0 the repair is outside its drop zone, so it is refused without charge; the next one,
    // at x 300, counts.
    dragProp(Repair, {0, 224});
    EXPECT_EQ(saved().gold, 30);
    dragProp(Repair, {300, 200});
    ASSERT_NE(battle().findFence(2), nullptr);

    dragProp(MonkeyAngry, {240, 160});
    EXPECT_TRUE(battle().gun->isEnraged());
    // The second repair and the monkey cost 16 gold together and leave 14.
    EXPECT_EQ(saved().gold, 30 - 4 - 12);
    wait(3);
}

TEST_F(Props, TheMammonOfferIsUsedAtOnceAndTurnsTheFieldIntoMoney) {
    dragProp(Mammon, kMidfield);
    answer("cancel");
    EXPECT_FALSE(has<MammonShow>());

    dragProp(Mammon, kMidfield);
    answer("confirm");
    const float heldAt = battle().fieldMonsters.front()->getY();
    wait(7);
    EXPECT_EQ(battle().fieldMonsters.front()->getY(), heldAt);

    until([] { return !has<MammonShow>(); });
    EXPECT_TRUE(battle().fieldMonsters.empty());
    until([] { return !has<DropProp>(); });
    // A wolf turns into 10 copper or 1 gold, so the sum is 3 however the draw falls: 20 copper and
    // 1 gold give 20 / 10 + 1.
    EXPECT_EQ(battle().gameInfo.copper / 10 + battle().gameInfo.gold, 3);
    EXPECT_EQ(saved().props[Mammon].count, 0);
}

TEST_F(Props, TheMammonsCountStandsOnAPlateThatGoesWithIt) {
    for (const int stock : {2, 0}) {
        SCOPED_TRACE(stock);
        battle().userInfo.props[Mammon].count = stock;
        battle().gameIconLayer->setProps();
        EXPECT_EQ(isShown("ultimateSkill/num"), stock > 0);
        EXPECT_EQ(isShown("ultimateSkill/plate"), stock > 0);
    }
}

TEST_F(Props, AChestsSpilledCoinsCountOnTopOfItsLabel) {
    // The level holds wolves alone, so the test loads this animation itself before it adds chests.
    Animations::getInstance().load("monsterAnimation/baoXiangNiuMo");
    for (int chest = 0; chest < 5; ++chest) {
        const int before = saved().copper;
        const int pickedBefore = battle().gameInfo.copper;
        scene().addDrop(TreasureChest, kMidfield, true);
        until([] { return !has<DropProp>(); });
        const int spilled = battle().gameInfo.copper - pickedBefore;
        // The battle's own copper grows by the spilled coins, the saved copper by label and coins
        // together. A label of 350 spills 3 coins of 10, so the save rises by 380 and 380 - 30
        // gives the label back.
        const int label = saved().copper - before - spilled;
        EXPECT_EQ(spilled, label / 100 * 10);
    }
    // Without one copper chest among the five, the checks above would have compared 0 with 0.
    EXPECT_GT(saved().copper, 2000);
}

TEST_F(Props, AChestOpensARandomPauseAfterItsRewardIsDrawn) {
    Animations::getInstance().load("monsterAnimation/baoXiangNiuMo");
    // Adds up money and stock, so that a reward of whatever kind changes the total and marks the
    // moment it is drawn.
    const auto wealth = [] {
        const S_UserInfo& profile = battle().userInfo;
        int total = profile.copper + profile.gold;
        for (const auto& [name, prop] : profile.props) total += prop.count;
        return total;
    };
    const auto isOpen = [] {
        return std::ranges::any_of(findAll<Armature>(),
                                   [](const Armature* chest) { return chest->getMovement() == "treasureChestOpen"; });
    };

    float pauses = 0;
    for (int chest = 0; chest < 5; ++chest) {
        const int before = wealth();
        scene().addDrop(TreasureChest, kMidfield, true);
        until([&] { return wealth() != before; });
        const float drawnAt = getSeconds();
        until(isOpen);
        const float pause = getSeconds() - drawnAt;
        EXPECT_LE(pause, 1.05f);
        pauses += pause;
        // The old chest must be gone before the next round, or isOpen would find it still open.
        until([] { return !has<DropProp>(); });
    }
    // Chests that opened at once would pass the upper limit above, but their pauses would not add
    // up to more than a second.
    EXPECT_GT(pauses, 1);
}

TEST_F(Props, APausePutsADraggedPropBack) {
    down(find("props_2")->getWorldPosition());
    move(kMidfield);
    scene().pauseGame();
    scene().resumeGame();
    up(kMidfield);
    EXPECT_EQ(saved().copper, 2000);
    EXPECT_FALSE(battle().touchBusy);
}

TEST_F(Props, ThePineappleOfferFillsTheAmmunitionAndGivesGold) {
    scene().pay(Enum_PayName::PineappleUnlock);
    answer("confirm");
    EXPECT_EQ(battle().userInfo.fruits[Enum_FruitName::Pineapple].count, 100);
    EXPECT_EQ(text("goldBorder/gold"), "80");
}

}  // namespace
}  // namespace peach

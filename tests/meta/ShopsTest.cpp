/*
 * Spends and earns in the shop, the fruit selection and the money tree, and turns the pages of the
 * handbook, all by simulated input. A test sets up `player`, hands a function that creates the
 * scene to the fixture, taps its way through and compares the save, the shown texts or the logged
 * analytics. The suites share one fixture under several names, so a change to its starting state
 * reaches them all. Many expected amounts are differences from that state, such as a power of 30
 * or a purse without gold.
 */
#include <limits>
#include <ranges>
#include <tuple>

#include <gmock/gmock.h>

#include "battle/scene/LoadingGameScene.h"
#include "foundation/ui/DialogBox.h"
#include "foundation/ui/HandbookCard.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/handbook/HandbookScene.h"
#include "meta/moneytree/MoneyTreeScene.h"
#include "meta/offers/GoldGiftLayer.h"
#include "meta/offers/LuxuryLayer.h"
#include "meta/shop/ShopScene.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Stage.h"
#include "tests/support/GameTest.h"

namespace peach {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum Enum_FruitName;

// Starts from a save with a current level and two fruits unlocked besides the Peach. Tests adjust
// `player` before they visit a scene, since the visit is what writes it.
class Spending : public GameTest {
protected:
    Spending() {
        player.currentCustom = 1;
        player.fruits[Pear].unlocked = player.fruits[Sapodilla].unlocked = true;
    }

    // Takes a function instead of a finished scene, because the save must be in place before the
    // scene is created and reads it. A second visit writes `player` again and so undoes what the
    // first one spent or earned.
    void visit(const std::function<Scene*()>& createScene) {
        data().setUserInfo(player);
        open(createScene());
    }

    void visitShop() {
        visit([] { return ShopScene::createScene(Enum_Jump_Scene::ShopFromSelectFruit); });
        press("returnBtn");  // the greeting's
    }

    void visitSelection() {
        visit([] { return SelectFruitScene::createScene(); });
    }

    S_UserInfo player = saved();
};

using Shop = Spending;

TEST_F(Shop, APropCostsExactlyItsPriceAndAShortageOffersCopper) {
    // 599 is the exact price: the first purchase leaves 0, and the second tap finds too little and
    // brings the offer of copper instead.
    player.copper = 599;
    visitShop();
    screenshot("shop");
    press("rightButtonBorder/button");
    wait(1);
    press("itemFrame1");
    EXPECT_THAT(shownTexts(), Contains("You have 1"));
    EXPECT_EQ(saved().copper, 0);

    wait(0.3f);
    screenshot("shop-props");
    press("itemFrame1");
    until<GoldGiftLayer>();
    screenshot("gold-gift");
    press("buyBtn");
    restart();
    EXPECT_EQ(saved().copper, 39999);
    // The count is still 1, so buying the copper does not make up for the purchase that was
    // refused.
    EXPECT_EQ(saved().props.at(Enum_PropsName::SkyFire).count, 1);
}

TEST_F(Shop, AVipGetsMoreGoldAndBuysTheIronFenceOnceForLess) {
    visitShop();
    press("buyVipBtn");
    screenshot("vip");
    press("buyBtn");
    press("buyBtn");
    press("returnBtn");
    // This item brings 633 gold to a VIP and 528 in the fence test below, where no VIP is bought;
    // 528 * 1.2 is 633.6, cut to a whole number.
    press("itemFrame5");
    EXPECT_EQ(saved().gold, 200 + 633);

    drag({400, 400}, {80, 400});
    wait(1);
    // The second tap comes when the fence is already owned and must cost nothing: 833 - 160 = 673,
    // where a second sale would leave 513.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("itemFrame6");
        wait(0.5f);
    }
    EXPECT_TRUE(saved().ironFence);
    EXPECT_EQ(saved().gold, 200 + 633 - 160);

    press("returnBtn");
    until<SelectFruitScene>();
}

TEST_F(Shop, TheGreetingGrantsTheWholeLuxuryPack) {
    visit([] { return ShopScene::createScene(Enum_Jump_Scene::ShopFromMain); });
    screenshot("luxury");
    press("buyBtn");
    EXPECT_FALSE(has<LuxuryLayer>());
    EXPECT_EQ(text("powerBackground/num"), "60");

    restart();
    EXPECT_EQ(saved().copper, 11000);
    EXPECT_EQ(saved().gold, 100);
    EXPECT_EQ(saved().props.at(Enum_PropsName::Mammon).count, 5);
    EXPECT_TRUE(saved().ironFence);
}

TEST_F(Shop, AnIronFenceThatCameByTheTopBarIsNotSoldAgain) {
    visitShop();
    press("powerBackground/add");
    answer("confirm");
    for (const char* button : {"buyBtn", "itemFrame5", "rightButtonBorder/button"}) press(button);
    wait(1);
    // The shop was open before the pack brought the fence, so the item must go by what is owned
    // now. A sale would pull the gold below 628.
    press("itemFrame6");
    screenshot("shop-fence-owned");
    EXPECT_EQ(saved().gold, 100 + 528);
}

TEST_F(Spending, TheLargestAmountsStayThereThroughAPurchaseAndAReward) {
    // With everything at the largest int, adding even 1 would overflow, so each gain has to stop
    // at the limit. All the amounts are compared after each round, as one that wrapped round would
    // turn negative.
    static constexpr int kMost = std::numeric_limits<int>::max();
    player.copper = player.gold = player.power = kMost;
    for (S_PropsInfo& stock : std::views::values(player.props)) stock.count = kMost;
    // The shake must be free, or its price would take the gold below the limit before the reward
    // is added.
    player.freeGoldShake = true;
    const auto expectTopPurse = [] {
        const S_UserInfo after = saved();
        EXPECT_EQ(std::tuple(after.copper, after.gold, after.power), std::tuple(kMost, kMost, kMost));
        for (const S_PropsInfo& stock : std::views::values(after.props)) EXPECT_EQ(stock.count, kMost);
    };

    visit([] { return ShopScene::createScene(Enum_Jump_Scene::ShopFromMain); });
    press("buyBtn");
    press("itemFrame2");
    wait(1);
    screenshot("shop-largest-amounts");
    expectTopPurse();

    // This visit restores the full purse and the free shake, so the second round does not depend
    // on the first.
    visit([] { return MoneyTreeScene::createScene(Enum_Jump_Scene::MoneyTreeFromMain); });
    press("goldBtn");
    wait(2);
    expectTopPurse();
}

using FruitSelection = Spending;

TEST_F(FruitSelection, SecondTapsFillAndEmptyTheOpenSlots) {
    player.gold = 20;
    visitSelection();
    // The first tap on an icon picks it and the second puts the fruit into a slot. Peach and Pear
    // fill the two open slots, so the Sapodilla finds no room yet.
    for (const char* icon : {"fruitIcon_2", "fruitIcon_2", "fruitIcon_3", "fruitIcon_3"}) press(icon);
    EXPECT_THAT(saved().selectedFruits, ElementsAre(Peach, Pear));
    screenshot("fruit-selection");

    press("headBorder_4/open");
    answer("confirm");
    // One tap is enough here, because the Sapodilla is still picked from before and the third slot
    // is now open.
    press("fruitIcon_3");
    EXPECT_EQ(saved().gold, 0);
    // Two taps on the first slot leave the Peach where it is, while two on the second take the
    // Pear out, and the Sapodilla moves up behind the Peach.
    for (const char* slot : {"headBorder_1", "headBorder_1", "headBorder_2", "headBorder_2"}) press(slot);
    EXPECT_THAT(saved().selectedFruits, ElementsAre(Peach, Sapodilla));

    // The 20 gold went on the third slot, so this attempt ends in an offer and the save keeps 3
    // slots.
    press("headBorder_4/open");
    answer("confirm");
    EXPECT_TRUE(has<LuxuryLayer>());
    restart();
    EXPECT_EQ(saved().fruitSlots, 3);
}

TEST_F(FruitSelection, TheMarkerRingsThePickedIconFromItsPlaceOrBelowThePineapplesPlace) {
    player.fruits[Pineapple].unlocked = true;
    visitSelection();
    // The marker's position differs from the Pineapple icon's by (-2, -7), yet on the screen both
    // centres must meet, as they do for the other icon without an offset.
    for (const auto& [icon, offset] : {std::pair{"fruitIcon_2", Vec2{0, 0}}, {"fruitIcon_6", Vec2{-2, -7}}}) {
        press(icon);
        const auto armatures = findAll<Armature>();
        // The marker is told from the scene's other armatures by the movement it plays. Renaming
        // that movement would make the search fail at the assertion below, before the iterator is
        // dereferenced.
        const auto marker =
            std::ranges::find_if(armatures, [](const Armature* armature) { return armature->getMovement() == "icon"; });
        ASSERT_NE(marker, armatures.end());
        EXPECT_EQ((*marker)->getPosition() - find(icon)->getPosition(), offset) << icon;
        EXPECT_LT(centreOnScreen(**marker).distanceTo(centreOnScreen(*find(icon))), 0.01f) << icon;
    }
    screenshot("pineapple-marker");
}

TEST_F(FruitSelection, APackThatPassesTheCapIsChargedInFull) {
    player.copper = 3000;
    // There is room for 49 more below the cap of 999, but the price is not cut to match: 3000 -
    // 2700 leaves 300. Two taps log one event, so the tap at the cap sells nothing.
    player.fruits[Pear].count = 950;
    visitSelection();
    press("fruitIcon_2");
    press("buy_3");
    press("buy_1");
    EXPECT_EQ(saved().fruits.at(Pear).count, 999);
    EXPECT_EQ(saved().copper, 300);
    EXPECT_THAT(takeAnalytics(), ElementsAre("event 20021"));
}

TEST_F(FruitSelection, TheOffersRaiseTheShownFruitAndBringThePineapple) {
    player.selectedFruits = {Peach, Pear};
    visitSelection();
    // The second slot shows the Pear, so the offer must raise that one to level 5 and leave the
    // Peach, first in the list, at 0.
    press("headBorder_2");
    press("fullLevel");
    EXPECT_EQ(text("strNum"), "500");

    press("fruitIcon_6");
    answer("confirm");
    wait(2.5f);
    screenshot("pineapple");
    wait(1);
    press("fruitIcon_6");
    EXPECT_EQ(text("fruitNum"), "120");

    restart();
    EXPECT_EQ(saved().fruits.at(Peach).level, 0);
    EXPECT_EQ(saved().fruits.at(Pear).level, 5);
    EXPECT_TRUE(saved().fruits.at(Pineapple).unlocked);
}

TEST_F(FruitSelection, TheStartWarnsOfAMissingFruitAndTakesItsPowerOnce) {
    player.currentCustom = 6;
    visitSelection();
    press("startGame");
    EXPECT_THAT(shownTexts(), Contains(testing::StartsWith("Pears.")));
    answer("confirm");
    // The warned start took nothing, and neither the second start nor the tap on back during it
    // may charge again: 30 - 5 = 25, with one start logged.
    press("startGame");
    press("back");
    until<LoadingGameScene>();
    EXPECT_EQ(saved().power, 25);
    EXPECT_THAT(takeAnalytics(), ElementsAre("startLevel 6"));
}

TEST_F(FruitSelection, WithoutPowerTheStartOffersARefill) {
    player.power = 4;
    // With the clock at its start no point has grown yet, so 4 is really one short of the 5 that a
    // start takes.
    player.powerTime = kStartTime;
    player.gold = 50;
    visitSelection();
    press("startGame");
    answer("confirm");
    // 4 + 30 = 34: the refill does not start the level by itself, which would leave 29.
    EXPECT_EQ(saved().power, 34);
    EXPECT_FALSE(has<DialogBox>());
}

TEST_F(FruitSelection, AfterATrialTheStartTakesNothingAndLeadsBackToTheTrials) {
    player.gameMode = GameMode::Special;
    player.currentCustom = 3;
    visitSelection();
    press("startGame");
    until<GameEndLoadingScene>();
    EXPECT_EQ(saved().power, 30);
}

using MoneyTree = Spending;

TEST_F(MoneyTree, AShakeIsPaidOnceAndHoldsTheButtonsUntilItsRewardIsShown) {
    player.freeGoldShake = true;
    visit([] { return MoneyTreeScene::createScene(Enum_Jump_Scene::MoneyTreeFromMain); });
    screenshot("money-tree");
    press("goldBtn");
    wait(1.7f);
    screenshot("money-tree-reward");
    wait(2.6f);
    // After 4.3 seconds the shake still holds the buttons. A tap that got through would open the
    // offer of copper or log a second event.
    press("silverBtn");
    EXPECT_FALSE(has<GoldGiftLayer>());
    EXPECT_THAT(takeAnalytics(), ElementsAre("event 4"));

    const S_UserInfo after = saved();
    // The reward is random, so any gain will do. Props and gold start at 0 and copper does not,
    // which is why copper is compared with the starting amount. The save holds the reward before
    // the buttons are free.
    const bool gotProps = std::ranges::any_of(after.props, [](const auto& stock) { return stock.second.count > 0; });
    EXPECT_TRUE(gotProps || after.gold > 0 || after.copper > player.copper);
    EXPECT_FALSE(after.freeGoldShake);

    wait(0.4f);
    // At 4.7 seconds the buttons work again, and with the free shake used up the tap leads to an
    // offer.
    press("goldBtn");
    EXPECT_TRUE(has<LuxuryLayer>());
}

using Handbook = Spending;

TEST_F(Handbook, EachTabKeepsItsPageAndShowsOnlyWhatIsKnown) {
    // One monster is left unseen, so exactly one card may carry the text for the unknown.
    for (const Enum_MonsterName kind : kMonsterKinds) player.seenMonsters[kind] = kind != Enum_MonsterName::LangYao;
    visit(HandbookScene::createScene);
    EXPECT_FALSE(isShown("last"));
    EXPECT_EQ(std::ranges::count(shownTexts(), "You have not met this monster yet."), 1);
    // Twenty taps lead from the first page to the twenty-first, which is the last and so has no
    // arrow onwards.
    for (int page = 1; page < 21; ++page) press("next");
    wait(1);
    screenshot("handbook");
    EXPECT_FALSE(isShown("next"));

    press("rightButton");
    screenshot("handbook-fruits");
    EXPECT_EQ(std::ranges::count(shownTexts(), "This fruit has not joined your guard yet."), 3);
    EXPECT_TRUE(isShown("next"));

    // The fruits had pages left, so the missing arrow shows that the monsters' tab is back on its
    // last page and did not start over.
    press("leftButton");
    EXPECT_FALSE(isShown("next"));
    const auto cards = findAll<HandbookCard>();
    const auto shown = std::ranges::find(cards, kOpaque, &Node::getOpacity);
    EXPECT_NEAR((*shown)->getWorldPosition().x, screen::kCentre.x, 1);
}

TEST_F(Handbook, TheMouseWheelTurnsTheStripAsTheArrowsDoAndNoFurther) {
    visit(HandbookScene::createScene);
    const auto wheel = [this](float notches) {
        Stage::getInstance().scroll(screen::kCentre, {0, notches});
        wait(1);
    };
    // The first card stands for the first page: opaque while that page is shown, and at opacity 0
    // once the strip has moved on.
    const auto* first = findAll<HandbookCard>().front();
    wheel(1);
    EXPECT_EQ(first->getOpacity(), kOpaque);
    wheel(-1);
    EXPECT_TRUE(isShown("last"));
    EXPECT_EQ(first->getOpacity(), 0);
    wheel(1);
    // The second notch back is one too many and must neither hide the first card nor push it off
    // the centre.
    wheel(1);
    EXPECT_FALSE(isShown("last"));
    EXPECT_EQ(first->getOpacity(), kOpaque);
    EXPECT_NEAR(first->getWorldPosition().x, screen::kCentre.x, 1);
}

}  // namespace
}  // namespace peach

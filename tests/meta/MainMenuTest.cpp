#include "foundation/data/GameDateManager.h"
#include "meta/mainmenu/MainScene.h"
#include "meta/offers/GoldGiftLayer.h"
#include "meta/offers/LuxuryLayer.h"
#include "tests/support/GameTest.h"

namespace peach {
namespace {

class MainMenuTest : public GameTest {
protected:
    MainScene* openMenu() { return open(make<MainScene>()); }
    static S_UserInfo saved() { return GameDateManager::getInstance().getUserInfo(); }
};

TEST_F(MainMenuTest, TheStarterGiftIsGivenOnceAndKeptOverARestart) {
    const int copper = openMenu()->userInfo.copper;
    press("OneYuanGiftBag");
    press("buyBtn");
    EXPECT_FALSE(isShown("OneYuanGiftBag"));

    restart();
    EXPECT_EQ(openMenu()->userInfo.copper, copper + 2000);
    EXPECT_FALSE(isShown("OneYuanGiftBag"));
}

TEST_F(MainMenuTest, VipIsGrantedOnlyOnce) {
    const int gold = openMenu()->userInfo.gold;
    press("vip");
    press("buyBtn");
    tap(find("buyBtn")->getWorldPosition());
    EXPECT_TRUE(saved().vip);
    EXPECT_EQ(text("goldBackground/num"), std::to_string(gold + 200));
}

TEST_F(MainMenuTest, AClosedOfferGivesNothingAndATakenOneMayPassFullPower) {
    MainScene* menu = openMenu();
    const S_UserInfo before = saved();
    openOffer<GoldGiftLayer>(*menu, menu->userInfo);
    press("returnBtn");
    openOffer<LuxuryLayer>(*menu, menu->userInfo);
    press("buyBtn");
    EXPECT_EQ(saved().copper, before.copper + 10000);
    EXPECT_EQ(saved().power, before.power + 30);
}

TEST_F(MainMenuTest, TheSettingsUnfoldAndSwitchTheSound) {
    openMenu();
    press("set");
    wait(0.5f);
    press("sound");
    EXPECT_EQ(picture("sound"), "FruitUI/main/soundButton_1.png");
}

}  // namespace
}  // namespace peach

/*
 * Plays the profile popup through the main menu: taps, typing and drags go in, and the text on
 * screen or the save read afterwards is checked. A test may change `player` first; opening the
 * popup then writes that state before the menu is made. What is to be kept is looked up in the
 * save after the popup has been closed, and for the nicknames after a restart too.
 */
#include "meta/mainmenu/MainScene.h"
#include "meta/offers/VipInfoLayer.h"
#include "meta/profile/PlayerInfoLayer.h"
#include "platform/widgets/ScrollView.h"
#include "tests/support/GameTest.h"

namespace peach {
namespace {

class Profile : public GameTest {
protected:
    void openProfile() {
        // The save has to be set before the menu is made, so a change to `player` counts when it
        // is made before this call.
        data().setUserInfo(player);
        open(make<MainScene>());
        press("personalInfo");
    }

    S_UserInfo player = saved();
};

TEST_F(Profile, ItCountsStarsUpToTheFirstGapAndCoversTheMenu) {
    // customs[3] has no stars and ends the count: 3 + 2 = 5, and the 3 stars of customs[4] are
    // left out.
    player.customs[1].stars = player.customs[4].stars = 3;
    player.customs[2].stars = 2;
    openProfile();
    EXPECT_EQ(text("curStarNum"), "5");
    screenshot("profile");

    press("info_2");
    EXPECT_FALSE(isShown("curStarNum"));
    screenshot("profile-bonuses");
    press("info_1");
    EXPECT_TRUE(isShown("curStarNum"));

    // The tap aims at the menu's own button beneath the popup and must not get through to it.
    press("shop");
    wait(2);
    EXPECT_TRUE(has<PlayerInfoLayer>());
}

TEST_F(Profile, APointOfPowerIsCreditedOnce) {
    player.power = 10;
    // One whole point is due and the second lacks 3 seconds: 10 + 1 shows at once, and the 5
    // seconds waited below bring 12. The power is shown in two places, and 13 would mean that a
    // point was credited twice.
    player.powerTime = kStartTime - 2 * power::kSecondsPerPoint + 3;
    openProfile();
    EXPECT_EQ(text("curPower"), "11");

    wait(5);
    EXPECT_EQ(text("curPower"), "12");
    EXPECT_EQ(text("powerBackground/num"), "12");
    press("returnBtn");
    EXPECT_EQ(saved().power, 12);
}

TEST_F(Profile, PowerThatGrewInTheBackgroundIsCreditedOnce) {
    player.power = 10;
    player.powerTime = kStartTime;
    openProfile();
    // The menu counts its seconds for itself, and they stand still in the background; the popup reads the clock.
    enterBackground();
    wait(2 * power::kSecondsPerPoint);
    enterForeground();
    wait(5);
    EXPECT_EQ(text("curPower"), "12");
}

TEST_F(Profile, ANicknameHasUpToSixCharactersOfAnyWidthAndIsNeverEmpty) {
    openProfile();
    press("alterName");
    enter();
    EXPECT_EQ(text("nickname"), player.nickname);

    press("alterName");
    // Six characters of three bytes each fit, so the limit counts characters. The seventh is
    // refused, and erasing then takes out the sixth, 猴, which makes room for the A.
    type("齐天大圣孙猴");
    type("子");
    erase();
    type("A");
    screenshot("profile-nickname");
    press("returnBtn");
    restart();
    EXPECT_EQ(saved().nickname, "齐天大圣孙A");
}

TEST_F(Profile, ANicknameTakesOnlyPrintableCharacters) {
    openProfile();
    press("alterName");
    // Besides the control characters and the broken bytes, the marks that turn the text round or hide in it would
    // stand invisible in the name on the leaderboards.
    type("悟\t空\x01\x7f\u202e");
    // A sequence that is cut short must not swallow the bracket after it. What is dropped takes no
    // room either: six characters are left in the end, and 僧 is refused as the seventh.
    type("\xc2\x85\xff\xe6\x82(\x80\u200b\u2028\ufeff");
    type("\xed\xa0\x80八戒\r沙\u00ad");
    EXPECT_EQ(text("nickname"), "悟空(八戒沙");
    type("僧");
    press("returnBtn");
    restart();
    EXPECT_EQ(saved().nickname, "悟空(八戒沙");
}

TEST_F(Profile, ANameOfNothingButSpacesIsNoNameAndWhatShowsNothingTakesNoRoom) {
    openProfile();
    press("alterName");
    type("\u3000\u00a0 \u3164\u2800");
    enter();
    EXPECT_EQ(text("nickname"), player.nickname);

    press("alterName");
    type("\ufe0f\U000E0041孙悟\uffff");
    type("空八戒沙");
    press("returnBtn");
    restart();
    EXPECT_EQ(saved().nickname, "孙悟空八戒沙");
}

TEST_F(Profile, OnlyEarnedHeadsCanBePicked) {
    player.seenMonsters[Enum_MonsterName::LangYao] = true;
    openProfile();
    press("changeHeadIcon");
    // The first of these heads is the one earned, so the two later taps must leave the frame where
    // it is.
    for (const char* head : {"monsterIcon1", "monsterIcon2", "heroIcon2"}) press(head);
    EXPECT_TRUE(isShown("monsterIcon1/selectFrame"));
    screenshot("profile-heads");

    press("vipIcon3");
    until<VipInfoLayer>();
    // Before the purchase a tap on vipIcon3 opened the offer; after it the same tap picks the
    // head.
    for (const char* button : {"buyBtn", "returnBtn", "vipIcon3", "returnBtn"}) press(button);
    EXPECT_TRUE(isShown("icon/vipIcon"));
    press("returnBtn");
    EXPECT_EQ(picture("personalInfo/head"), "FruitUI/handbook/heroIcon_09.png");
    EXPECT_EQ(saved().avatar, 109);
}

TEST_F(Profile, TheKnobAndTheListOfHeadsFollowEachOther) {
    for (const Enum_MonsterName kind : kMonsterKinds) player.seenMonsters[kind] = true;
    openProfile();
    press("changeHeadIcon");
    const Vec2 knobAtTop = find("scrollBar")->getWorldPosition();
    drag(knobAtTop, knobAtTop - Vec2{0, 400});
    press("monsterIcon19");
    screenshot("profile-heads-scrolled");
    EXPECT_EQ(find("scrollBar")->getY(), 20);

    // A drag that starts on a head scrolls, and picks nothing.
    const Vec2 head = find("monsterIcon14")->getWorldPosition();
    // The list is pulled down by 260 and the knob goes up by as much, from 20 to 280.
    drag(head, head - Vec2{0, 260});
    wait(2);
    EXPECT_EQ(find("scrollBar")->getY(), 280);
    EXPECT_TRUE(isShown("monsterIcon19/selectFrame"));
}

}  // namespace
}  // namespace peach

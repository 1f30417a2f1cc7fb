/*
 * Opens the two leaderboard layers on JSON written in the tests, with no server involved, and
 * checks the layout, the one-time tip and the clean-up of names. A test parses the reply, hands it
 * to a layer together with the player's record, and looks at the nodes on screen and, for the tip,
 * at the save.
 */
#include <gmock/gmock.h>

#include "foundation/ui/DialogBox.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/leaderboards/PvpListLayer.h"
#include "meta/leaderboards/RankListLayer.h"
#include "platform/io/Json.h"
#include "platform/nodes/DigitLabel.h"
#include "tests/support/GameTest.h"

namespace peach {
namespace {

class Leaderboards : public GameTest {
protected:
    // Walks up from the parent, so a node doesn't count as lying within itself.
    static bool isWithin(const Node& node, const Node& ancestor) {
        for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
            if (parent == &ancestor) return true;
        }
        return false;
    }

    S_UserInfo player = saved();
};

TEST_F(Leaderboards, TheWeeklyPrizesStandInARowAThirdOfTheWayUpTheirBox) {
    open(make<PvpListLayer>())->initPvpList(Json::parse(R"({"lastrank":1, "weeknum":5})"), player);
    wait(1);
    screenshot("weekly-prizes");

    // The row is as high as the box, stands at 0.4 of it and is shrunk to 0.7 about its middle, with the prizes at 0.4
    // of its own height.
    const DialogBox* box = find<DialogBox>();
    const float height = box->getSize().height;
    // The prizes lie 0.1 of the height below the row's middle, which shrinks to 0.07. From the
    // box's lower edge that is 0.4 - 0.07 = 0.33 of the height, or 99 for a box of 300.
    const float prizeLine = centreOnScreen(*box).y - height / 2 + height * (0.4f - 0.7f * 0.1f);
    int prizes = 0;
    for (const DigitLabel* amount : findAll<DigitLabel>()) {
        if (!isWithin(*amount, *box)) continue;
        EXPECT_NEAR(centreOnScreen(*amount).y, prizeLine, 0.5f);
        ++prizes;
    }
    EXPECT_EQ(prizes, 3) << "mammons, gold and copper";
}

TEST_F(Leaderboards, TheFirstViewsTipBlocksNothingAndGoesWithItsButton) {
    const int copper = player.copper;
    open(make<RankListLayer>())->initRankList(Json::parse(R"({"rank":3})"), 0, player);
    wait(1);
    screenshot("ranking-tip");
    EXPECT_TRUE(has<DialogBox>());
    EXPECT_FALSE(has<ShieldLayer>()) << "nothing is darkened";
    EXPECT_EQ(saved().copper, copper + 100);
    EXPECT_TRUE(saved().rankTipShown);

    press("confirm");
    EXPECT_FALSE(has<DialogBox>());
    open(make<RankListLayer>())->initRankList(Json::parse(R"({"rank":3})"), 0, player);
    EXPECT_FALSE(has<DialogBox>()) << "the tip shows once";

    player.rankTipShown = false;
    open(make<RankListLayer>())->initRankList(Json::parse(R"({"rank":3})"), 0, player);
    press("Panel_29/returnBtn");
    EXPECT_FALSE(has<RankListLayer>()) << "the board is in reach beside the tip";
}

TEST_F(Leaderboards, ARowShowsThePrintableCharactersOfAName) {
    std::string eights;
    for (int count = 0; count < 40; ++count) eights += "八";
    const std::string ranklist =
        R"([{"rank":1,"nickname":"Wu\nkong\u0007\u0085"},{"rank":2,"nickname":"a)" + eights + R"("}])";
    player.rankTipShown = true;
    open(make<RankListLayer>())->initRankList(Json::parse(R"({"rank":5,"ranklist":)" + ranklist + "}"), 0, player);
    screenshot("ranking-names");

    EXPECT_EQ(text("item1/nickname"), "Wukong");
    // The name has 41 characters and is cut by characters, not bytes: the a and 31 of the others
    // stay, which take three bytes each. A cut at 32 bytes would have split a character.
    EXPECT_EQ(text("item2/nickname"), "a" + eights.substr(0, 31 * std::string_view("八").size()))
        << "32 whole characters, more than the row has room for";
}

}  // namespace
}  // namespace peach

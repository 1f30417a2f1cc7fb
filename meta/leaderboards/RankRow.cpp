/*
 * Fills the rows in which rankings are shown, from a server's standing or from the local user
 * data. Both showStanding and markOwnRow write the name and head, so on the player's own row
 * markOwnRow has to come second, or the server's copy replaces what the player wears now.
 */
#include "meta/leaderboards/RankRow.h"

#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/data/UserInfo.h"
#include "platform/core/Utf8.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Text.h"

namespace peach {
namespace {

constexpr float kNicknameWidth = 118;
constexpr std::size_t kLongestShownNickname = 32;  ///< characters; more than the row could ever show

void showPlayer(const Widget& row, int avatar, std::string_view nickname) {
    row.find<ImageView>("icon")->setPicture(avatars::picture(avatar));

    // The server may send any bytes, and a line break would leave the row.
    auto* label = row.find<Text>("nickname");
    label->setMaxWidth(kNicknameWidth, Overflow::Cut);
    label->setText(utf8::printable(nickname, kLongestShownNickname));
}

}  // namespace

ImageView& rankRow(const Widget& list, int number) {
    return *list.find<ImageView>(Tool::formatString("item%d", number));
}

void showStanding(const Widget& row, const Standing& standing) {
    showPlayer(row, standing.avatar, standing.nickname);
    row.find<Text>("score")->setText(std::to_string(standing.score));
    // The title comes from titleRank, which is separate from the place in this list, so the first
    // row need not carry the highest title.
    const int title = GetRandomGoods::getNameIndex(standing.titleRank);
    row.find<ImageView>("rankTitle")->setPicture(Tool::formatString("FruitUI/rankList/title%d.png", title));
    row.find("player")->setVisible(true);
}

// Score and title stay as showStanding left them.
void markOwnRow(ImageView& row, const S_UserInfo& user) {
    row.setPicture("FruitUI/rankList/rankBoder_2.png");
    showPlayer(row, user.avatar, user.nickname);
}

}  // namespace peach

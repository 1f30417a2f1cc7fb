#pragma once

#include <string_view>

#include "foundation/net/FruitSocket.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class Widget;
enum class Enum_PropsName;

/// The leaderboard of one level, with the reward box that each of its best ten may open once.
class RankListLayer final : public BaseLayer, public FruitSocket {
public:
    /// Posted, with the popup as its sender, when the box has been opened.
    static constexpr std::string_view kBoxOpenedNotice = "refreshBoxState";

    void init() override;

    /// Fills the board of the user's current level from the "data" of a `LevelScore` reply, which `recordLevelRanking`
    /// has seen. `user` is changed in place, and saved.
    void initRankList(const Json& data, int curScore, S_UserInfo& user);

    /// Whether gains are to be shown in the opener's top bar.
    bool getRefreshUI() const { return refreshUI; }
    void setRefreshUI(bool value) { refreshUI = value; }

private:
    void showBox(int rank);
    void showRows(const Json& data);
    void grantFirstViewGift();
    void showGain(Enum_PropsName goods, int amount) const;

    void clickBoxEvent();
    void connectOver(SocketResultList result, const Json& reply) override;
    void openBox();

    void OKBtnEvent();
    void returnEvent(Widget& button);

    bool refreshUI = false;
    S_UserInfo* rankUser = nullptr;
    Widget* rankPanel = nullptr;
    Widget* boxButton = nullptr;
    Weak<Node> tipPicture;
    Armature* boxAnimation = nullptr;
};

}  // namespace peach

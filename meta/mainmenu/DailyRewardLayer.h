#pragma once

#include "foundation/ui/BaseLayer.h"
#include "meta/mainmenu/LoginStreak.h"

namespace peach {

class Widget;

/// The popup of the seven-day login reward, with a richer line for VIPs. No screen opens it.
class DailyRewardLayer final : public BaseLayer {
public:
    /// 1 if today is a later day than the last recorded login, or else 0.
    static int getLastLoginDay();

    void init() override;

    /// Counts today's login in the caller's record, and shows the streak.
    void initInfo(S_UserInfo* user);

private:
    void showStreak();
    void highlightCard(int card, std::string_view picture);

    void touchNormalReceive();
    void touchVipReceive();
    void receiveAnimation(streak::Reward reward);
    void showGain(Enum_PropsName currency, int amount);
    void touchReturn();

    S_UserInfo* userInfo = nullptr;
    Widget* panel = nullptr;
};

}  // namespace peach

#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class Json;
class Widget;
struct S_UserInfo;

/// Shows the player's old and new place in the week's ranking, after a timed game that raised it. It stays unseen until
/// its animation starts.
class RankingRiseLayer final : public BaseLayer {
public:
    void init() override;

    /// `data` is that of the reply to the timed score.
    void initRise(const Json& data, int oldScore, int oldRank, const S_UserInfo& profile);
    void startAnimation();

private:
    void reveal();
    void touchReturn();

    Widget* root = nullptr;
    Widget* panel = nullptr;
};

}  // namespace peach

#pragma once

#include <array>

#include "foundation/data/Levels.h"

namespace peach {

class ArmatureOwner;
class Label;
class Widget;
struct S_CustomInfo;

/// The panel of a battle level: its number, the power that it costs, its three tasks and the bonus for three stars.
class CampaignPanel {
public:
    CampaignPanel(Widget& panel, ArmatureOwner& owner);

    void open(const S_CustomInfo& level);
    void close();

private:
    void showBonus(Enum_Bonuses bonus, bool earned);

    Widget& normalPanel;
    std::array<Label*, kMaxStars> taskLabels{};
};

}  // namespace peach

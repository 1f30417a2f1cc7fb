/*
 * Sets the amounts of a pack for the shared offer popup, and through its two hooks adds five of
 * each battle prop, the iron fence and a bobbing dialog.
 */
#include "meta/offers/LuxuryLayer.h"

#include "platform/widgets/Widget.h"

namespace peach {
namespace {

constexpr int kOfEachProp = 5;
constexpr Vec2 kBob{0, 10};

}  // namespace

LuxuryLayer::LuxuryLayer()
    : PackOfferLayer({.name = Enum_PayName::LuxuryPack,
                      .event = Enum_AnalyticsId::LuxuryPack,
                      .layout = "FruitUI/luxury.json",
                      .panel = "Panel_32",
                      .copper = 10000,
                      .gold = 100,
                      .power = 30}) {}

void LuxuryLayer::grantExtras(S_UserInfo& user) const {
    for (const Enum_PropsName prop : kBattleProps) user.credit(prop, kOfEachProp);
    user.ironFence = true;
}

void LuxuryLayer::decorate(Widget& background) {
    // The two moves cancel out, 10 up and 10 down, so the dialog doesn't drift over time.
    background.find("dialog")->run(repeatForever(sequence(moveBy(kBob, 0.5f), moveBy(-kBob, 0.5f))));
}

}  // namespace peach

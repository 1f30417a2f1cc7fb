/*
 * Builds a plaque with both a number and an infinity sign on it; showAmmo then leaves exactly one
 * of them visible, depending on whether the fruit is unlimited.
 */
#include "battle/launcher/AmmoBorder.h"

#include "platform/nodes/Label.h"

namespace peach {
namespace {

constexpr Vec2 kCountPlace{27, 12};
constexpr float kCountFontSize = 16;
constexpr float kCountWidth = 44;
constexpr Vec2 kInfinityPlace{27, 13};
constexpr float kInfinityScale = 0.8f;

}  // namespace

AmmoBorder::AmmoBorder()
    : Sprite("FruitUI/game/fruitNumBorder.png"),
      count(addChildAt(kCountPlace, make<Label>("", kCountFontSize))),
      infinity(addChildAt(kInfinityPlace, make<Sprite>("FruitUI/game/fruitNumInfinite.png"))) {
    count->setMaxWidth(kCountWidth);
    infinity->setScale(kInfinityScale);
}

void AmmoBorder::showAmmo(const S_FruitInfo& fruit) {
    infinity->setVisible(isUnlimited(fruit.name));
    count->setVisible(!isUnlimited(fruit.name));
    // The text is kept up to date even while the infinity sign stands in for it.
    count->setText(std::to_string(fruit.count));
}

}  // namespace peach

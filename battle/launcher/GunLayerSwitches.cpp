// The buttons of the other carried fruits, and the ammunition plaques.

#include <array>

#include "battle/launcher/AmmoBorder.h"
#include "battle/launcher/Gun.h"
#include "battle/launcher/GunLayer.h"
#include "battle/launcher/TouchPad.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/GameDateManager.h"

namespace peach {
namespace {

namespace z {
constexpr int kPlaque = 1;
constexpr int kFruit = 2;
constexpr int kButton = 3;
}  // namespace z

constexpr std::size_t kMostSwitches = 3;

/// Where the fruits stand, for one, two and three of them.
constexpr std::array<std::array<Vec2, kMostSwitches>, kMostSwitches> kSwitchPlaces{{
    {{{385, 120}}},
    {{{350, 120}, {440, 120}}},
    {{{330, 100}, {375, 152}, {420, 100}}},
}};

constexpr Vec2 kButtonOffset{0, 30};
constexpr float kButtonScale = 2.6f;
constexpr Vec2 kPlaqueOffset{0, -15};
constexpr Vec2 kCurrentPlaquePlace{148, 90};
constexpr float kSmokeSeconds = 1;

}  // namespace

void GunLayer::buildSwitches() {
    // The first selected fruit is the loaded one, so the switches begin with the second. Three
    // selected fruits give a count of 2, and the row for two places them at x 350 and 440. A
    // single fruit gives 0, and the loop never reads the table. Fruits beyond the fourth get no
    // button.
    const std::size_t count = std::min(userInfo.selectedFruits.size() - 1, kMostSwitches);
    for (std::size_t index = 0; index < count; ++index) {
        addSwitch(userInfo.selectedFruits[index + 1], kSwitchPlaces[count - 1][index]);
    }
    currentBorder = addChildAt(kCurrentPlaquePlace, make<AmmoBorder>(), z::kFruit);
    // Needs currentBorder, so it follows the line that makes it.
    showAmmo();
}

// The three lists grow together, which lets showAmmo use one index for buttons and plaques. For a
// fruit at (385, 120) the button is centred on (385, 150) and the plaque stands at (385, 105).
void GunLayer::addSwitch(Enum_FruitName fruit, Vec2 position) {
    Button* button = addChildAt(position + kButtonOffset, makeTouchPad(kButtonScale), z::kButton, toInt(fruit));
    button->onClick(this, &GunLayer::touchChangeFruit);
    switchButtons.emplace_back(button);
    switchAnimations.emplace_back(addSwitchAnimation(fruit, position));
    ammoBorders.emplace_back(addChildAt(position + kPlaqueOffset, make<AmmoBorder>(), z::kPlaque));
}

Armature* GunLayer::addSwitchAnimation(Enum_FruitName fruit, Vec2 position) {
    auto* standing = make<Armature>(GameDateManager::getFruitNameStr(fruit), "stand");
    return addArmatureAt(position, standing, this, z::kFruit, toInt(fruit));
}

void GunLayer::showAmmo() {
    auto& stock = battle().userInfo.fruits;
    // The live counts are in the battle's profile, not in the layer's copy.
    currentBorder->showAmmo(stock[currentFruitName]);
    for (std::size_t index = 0; index < switchButtons.size(); ++index) {
        ammoBorders[index]->showAmmo(stock[switchButtons[index]->getTagAs<Enum_FruitName>()]);
    }
}

void GunLayer::setSwitchesEnabled(bool enabled) {
    for (Button* button : switchButtons) button->setTouchEnabled(enabled);
}

bool GunLayer::pressFruitButton(Enum_FruitName fruit) {
    const auto button = std::ranges::find(switchButtons, toInt(fruit), &Node::getTag);
    if (button == switchButtons.end()) return false;
    // The result says that a button was pressed, not that the fruit was loaded: touchChangeFruit
    // still refuses a fruit without ammunition.
    touchChangeFruit(**button);
    return true;
}

void GunLayer::touchChangeFruit(Widget& button) {
    if (battle().touchBusy) return;
    playSound(Sfx::FruitSwitch);
    const auto wanted = button.getTagAs<Enum_FruitName>();
    if (!hasAmmo(battle().userInfo.fruits[wanted])) return showHint("lackOfFruit");

    // The button must take over the old fruit before setFruitInfo overwrites its name. With the
    // peach loaded and the pineapple pressed, the button turns into the peach and the pineapple is
    // loaded. showAmmo reads both the tags and the current name, so it waits for both changes.
    swapSwitch(button, currentFruitName);
    setFruitInfo(wanted);
    showAmmo();
    gun->changeFruitLoading(currentFruit);
    // setFruitInfo has restored the layer's beans, and this gives the gun the same count and
    // disarms it.
    gun->setBenas(beansByFruit[wanted]);
    queue.restock();
}

void GunLayer::swapSwitch(Widget& button, Enum_FruitName fruit) {
    // The animation is found by the tag that it shares with the button, so the button keeps its
    // old tag until the end. The new animation replaces the old one in its place in the list and
    // on the screen.
    Ref<Armature>& shown = *std::ranges::find(switchAnimations, button.getTag(), &Node::getTag);
    removeArmatureFromParent(std::exchange(shown, addSwitchAnimation(fruit, shown->getPosition())));
    button.setTag(toInt(fruit));

    Armature* smoke = addArmatureAt(button.getPosition(), make<Armature>("bulletEffects", "smoke"), this, z::kFruit);
    removeArmatureAfter(smoke, kSmokeSeconds);
}

}  // namespace peach

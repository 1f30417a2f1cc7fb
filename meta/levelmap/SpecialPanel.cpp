/*
 * Fills the panel of a special level and redraws the chosen fruit in it. The constructor collects
 * the numbered widgets once; `open` then sets the pictures and the price for a level, and
 * `showChosen` moves the marker, fills the stars and swaps the standing fruit. The panel decides
 * nothing about a tap: it reports the fruit to the callback, and the owner calls `showChosen` if
 * the choice holds.
 */
#include "meta/levelmap/SpecialPanel.h"

#include "foundation/data/GameDateManager.h"
#include "foundation/ui/ArmatureOwner.h"
#include "meta/common/StarPicture.h"
#include "meta/levelmap/NumberedWidgets.h"
#include "meta/levelmap/SpecialEntry.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr Vec2 kMarkerRestOffset{0, 20};
constexpr Vec2 kMarkerOffset{-3, 13};
constexpr Vec2 kChosenFruitPosition{120, 180};
constexpr int kChosenFruitTag = 99;
constexpr Vec2 kGoldIconPosition{172, 27};

// For example, "title" and 3 give the path ending in `title_3.png`.
std::string picture(const char* name, int number) {
    return Tool::formatString("FruitUI/selectCustoms/specialCustom/%s_%d.png", name, number);
}

std::string prizePicture(int level) {
    constexpr int kGoldBox = 1;
    constexpr int kSilverBox = 2;
    return picture("boxBorder", level <= special_level::kWhackAMole ? kSilverBox : kGoldBox);
}

}  // namespace

// The members are initialised in the order of their declaration: the border is found in the panel,
// and the buttons and stars are then searched for in the border. Moving `specialBorder` below them
// in the class would break this.
SpecialPanel::SpecialPanel(Widget& panel, ArmatureOwner& owner,
                           const std::function<void(Enum_FruitName)>& onFruitTapped)
    : armatureOwner(owner),
      specialPanel(panel),
      specialBorder(*panel.find("border")),
      fruitButtons(findNumbered<ImageView>(specialBorder, "fruit_")),
      fruitStars(findNumbered<ImageView>(specialBorder, "star_")) {
    for (Widget* button : fruitButtons) {
        // The callback is copied into the handler, because the reference may be to a temporary
        // that is gone once the constructor returns. Each button's tag holds the fruit it stands
        // for.
        button->onClick([onFruitTapped](const Widget& sender) { onFruitTapped(sender.getTagAs<Enum_FruitName>()); });
    }
    fruitMarker = owner.addArmatureAt(specialBorder.find("fruit_1")->getPosition() + kMarkerRestOffset,
                                      make<Armature>("selectFruitAnimation", "icon"), &specialBorder);
    fruitMarker->setAnchor(anchor::kCentre);
    owner.addArmatureAt(kGoldIconPosition, make<Armature>("propsAnimation", "gold"), panel.find("enter_2"));
    close();
}

void SpecialPanel::open(const S_UserInfo& user, int level) {
    specialPanel.setVisible(true);
    specialBorder.find<ImageView>("title")->setPicture(picture("title", level));
    specialBorder.find<ImageView>("info")->setPicture(picture("info", level));
    specialBorder.find<ImageView>("boxInfo")->setPicture(prizePicture(level));
    for (ImageView* button : fruitButtons) {
        // A button with tag 3 shows `fruitIcon_3a.png` if the fruit qualifies and
        // `fruitIcon_3b.png` if not. It keeps its click handler either way, so the owner can
        // answer a tap with the reason.
        const char look = special_entry::qualifies(user, button->getTagAs<Enum_FruitName>(), level) ? 'a' : 'b';
        button->setPicture(Tool::formatString("FruitUI/selectFriut/fruitIcon_%d%c.png", button->getTag(), look));
    }
    showEntryPrice(user);
}

void SpecialPanel::close() {
    specialPanel.setVisible(false);
}

void SpecialPanel::showChosen(const S_FruitInfo& fruit) {
    fruitMarker->setPosition(specialBorder.find("fruit_" + std::to_string(toInt(fruit.name)))->getPosition() +
                             kMarkerOffset);
    // A fruit at level 2 passes true for the stars at index 0 and 1 and false for the rest.
    for (int index = 0; ImageView * star : fruitStars) star->setPicture(starPicture(index++ < fruit.level));

    // The previous fruit has to go before the pointer is replaced, or both would stand in the same
    // place.
    armatureOwner.removeArmatureFromParent(chosenFruit);
    chosenFruit = make<Armature>(GameDateManager::getFruitNameStr(fruit.name), "stand");
    armatureOwner.addArmatureAt(kChosenFruitPosition, chosenFruit, &specialBorder, {}, kChosenFruitTag);
}

void SpecialPanel::showEntryPrice(const S_UserInfo& user) {
    // The same test as in `special_entry::pay`, so the visible button matches what will be taken.
    // One of the two entry buttons is shown at a time.
    const bool isFree = user.freeTrialTimes > 0;
    specialPanel.find("enter_1")->setVisible(isFree);
    specialPanel.find("enter_2")->setVisible(!isFree);
    specialPanel.find<TextAtlas>("enter_2/num")->setNumber(user.trialPrice);
}

}  // namespace peach

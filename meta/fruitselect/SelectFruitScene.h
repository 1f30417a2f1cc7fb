#pragma once

#include <vector>

#include "foundation/data/PayName.h"
#include "foundation/ui/BaseScene.h"

namespace peach {

class ImageView;

/// The screen before a battle. The player picks the fruits to carry, looks at their cards, buys ammunition, and pays
/// the power that starts the battle. Every change is saved at once, and the battle reads it from the profile.
///
/// A first tap on a fruit or a slot shows its card; a second one carries the fruit, or puts it back.
class SelectFruitScene final : public BaseScene {
public:
    static Scene* createScene(bool ignored = false);

    void init() override;

    // The tutorial presses these too.

    void touchFruit(Enum_FruitName fruit);
    void touchBuyFriut(int packSize);
    void touchStartGame();

    /// Shows the fruit's card, and brings everything on the screen up to date with the profile.
    void setSelectFruitInfo(Enum_FruitName fruit);

protected:
    void onEnter() override;

private:
    // Choosing and starting: SelectFruitScene.cpp.

    void setUpIcons();
    void setUpSlots();
    void setUpButtons();
    void refreshIcons();
    void refreshSlots();
    void parkMarker();

    void carry(Enum_FruitName fruit);
    void touchCancelFruit(int slot);
    void touchOpen();
    void openSlot();
    void startGame();
    void offerPower();
    void touchBack(Widget& button);
    void touchShop(Widget& button);

    // The card and its offers: SelectFruitCard.cpp.

    void setUpCard();
    void refreshCard();
    void refreshAmmo();
    void refreshOffers();

    void touchPineapple();
    void touchFullLevel();
    void buyVipEvent();
    void pay(Enum_PayName offer) { buyCallBack(offer); }
    void buyCallBack(Enum_PayName offer);
    void grantPineapple();
    void showPineappleCombining();
    void grantFullLevel();

    bool owns(Enum_FruitName fruit) const { return userInfo.fruits.at(fruit).unlocked; }

    /// The tutorial lends the pineapple before it is owned.
    static bool isPineappleOnLoan();
    bool isAvailable(Enum_FruitName fruit) const;

    static std::string pictureOf(const char* stem, Enum_FruitName fruit, const char* suffix = "");
    static std::string infoText(std::string_view key);

    Widget* panel = nullptr;
    Widget* startButton = nullptr;
    Armature* startAnimation = nullptr;

    std::vector<ImageView*> fruitIcons;
    Armature* iconMarker = nullptr;
    Widget* pineappleButton = nullptr;
    Armature* pineappleAnimation = nullptr;

    std::vector<Widget*> slotButtons;
    std::vector<ImageView*> slotHeads;
    std::vector<Armature*> slotAnimations;

    Widget* card = nullptr;
    Weak<Armature> cardAnimation;
    ImageView* nameImage = nullptr;
    ImageView* attackTypeImage = nullptr;
    std::vector<ImageView*> starImages;
    TextAtlas* ammoLabel = nullptr;
    TextAtlas* attackLabel = nullptr;
    TextAtlas* attackBonusLabel = nullptr;
    std::vector<Widget*> ammoButtons;
    std::vector<TextAtlas*> ammoPriceLabels;
    Armature* vipAnimation = nullptr;
    Armature* fullLevelAnimation = nullptr;

    // The peach is always carried, so in the first two it stands for none.
    Enum_FruitName pickedFruit = Enum_FruitName::Peach;
    Enum_FruitName pickedSlotFruit = Enum_FruitName::Peach;
    Enum_FruitName shownFruit = Enum_FruitName::Peach;
};

}  // namespace peach

#pragma once

#include <functional>
#include <vector>

#include "foundation/data/Fruits.h"

namespace peach {

class Armature;
class ArmatureOwner;
class ImageView;
class Widget;
struct S_UserInfo;

/// The panel of a special level: its rules and its prize, the fruits that may be taken into it, and what entry costs.
class SpecialPanel {
public:
    SpecialPanel(Widget& panel, ArmatureOwner& owner, const std::function<void(Enum_FruitName)>& onFruitTapped);

    void open(const S_UserInfo& user, int level);
    void close();

    void showChosen(const S_FruitInfo& fruit);

private:
    void showEntryPrice(const S_UserInfo& user);

    ArmatureOwner& armatureOwner;
    Widget& specialPanel;
    Widget& specialBorder;
    std::vector<ImageView*> fruitButtons;
    std::vector<ImageView*> fruitStars;
    Armature* fruitMarker = nullptr;
    Armature* chosenFruit = nullptr;
};

}  // namespace peach

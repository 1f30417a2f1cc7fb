#pragma once

#include "foundation/data/GetRandomGoods.h"
#include "foundation/ui/BaseScene.h"
#include "foundation/ui/JumpScene.h"

namespace peach {

/// The money tree. A shake for copper or for gold brings down a box with a reward drawn by chance.
class MoneyTreeScene final : public BaseScene {
public:
    static Scene* createScene(Enum_Jump_Scene returnTo);

    explicit MoneyTreeScene(Enum_Jump_Scene returnTo) : jumpTarget(returnTo) {}
    void init() override;

private:
    Armature* addTreePiece(std::string_view movement, Vec2 position);
    Widget* setUpShakeButton(std::string_view buttonName, Enum_DropType kind);
    void changeBtnState();
    void setButtonsTouchable(bool touchable);

    void shakeTree(Enum_DropType kind);

    /// Takes the price, or the free shake. False, with an offer in its place, if the player can't pay.
    bool costEvent(Enum_DropType kind);
    void starShake(Enum_DropType kind);
    void getRewardAfter(Enum_DropType kind);
    void returnEnvet();

    Enum_Jump_Scene jumpTarget;
    Widget* treePanel = nullptr;
    Widget* silverButton = nullptr;
    Widget* goldButton = nullptr;
    Widget* treeReturnButton = nullptr;
    TextAtlas* silverPrice = nullptr;
    TextAtlas* goldPrice = nullptr;
    TextAtlas* rewardLabel = nullptr;
    Armature* treeAnimation = nullptr;
    Armature* leafAnimation = nullptr;
    Armature* treeBoxAnimation = nullptr;
};

}  // namespace peach

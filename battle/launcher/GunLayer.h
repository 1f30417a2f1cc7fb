#pragma once

#include <map>
#include <vector>

#include "battle/launcher/BaseGunLayer.h"
#include "enemies/MonsterEnums.h"
#include "foundation/data/UserInfo.h"

namespace peach {

class AmmoBorder;
class BaseBullet;
class BaseMonster;
class BaseMonsterBullet;
class Gun;

/// The player's side of the battle. It turns touches into shots, counts the ammunition, switches between the carried
/// fruits, and suffers the skills that monsters aim at the launcher.
class GunLayer final : public BaseGunLayer {
public:
    void init() override;

    void launch(Enum_BulletState kind, const Aim& aim) override;
    void launchLittlePineapple(Enum_BulletState kind, const Aim& aim, const S_FruitDate& stats, Vec2 position);
    void setBeans(int count) override;

    /// Loads the fruit of a switch button, which then stands for the fruit that was loaded.
    void touchChangeFruit(Widget& button);

    /// Presses the fruit's switch button. False if there is none: the fruit is loaded, or is not carried.
    bool pressFruitButton(Enum_FruitName fruit);

    /// Brings every ammunition count up to date with the battle's profile.
    void showAmmo();

    void setSwitchesEnabled(bool enabled);

    /// Carries out Vertigo, Shoot and Fog.
    void monsterReleaseSkill(Enum_MonsterSkill skill, BaseMonster* caster, int argument = 0);
    void forgetMonsterBullet(const BaseMonsterBullet* bullet);

    const S_FruitInfo& getCurrentFruit() const { return currentFruit; }
    Enum_FruitName getCurrentFruitName() const { return currentFruitName; }
    const std::vector<Ref<Button>>& getSwitchButtons() const { return switchButtons; }

    /// While it is set, the launcher refuses a shot that is not fully charged.
    bool isChargeOnly() const { return chargeOnly; }
    void setChargeOnly(bool value) { chargeOnly = value; }

    /// Changes how long the loaded fruit takes to charge, and returns how long it took.
    float exchangeStorageTime(float seconds);

    // The tutorial hands touches on to these.
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

    /// Shows a text of "fonts/info.xml" over the field.
    void showHint(std::string_view key);

private:
    std::vector<Ref<BaseNode>> getGameObjects() const override;

    void setFruitInfo(Enum_FruitName fruit);
    void spendAmmo();
    void offerPineappleOnce();
    void addBullet(BaseBullet* bullet, Vec2 start);

    void buildSwitches();
    void addSwitch(Enum_FruitName fruit, Vec2 position);
    Armature* addSwitchAnimation(Enum_FruitName fruit, Vec2 position);
    void swapSwitch(Widget& button, Enum_FruitName fruit);

    void stun();
    void vertigoTimer();
    std::vector<Node*> getShownFruits() const;
    void shootFrom(const BaseMonster& caster);

    S_UserInfo userInfo;  ///< as the battle began; shots do not change it
    Enum_FruitName currentFruitName = Enum_FruitName::Peach;
    std::map<Enum_FruitName, int> beansByFruit;
    bool chargeOnly = false;
    Ref<Gun> gun;
    Ref<AmmoBorder> currentBorder;
    std::vector<Ref<BaseMonsterBullet>> monsterBullets;

    // One entry for each carried fruit that is not loaded, in the same order. A button's tag is its fruit.
    std::vector<Ref<Button>> switchButtons;
    std::vector<Ref<Armature>> switchAnimations;
    std::vector<Ref<AmmoBorder>> ammoBorders;
};

}  // namespace peach

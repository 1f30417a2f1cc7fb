#pragma once

#include <vector>

#include "battle/state/GameInfo.h"
#include "foundation/data/UserInfo.h"
#include "platform/core/Object.h"
#include "special/common/GameRules.h"

namespace peach {

class BaseGun;
class Fence;
class SpecialBullet;
class SpecialGunLayer;
class SpecialIconLayer;
class SpecialMonsterLayer;
class SpecialScene;

/// What the parts of a running mini-game share. Each game has a singleton of this kind, which adds its own lists.
class SpecialGamingDate {
public:
    /// Starts a visit, with a fresh copy of the profile.
    virtual void initInfo();

    /// Ends a visit: lets go of everything on the field.
    virtual void clearField();

    /// The scene, as the class that the game has made of it.
    template <class GameScene>
    GameScene& getScene() const {
        return static_cast<GameScene&>(*scene);
    }

    template <class Field>
    Field& getMonsterLayer() const {
        return static_cast<Field&>(*monsterLayer);
    }

    GameRules rules;
    bool touchBusy = false;  ///< a finger is aiming
    S_UserInfo userInfo;     ///< the working copy: offers are paid from it, and the result is written into it
    S_GameInfo gameInfo;

    std::vector<Ref<SpecialBullet>> bullets;  ///< in flight
    std::vector<Ref<Fence>> fences;           ///< still standing

    // Each enters itself when it is built.
    Weak<SpecialScene> scene;
    Weak<SpecialMonsterLayer> monsterLayer;
    Weak<SpecialGunLayer> gunLayer;
    Weak<SpecialIconLayer> iconLayer;
    Weak<BaseGun> gun;

protected:
    explicit SpecialGamingDate(const GameRules& gameRules) : rules(gameRules) {}
    ~SpecialGamingDate() = default;
};

}  // namespace peach

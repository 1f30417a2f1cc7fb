#pragma once

#include <map>
#include <vector>

#include "battle/state/GameInfo.h"
#include "foundation/data/UserInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Singleton.h"

namespace peach {

class Barrier;
class BaseAttackBarrier;
class BaseBullet;
class BaseMonster;
class BaseMonsterBullet;
class Fence;
class GameIconLayer;
class GameScene;
class Gun;
class GunLayer;
class MonsterLayer;

/// The state of the running battle, through which all that takes part in it finds the rest.
/// Whoever may hurt what it finds in a list walks a copy: the dead leave the lists at once.
class GamingDate final : public Singleton<GamingDate> {
public:
    static constexpr int kRevives = 3;

    /// Makes ready for a new battle, on the saved profile.
    void init();

    /// Lets go of everything on the field.
    void clearField();

    /// Reports an event to the level's task of that type, if it has one. `advanceTask` explains `a` and `b`.
    void customTaskChange(Enum_CustomTask task, int a, int b);

    bool isTimed() const;

    /// The level being played; an empty one in timed mode.
    const S_CustomDate& getLevel() const;

    /// A monster is on the field, or waiting above it, or neither, but never listed twice.
    void enterField(BaseMonster* monster);
    void leaveField(const BaseMonster* monster);
    bool isOnField(const BaseMonster* monster) const;

    /// Nothing is on the field but shields, which harm nobody.
    bool isFieldClear() const;

    /// From 1 with no fence left to 2 with all of it whole.
    float getFenceRate() const;

    /// The fence section of that index; null if it is broken.
    Fence* findFence(int section) const;

    /// The section that something dropped at x falls on, if it stands. A border belongs to the right one of the two.
    Fence* findFenceBelow(float x) const;

    S_UserInfo userInfo;  ///< the working copy of the profile; whoever changes it saves it
    S_GameInfo gameInfo;
    int reviveLeft = kRevives;
    bool touchBusy = false;   ///< a finger is aiming, or dragging a prop
    bool smokeLevel = false;  ///< smoke clouds can occur
    int warDrumCount = 0;
    bool skyFireHint = true;  ///< a sky fire that reaches nobody is still to be explained
    int chestOfferCount = 0;
    std::map<Enum_MonsterName, bool> battleSeenMonsters;

    std::vector<Ref<BaseBullet>> bullets;
    std::vector<Ref<BaseMonster>> waitingMonsters;
    std::vector<Ref<BaseMonster>> fieldMonsters;
    std::vector<Ref<BaseMonsterBullet>> smokeClouds;
    std::vector<Ref<BaseAttackBarrier>> attackBarriers;
    std::vector<Ref<Fence>> fences;
    std::vector<Ref<Barrier>> barriers;

    Weak<GameScene> gameScene;
    Weak<MonsterLayer> monsterLayer;
    Weak<GunLayer> gunLayer;
    Weak<GameIconLayer> gameIconLayer;
    Weak<Gun> gun;
};

/// Shorthand for the state of the running battle.
inline GamingDate& battle() {
    return GamingDate::getInstance();
}

}  // namespace peach

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/Formations.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/data/UserInfo.h"
#include "platform/core/Singleton.h"

namespace peach {

/// The gateway to the game's data: the saved profile and tutorial state, the stats of fruits and monsters, the level
/// tables, and the few values that one screen leaves for the next.
/// Each setter saves what has changed, in one flush, before it returns.
class GameDateManager final : public Singleton<GameDateManager> {
public:
    /// The campaign's progress is kept up to this level. Play that goes further keeps it there; progress from beyond it
    /// that was never kept, as a restore brings, is kept as this level.
    static constexpr int kFurthestSavedCustom = 51;

    // The profile.
    S_UserInfo getUserInfo();
    void setUserInfo(const S_UserInfo& user);

    /// Everything but what the next two save.
    void setUserBaseInfo(const S_UserInfo& user);
    /// Copper, gold, the iron fence, the props, and the power with its time, which only make sense together.
    void setMoneyAndProps(const S_UserInfo& user);
    void setAllFruitInfo(const std::map<Enum_FruitName, S_FruitInfo>& fruits);

    void setFruitInfo(const S_FruitInfo& fruit);
    void setProps(const S_PropsInfo& prop);
    /// Stars and best scores only ever rise.
    void setCustomInfo(const S_CustomInfo& custom);

    // Single records, straight from the save file.
    S_FruitInfo getFruitInfo(Enum_FruitName fruit) const;
    S_PropsInfo getPropsInfo(Enum_PropsName prop) const;
    S_CustomInfo getCustomsInfo(int level) const;

    // The tutorial.
    S_GuideInfo getGuideInfo() const { return guideCache; }
    void setGuideInfo(const S_GuideInfo& guide);
    void initGuideInfo();

    /// Whether the server has ever answered a login.
    bool getIfFirstLink() const;
    void setIfFirstLink(bool linked);

    /// A fruit's stats at an upgrade level, at the prices that this player pays.
    S_FruitDate getFruitDate(Enum_FruitName fruit, int level) const;
    static S_MonsterDate getMonsterDate(int kind);
    static S_MonsterDate getMonsterDate(Enum_MonsterName kind) { return getMonsterDate(toInt(kind)); }

    // The names of their animations; empty for what has none.
    static std::string getFruitNameStr(Enum_FruitName fruit);
    static std::string getMonsterNameStr(Enum_MonsterName kind);

    // The level tables.
    static S_CustomDate getCustomsDate(int level);
    const std::map<int, std::vector<S_MonsterTalk>>& getMonsterTalks() const { return monsterTalks; }
    const std::map<int, S_SurvivalMode>& getSurvivalModes() const { return survivalModes; }
    const std::map<int, S_SurvivalSummon>& getSurvivalSummons() const { return survivalSummons; }
    const std::map<int, S_Formation>& getFormations() const { return formations; }

    /// A win has just opened the next level, and the map is to show it being unlocked.
    bool getLockCustom() const { return lockCustom; }
    void setLockCustom(bool value) { lockCustom = value; }

    /// The last exchange with the server brought data.
    bool getLinkState() const { return linkState; }
    void setLinkState(bool value) { linkState = value; }

    /// The power earned by new stars, which the map flies into the top bar.
    int getReturnPower() const { return returnPower; }
    void setReturnPower(int value) { returnPower = value; }

    /// The most that the last timed game could have scored, and what it did score.
    int getPvpLimitScore() const { return pvpLimitScore; }
    void setPvpLimitScore(int value) { pvpLimitScore = value; }
    int getPvpScore() const { return pvpScore; }
    void setPvpScore(int value) { pvpScore = value; }

private:
    friend Singleton;
    GameDateManager();

    /// The cache, loaded on first use.
    S_UserInfo& profile();
    void loadProfile();

    std::map<int, std::vector<S_MonsterTalk>> monsterTalks;
    std::map<int, S_SurvivalMode> survivalModes;
    std::map<int, S_SurvivalSummon> survivalSummons;
    std::map<int, S_Formation> formations;

    bool lockCustom = false;
    bool linkState = false;
    int returnPower = 0;
    int pvpLimitScore = 0;
    int pvpScore = 0;

    std::optional<S_UserInfo> userCache;
    S_GuideInfo guideCache;
};

}  // namespace peach

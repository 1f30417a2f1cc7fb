#pragma once

#include <optional>
#include <vector>

#include "battle/scene/Waves.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class BaseMonster;
class BaseNode;
class PropsLayer;
enum class Enum_MonsterSkill;

/// The enemies' side of the battle. It lines the monsters up in a hidden column above the field and slides that down
/// until they walk by themselves; it also holds the fence, Tang Seng and whatever monsters summon.
class MonsterLayer final : public BaseLayer {
public:
    void init() override;
    void pauseGame() override;
    void resumeGame() override;
    void freeMemory() override;

    void startMarch();

    /// Puts what a monster leaves behind or throws onto the field.
    void summonMonster(Enum_MonsterName kind, Vec2 position);
    void monsterReleaseSkill(Enum_MonsterSkill skill, BaseMonster* caster, int arg);

    /// Creates a monster on its cell, in none of the battle's lists yet. Null for a kind that does not exist.
    BaseMonster* addMonster(const S_CustomMoster& record);

    /// Makes a fence section whole, or builds it anew, with the repair's animation.
    void repairFence(int section);

    /// The boss that comes when the rest of the level is beaten, until it dies.
    std::optional<Enum_MonsterName> getHeldBoss() const { return heldBoss; }
    void forgetBoss() { heldBoss.reset(); }

    int getWaveLevel() const { return waves.getLevel(); }
    int getWaveStep() const { return waves.getStep(); }
    PropsLayer& getPropsLayer() const { return *propsLayer; }

private:
    void initMonster();
    void lineUp(const S_CustomMoster& record);
    void placeTangSeng();
    void buildFence(int section);

    void monsterMoveTimer();
    void startNextWave();
    void slideColumn();
    float getColumnProgress() const;

    std::vector<BaseNode*> getGameObjects() const;

    BaseMonster* summonAt(Enum_MonsterName kind, Vec2 position);
    void throwPitchfork(BaseMonster& caster);
    void releaseFormation();
    void releaseSummons(int group);

    PropsLayer* propsLayer = nullptr;
    S_CustomDate customDate;
    std::optional<Enum_MonsterName> heldBoss;

    std::vector<Ref<BaseMonster>> columnMonsters;
    Ref<BaseMonster> firstMonster;  ///< whose arrival brings up the level's handbook card
    Ref<BaseMonster> topMonster;
    float columnStartY = 0;

    Waves waves;
};

}  // namespace peach

#pragma once

#include <vector>

#include "enemies/BaseMonster.h"
#include "foundation/sound/Sounds.h"

namespace peach {

class ProgressBar;

/// A level's boss. It makes an entrance, walks down into the lower band and patrols there, and stands still now and
/// then to use its next skill. Hits never interrupt it, and its death is the battle's to show.
///
/// A skill is a movement "skill_N": its event "skill_N" applies it, and at "skillEnd_N" the boss says what comes next.
class BaseBossMonster : public BaseMonster {
public:
    /// The entrance, during which nothing can hit it.
    void join();

    void initMonster(const S_CustomMoster& record) override;
    void setState(Enum_MonsterState next) override;
    void setBuff(Enum_MonsterBuff buff) override;
    using BaseMonster::hurt;
    void hurt(Enum_PropsName prop) override;
    float getMonsterMoveSpeed() const override;

protected:
    /// The seconds between two skills.
    struct SkillClock {
        float patrol = 7;
        float stand = 3;
    };

    void setBoundingBox() override { fitBoundingBox({10, 20}); }
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void onFrameEvent(std::string_view event) override;

    /// Comes out of the portal, and in the end calls `finishJoining`.
    virtual void emergeFromPortal();
    void finishJoining();

    /// Begins the next skill.
    virtual void skillTimer();
    void useAfterPatrol(int skill);
    void useAfter(float seconds, int skill);

    /// Calls the group of followers that fits its wounds.
    void summonFollowers(Sfx call = Sfx::Summon);

    SkillClock skillClock;
    int nextSkill = 1;
    float portalSeconds = 4;

private:
    void move() override;
    void standTimer();
    bool isFirstMeeting() const;

    Node* hpBarFrame = nullptr;
    ProgressBar* hpBar = nullptr;
    std::vector<DropChance> firstVictoryDrops;
};

/// How far a boss is worn down: 1 while it has three quarters of its hp, up to 4 below one quarter.
int hpQuarter(float hp, float maxHp);

}  // namespace peach

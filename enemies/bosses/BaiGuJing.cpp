/*
 * Runs a boss that fades in out of bones and smoke and then alternates two skills. Each skill's
 * end event books the other one through `useAfterPatrol`, so the cycle lives in `onFrameEvent`.
 * The campaign level fixes `skillLevel` in `init`, and that decides which skills raise tornadoes.
 */
#include "enemies/bosses/BaiGuJing.h"

#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr int kFirstMeeting = 6;
constexpr int kSecondMeeting = 13;

constexpr float kBonesSeconds = 2;
constexpr int kBonesZ = 1;
constexpr float kSmokeScale = 3;
constexpr int kSmokeZ = 2;

}  // namespace

void BaiGuJing::init() {
    skillClock = {.patrol = 8, .stand = 2};
    portalSeconds = 2.5f;

    const int level = battle().userInfo.currentCustom;
    if (level == kFirstMeeting) skillLevel = 1;
    if (level == kSecondMeeting) skillLevel = 2;
}

void BaiGuJing::emergeFromPortal() {
    Node* bones = addChild(make<Sprite>("monsterAnimation/bossDead.png"), kBonesZ);
    bones->setOpacity(0);
    bones->run(fadeIn(kAppearSeconds));
    // This entrance starts no "join" movement whose "joinEnd" could finish it, so the chain of
    // timers from here has to reach `finishJoining` itself.
    run(after(kBonesSeconds, [this, bones] {
        bones->removeFromParent();
        riseInSmoke();
    }));
}

void BaiGuJing::riseInSmoke() {
    Armature* smoke = addEffect("bulletEffects", "smoke", {}, kSmokeZ);
    smoke->setScale(kSmokeScale);
    removeArmatureAfter(smoke, kAppearSeconds);
    body->run(sequence(fadeIn(kAppearSeconds), call([this] { finishJoining(); })));
}

void BaiGuJing::onFrameEvent(std::string_view event) {
    if (event == "skill_1") {
        raiseTornadoesFrom(3);
        playSound(Sfx::BoneClaw);
        leaveBehind(Enum_MonsterName::BaiGuZhua);
    } else if (event == "skillEnd_1") {
        useAfterPatrol(2);
    } else if (event == "skill_2") {
        raiseTornadoesFrom(2);
        summonFollowers();
    } else if (event == "skillEnd_2") {
        useAfterPatrol(1);
    } else {
        BaseBossMonster::onFrameEvent(event);
    }
}

void BaiGuJing::raiseTornadoesFrom(int leastSkillLevel) {
    // At level 1 neither skill gets past this, at 2 the summoning does, and at 3 both do.
    if (skillLevel < leastSkillLevel) return;
    playSound(Sfx::Tornado);
    useSkill(Enum_MonsterSkill::Tornado, skillLevel);
}

}  // namespace peach

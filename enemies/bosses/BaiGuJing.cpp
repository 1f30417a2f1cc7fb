#include "enemies/bosses/BaiGuJing.h"

#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr int kFirstMeeting = 6;
constexpr int kSecondMeeting = 13;
constexpr float kSmokeScale = 3;

}  // namespace

void BaiGuJing::init() {
    skillClock = {.patrol = 8, .stand = 2};
    portalSeconds = 2.5f;

    const int level = battle().userInfo.currentCustom;
    if (level == kFirstMeeting) skillLevel = 1;
    if (level == kSecondMeeting) skillLevel = 2;
}

void BaiGuJing::emergeFromPortal() {
    auto* bones = addChild(make<Sprite>("monsterAnimation/bossDead.png"), 1);
    bones->setOpacity(0);
    bones->run(sequence(fadeIn(1), delay(1), removeSelf()));

    const auto rise = [this] {
        Armature* smoke = addEffect("bulletEffects", "smoke", {}, 2);
        smoke->setScale(kSmokeScale);
        removeArmatureAfter(smoke, 1);
        body->run(sequence(fadeIn(1), call([this] { finishJoining(); })));
    };
    run(after(2, rise));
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
    if (skillLevel < leastSkillLevel) return;
    playSound(Sfx::Tornado);
    useSkill(Enum_MonsterSkill::Tornado, skillLevel);
}

}  // namespace peach

/*
 * Gives a boss an entrance under cover of fog and a chain of three skills. The first two end in
 * `standAndUse`, which keeps him on the spot, and the third in `useAfterPatrol`, which sends him
 * walking before the first comes round again.
 */
#include "enemies/bosses/JinJiao.h"

#include "battle/field/Fog.h"
#include "battle/launcher/GunLayer.h"
#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kEntranceFogSeconds = 2;
constexpr float kSecondsBetweenSkills = 5;

}  // namespace

void JinJiao::onFrameEvent(std::string_view event) {
    // Kept from the base class, which would finish the entrance while the body is still
    // transparent.
    if (event == "joinEnd") {
        appearBehindFog();
    } else if (event == "skill_1") {
        summonFollowers();
    } else if (event == "skillEnd_1") {
        standAndUse(2);
    } else if (event == "skill_2") {
        useSkill(Enum_MonsterSkill::Fog);
    } else if (event == "skillEnd_2") {
        playSound(Sfx::Fog);
        standAndUse(3);
    } else if (event == "skill_3") {
        playSound(Sfx::GoldenHornShot);
        useSkill(Enum_MonsterSkill::Shoot);
    } else if (event == "skillEnd_3") {
        useAfterPatrol(1);
    } else {
        BaseBossMonster::onFrameEvent(event);
    }
}

void JinJiao::appearBehindFog() {
    sweepFog(*battle().gunLayer, kEntranceFogSeconds);
    // He is shown 2 seconds after the sweep, and joins once the fog has had its time to lift.
    run(after(kFogSweepSeconds + kEntranceFogSeconds, [this] {
        body->setOpacity(kOpaque);
        setState(Enum_MonsterState::Stand);
        run(after(kFogLiftSeconds, [this] { finishJoining(); }));
    }));
}

void JinJiao::standAndUse(int skill) {
    setState(Enum_MonsterState::Stand);
    useAfter(kSecondsBetweenSkills, skill);
}

}  // namespace peach

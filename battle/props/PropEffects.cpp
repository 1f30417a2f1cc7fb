/*
 * Carries out a prop's effect on the battle, chosen in applyProp. Fire and snow share one falling
 * animation, but the fire does its harm on impact and the snow at once. The Mammon holds the
 * field, plays its show and strikes when that is over. Hits on monsters pass through strike, which
 * checks at that moment whether the monster can still be hit.
 */
#include "battle/props/PropEffects.h"

#include "battle/field/BaseAttackBarrier.h"
#include "battle/field/Field.h"
#include "battle/launcher/Gun.h"
#include "battle/props/MammonShow.h"
#include "battle/scene/Depths.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr int kSkyZ = 9'999'999;
constexpr float kGatherSeconds = 0.25f;
constexpr float kFallSpeed = 500;
constexpr float kSkyFireReach = 85;
constexpr int kSnowballs = 15;
constexpr float kSnowballInterval = 0.2f;

/// Something that gathers at the top of the field, falls and bursts: the movements `name` + "_1", "_2" and "_3".
struct Meteor {
    std::string name;
    Vec2 target;
    float wait = 0;
    float scale = 1;
    float burstSeconds = 1;
    Callback onImpact = doNothing;
};

// Chains a hidden wait, the gathering, the fall and the burst on one body that starts at the top
// of the field, above its target. The fall takes distance over speed: 250 units at 500 take half a
// second. The actions outlast this call, so they copy what they need from the meteor; owner is
// held by reference and must outlive them.
void drop(const Meteor& meteor, ArmatureOwner& owner) {
    auto* body = make<Armature>("skillAnimation");
    owner.addArmatureAt({meteor.target.x, field::kTop}, body, battle().monsterLayer, kSkyZ);
    body->setScale(meteor.scale);
    body->setVisible(false);

    const auto play = [&](const char* phase) { return call([body, name = meteor.name + phase] { body->play(name); }); };
    body->run(sequence(delay(meteor.wait), show(), play("_1"), delay(kGatherSeconds), play("_2"),
                       moveTo(meteor.target, (field::kTop - meteor.target.y) / kFallSpeed), play("_3"),
                       call(meteor.onImpact),
                       after(meteor.burstSeconds, [&owner, body] { owner.removeArmatureFromParent(body); })));
}

void strike(BaseMonster& monster, Enum_PropsName prop) {
    if (battle().isOnField(&monster) && monster.isTarget()) monster.hurt(prop);
}

void strikeAll(Enum_PropsName prop) {
    // Loops over a copy, so a hit that changes fieldMonsters cannot invalidate the loop.
    for (BaseMonster* monster : std::vector(battle().fieldMonsters)) strike(*monster, prop);
}

void rainFire(Vec2 point, ArmatureOwner& owner) {
    for (const Ref<BaseMonster>& monster : findSkyFireTargets(point)) {
        // Copying the reference keeps the monster alive until impact; if it has left the field by
        // then, strike does nothing. The fire falls on the place where the monster stood at
        // launch.
        const auto burn = [monster] { strike(*monster, Enum_PropsName::SkyFire); };
        drop({.name = "skyFire", .target = monster->getPosition(), .onImpact = burn}, owner);
    }
}

void raiseIceWall(float y) {
    BaseAttackBarrier* wall = BaseAttackBarrier::createAttackBarrier(Enum_AttackBarrier::IceBarrier);
    battle().attackBarriers.emplace_back(battle().monsterLayer->addChildAt({field::kCentreX, y}, wall));
}

/// The snow slows everybody at once; the snowballs are for show.
void letItSnow(ArmatureOwner& owner) {
    strikeAll(Enum_PropsName::IceSnow);
    for (int i = 0; i < kSnowballs; ++i) {
        const Vec2 target{static_cast<float>(randomBelow(field::kWidth)),
                          field::kFenceLine + static_cast<float>(randomBelow(field::kHeight))};
        const float wait = static_cast<float>(i) * kSnowballInterval;
        drop({.name = "iceSonw", .target = target, .wait = wait, .scale = 1.2f, .burstSeconds = 0.5f}, owner);
    }
}

void enrage(Gun& gun) {
    if (gun.getState() != Enum_GunState::Stop) gun.setBuff(Enum_GunBuff::Angry);
}

void callMammon(GameScene& scene) {
    scene.holdField();
    // Runs when the show ends, so the strike meets whichever monsters are on the field then.
    const auto turnAllToMoney = [&scene] {
        scene.releaseField();
        strikeAll(Enum_PropsName::Mammon);
    };
    scene.addChild(make<MammonShow>(scene, turnAllToMoney), scene_z::kPopup);
}

}  // namespace

std::vector<Ref<BaseMonster>> findSkyFireTargets(Vec2 point) {
    std::vector<Ref<BaseMonster>> targets = battle().fieldMonsters;
    std::erase_if(targets, [point](const BaseMonster* monster) {
        // A distance of exactly 85 still counts: a monster 36 across and 77 up from the point is
        // chosen, provided it is not above the top of the field.
        return monster->getY() > field::kTop || monster->getPosition().distanceTo(point) > kSkyFireReach;
    });
    return targets;
}

void applyProp(Enum_PropsName prop, Vec2 point, ArmatureOwner& owner) {
    switch (prop) {
        case Enum_PropsName::SkyFire: rainFire(point, owner); break;
        case Enum_PropsName::IceBarrier: raiseIceWall(point.y); break;
        case Enum_PropsName::IceSnow: letItSnow(owner); break;
        // The point must have passed isInDropZone, since the fence column is used here without a
        // test.
        case Enum_PropsName::Repair: battle().monsterLayer->repairFence(*field::fenceColumn(point.x)); break;
        case Enum_PropsName::MonkeyAngry: enrage(*battle().gun); break;
        case Enum_PropsName::Mammon: callMammon(*battle().gameScene); break;
        default: break;
    }
}

}  // namespace peach

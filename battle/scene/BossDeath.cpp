/*
 * Runs two timed sequences side by side, a white wash over the scene and a burst above it, and
 * swaps the boss for a picture of its remains on the way.
 */
#include "battle/scene/BossDeath.h"

#include "battle/field/Field.h"
#include "battle/scene/Depths.h"
#include "enemies/BaseMonster.h"
#include "foundation/ui/BaseLayer.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr float kBurstSeconds = 4;
constexpr float kClearSeconds = 2;

void leaveRemains(BaseMonster& boss) {
    boss.getBody()->setOpacity(0);
    const Vec2 place = boss.getCentre();
    boss.getParent()->addChildAt(place, make<Sprite>("monsterAnimation/bossDead.png"), field::depthAt(place));
}

}  // namespace

void playBossDeath(BaseLayer& scene, BaseMonster& boss, Callback then) {
    auto* wash = scene.addChild(make<ShieldLayer>(ShieldLayer::kClear), scene_z::kBossDeath);
    wash->setColor(colors::kWhite);
    // Lasts 4 + 1 + 2 = 7 seconds, one more than the burst, so the callback runs while the white
    // is still fading.
    wash->run(sequence(fadeIn(kBurstSeconds), delay(1), fadeOut(kClearSeconds), removeSelf()));

    auto* burst = make<Armature>("bossEffect", "dead");
    scene.addArmatureAt(boss.getCentre(), burst, &scene, scene_z::kBossDeath + 1);
    // Comes when the wash has just turned fully white, which covers the exchange. The Ref keeps
    // the boss alive until then.
    burst->run(sequence(after(kBurstSeconds, [dying = Ref(&boss)] { leaveRemains(*dying); }), fadeOut(kClearSeconds),
                        call([&scene, burst, then = std::move(then)] {
                            scene.removeArmatureFromParent(burst);
                            then();
                        })));
}

}  // namespace peach

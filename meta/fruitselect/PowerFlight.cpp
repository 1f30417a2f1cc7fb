/*
 * Plays a chain of timed actions: an icon with a particle trail flies in a curve from the power
 * counter to the start button, then burst() scatters eight icons from there and finally reports
 * through whenOver.
 */
#include "meta/fruitselect/PowerFlight.h"

#include "foundation/sound/SoundManager.h"
#include "meta/common/PowerIcon.h"
#include "platform/nodes/ParticleSystem.h"

namespace peach {
namespace {

constexpr Vec2 kPowerCounter{335, 825};
constexpr Vec2 kStartButton{240, 40};
constexpr float kFlightSeconds = 1.5f;

constexpr int kPieces = 8;
constexpr float kBurstRadius = 90;
constexpr float kBurstSeconds = 0.5f;

}  // namespace

PowerFlight::PowerFlight(Callback whenOver) : whenOver(std::move(whenOver)) {
    Armature* icon = addPowerIcon(kPowerCounter);
    Node* trail = icon->addChild(make<ParticleSystem>("Particle/costPower.plist"), -1);
    icon->run(sequence(bezierTo({230, 600}, {0, 0}, kStartButton, kFlightSeconds),
                       call([trail] { trail->removeFromParent(); }), delay(0.1f), hide(), call([this] { burst(); })));
}

Armature* PowerFlight::addPowerIcon(Vec2 position) {
    return addArmatureAt(position, makePowerIcon(), this);
}

void PowerFlight::burst() {
    playSound(Sfx::PowerArrive);
    for (int index = 0; index < kPieces; ++index) {
        const auto turn = static_cast<float>(index);
        // The pieces leave 45 degrees apart: piece 2 turns the vector (0, 90) by 2 * 360 / 8 = 90
        // degrees. The rotation set below tilts only the icon, not its path.
        const Vec2 outwards = Transform::place({}, turn * 360 / kPieces).apply(Vec2{0, kBurstRadius});
        Armature* piece = addPowerIcon(kStartButton);
        piece->setRotation(turn * 70);
        piece->run(spawn(moveBy(outwards, kBurstSeconds), scaleTo(0, kBurstSeconds), fadeOut(kBurstSeconds)));
    }
    // The wait equals the life of the pieces, so the callback comes as they finish fading.
    run(after(kBurstSeconds, whenOver));
}

}  // namespace peach

/*
 * Keeps a list of references beside the node tree, so that animations under different parents can
 * be paused, resumed or taken down together.
 */
#include "foundation/ui/ArmatureOwner.h"

namespace peach {
namespace {

void takeOffStage(Armature& armature) {
    armature.stopPlayback();
    armature.removeFromParent();
}

}  // namespace

Armature* ArmatureOwner::addArmatureToParent(Armature* armature, Node* parent, std::optional<int> z,
                                             std::optional<int> tag) {
    armatures.emplace_back(armature);
    return parent->addChild(armature, z, tag);
}

Armature* ArmatureOwner::addArmatureAt(Vec2 position, Armature* armature, Node* parent, std::optional<int> z,
                                       std::optional<int> tag) {
    armature->setPosition(position);
    return addArmatureToParent(armature, parent, z, tag);
}

void ArmatureOwner::removeArmatureFromParent(Armature* armature) {
    if (!armature) return;
    // The list's reference keeps the animation alive until it is off the stage, so the erase comes
    // last.
    takeOffStage(*armature);
    std::erase(armatures, armature);
}

void ArmatureOwner::removeArmatureAfter(Armature* armature, float seconds) {
    // The wait runs on the animation and captures the owner, which must still exist when it ends.
    armature->run(after(seconds, [this, armature] { removeArmatureFromParent(armature); }));
}

void ArmatureOwner::pauseArmatures() {
    for (Armature* armature : armatures) armature->pause();
}

void ArmatureOwner::resumeArmatures() {
    for (Armature* armature : armatures) armature->resume();
}

void ArmatureOwner::freeArmatures() {
    // The entries stay listed, so the references are held until the owner goes.
    for (Armature* armature : armatures) takeOffStage(*armature);
}

}  // namespace peach

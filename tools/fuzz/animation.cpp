// The input as a skeletal animation, of which every movement is played and sampled.

#include "platform/animation/Animations.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/Stage.h"
#include "tools/fuzz/Fuzzer.h"

namespace peach {

// Loads the input by name from the scratch folder, shows it as an armature on the stage, and goes
// through its movements at their start, middle and end. The values sampled are dropped, since
// reading them is the test; the stage's steps then let the armature animate by itself.
void fuzz(std::string_view input) {
    startAfreshWithPack();
    plant("input.anim", input);
    Animations::getInstance().load("input");

    Stage& stage = Stage::getInstance();
    auto* armature = make<Armature>("input");
    stage.run(make<Scene>(armature));
    armature->setSpeedScale(20);
    for (const Movement& movement : Animations::getInstance().get("input")->movements) {
        armature->play(movement.name);
        for (const Ticks time : {Ticks{0}, movement.duration / 2, movement.duration}) {
            for (const Track& track : movement.tracks) {
                // With a base pose of 3 bones, tracks for bones 0 to 2 pass and one for bone 3
                // ends the run.
                expect(track.bone < movement.basePose.size(), "a track moves a bone that exists");
                track.valueAt(time);
            }
            stage.step();
        }
    }
}

}  // namespace peach

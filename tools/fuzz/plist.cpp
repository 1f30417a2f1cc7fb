// The input as a file of texts, and as a particle file that is left to run.

#include "foundation/data/Tool.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/scene/Stage.h"
#include "tools/fuzz/Fuzzer.h"

namespace peach {

void fuzz(std::string_view input) {
    startAfreshWithPack();
    plant("Particle/input.plist", input);
    Tool::readXmlString("Particle/input.plist", "lackOfPower");

    Stage& stage = Stage::getInstance();
    stage.run(make<Scene>(make<ParticleSystem>("Particle/input.plist")));
    for (int frame = 0; frame < 10; ++frame) stage.step();
}

}  // namespace peach

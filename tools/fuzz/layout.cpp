// The input as a layout, which is built, shown and dragged across.

#include "platform/widgets/Layout.h"

#include "platform/scene/Stage.h"
#include "platform/widgets/Widget.h"
#include "tools/fuzz/Fuzzer.h"

namespace peach {

void fuzz(std::string_view input) {
    startAfreshWithPack();
    plant("input.json", input);

    Stage& stage = Stage::getInstance();
    stage.run(make<Scene>(loadLayout("input.json")));
    stage.touch(TouchPhase::Began, {240, 400});
    stage.touch(TouchPhase::Moved, {140, 300});
    stage.step();
    stage.touch(TouchPhase::Ended, {140, 300});
    stage.step();
}

}  // namespace peach

/*
 * Builds the formation from a drawn chapter and counts its colours. Monsters and colours pair up
 * by index, so entries beyond the shorter list are ignored.
 */
#include "special/bobble/BobbleMonsterLayer.h"

#include "special/bobble/BobbleMonster.h"

namespace peach {

void BobbleMonsterLayer::init() {
    MarchLayer::init();
    const S_Bobble& chapter = drawChapter(game.chapters);
    for (std::size_t index = 0; index < std::min(chapter.monsters.size(), chapter.colours.size()); ++index) {
        const auto colour = static_cast<Enum_Color>(chapter.colours[index]);
        ++game.colourCounts[colour];
        addMonster(make<BobbleMonster>(game, colour), chapter.monsters[index]);
    }
    addBarriers(chapter.barriers);
}

}  // namespace peach

/*
 * Fills the lane from one drawn chapter: first a monster for each record, then the barriers.
 */
#include "special/bowling/BowlingMonsterLayer.h"

#include "special/bowling/BowlingMonster.h"

namespace peach {

void BowlingMonsterLayer::init() {
    MarchLayer::init();
    const S_Bowling& chapter = drawChapter(game.chapters);
    for (const S_CustomMoster& record : chapter.monsters) addMonster(make<BowlingMonster>(game), record);
    addBarriers(chapter.barriers);
}

}  // namespace peach

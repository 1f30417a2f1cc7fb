/*
 * Sets the rules of bowling, 15 shots for 35 kills, and reads the chapters on any visit that finds
 * the list empty.
 */
#include "special/bowling/BowlingGamingDate.h"

#include "foundation/data/ReadJson.h"

namespace peach {

BowlingGamingDate::BowlingGamingDate()
    : MarchGamingDate({.hudLayout = "FruitUI/bowling.json", .baseScore = 10'000, .fruitNum = 15, .monsterNum = 35}) {}

void BowlingGamingDate::initInfo() {
    MarchGamingDate::initInfo();
    if (chapters.empty()) chapters = ReadJson::getInstance().readBowling();
}

}  // namespace peach

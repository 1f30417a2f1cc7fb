/*
 * Gives each visit a fresh profile and an empty result, and drops the shots and fences of the last
 * one.
 */
#include "special/common/SpecialGamingDate.h"

#include "foundation/data/GameDateManager.h"

namespace peach {

void SpecialGamingDate::initInfo() {
    userInfo = GameDateManager::getInstance().getUserInfo();
    gameInfo = {};
    touchBusy = false;
    clearField();
}

void SpecialGamingDate::clearField() {
    bullets.clear();
    fences.clear();
}

}  // namespace peach

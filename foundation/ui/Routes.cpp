/*
 * Leads a visit back to where it began; any value not matched here goes to the main menu.
 */
#include "foundation/ui/Routes.h"

namespace peach {

Scene* Routes::returnFrom(Enum_Jump_Scene visit) const {
    using enum Enum_Jump_Scene;
    if (visit == ShopFromSelectFruit) return fruitSelection();
    if (visit == ShopFromLevelMap || visit == MoneyTreeFromLevelMap) return levelMap(LevelMap);
    return mainMenu();
}

}  // namespace peach

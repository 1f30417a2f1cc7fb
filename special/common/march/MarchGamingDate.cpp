/*
 * Empties the base state first, then the formation's own lists.
 */
#include "special/common/march/MarchGamingDate.h"

namespace peach {

void MarchGamingDate::clearField() {
    SpecialGamingDate::clearField();
    waitingMonsters.clear();
    fieldMonsters.clear();
    barriers.clear();
}

}  // namespace peach

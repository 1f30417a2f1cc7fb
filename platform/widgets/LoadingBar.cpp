/*
 * Turns the percentage into the share of the width that is drawn: 25 gives 0.25.
 */
#include "platform/widgets/LoadingBar.h"

namespace peach {

void LoadingBar::draw(Canvas& canvas, const DrawState& state) {
    drawPicture(canvas, state, getShownPicture(), percent / kFull);
}

}  // namespace peach

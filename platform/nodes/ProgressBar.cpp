/*
 * Hands the percentage to drawNineSlice as a share, so 25 becomes 0.25; NaN fails `value > 0` and
 * becomes 0.
 */
#include "platform/nodes/ProgressBar.h"

#include "platform/graphics/Canvas.h"

namespace peach {

void ProgressBar::setPercent(float value) {
    percent = value > 0 ? std::min(value, 100.0f) : 0;
}

void ProgressBar::draw(Canvas& canvas, const DrawState& state) {
    canvas.drawNineSlice(getPicture(), {}, getContentBox(), state, percent / 100);
}

}  // namespace peach

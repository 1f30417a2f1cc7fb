#pragma once

#include "platform/nodes/Sprite.h"

namespace peach {

/// A picture that empties towards its left end, as a health bar does. It starts full.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    /// Kept between 0 and 100.
    void setPercent(float value);
    float getPercent() const { return percent; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    float percent = 100;
};

}  // namespace peach

#pragma once

#include "platform/widgets/ImageView.h"

namespace peach {

/// A picture that is shown from its left edge up to a percentage.
class LoadingBar final : public ImageView {
public:
    static constexpr float kFull = 100;

    using ImageView::ImageView;

    float getPercent() const { return percent; }

    /// A value beyond 0 or 100 counts as that limit.
    void setPercent(float value) { percent = value > 0 ? std::min(value, kFull) : 0; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    float percent = kFull;
};

}  // namespace peach

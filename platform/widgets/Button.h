#pragma once

#include "platform/widgets/ImageView.h"

namespace peach {

/// A picture that is touchable from the start, and gives way under the finger.
class Button final : public ImageView {
public:
    explicit Button(std::string_view picture = {});

    /// Shown while it is pressed, in place of the darkened picture.
    void setPressedPicture(std::string_view name);

    /// Shown while it is not bright, in place of the greyed picture.
    void setDisabledPicture(std::string_view name);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    void drawWithChildren(Canvas& canvas, const DrawState& state) override;

private:
    Ref<Picture> pressedPicture;
    Ref<Picture> disabledPicture;
};

}  // namespace peach

#pragma once

#include <string_view>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/widgets/Widget.h"

namespace peach {

/// A widget that shows a picture. It is as large as its picture until it is given a size to stretch it to.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view picture = {});

    void setPicture(std::string_view name);
    Picture& getPicture() const { return *picture; }

    void setSize(Size value) override;

    /// The borders of the picture that are not stretched.
    void setSlice(const Insets& value) { slice = value; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

    /// Draws `shown` over the widget, from the left up to `share` of its width.
    void drawPicture(Canvas& canvas, const DrawState& state, Picture& shown, float share = 1) const;

    /// The picture, greyed while the widget is not bright.
    Picture& getShownPicture() const { return isBright() ? *picture : picture->greyed(); }

private:
    Ref<Picture> picture;
    Insets slice;
    bool hasOwnSize = false;
};

}  // namespace peach

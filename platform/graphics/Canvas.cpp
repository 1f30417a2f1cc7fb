/*
 * Passes drawing on to the backend and works out the nine-slice layout itself. That layout cuts
 * both axes into three bands with `slice`, shortens the columns to the visible share, and draws
 * each crossing of a column and a row as a part of the picture.
 */
#include "platform/graphics/Canvas.h"

#include <array>

#include "platform/graphics/CanvasBackend.h"
#include "platform/graphics/Picture.h"

namespace peach {
namespace {

/// One of the three bands of a nine-slice picture along one axis: where it lies in the picture, and where it goes.
struct Band {
    float source;
    float sourceLength;
    float target;
    float targetLength;

    /// Only what goes before `end`.
    Band upTo(float end) const {
        // Also returns an empty band that starts before `end`, which keeps the division below from
        // meeting a zero length.
        if (end >= target + targetLength) return *this;
        // Source and target lose the same share, so the band is cut off, not squeezed. A band from
        // 10 to 30 with `end` at 15 keeps a quarter of both.
        const float share = end > target ? (end - target) / targetLength : 0;
        return {source, sourceLength * share, target, targetLength * share};
    }
};

/// Borders that are too wide for the target shrink together.
std::array<Band, 3> slice(float source, float low, float high, float target) {
    // Borders can't overlap in the picture: the low one takes its length first, and the high one
    // gets at most the rest.
    low = std::clamp(low, 0.0f, source);
    high = std::clamp(high, 0.0f, source - low);
    // Borders of 30 and 10 on a target of 20 shrink by half to 15 and 5, which leaves the middle
    // no length.
    const float squeeze = low + high > target ? target / (low + high) : 1;
    return {{{0, low, 0, low * squeeze},
             {low, source - low - high, low * squeeze, target - (low + high) * squeeze},
             {source - high, high, target - high * squeeze, high * squeeze}}};
}

}  // namespace

Canvas::Canvas(SDL_Renderer& renderer, Loading loading) : backend(std::make_unique<Backend>(renderer, loading)) {}

Canvas::~Canvas() = default;

void Canvas::drawFrame(const std::function<void()>& content) {
    backend->drawFrame(content);
}

Bitmap Canvas::readPixels() {
    return backend->readPixels();
}

void Canvas::draw(Picture& picture, const Rect& area, const DrawState& state, Blend blend) {
    backend->drawPart(picture, picture.getBounds(), area, state, blend);
}

void Canvas::drawPart(Picture& picture, const Rect& part, const Rect& area, const DrawState& state, Blend blend) {
    backend->drawPart(picture, part, area, state, blend);
}

void Canvas::drawNineSlice(Picture& picture, const Insets& borders, const Rect& area, const DrawState& state,
                           float share) {
    if (area.size.width <= 0 || area.size.height <= 0) return;
    const Size size = picture.getSize();
    const auto columns = slice(size.width, borders.left, borders.right, area.size.width);
    // The vertical axis starts at the bottom, so the bottom border is the low one.
    const auto rows = slice(size.height, borders.bottom, borders.top, area.size.height);

    for (const Band& wholeColumn : columns) {
        // The bands are laid out for the full width and then cut, so a smaller share uncovers less
        // from the left without moving the borders. At half of a width of 100, what lies beyond 50
        // gets no width.
        const Band column = wholeColumn.upTo(area.size.width * share);
        for (const Band& row : rows) {
            drawPart(picture, {{column.source, row.source}, {column.sourceLength, row.sourceLength}},
                     {area.origin + Vec2{column.target, row.target}, {column.targetLength, row.targetLength}}, state);
        }
    }
}

void Canvas::fill(const Rect& area, const DrawState& state) {
    backend->fill(area, state);
}

void Canvas::drawClipped(const Rect& area, const DrawState& state, const std::function<void()>& content) {
    backend->drawClipped(area, state, content);
}

void Canvas::drawAround(const std::function<void()>& stencil, const std::function<void()>& content) {
    backend->drawAround(stencil, content);
}

}  // namespace peach

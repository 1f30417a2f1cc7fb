#include "platform/graphics/CanvasBackend.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureTextures.h"

namespace peach {
namespace {

/// Keeps what lies below as far as the drawing is clear, and adds `source` times the drawing.
SDL_BlendMode covering(SDL_BlendFactor source) {
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.left(), rect.top()},
             {rect.right(), rect.top()},
             {rect.right(), rect.bottom()},
             {rect.left(), rect.bottom()}}};
}

/// Pixels of the surface to a design pixel of the picture, in the direction in which it is drawn largest.
float zoomOf(const QuadBatch::Quad& quad, Size part) {
    const auto side = [&](int from, int to) {
        return Vec2{quad[to].position.x - quad[from].position.x, quad[to].position.y - quad[from].position.y}.length();
    };
    return std::max(side(0, 1) / part.width, side(1, 2) / part.height);
}

/// Where `shown`, which lies in `part`, falls when `part` is drawn on `area`. A part of no width or height, as the
/// middle of a nine-slice whose borders meet, is stretched across the area that way.
Rect areaShowing(const Rect& shown, const Rect& part, const Rect& area) {
    const auto along = [](float shownFrom, float shownLength, float partFrom, float partLength, float areaFrom,
                          float areaLength) {
        if (partLength == 0) return std::pair{areaFrom, areaLength};
        const float scale = areaLength / partLength;
        return std::pair{areaFrom + (shownFrom - partFrom) * scale, shownLength * scale};
    };
    const auto [left, width] =
        along(shown.origin.x, shown.size.width, part.origin.x, part.size.width, area.origin.x, area.size.width);
    const auto [bottom, height] =
        along(shown.origin.y, shown.size.height, part.origin.y, part.size.height, area.origin.y, area.size.height);
    return {{left, bottom}, {width, height}};
}

}  // namespace

void Canvas::Backend::drawFrame(const Content& content) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
    const Rect fitted = screen::fittedInto({static_cast<float>(output.x), static_cast<float>(output.y)});
    const auto pixel = [](float length) { return static_cast<int>(std::lround(length)); };
    const SDL_Rect place{pixel(fitted.origin.x), pixel(fitted.origin.y), pixel(fitted.size.width),
                         pixel(fitted.size.height)};
    if (!SDL_RectEquals(&place, &frame)) {
        spareLayer.reset();
        atlas.fitScreen();
    }
    frame = place;
    bounds = {0, 0, frame.w, frame.h};

    SDL_RenderSetViewport(&renderer, nullptr);
    SDL_RenderSetClipRect(&renderer, nullptr);
    clear(SDL_ALPHA_OPAQUE);
    fillMargins(output);
    // From here on the design space's pixels count from its own corner.
    SDL_RenderSetViewport(&renderer, &frame);

    const Size pixels{static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
    toPixels = {
        {pixels.width / screen::kSize.width, 0}, {0, -pixels.height / screen::kSize.height}, {0, pixels.height}};
    batch.beginFrame();
    setClip(bounds);
    // A driver compiles its shader for plain colour on first use, which must not be in mid-battle. Black won't show.
    if (std::exchange(isFirstFrame, false)) fill({{}, {1, 1}}, {{}, {colors::kBlack}});
    content();
    batch.flush();
}

/// A window of other proportions than the design's gets bars in the dark brown of the game's outlines, which frames the
/// picture as an outline does.
void Canvas::Backend::fillMargins(SDL_Point output) {
    constexpr SDL_Color kMargin{0x3b, 0x24, 0x18, SDL_ALPHA_OPAQUE};
    const int right = frame.x + frame.w;
    const int bottom = frame.y + frame.h;
    if (frame.x <= 0 && frame.y <= 0 && right >= output.x && bottom >= output.y) return;

    const std::array<SDL_Rect, 4> bars{{{0, 0, frame.x, output.y},
                                        {right, 0, output.x - right, output.y},
                                        {0, 0, output.x, frame.y},
                                        {0, bottom, output.x, output.y - bottom}}};
    SDL_SetRenderDrawColor(&renderer, kMargin.r, kMargin.g, kMargin.b, kMargin.a);
    SDL_RenderFillRects(&renderer, bars.data(), static_cast<int>(bars.size()));
}

/// The whole of what is drawn on, bars and all.
Bitmap Canvas::Backend::readPixels() {
    if (SDL_RectEmpty(&bounds)) return {};
    batch.flush();
    SDL_Rect viewport{};
    SDL_RenderGetViewport(&renderer, &viewport);
    SDL_RenderSetViewport(&renderer, nullptr);
    SDL_Rect whole{};
    SDL_RenderGetViewport(&renderer, &whole);

    Bitmap bitmap(whole.w, whole.h);
    SDL_RenderReadPixels(&renderer, &whole, kPixelFormat, &bitmap.at(0, 0), pitchOf(bitmap));
    SDL_RenderSetViewport(&renderer, &viewport);
    return bitmap;
}

void Canvas::Backend::drawPart(Picture& picture, const Rect& part, const Rect& area, const DrawState& state,
                               Blend blend) {
    auto quad = project(area, state);
    const PictureTextures* textures = quad ? picture.prepare(atlas) : nullptr;
    if (!textures) return;

    // Of a picture's clear edges only the part that shows is kept, and drawn.
    const Rect& visible = textures->getVisible();
    if (!part.intersects(visible)) return;
    const Rect shown = part.intersection(visible);
    if (shown != part) {
        quad = project(areaShowing(shown, part, area), state);
        if (!quad) return;
    }

    const auto& level = textures->levelFor(zoomOf(*quad, shown.size));
    const auto corners = cornersOf(shown);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 onPage = level.toTexture.apply(corners[i]);
        (*quad)[i].tex_coord = {onPage.x, onPage.y};
    }

    const bool hidesAll = textures->isBackdrop() && state.tint.opacity == kOpaque;
    const auto blending = blend == Blend::Add ? SDL_BLENDMODE_ADD : hidesAll ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    batch.add(*quad, level.page->getTexture(), forcedBlending.value_or(blending));
}

void Canvas::Backend::fill(const Rect& area, const DrawState& state) {
    if (const auto quad = project(area, state)) batch.add(*quad, nullptr, forcedBlending.value_or(SDL_BLENDMODE_BLEND));
}

void Canvas::Backend::drawClipped(const Rect& area, const DrawState& state, const Content& content) {
    const Rect wanted = (toPixels * state.transform).apply(area);
    const SDL_Rect outer = clip;
    const auto snap = [](float edge, int low, int length) {
        return edge > low ? static_cast<int>(std::lround(std::min<float>(edge, low + length))) : low;
    };
    const int left = snap(wanted.origin.x, outer.x, outer.w);
    const int top = snap(wanted.origin.y, outer.y, outer.h);
    const SDL_Rect inner{left, top, snap(wanted.origin.x + wanted.size.width, outer.x, outer.w) - left,
                         snap(wanted.origin.y + wanted.size.height, outer.y, outer.h) - top};
    if (SDL_RectEmpty(&inner)) return;

    setClip(inner);
    content();
    setClip(outer);
}

/// The content goes onto a clear layer, the stencil erases its shape there, and the rest is laid over the frame.
void Canvas::Backend::drawAround(const Content& stencil, const Content& content) {
    Texture layer = takeLayer();
    if (!layer) return;
    SDL_Texture* const frame = SDL_GetRenderTarget(&renderer);

    setTarget(layer.get());
    clear(SDL_ALPHA_TRANSPARENT);
    content();
    // Blending onto a clear layer has already multiplied the colours by their coverage.
    if (SDL_SetTextureBlendMode(layer.get(), covering(SDL_BLENDFACTOR_ONE)) == 0) {
        const auto before = std::exchange(forcedBlending, covering(SDL_BLENDFACTOR_ZERO));
        stencil();
        forcedBlending = before;
    } else {
        eraseByHand(*layer, stencil);
    }
    setTarget(frame);
    SDL_RenderCopy(&renderer, layer.get(), nullptr, nullptr);
    spareLayer = std::move(layer);
}

/// For the software renderer, which knows only the plain kinds of blending.
void Canvas::Backend::eraseByHand(SDL_Texture& layer, const Content& stencil) {
    Bitmap drawing = readPixels();
    clear(SDL_ALPHA_TRANSPARENT);
    stencil();
    const Bitmap hole = readPixels();

    for (int y = 0; y < drawing.getHeight(); ++y) {
        for (int x = 0; x < drawing.getWidth(); ++x) {
            Pixel& pixel = drawing.at(x, y);
            if (pixel.a == 0) continue;
            const auto full = [&](int channel) { return static_cast<Uint8>(std::min(255, channel * 255 / pixel.a)); };
            const auto remaining = static_cast<Uint8>(pixel.a * (255 - hole.at(x, y).a) / 255);
            pixel = {full(pixel.r), full(pixel.g), full(pixel.b), remaining};
        }
    }
    SDL_UpdateTexture(&layer, nullptr, &drawing.at(0, 0), pitchOf(drawing));
    SDL_SetTextureBlendMode(&layer, SDL_BLENDMODE_BLEND);
}

std::optional<QuadBatch::Quad> Canvas::Backend::project(const Rect& area, const DrawState& state) const {
    const auto [color, opacity] = state.tint;
    // A part scaled to nothing, as an effect often is between its showings, has no area to draw.
    if (opacity == 0 || area.size.width == 0 || area.size.height == 0 || state.transform.determinant() == 0) return {};

    const Transform transform = toPixels * state.transform;
    const auto corners = cornersOf(area);
    QuadBatch::Quad quad;
    Vec2 low = transform.apply(corners[0]);
    Vec2 high = low;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point = transform.apply(corners[i]);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        quad[i] = {{point.x, point.y}, {color.r, color.g, color.b, opacity}, {}};
    }
    const bool shows = high.x > clip.x && low.x < clip.x + clip.w && high.y > clip.y && low.y < clip.y + clip.h;
    return shows ? std::optional(quad) : std::nullopt;
}

void Canvas::Backend::setClip(const SDL_Rect& value) {
    batch.setClip(value);
    clip = value;
    SDL_RenderSetClipRect(&renderer, SDL_RectEquals(&clip, &bounds) ? nullptr : &clip);
}

void Canvas::Backend::setTarget(SDL_Texture* target) {
    batch.flush();
    SDL_SetRenderTarget(&renderer, target);
    setClip(clip);
}

void Canvas::Backend::clear(Uint8 opacity) {
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, opacity);
    SDL_RenderClear(&renderer);
}

Texture Canvas::Backend::takeLayer() {
    if (spareLayer) return std::move(spareLayer);
    return Texture(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h));
}

}  // namespace peach

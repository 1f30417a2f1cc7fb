#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics/Atlas.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/QuadBatch.h"

namespace peach {

/// The half of the canvas that talks to SDL and counts in the pixels of the surface.
class Canvas::Backend {
public:
    using Content = std::function<void()>;

    Backend(SDL_Renderer& renderer, Loading loading) : renderer(renderer), atlas(renderer, loading), batch(renderer) {}

    void drawFrame(const Content& content);
    Bitmap readPixels();

    void drawPart(Picture& picture, const Rect& part, const Rect& area, const DrawState& state, Blend blend);
    void fill(const Rect& area, const DrawState& state);
    void drawClipped(const Rect& area, const DrawState& state, const Content& content);
    void drawAround(const Content& stencil, const Content& content);

private:
    /// Nothing if it would not be seen.
    std::optional<QuadBatch::Quad> project(const Rect& area, const DrawState& state) const;

    void fillMargins(SDL_Point output);
    void setClip(const SDL_Rect& value);
    void setTarget(SDL_Texture* target);
    void clear(Uint8 opacity);
    Texture takeLayer();
    void eraseByHand(SDL_Texture& layer, const Content& stencil);

    SDL_Renderer& renderer;
    Atlas atlas;
    bool isFirstFrame = true;
    QuadBatch batch;
    SDL_Rect frame{};   ///< where the design space lies on the surface
    SDL_Rect bounds{};  ///< the design space, in its own pixels
    SDL_Rect clip{};
    Transform toPixels;
    std::optional<SDL_BlendMode> forcedBlending;
    Texture spareLayer;
};

}  // namespace peach

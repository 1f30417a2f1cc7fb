#pragma once

#include <functional>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

struct SDL_Renderer;

namespace peach {

class Bitmap;
class Picture;

enum class Blend {
    Normal,
    Add,  ///< light that brightens what lies behind it
};

/// The borders of a picture that keep their width when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// What nodes draw on. Areas are in a node's own coordinates, which its `DrawState` places and tints. Quads are
/// gathered into as few draw calls as their pages allow; those that are transparent or off the screen are dropped.
class Canvas {
public:
    enum class Loading {
        AtOnce,    ///< pictures are decoded as they are loaded, so that no frame has to
        WhenDrawn  ///< for play that is seldom looked at
    };

    Canvas(SDL_Renderer& renderer, Loading loading);
    ~Canvas();

    /// Clears the surface, stretches the design space over it and draws one frame through `content`.
    void drawFrame(const std::function<void()>& content);

    /// The pixels of the frame that was just drawn.
    Bitmap readPixels();

    /// The whole picture, stretched over `area`.
    void draw(Picture& picture, const Rect& area, const DrawState& state, Blend blend = Blend::Normal);

    /// The `part` of the picture, in design pixels from its lower left corner, stretched over `area`.
    void drawPart(Picture& picture, const Rect& part, const Rect& area, const DrawState& state,
                  Blend blend = Blend::Normal);

    /// The picture stretched over `area` between its borders, and shown from the left up to `share` of its width.
    void drawNineSlice(Picture& picture, const Insets& borders, const Rect& area, const DrawState& state,
                       float share = 1);

    /// Covers `area` with the state's tint.
    void fill(const Rect& area, const DrawState& state);

    /// Shows only what `content` draws inside `area` (the upright rectangle around it, if it is turned). Clips nest.
    void drawClipped(const Rect& area, const DrawState& state, const std::function<void()>& content);

    /// Shows what `content` draws, except where `stencil` draws.
    void drawAround(const std::function<void()>& stencil, const std::function<void()>& content);

private:
    class Backend;
    std::unique_ptr<Backend> backend;
};

}  // namespace peach

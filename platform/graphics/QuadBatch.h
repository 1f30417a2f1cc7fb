#pragma once

#include <array>
#include <span>
#include <vector>

#include <SDL.h>

namespace peach {

/// Gathers quads into runs of one texture and blending, each drawn in one call. A quad joins an earlier run of its
/// kind if nothing drawn since lies under it, since then the order makes no difference.
///
/// The software renderer maps a texture onto a triangle with numbers that overflow when both the triangle and the
/// texture are large, and then reads far outside the texture. So for it every large quad goes as small pieces, and
/// those that fall outside the clip are left out or cut at its edge.
class QuadBatch {
public:
    /// The corners in order around it.
    using Quad = std::array<SDL_Vertex, 4>;

    explicit QuadBatch(SDL_Renderer& renderer);

    /// Without a texture the quad is a flat colour.
    void add(const Quad& quad, SDL_Texture* quadTexture, SDL_BlendMode quadBlending);

    /// In the pixels of the target, for the software renderer's pieces. Draws what was gathered so far.
    void setClip(const SDL_Rect& value);

    void flush();

    /// The next flush is the first of a frame.
    void beginFrame() { isFrameHandedOver = false; }

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
        SDL_FRect bounds{};  ///< around all its quads
        std::vector<SDL_FRect> quadBounds;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;

        bool covers(const SDL_FRect& area) const;
    };

    /// The run that a quad there joins.
    Run& runFor(SDL_Texture* quadTexture, SDL_BlendMode quadBlending, const SDL_FRect& area);

    /// In pieces for the software renderer; those of an upright quad in the order that it knows.
    void addInPieces(const Quad& corners, bool upright);
    void addInsideClip(const Quad& quad);
    /// A convex shape, its corners in order around it.
    void addShape(std::span<const SDL_Vertex> corners);

    SDL_Renderer& renderer;
    bool drawsInPieces = false;
    void (*handOver)() = nullptr;  ///< OpenGL's glFlush, where SDL draws with it
    bool isFrameHandedOver = false;
    SDL_Rect clip{};
    std::vector<Run> runs;  ///< in the order in which they are drawn, the first `runsInUse` of them with quads
    std::size_t runsInUse = 0;
    Run* current = nullptr;
};

}  // namespace peach

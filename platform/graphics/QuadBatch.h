#pragma once

#include <array>
#include <vector>

#include <SDL.h>

namespace peach {

/// Gathers quads for as long as they have the same texture and blending, and draws them in one call.
class QuadBatch {
public:
    /// The corners in order around it.
    using Quad = std::array<SDL_Vertex, 4>;

    explicit QuadBatch(SDL_Renderer& renderer) : renderer(renderer) {}

    /// Without a texture the quad is a flat colour.
    void add(const Quad& quad, SDL_Texture* quadTexture, SDL_BlendMode quadBlending) {
        if (quadTexture != texture || quadBlending != blending) flush();
        texture = quadTexture;
        blending = quadBlending;
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    }

    void flush();

private:
    SDL_Renderer& renderer;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  ///< the same for every batch, and as long as the longest so far
};

}  // namespace peach

#include "platform/graphics/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace peach {
namespace {

/// A quad cut by the four sides of a rectangle has at most eight corners.
constexpr std::size_t kMostCorners = 8;

/// The longest side, in pixels, of a piece of a quad for the software renderer.
constexpr float kLongestPiece = 128;

using Shape = std::vector<SDL_Vertex>;

SDL_Vertex between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const auto mixColour = [share](Uint8 a, Uint8 b) {
        return static_cast<Uint8>(std::clamp(a + (b - a) * share + 0.5f, 0.0f, 255.0f));
    };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {mixColour(from.color.r, to.color.r), mixColour(from.color.g, to.color.g),
             mixColour(from.color.b, to.color.b), mixColour(from.color.a, to.color.a)},
            {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

/// What of the shape lies on the side of a line where `distance` is not negative.
Shape keepInside(const Shape& shape, auto distance) {
    Shape kept;
    for (std::size_t corner = 0; corner < shape.size(); ++corner) {
        const SDL_Vertex& from = shape[corner];
        const SDL_Vertex& to = shape[(corner + 1) % shape.size()];
        const float fromDistance = distance(from);
        const float toDistance = distance(to);
        if (fromDistance >= 0) kept.push_back(from);
        if ((fromDistance < 0) != (toDistance < 0)) {
            kept.push_back(between(from, to, fromDistance / (fromDistance - toDistance)));
        }
    }
    return kept;
}

Shape cut(const QuadBatch::Quad& quad, const SDL_Rect& clip) {
    const auto left = static_cast<float>(clip.x);
    const auto top = static_cast<float>(clip.y);
    const auto right = static_cast<float>(clip.x + clip.w);
    const auto bottom = static_cast<float>(clip.y + clip.h);
    Shape shape(quad.begin(), quad.end());
    shape.reserve(kMostCorners);
    shape = keepInside(shape, [=](const SDL_Vertex& v) { return v.position.x - left; });
    shape = keepInside(shape, [=](const SDL_Vertex& v) { return right - v.position.x; });
    shape = keepInside(shape, [=](const SDL_Vertex& v) { return v.position.y - top; });
    shape = keepInside(shape, [=](const SDL_Vertex& v) { return bottom - v.position.y; });
    return shape;
}

float lengthOf(const SDL_Vertex& from, const SDL_Vertex& to) {
    return std::hypot(to.position.x - from.position.x, to.position.y - from.position.y);
}

}  // namespace

QuadBatch::QuadBatch(SDL_Renderer& renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    drawsInPieces = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void QuadBatch::add(const Quad& quad, SDL_Texture* quadTexture, SDL_BlendMode quadBlending) {
    if (quadTexture != texture || quadBlending != blending) flush();
    texture = quadTexture;
    blending = quadBlending;

    const int across = static_cast<int>(std::ceil(lengthOf(quad[0], quad[1]) / kLongestPiece));
    const int down = static_cast<int>(std::ceil(lengthOf(quad[0], quad[3]) / kLongestPiece));
    if (!drawsInPieces || across * down <= 1) return addInsideClip(quad);

    const auto at = [&](int column, int row) {
        const float share = static_cast<float>(column) / static_cast<float>(across);
        const SDL_Vertex top = between(quad[0], quad[1], share);
        const SDL_Vertex bottom = between(quad[3], quad[2], share);
        return between(top, bottom, static_cast<float>(row) / static_cast<float>(down));
    };
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            addInsideClip({at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)});
        }
    }
}

void QuadBatch::addInsideClip(const Quad& quad) {
    const auto isInside = [this](const SDL_Vertex& v) {
        return v.position.x >= static_cast<float>(clip.x) && v.position.x <= static_cast<float>(clip.x + clip.w) &&
               v.position.y >= static_cast<float>(clip.y) && v.position.y <= static_cast<float>(clip.y + clip.h);
    };
    if (std::ranges::all_of(quad, isInside)) return addShape(quad);
    const Shape inside = cut(quad, clip);
    if (inside.size() >= 3) addShape(inside);
}

void QuadBatch::setClip(const SDL_Rect& value) {
    flush();
    clip = value;
}

void QuadBatch::addShape(std::span<const SDL_Vertex> corners) {
    // A fan of triangles from the first corner.
    const int first = static_cast<int>(vertices.size());
    for (int corner = 1; corner + 1 < std::ssize(corners); ++corner) {
        indices.insert(indices.end(), {first, first + corner, first + corner + 1});
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void QuadBatch::flush() {
    if (vertices.empty()) return;

    if (texture) {
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, blending);
    }
    SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

}  // namespace peach

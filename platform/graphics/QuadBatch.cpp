#include "platform/graphics/QuadBatch.h"

namespace peach {
namespace {

constexpr int kCorners = std::tuple_size_v<QuadBatch::Quad>;
constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};

}  // namespace

void QuadBatch::flush() {
    if (vertices.empty()) return;

    const std::size_t indexCount = vertices.size() / kCorners * kTwoTriangles.size();
    while (indices.size() < indexCount) {
        const int first = static_cast<int>(indices.size() / kTwoTriangles.size()) * kCorners;
        for (const int corner : kTwoTriangles) indices.push_back(first + corner);
    }

    if (texture) {
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, blending);
    }
    SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indexCount));
    vertices.clear();
}

}  // namespace peach

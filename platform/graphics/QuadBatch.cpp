/*
 * Turns quads into indexed triangles, gathered by texture and blending, and hands each run to SDL
 * in one call. A quad passes from add through runFor, which picks the run that `current` then
 * points to, and ends in addShape; for the software renderer it is first split and cut to the
 * clip. flush draws the runs in order and empties them for reuse. The clip starts out empty, so
 * with that renderer setClip has to come before the first add.
 */
#include "platform/graphics/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string_view>
#include <utility>

namespace peach {
namespace {

/// The longest side, in pixels, of a piece of a quad for the software renderer.
constexpr float kLongestPiece = 128;

/// How many runs back a quad looks for one of its kind.
constexpr std::size_t kFurthestRunBack = 8;

/// The share of a flush's triangles that a rasterizer which waits for one is given first, once a frame. It draws them
/// while the rest is being handed over, which takes about as long. A frame is flushed at its end, and before that only
/// where a clip or a layer begins or ends.
constexpr float kFirstShare = 0.1f;

using Shape = std::vector<SDL_Vertex>;

SDL_Vertex between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const auto mixColour = [share](Uint8 a, Uint8 b) {
        // Adding a half makes the cast round: from 0 to 255 at a share of 0.5 gives 127.5, which
        // becomes 128. The clamp is for shares slightly outside 0 to 1, since casting a float
        // beyond a byte's range is undefined.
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
    // Walks the sides, the last one leading back to the first corner, so the corners stay in order
    // around the shape. An empty shape skips the loop and stays empty.
    for (std::size_t corner = 0; corner < shape.size(); ++corner) {
        const SDL_Vertex& from = shape[corner];
        const SDL_Vertex& to = shape[(corner + 1) % shape.size()];
        const float fromDistance = distance(from);
        const float toDistance = distance(to);
        if (fromDistance >= 0) kept.push_back(from);
        // The side crosses the line, so a corner is added there: distances of 3 and -1 give a
        // share of 3 / 4. Their signs differ, so the divisor is never zero.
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
    // Each pass takes what the one before it left. A convex quad stays convex and gains at most
    // one corner a pass, so up to eight corners come out, or none if it lies wholly outside.
    Shape shape = keepInside(Shape(quad.begin(), quad.end()), [=](const SDL_Vertex& v) { return v.position.x - left; });
    shape = keepInside(shape, [=](const SDL_Vertex& v) { return right - v.position.x; });
    shape = keepInside(shape, [=](const SDL_Vertex& v) { return v.position.y - top; });
    shape = keepInside(shape, [=](const SDL_Vertex& v) { return bottom - v.position.y; });
    return shape;
}

/// Drawn neither slanted nor turned on the texture.
bool isUpright(const QuadBatch::Quad& quad) {
    const auto same = [](float x, float y) { return std::abs(x - y) < 0.001f; };
    const auto alongX = [&](const SDL_Vertex& from, const SDL_Vertex& to) {
        return same(from.position.y, to.position.y) && same(from.tex_coord.y, to.tex_coord.y);
    };
    const auto alongY = [&](const SDL_Vertex& from, const SDL_Vertex& to) {
        return same(from.position.x, to.position.x) && same(from.tex_coord.x, to.tex_coord.x);
    };
    // The first side may run along either axis, so quarter turns and mirrored quads pass too, as
    // long as the texture's axes follow the same sides.
    return (alongX(quad[0], quad[1]) && alongY(quad[1], quad[2]) && alongX(quad[2], quad[3]) &&
            alongY(quad[3], quad[0])) ||
           (alongY(quad[0], quad[1]) && alongX(quad[1], quad[2]) && alongY(quad[2], quad[3]) &&
            alongX(quad[3], quad[0]));
}

SDL_FRect boundsOf(const QuadBatch::Quad& quad) {
    const auto [left, right] =
        std::ranges::minmax(quad | std::views::transform([](const SDL_Vertex& v) { return v.position.x; }));
    const auto [top, bottom] =
        std::ranges::minmax(quad | std::views::transform([](const SDL_Vertex& v) { return v.position.y; }));
    return {left, top, right - left, bottom - top};
}

/// The same rectangle from its top left corner clockwise, the order in which the software renderer knows it.
QuadBatch::Quad inReadingOrder(const QuadBatch::Quad& quad) {
    const SDL_FRect bounds = boundsOf(quad);
    const float left = bounds.x;
    const float top = bounds.y;
    const float right = bounds.x + bounds.w;
    const float bottom = bounds.y + bounds.h;
    // Picks the corner nearest to a point instead of going by index, so the quad may start
    // anywhere and run either way round. The whole vertex is taken, so colour and texture
    // coordinates stay with their corner.
    const auto cornerAt = [&](float x, float y) {
        return *std::ranges::min_element(
            quad, {}, [&](const SDL_Vertex& v) { return std::abs(v.position.x - x) + std::abs(v.position.y - y); });
    };
    return {cornerAt(left, top), cornerAt(right, top), cornerAt(right, bottom), cornerAt(left, bottom)};
}

struct Cut {
    float share;     ///< of the way along the side
    float position;  ///< on the target
};

/// Where a side from `from` to `to` is cut into `pieces`, the inner cuts on whole pixels if `onWholePixels`.
std::vector<Cut> cutsAlong(int pieces, float from, float to, bool onWholePixels) {
    std::vector<Cut> cuts;
    for (int piece = 0; piece <= pieces; ++piece) {
        const float share = static_cast<float>(piece) / static_cast<float>(pieces);
        const bool isInner = piece > 0 && piece < pieces;
        // The two ends keep their exact positions even if they are fractions of a pixel, so the
        // quad covers the same area as before. The last one is `to` itself, free of rounding
        // errors.
        if (!onWholePixels || !isInner) {
            cuts.push_back({share, piece == pieces ? to : from + (to - from) * share});
            continue;
        }
        const float whole = std::round(from + (to - from) * share);
        // The share is worked out again from the rounded position, or the texture would shift
        // against the target. From 10.2 to 310.2 in three pieces, the first cut moves from 110.2
        // to 110, and its share from 0.3333 to 0.3327.
        cuts.push_back({(whole - from) / (to - from), whole});
    }
    return cuts;
}

float lengthOf(const SDL_Vertex& from, const SDL_Vertex& to) {
    return std::hypot(to.position.x - from.position.x, to.position.y - from.position.y);
}

}  // namespace

QuadBatch::QuadBatch(SDL_Renderer& renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    // Without the renderer's details quads go whole and nothing is handed over early.
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return;
    drawsInPieces = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The prefix also matches SDL's OpenGL ES renderers. The lookup may give null, which flush
    // checks for.
    if (std::string_view(info.name).starts_with("opengl")) {
        handOver = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
}

void QuadBatch::add(const Quad& quad, SDL_Texture* quadTexture, SDL_BlendMode quadBlending) {
    const SDL_FRect bounds = boundsOf(quad);
    current = &runFor(quadTexture, quadBlending, bounds);
    // A reused run still has the bounds from before the last flush, so the first quad replaces
    // them and only later ones widen them.
    if (current->quadBounds.empty()) {
        current->bounds = bounds;
    } else {
        SDL_UnionFRect(&current->bounds, &bounds, &current->bounds);
    }
    current->quadBounds.push_back(bounds);

    if (!drawsInPieces) return addShape(quad);
    const bool upright = isUpright(quad);
    addInPieces(upright ? inReadingOrder(quad) : quad, upright);
}

bool QuadBatch::Run::covers(const SDL_FRect& area) const {
    // The bounds around the whole run are a quick first test. The quads decide, so an area in a
    // gap between them is not covered.
    return SDL_HasIntersectionF(&bounds, &area) &&
           std::ranges::any_of(quadBounds, [&](const SDL_FRect& quad) { return SDL_HasIntersectionF(&quad, &area); });
}

QuadBatch::Run& QuadBatch::runFor(SDL_Texture* quadTexture, SDL_BlendMode quadBlending, const SDL_FRect& area) {
    // The smaller of the two is subtracted because the unsigned difference would wrap: 3 runs in
    // use give 0, and 12 give 4, so that runs 11 down to 4 are looked at.
    const std::size_t furthest = runsInUse - std::min(runsInUse, kFurthestRunBack);
    for (std::size_t later = runsInUse; later > furthest; --later) {
        Run& run = runs[later - 1];
        // Tested before covers, since a quad may join a run that it overlaps: within a run, later
        // triangles are drawn over earlier ones. Only a run of another kind under the quad ends
        // the search.
        if (run.texture == quadTexture && run.blending == quadBlending) return run;
        if (run.covers(area)) break;
    }
    // Growing the vector can move the runs, so a pointer to one does not outlast this call; add
    // sets `current` anew each time.
    if (runsInUse == runs.size()) runs.emplace_back();
    Run& run = runs[runsInUse++];
    run.texture = quadTexture;
    run.blending = quadBlending;
    return run;
}

void QuadBatch::addInPieces(const Quad& corners, bool upright) {
    const int across = static_cast<int>(std::ceil(lengthOf(corners[0], corners[1]) / kLongestPiece));
    const int down = static_cast<int>(std::ceil(lengthOf(corners[0], corners[3]) / kLongestPiece));
    // A quad of 300 by 100 pixels gives 3 by 1 pieces. A side without length gives 0 and also ends
    // here, so cutsAlong never divides by zero pieces.
    if (across * down <= 1) return addInsideClip(corners);

    // An upright quad is cut on whole pixels, so that its pieces meet without a seam.
    const auto columns = cutsAlong(across, corners[0].position.x, corners[1].position.x, upright);
    const auto rows = cutsAlong(down, corners[0].position.y, corners[3].position.y, upright);
    // Mixes along the top and bottom sides, then between those two points. Neighbouring pieces
    // work out a shared corner from the same column and row, so they get exactly the same vertex.
    const auto at = [&](int column, int row) {
        const SDL_Vertex top = between(corners[0], corners[1], columns[column].share);
        const SDL_Vertex bottom = between(corners[3], corners[2], columns[column].share);
        SDL_Vertex corner = between(top, bottom, rows[row].share);
        if (upright) corner.position = {columns[column].position, rows[row].position};
        return corner;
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
    // Fewer than three corners enclose no area. The run may then stay without indices although it
    // has bounds, which flush allows for.
    if (inside.size() >= 3) addShape(inside);
}

void QuadBatch::setClip(const SDL_Rect& value) {
    // Quads added so far are drawn before the clip changes. Only the cutting of pieces uses the
    // value; the renderer's own clip is not set here.
    flush();
    clip = value;
}

void QuadBatch::addShape(std::span<const SDL_Vertex> corners) {
    // A fan of triangles from the first corner.
    const int first = static_cast<int>(current->vertices.size());
    // Indices count from the run's first vertex, so five corners added after 8 vertices give 8 9
    // 10, 8 10 11 and 8 11 12. Such a fan fills only convex shapes correctly.
    for (int corner = 1; corner + 1 < std::ssize(corners); ++corner) {
        current->indices.insert(current->indices.end(), {first, first + corner, first + corner + 1});
    }
    current->vertices.insert(current->vertices.end(), corners.begin(), corners.end());
}

void QuadBatch::flush() {
    const auto inUse = std::span(runs).first(runsInUse);
    const auto trianglesOf = [](const Run& run) { return run.indices.size() / 3; };
    std::size_t triangles = 0;
    for (const Run& run : inUse) triangles += trianglesOf(run);
    const auto firstPart = static_cast<std::size_t>(kFirstShare * static_cast<float>(triangles));

    std::size_t drawn = 0;
    for (Run& run : inUse) {
        // SDL takes the blending from the texture if there is one, and otherwise from the
        // renderer's draw mode.
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, run.blending);
        } else {
            SDL_SetRenderDrawBlendMode(&renderer, run.blending);
        }
        if (!run.indices.empty()) {
            SDL_RenderGeometry(&renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        drawn += trianglesOf(run);
        // Runs are not split: of 1000 triangles, the hand-over follows the run that brings the
        // count to 100 or more. The exchange comes last, so the flag is set only when the
        // hand-over happens.
        if (handOver && drawn >= firstPart && !std::exchange(isFrameHandedOver, true)) {
            // SDL queues its draw calls, so they must reach OpenGL before glFlush can send them
            // on.
            SDL_RenderFlush(&renderer);
            handOver();
        }
        // Clearing keeps the vectors' memory for the next quads.
        run.quadBounds.clear();
        run.vertices.clear();
        run.indices.clear();
    }
    runsInUse = 0;
    current = nullptr;
}

}  // namespace peach

#include <vector>

#include <SDL_image.h>

#include "platform/graphics/Surface.h"
#include "platform/io/Assets.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Stage.h"
#include "tools/bench/Cases.h"
#include "tools/bench/Rig.h"

namespace peach {
namespace {

constexpr std::string_view kBackdrop = "FruitUI/game/background_1.jpg";
constexpr std::string_view kWheel = "loading_network.png";
constexpr int kSprites = 400;
constexpr int kColumns = 16;
constexpr float kSpriteWidth = 40;
constexpr float kDegreesPerFrame = 3;

constexpr Vec2 placeOf(int sprite) {
    const int column = sprite % kColumns;
    const int row = sprite / kColumns;
    return {30 + 28 * static_cast<float>(column), 40 + 32 * static_cast<float>(row)};
}

/// Both pictures on one texture, the wheel below the backdrop.
struct Page {
    Texture texture = {};
    Rect backdrop;  ///< in shares of the texture
    Rect wheel;
};

Page loadPage(SDL_Renderer& renderer) {
    const auto load = [](std::string_view name) {
        return Surface(IMG_Load(Assets::getInstance().fullPath(name).c_str()));
    };
    const Surface backdrop = load(kBackdrop);
    const Surface wheel = load(kWheel);
    if (!backdrop || !wheel) return {};

    const Surface both(SDL_CreateRGBSurfaceWithFormat(0, backdrop->w, backdrop->h + wheel->h, 32, kPixelFormat));
    SDL_Rect below{0, backdrop->h, wheel->w, wheel->h};
    SDL_SetSurfaceBlendMode(wheel.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(backdrop.get(), nullptr, both.get(), nullptr);
    SDL_BlitSurface(wheel.get(), nullptr, both.get(), &below);

    const float split = static_cast<float>(backdrop->h) / static_cast<float>(both->h);
    const float wheelWidth = static_cast<float>(wheel->w) / static_cast<float>(both->w);
    Page page{.backdrop = {{}, {1, split}}, .wheel = {{0, split}, {wheelWidth, 1 - split}}};
    page.texture.reset(SDL_CreateTextureFromSurface(&renderer, both.get()));
    SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
    return page;
}

void addQuad(std::vector<SDL_Vertex>& vertices, const Transform& transform, Size size, const Rect& source) {
    using namespace anchor;
    for (const Vec2 corner : {kBottomLeft, kBottomRight, kTopRight, kBottomLeft, kTopRight, kTopLeft}) {
        const Vec2 at = transform.apply(size.at(corner) - size.centre());
        const Vec2 texel = source.origin + source.size.at(corner);
        vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {texel.x, texel.y}});
    }
}

}  // namespace

void spritesDirect(benchmark::State& state) {
    const Rig rig(state);
    if (!rig) return;
    SDL_Renderer& renderer = rig.screen->getRenderer();
    const Page page = loadPage(renderer);
    if (!page.texture) return state.SkipWithError(SDL_GetError());

    std::vector<SDL_Vertex> vertices;
    float degrees = 0;
    for ([[maybe_unused]] auto frame : state) {
        degrees += kDegreesPerFrame;
        vertices.clear();
        addQuad(vertices, Transform::place(screen::kCentre), screen::kSize, page.backdrop);
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            addQuad(vertices, Transform::place(placeOf(sprite), degrees), {kSpriteWidth, kSpriteWidth}, page.wheel);
        }
        SDL_RenderClear(&renderer);
        SDL_RenderGeometry(&renderer, page.texture.get(), vertices.data(), std::ssize(vertices), nullptr, 0);
        rig.screen->finish();
    }
}

void spritesInSceneGraph(benchmark::State& state) {
    Rig rig(state);
    if (!rig) return;
    auto* scene = make<Scene>();
    scene->addChildAt(screen::kCentre, make<Sprite>(kBackdrop));
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        Sprite* wheel = scene->addChildAt(placeOf(sprite), make<Sprite>(kWheel));
        wheel->setScale(kSpriteWidth / wheel->getSize().width);
        wheel->run(repeatForever(rotateBy(kDegreesPerFrame * kFramesPerSecond, 1)));
    }
    Stage::getInstance().run(scene);
    rig.screen->drawStage();

    for ([[maybe_unused]] auto frame : state) {
        rig.driver.frames(1);
        rig.screen->drawStage();
    }
}

}  // namespace peach

/*
 * Finds a place on a page for each bitmap and returns it with shared ownership of the page. A
 * small bitmap tries the page of the current group, then every page, then a new one; a large one
 * goes straight to a page of its own size. The list of pages holds them weakly, so a page
 * disappears with its last placement, except the newest shared one. The group counters and the
 * preloading atlas are static, common to all atlases.
 */
#include "platform/graphics/Atlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/graphics/Picture.h"

namespace peach {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 2048;

/// Wide enough for a line of text across the screen.
constexpr int kWidestShared = kPageWidth / 2;
constexpr int kHighestShared = 384;

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, Canvas::Loading loading) : renderer(renderer) {
    keepLargeBlocksApart();
    fitScreen();
    if (loading == Canvas::Loading::AtOnce) preloading = this;
}

Atlas::~Atlas() {
    // A later atlas may have taken over the preloading, and must keep it.
    if (preloading == this) preloading = nullptr;
    for (const auto& entry : pages) {
        // Placements can keep a page alive beyond the atlas.
        if (const auto page = entry.lock()) page->abandon();
    }
}

void Atlas::preload(Picture& picture) {
    if (preloading) picture.prepare(*preloading);
}

void Atlas::fitScreen() {
    constexpr float kStep = 4;  // steps of a quarter, so that a window dragged larger asks again only now and then
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) return;
    // The design space keeps its proportions, so the narrower way decides how large it is drawn.
    const float needed = std::min(width / screen::kSize.width, height / screen::kSize.height);
    // A needed density of 1.3 becomes ceil(5.2) / 4 = 1.5. If the size can't be read, the old
    // density stays.
    density = std::ceil(needed * kStep) / kStep;
}

bool Atlas::sharesPage(const Bitmap& bitmap) {
    return bitmap.getWidth() <= kWidestShared && bitmap.getHeight() <= kHighestShared;
}

std::optional<Atlas::Placement> Atlas::add(const Bitmap& bitmap) {
    // `addToRoom` follows every entry without a null check, so the expired ones have to go first.
    std::erase_if(pages, [](const auto& entry) { return entry.expired(); });
    if (!sharesPage(bitmap)) {
        return addToNew(bitmap, std::make_shared<Page>(renderer, bitmap.getWidth(), bitmap.getHeight()));
    }

    // The number tells the page of this group from one that an earlier group left behind.
    const auto page = group != 0 && group == groupOfPage ? groupPage.lock() : nullptr;
    if (const auto slot = page ? page->add(bitmap) : std::nullopt) return Placement{page, *slot};
    auto placed = addToRoom(bitmap);
    if (!placed) {
        placed = addToNew(bitmap, std::make_shared<Page>(renderer, kPageWidth, kPageHeight));
        if (placed) newestShared = placed->page;
    }
    if (placed && group != 0) {
        // Once its page is full, a group moves on to the page that took this bitmap.
        groupPage = placed->page;
        groupOfPage = group;
    }
    return placed;
}

std::optional<Atlas::Placement> Atlas::addToRoom(const Bitmap& bitmap) {
    for (const auto& entry : pages) {
        const auto page = entry.lock();
        if (const auto slot = page->add(bitmap)) return Placement{page, *slot};
    }
    return {};
}

std::optional<Atlas::Placement> Atlas::addToNew(const Bitmap& bitmap, std::shared_ptr<Page> page) {
    const auto slot = page->add(bitmap);
    if (!slot) {
        Log::warning(std::string("No texture for a picture: ") + SDL_GetError());
        return {};
    }
    pages.push_back(page);
    return Placement{std::move(page), *slot};
}

Atlas::Together::Together() {
    // Only the outermost `Together` starts a group; those nested in it join that group.
    if (groupDepth++ == 0) group = ++lastGroup;
}

Atlas::Together::~Together() {
    if (--groupDepth == 0) group = 0;
}

}  // namespace peach

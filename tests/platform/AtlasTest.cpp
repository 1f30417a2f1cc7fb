#include <deque>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "platform/graphics/Atlas.h"
#include "platform/shell/Offscreen.h"

namespace peach {
namespace {

class AtlasTest : public testing::Test {
protected:
    std::unique_ptr<Offscreen> surface = Offscreen::open({.rasterizer = Offscreen::Rasterizer::Software});
    Atlas atlas{surface->getRenderer(), Canvas::Loading::WhenDrawn};
};

TEST_F(AtlasTest, PicturesThatComeAndGoNeverOverlapAndNeedNoSecondPage) {
    std::minstd_rand random;
    std::uniform_int_distribution side(1, 120);
    std::deque<Atlas::Placement> living;
    std::set<std::shared_ptr<Page>> pages;

    for (int round = 0; round < 5000; ++round) {
        const auto placed = atlas.add(Bitmap(side(random), side(random)));
        ASSERT_TRUE(placed);
        pages.insert(placed->page);
        for (const auto& other : living) ASSERT_FALSE(SDL_HasIntersection(&other.slot, &placed->slot));
        living.push_back(*placed);

        if (living.size() < 60) continue;
        const auto leaving = living.begin() + random() % living.size();
        leaving->page->remove(leaving->slot);
        living.erase(leaving);
    }
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(AtlasTest, APageGoesWithItsLastPicture) {
    std::vector<Atlas::Placement> placed{*atlas.add(Bitmap(1500, 1500))};
    while (placed.size() < 40) placed.push_back(*atlas.add(Bitmap(300, 300)));
    const std::weak_ptr<Page> own = placed[0].page;
    const std::weak_ptr<Page> shared = placed[1].page;

    placed.clear();
    EXPECT_TRUE(own.expired());
    EXPECT_TRUE(shared.expired());
}

}  // namespace
}  // namespace peach

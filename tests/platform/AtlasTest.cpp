/*
 * Packs bitmaps into texture pages and checks where they land, how fine they are kept and when a
 * page is let go. The atlas answers with a placement, a shared page and a slot on it, and picture
 * textures put their levels on such slots. The fixture draws in software, off screen; its resize
 * changes the window first and fits the atlas after. Shrinking a bitmap is tested last, without an
 * atlas.
 */
#include <deque>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "platform/graphics/Atlas.h"
#include "platform/graphics/PictureTextures.h"
#include "platform/shell/Offscreen.h"

namespace peach {
namespace {

class AtlasTest : public testing::Test {
protected:
    std::unique_ptr<Offscreen> surface = Offscreen::open({.rasterizer = Offscreen::Rasterizer::Software});
    // Takes its renderer from the surface, so it has to be declared after it; destruction runs the
    // other way and ends the atlas first.
    Atlas atlas{surface->getRenderer(), Canvas::Loading::WhenDrawn};

    /// Makes the screen `scale` pixels to a design pixel, and the atlas fit it.
    void resize(float scale) {
        // The cast cuts fractions off: at 1.75, a height of 854 becomes 1494, not 1494.5.
        SDL_SetWindowSize(SDL_RenderGetWindow(&surface->getRenderer()), static_cast<int>(screen::kSize.width * scale),
                          static_cast<int>(screen::kSize.height * scale));
        atlas.fitScreen();
    }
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
        // Slots are compared without their pages, which means something only while they all lie on
        // one page, as the end of the test demands.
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
    // Weak, so that these two do not keep the pages alive themselves.
    const std::weak_ptr<Page> own = placed[0].page;
    const std::weak_ptr<Page> shared = placed[1].page;

    placed.clear();
    EXPECT_TRUE(own.expired());
    EXPECT_TRUE(shared.expired());
}

TEST_F(AtlasTest, PicturesPreparedTogetherStayOnOnePageWhileTheyFit) {
    // The first page is left with room only for small pictures.
    std::vector<Atlas::Placement> filler;
    while (filler.empty() || filler.back().page == filler.front().page) filler.push_back(*atlas.add(Bitmap(1000, 380)));
    const auto first = filler.front().page;
    const auto second = filler.back().page;

    const auto small = [&] { return atlas.add(Bitmap(20, 20))->page; };
    EXPECT_EQ(small(), first) << "the oldest page with room";
    {
        // Lasts to the end of the block. The large picture no longer fits the first page, and the
        // small ones follow it to the second although the first still has room for them.
        const Atlas::Together together;
        const auto large = atlas.add(Bitmap(1000, 380));
        ASSERT_EQ(large->page, second);
        EXPECT_EQ(small(), second);
        EXPECT_EQ(small(), second);
    }
    EXPECT_EQ(small(), first);
}

TEST_F(AtlasTest, APictureIsKeptNoFinerThanTheScreenAndMadeAgainWhenTheScreenGrows) {
    constexpr Size kDesign{50, 30};
    const auto widthOnPage = [](const PictureTextures& textures) { return textures.levelFor(100).slot.w - 2; };
    const PictureTextures small(atlas, Bitmap(100, 60, {9, 9, 9, kOpaque}), kDesign);
    EXPECT_EQ(widthOnPage(small), 50);
    EXPECT_TRUE(small.isOn(atlas));

    // At 1.5 the 50 design pixels take 75; at 2 they take all 100, and at 3 the picture has no
    // more to give.
    for (const auto& [scale, wanted] : {std::pair{1.5f, 75}, {2.0f, 100}, {3.0f, 100}}) {
        resize(scale);
        EXPECT_FALSE(small.isOn(atlas)) << scale;
        const PictureTextures remade(atlas, Bitmap(100, 60, {9, 9, 9, kOpaque}), kDesign);
        EXPECT_EQ(widthOnPage(remade), wanted) << scale;
        EXPECT_TRUE(remade.isOn(atlas)) << scale;
    }
}

TEST_F(AtlasTest, APictureMadeCoarserOnlyDownwardsIsMadeAgainToo) {
    // At 1.75 pixels to a design pixel, 3 across still take all 6 pixels, but 40 down take 70 of the 80.
    resize(1.75f);
    const PictureTextures thin(atlas, Bitmap(6, 80, {9, 9, 9, kOpaque}), {3, 40});
    ASSERT_EQ(thin.levelFor(100).slot.h - 2, 70);
    EXPECT_TRUE(thin.isOn(atlas));

    // The width stays at 6 pixels while the height could now be all 80, so both sides have to be
    // compared.
    resize(2);
    EXPECT_FALSE(thin.isOn(atlas));
}

TEST_F(AtlasTest, EachLevelShowsThePictureInTheSamePlace) {
    // Of odd size, so that a halved level has a column and a row more than half of the one before.
    constexpr Size kDesign{21, 13};
    const PictureTextures textures(atlas, Bitmap(21, 13, {9, 9, 9, kOpaque}), kDesign);
    for (const auto& [zoom, reduction] : {std::pair{100.0f, 1}, {0.3f, 2}, {0.05f, 4}}) {
        const PictureTextures::Level& level = textures.levelFor(zoom);
        ASSERT_EQ(level.slot.w - 2, (21 + reduction - 1) / reduction) << zoom;
        const auto& page = *level.page;
        // The lower right corner, in pixels of the whole picture from the top left of the slot's inside.
        const Vec2 corner = level.toTexture.apply(Vec2{kDesign.width, 0});
        // Halved, 21 columns become 11, but the picture ends after 10.5 of them: 10.5 * 2 is 21
        // again, where stretching it over all 11 would give 22.
        EXPECT_NEAR((corner.x * page.getWidth() - level.slot.x - 1) * reduction, 21, 0.01) << zoom;
        EXPECT_NEAR((corner.y * page.getHeight() - level.slot.y - 1) * reduction, 13, 0.01) << zoom;
    }
}

TEST(BitmapTest, ShrinkingAveragesWhatIsSeenAndKeepsTheColourOfWhatIsHalfClear) {
    constexpr Pixel kWhite{255, 255, 255, kOpaque};
    constexpr Pixel kRedClear{255, 0, 0, 0};
    Bitmap stripes(6, 3);
    for (int y = 0; y < 3; ++y) {
        // The columns are black, black, clear, white, white, clear. The second new pixel takes
        // half a black one and a whole clear one: its alpha is 127.5 / 1.5 = 85, and the red adds
        // nothing to its colour.
        for (int x = 0; x < 6; ++x)
            stripes.at(x, y) = x % 3 == 2 ? kRedClear : x < 3 ? Pixel{0, 0, 0, kOpaque} : kWhite;
    }
    // Three pixels to two: each new one covers one old pixel and half of the next.
    const Bitmap shrunk = stripes.shrunkTo(4, 2);
    const std::vector<Pixel> row{{0, 0, 0, 255}, {0, 0, 0, 85}, {255, 255, 255, 255}, {255, 255, 255, 85}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(shrunk.at(x, y), row[x]) << x << ", " << y;
    }
}

}  // namespace
}  // namespace peach

/*
 * Draws small scenes off screen and compares single pixels, or whole areas, with the colours that
 * the geometry demands. A test writes its pictures as files, hangs nodes into the scene and then
 * has a frame drawn and probed. Positions are in design pixels with y upwards, on a screen of 480
 * x 854, while a captured frame counts its rows from the top. The first suite runs on two
 * rasterizers; the second looks at how pictures are loaded, reduced, cached and refused.
 */
#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/graphics/Pictures.h"
#include "platform/io/Files.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/nodes/DigitLabel.h"
#include "platform/nodes/NineSlice.h"
#include "platform/nodes/ProgressBar.h"
#include "platform/widgets/Panel.h"
#include "tests/platform/PixelTest.h"

namespace peach {
namespace {

using namespace colors;

/// OpenGL and the software renderer must draw the same.
class CanvasTest : public PixelTest, public testing::WithParamInterface<Offscreen::Rasterizer> {
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture.
    CanvasTest() : PixelTest(GetParam()) {}

    // White takes on the tint unchanged. The picture is 20 design pixels a side, so a square at
    // 100 reaches from 90 to 110.
    Sprite* square(Vec2 at, Color color, Node* parent, int z = 0) {
        Sprite* sprite = parent->addChildAt(at, make<Sprite>("white.png"), z);
        sprite->setColor(color);
        return sprite;
    }
};

// The names go by position, so they have to follow the order of the values above them.
INSTANTIATE_TEST_SUITE_P(Rasterizers, CanvasTest,
                         testing::Values(Offscreen::Rasterizer::Best, Offscreen::Rasterizer::Software),
                         [](const auto& each) { return each.index == 0 ? "Best" : "Software"; });

TEST_P(CanvasTest, APictureStandsUprightOnItsAnchorAndTurnsClockwise) {
    // Rows are listed from the top and a tile is 10 design pixels a side: centred on {100, 100},
    // red fills 90 to 100 across and 100 to 110 up.
    writeTiles("quarters.png", {{kRed, kGreen}, {kBlue, kWhite}});
    scene->addChildAt({100, 100}, make<Sprite>("quarters.png"));
    scene->addChildAt({200, 100}, make<Sprite>("quarters.png"))->setAnchor(anchor::kBottomLeft);
    // A quarter turn clockwise brings blue from the lower left to the upper left, and red from
    // there to the upper right.
    scene->addChildAt({300, 100}, make<Sprite>("quarters.png"))->setRotation(90);
    scene->addChildAt({400, 100}, make<Sprite>("quarters.png"))->setScaleX(-1);

    // The pixels at 90 and 109 belong to the picture, those at 89 and 110 do not: an edge may be
    // off by no more than its own pixel.
    expectColors({{{95, 105}, kRed},
                  {{109, 109}, kGreen},
                  {{90, 90}, kBlue},
                  {{110, 105}, kBlack},
                  {{95, 89}, kBlack},
                  {{205, 115}, kRed},
                  {{199, 105}, kBlack},
                  {{305, 105}, kRed},
                  {{295, 105}, kBlue},
                  {{405, 105}, kRed}});
}

TEST_P(CanvasTest, ChildrenAreDrawnByDepthThenByArrivalAndNegativeOnesBehindTheParent) {
    Sprite* parent = square({100, 100}, kRed, scene);
    // A child is placed from the lower left corner of its parent, here {90, 90}, so its centre is
    // at {110, 100}. At 105 both cover the screen and the parent wins; at 115 only the child is
    // left.
    square({20, 10}, kBlue, parent, -1);
    // Green arrives before the red one at the same place, so only its greater depth can bring it
    // to the front.
    square({200, 100}, kGreen, scene, 2);
    Sprite* climber = square({200, 100}, kRed, scene, 1);
    square({300, 100}, kRed, scene);
    square({300, 100}, kBlue, scene);
    expectColors({{{105, 100}, kRed}, {{115, 100}, kBlue}, {{200, 100}, kGreen}, {{300, 100}, kBlue}});

    // The scene has been drawn once by now, so a new depth has to change an order already in use.
    climber->setZOrder(3);
    expectColors({{{200, 100}, kRed}});
}

TEST_P(CanvasTest, PicturesOnOtherPagesKeepTheirOrderWhereTheyOverlap) {
    // Too high to share a page, so that the squares on either side of it are drawn from another texture.
    writeTiles("tower.png", std::vector(50, std::vector<std::optional<Color>>{kGreen}));
    // The order is square, tower, square, square. Drawing all squares together, to save changes of
    // texture, would put the first one over the tower or the blue one under it.
    square({100, 300}, kRed, scene);
    scene->addChildAt({100, 300}, make<Sprite>("tower.png"));
    square({100, 400}, kBlue, scene);
    square({300, 300}, kRed, scene);

    expectColors({{{100, 300}, kGreen}, {{100, 400}, kBlue}, {{100, 200}, kGreen}, {{300, 300}, kRed}});
}

TEST_P(CanvasTest, OpacityAndTintReachChildrenOnlyWhereTheyCascade) {
    Sprite* parent = square({100, 100}, kRed, scene);
    // Over black, 255 at an opacity of 128 leaves 128.
    parent->setOpacity(128);
    square({50, 10}, kWhite, parent);
    expectColors({{{100, 100}, {128, 0, 0}}, {{140, 100}, kWhite}});

    // White at the parent's 128 gives grey; with the colour handed down as well, the red tint
    // removes green and blue from it.
    parent->setCascadeOpacity(true);
    expectColors({{{140, 100}, {128, 128, 128}}});
    parent->setCascadeColor(true);
    expectColors({{{140, 100}, {128, 0, 0}}});
}

TEST_P(CanvasTest, AVeilHasAHoleInTheShapeOfItsStencil) {
    writeTiles("diagonal.png", {{kRed, kClear}, {kClear, kRed}});
    scene->addChild(make<ColorLayer>(kWhite));
    auto* stencil = make<Sprite>("diagonal.png");
    // Two tiles of 10, doubled, reach from 80 to 120, with holes at the upper left and the lower
    // right. The clear quarters of the stencil leave the veil in place.
    stencil->setPosition(100, 100);
    stencil->setScale(2);
    scene->addChild(make<ClippingNode>(stencil))->addChild(make<ColorLayer>(Color{0, 0, 200}, 128));
    // Comes after the clipped veil and lies outside the stencil, so it shows that the clipping has
    // ended.
    square({300, 300}, kGreen, scene);

    // White keeps 127 of its 255 under a veil of 128. Blue gains 200 * 128 / 255, about 100, on
    // top of that: 227.
    constexpr Color kVeiled{127, 127, 227};
    expectColors(
        {{{90, 110}, kWhite}, {{115, 85}, kWhite}, {{110, 110}, kVeiled}, {{400, 800}, kVeiled}, {{300, 300}, kGreen}});
}

TEST_P(CanvasTest, AWindowOfOtherProportionsShowsTheScreenUnstretchedBetweenBarsThatNothingCovers) {
    // Offscreen, OpenGL keeps the surface with which it began, so the window only grows narrower or lower.
    reopen({.scale = 2, .rasterizer = GetParam()});
    writeSquare("hole.png", kRed);
    auto* stencil = make<Sprite>("hole.png");
    stencil->setPosition(100, 100);
    scene->addChild(make<ClippingNode>(stencil))->addChild(make<ColorLayer>(kBlue, 128));
    square(screen::kCentre, kGreen, scene);
    // Centred on the corner of the screen, so that three quarters of it hang over the edge.
    square(screen::kSize.at(anchor::kTopLeft), kBlue, scene);

    constexpr Color kBar{0x3b, 0x24, 0x18};
    constexpr Color kVeiled{0, 0, 128};
    const auto near = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 4;
    };
    // The window begins at 960 x 1708. The first size, 960 x 854, leaves bars of 240 to the left
    // and right; the second, 480 x 1708, leaves bars of 427 above and below. In both the screen
    // itself has one pixel to a design pixel.
    for (const SDL_Point corner : {SDL_Point{240, 0}, SDL_Point{0, 427}}) {
        const SDL_Point size{480 + 2 * corner.x, 854 + 2 * corner.y};
        resizeScreen(size.x, size.y);
        const Bitmap frame = capture();
        ASSERT_EQ(std::pair(frame.getWidth(), frame.getHeight()), std::pair(size.x, size.y));

        // The last pixel of the bar before the screen begins: {239, 400} or {200, 426}.
        const auto beside = corner.x > 0 ? std::pair{corner.x - 1, 400} : std::pair{200, corner.y - 1};
        for (const auto& [x, y] : {std::pair{0, 0}, {size.x - 1, size.y - 1}, beside}) {
            EXPECT_TRUE(near(frame.at(x, y).color(), kBar)) << "a bar at " << x << ", " << y;
        }
        // The square is as wide as it is high, and what reaches beyond the screen ends with it.
        for (const auto& [point, color] : {std::pair{Vec2{230.5f, 417.5f}, kGreen},
                                           {Vec2{249.5f, 436.5f}, kGreen},
                                           {Vec2{229.5f, 427}, kVeiled},
                                           {Vec2{240, 437.5f}, kVeiled},
                                           {Vec2{0.5f, 853.5f}, kBlue},
                                           {Vec2{100, 100}, kBlack},
                                           {Vec2{479.5f, 0.5f}, kVeiled}}) {
            const int x = corner.x + static_cast<int>(point.x);
            // Turns y upwards into rows from the top: 853.5 falls on the first row of the screen,
            // 0.5 on row 853 of it.
            const int y = corner.y + 853 - static_cast<int>(point.y);
            EXPECT_TRUE(near(frame.at(x, y).color(), color)) << "at " << point.x << ", " << point.y;
        }
    }
}

TEST_P(CanvasTest, ClipsNestAndEndWithTheirNode) {
    const auto clippedPanel = [](Vec2 at, Node* parent) {
        Panel* panel = parent->addChildAt(at, make<Panel>());
        panel->setSize({100, 100});
        panel->setClipping(true);
        return panel;
    };
    // The outer panel shows 100 to 200 both ways. The first inner one would reach from 150 to 250
    // and is cut at 200, however large the square in it.
    Panel* outer = clippedPanel({100, 100}, scene);
    square({50, 50}, kRed, clippedPanel({50, 50}, outer))->setScale(20);
    // This panel begins at 250, wholly outside the outer one. If its clip replaced the outer clip
    // instead of narrowing it, red would show at {255, 105}.
    square({0, 0}, kRed, clippedPanel({150, 0}, outer));
    // Drawn after both inner panels, so the outer clip has to be in force again: the square shows
    // at 105 and is cut at 95.
    square({0, 0}, kGreen, outer);
    square({300, 300}, kBlue, scene);

    expectColors({{{150, 150}, kRed},
                  {{199, 199}, kRed},
                  {{149, 175}, kBlack},
                  {{200, 175}, kBlack},
                  {{255, 105}, kBlack},
                  {{105, 105}, kGreen},
                  {{95, 105}, kBlack},
                  {{300, 300}, kBlue}});
}

TEST_P(CanvasTest, ANineSliceKeepsItsBordersUntilTheyNoLongerFit) {
    writeTiles("frame.png", {{kRed, kGreen, kGreen}, {kGreen, kWhite, kGreen}, {kGreen, kGreen, kBlue}});
    // Reaches from 100 to 300 and from 150 to 250. The corners stay 10 design pixels a side and
    // the middle takes the rest.
    scene->addChildAt({200, 200}, make<NineSlice>("frame.png"))->setSize({200, 100});
    // Two borders of 10 do not fit into a width of 10, so they get 5 each: red from 395 to 400,
    // green from there to 405.
    scene->addChildAt({400, 200}, make<NineSlice>("frame.png"))->setSize({10, 100});

    expectColors({{{107, 243}, kRed},
                  {{125, 245}, kGreen},
                  {{125, 230}, kWhite},
                  {{293, 157}, kBlue},
                  {{396, 245}, kRed},
                  {{403, 245}, kGreen},
                  {{406, 245}, kBlack}});
}

TEST_P(CanvasTest, ABarIsCutNotSqueezedAndDigitsComeFromTheirStrip) {
    writeTiles("strip.png", {{kRed, kGreen, kBlue, kWhite}});
    // The strip is 40 wide and starts at 100, so half of it ends at 120. Squeezed into that half,
    // it would show green at 107 and white at 117.
    scene->addChildAt({120, 100}, make<ProgressBar>("strip.png"))->setPercent(50);
    // Four places of 10 start at 200. The 2 takes the third tile and the 0 the first; the dash has
    // no tile, and the 9 lies beyond the four of this strip, so both stay empty.
    scene->addChildAt({220, 100}, make<DigitLabel>("2-90", "strip.png", Size{10, 10}));

    expectColors({{{107, 100}, kRed},
                  {{117, 100}, kGreen},
                  {{121, 100}, kBlack},
                  {{205, 100}, kBlue},
                  {{215, 100}, kBlack},
                  {{225, 100}, kBlack},
                  {{235, 100}, kRed}});
}

TEST_P(CanvasTest, ABackdropKeepsItsColours) {
    // Large and opaque, so it has a page of its own.
    const std::vector<std::optional<Color>> row{kRed, kGreen, kBlue, Color{255, 214, 170}, Color{60, 40, 30}};
    writeTiles("backdrop.png", std::vector(40, row));
    scene->addChildAt(screen::kCentre, make<Sprite>("backdrop.png"));

    std::vector<Probe> probes;
    // Five tiles of 10 around 240 begin at 215, which puts their middles at 220, 230 and so on up
    // to 260.
    for (std::size_t tile = 0; tile < row.size(); ++tile) probes.push_back({{220 + 10.0f * tile, 427}, *row[tile]});
    expectColors(probes);
}

TEST_P(CanvasTest, ALargePictureTurnedAndReachingFarBeyondTheScreenShowsWhatFallsOnIt) {
    // Large enough that the software renderer would read outside the texture, were it given the whole of it.
    const std::vector<std::optional<Color>> row(120, kGreen);
    writeTiles("scenery.png", std::vector(90, row));
    Sprite* scenery = scene->addChildAt({100, 300}, make<Sprite>("scenery.png"));
    // The picture is now 1800 x 1350. Its centre is at least 675 from any edge, and the farthest
    // probe is about 665 away, so green is due at all of them whatever the angle.
    scenery->setScale(1.5f);
    scenery->setRotation(30);

    expectColors({{{5, 5}, kGreen}, {{475, 849}, kGreen}, {{240, 427}, kGreen}});
}

TEST_P(CanvasTest, ALargeUprightPictureShowsNoSeams) {
    const std::vector<std::optional<Color>> row(60, kGreen);
    writeTiles("wall.png", std::vector(100, row));
    // The picture covers the whole screen with some 60 to spare on either side. The fractions keep
    // its pixels off those of the screen, where a joint between two pieces would show.
    scene->addChildAt({240.3f, 427.6f}, make<Sprite>("wall.png"));

    // An empty rectangle means that no pixel differs.
    EXPECT_EQ(areaUnlike(kGreen), Rect{});
}

using PictureTest = PixelTest;

TEST_F(PictureTest, APictureLooksTheSameWithoutItsClearEdges) {
    // That picks the nearest texel, by its own rounding: it may take a neighbour where a quad is cut.
    if (drawsInSoftware()) GTEST_SKIP() << "the software renderer";

    // A sharp patch far from the edges, which are left out, and the same patch with corners that show a little, so
    // that all of it is kept.
    Bitmap spot(120, 80);
    // The colours change with x and y, so a patch drawn slightly out of place differs too. Within
    // these bounds 2 * x stays below 205 and 3 * y below 139, so nothing overflows.
    for (int y = 13; y < 47; ++y) {
        for (int x = 61; x < 103; ++x)
            spot.at(x, y) = {static_cast<Uint8>(2 * x), 200, static_cast<Uint8>(3 * y), kOpaque};
    }
    ASSERT_TRUE(spot.savePng(assetFolder.getPath() / "spot.png"));
    // Marks 2 x 2 pixels in two opposite corners. When the picture is halved, four alphas of 1
    // still average to 1, where a single one would come to a quarter.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        spot.at(x, y).a = spot.at(119 - x, 79 - y).a = 1;
    ASSERT_TRUE(spot.savePng(assetFolder.getPath() / "wholeSpot.png"));

    // The same poses on either half of the screen.
    constexpr float kHalf = 240;
    for (const auto& [name, left] : {std::pair{"spot.png", 0.0f}, {"wholeSpot.png", kHalf}}) {
        scene->addChildAt({left + 60.3f, 100.6f}, make<Sprite>(name));
        Sprite* turned = scene->addChildAt({left + 120, 250}, make<Sprite>(name));
        turned->setRotation(30);
        turned->setScale(1.7f);
        Sprite* small = scene->addChildAt({left + 120, 450}, make<Sprite>(name));
        small->setRotation(10);
        small->setScale(0.3f);
        Sprite* tiny = scene->addChildAt({left + 60, 450}, make<Sprite>(name));
        tiny->setRotation(10);
        tiny->setScale(0.15f);
        scene->addChildAt({left + 120, 650}, make<NineSlice>(name))->setSize({150, 90});
        // Borders that meet leave a middle column of no width, which here reaches past the part that shows.
        scene->addChildAt({left + 120, 780}, make<NineSlice>(name, Insets{40, 10, 20, 10}))->setSize({200, 60});
    }

    const Bitmap frame = capture();
    int shown = 0;
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth() / 2; ++x) {
            const Pixel trimmed = frame.at(x, y);
            const Pixel whole = frame.at(x + frame.getWidth() / 2, y);
            const int difference =
                std::max({std::abs(trimmed.r - whole.r), std::abs(trimmed.g - whole.g), std::abs(trimmed.b - whole.b)});
            ASSERT_LE(difference, 2) << "at " << x << ", " << y;
            // Counts what is not blank, since two empty halves would agree as well.
            shown += trimmed.g > 0;
        }
    }
    EXPECT_GT(shown, 2000);
}

TEST_F(PictureTest, NeitherNeighboursOnThePageNorClearPixelsDarkenAnEdge) {
    // Drawn first, so that black is on a page before the other picture is added, then hidden by
    // the white layer.
    writeSquare("black.png", kBlack);
    writeTiles("holed.png", {{kWhite, kClear}, {kClear, kWhite}});
    scene->addChildAt({20, 20}, make<Sprite>("black.png"));
    scene->addChild(make<ColorLayer>(kWhite));
    // One scale enlarges and two reduce. White on white must leave no trace, so any black drawn in
    // from a neighbour or from a clear pixel shows.
    for (const float scale : {7.3f, 0.6f, 0.2f}) {
        Sprite* sprite = scene->addChildAt(screen::kCentre, make<Sprite>("holed.png"));
        sprite->setScale(scale);
        sprite->setRotation(20);
    }
    EXPECT_EQ(areaUnlike(kWhite), Rect{});
}

TEST_F(PictureTest, FinePatternsAverageOutWhenDrawnSmall) {
    Bitmap stripes(200, 200, {0, 0, 0, kOpaque});
    // One row in four is white, which makes the mean 255 / 4, about 64.
    for (int y = 0; y < stripes.getHeight(); y += 4) std::fill_n(&stripes.at(0, y), 200, Pixel{255, 255, 255, kOpaque});
    stripes.savePng(assetFolder.getPath() / "stripes.png");
    // 200 rows shrink to 23 pixels, almost nine rows to each. Picking single rows would give black
    // or white instead of the mean.
    scene->addChildAt({100, 100}, make<Sprite>("stripes.png"))->setScale(0.23f);

    constexpr Color kMean{64, 64, 64};
    expectColors({{{100, 95}, kMean}, {{100, 98}, kMean}, {{100, 101}, kMean}, {{100, 106}, kMean}});
}

TEST_F(PictureTest, AWindowThatGrowsShowsItsPicturesAsFineAsItCan) {
    Bitmap stripes(40, 40, {0, 0, 0, kOpaque});
    // Every second row is white, and the picture has two pixels to a design pixel. At scale 1 one
    // black and one white row share a screen pixel; at scale 2 each has its own.
    for (int y = 0; y < stripes.getHeight(); y += 2) std::fill_n(&stripes.at(0, y), 40, Pixel{255, 255, 255, kOpaque});
    stripes.savePng(assetFolder.getPath() / "stripes.png");
    scene->addChildAt({100, 100}, make<Sprite>("stripes.png"));
    const auto contrast = [this] {
        const Bitmap frame = capture();
        // The frame tells its own scale: 960 across is 2, and {100, 100} then lies at column 200
        // and row 1708 - 200.
        const int scale = frame.getWidth() / static_cast<int>(screen::kSize.width);
        const int x = 100 * scale;
        const int y = frame.getHeight() - 100 * scale;
        return std::abs(frame.at(x, y).r - frame.at(x, y + 1).r);
    };

    EXPECT_LT(contrast(), 16) << "at one pixel to a design pixel the stripes average out";
    // The sprite stays as it is, so its textures have to be made again for the finer screen.
    growScreen(2);
    EXPECT_GT(contrast(), 200);
}

TEST_F(PictureTest, OneInUseOutlivesTheCacheAndTheRenderer) {
    Sprite* sprite = scene->addChildAt({100, 100}, make<Sprite>("white.png"));
    writeSquare("unused.png", kRed);
    // Weak, so that the test itself does not keep the picture in use.
    const Weak<Picture> unused = Pictures::getInstance().get("unused.png");
    expectColors({{{100, 100}, kWhite}});

    Pictures::getInstance().clear();
    // Lets a frame pass before asking whether the unused picture is gone.
    frames(1);
    EXPECT_EQ(unused.get(), nullptr);
    // The cache has to find the picture in use again instead of loading a second one beside it.
    EXPECT_EQ(Pictures::getInstance().get("white.png"), &sprite->getPicture());

    // SDL textures belong to their renderer, so the sprite can be drawn again only with new ones.
    reopen({});
    expectColors({{{100, 100}, kWhite}});
}

TEST_F(PictureTest, AWindowDecodesAsItLoadsAndHeadlessPlayOnlyWhenItDraws) {
    for (const auto loading : {Canvas::Loading::AtOnce, Canvas::Loading::WhenDrawn}) {
        reopen({.loading = loading});
        writeSquare("changing.png", kRed);
        scene->addChildAt({100, 100}, make<Sprite>("changing.png"));
        // The file changes between the making of the sprite and the first frame, so the colour
        // tells when it was decoded.
        writeSquare("changing.png", kGreen);
        expectColors({{{100, 100}, loading == Canvas::Loading::AtOnce ? kRed : kGreen}});
    }
}

std::string bigEndian(std::uint32_t value) {
    // PNG stores its numbers with the highest byte first: 2835, or 0xB13, becomes 0, 0, 0x0B,
    // 0x13.
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
}

/// The PNG with one more chunk right after its header.
std::string withChunk(const std::string& png, const std::string& type, const std::string& data) {
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum 4.
    constexpr std::size_t kAfterHeader = 33;
    const std::string chunk = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return png.substr(0, kAfterHeader) + bigEndian(static_cast<std::uint32_t>(data.size())) + chunk +
           bigEndian(SDL_crc32(0, chunk.data(), chunk.size())) + png.substr(kAfterHeader);
}

/// The PNG with a chunk that gives its pixels to the metre.
std::string withDensity(const std::string& png, std::uint32_t perMetre) {
    // The density across, the density down, and a 1 for the metre as the unit.
    return withChunk(png, "pHYs", bigEndian(perMetre) + bigEndian(perMetre) + '\1');
}

TEST_F(PictureTest, AFileMaySayThatItHasOnePixelToADesignPixel) {
    const std::string png = *Assets::getInstance().read("white.png");
    const struct {
        const char* name;
        std::uint32_t perMetre;
        // 2835 to the metre is 72 to the inch, and the 40 pixels count as 40 design pixels. Other
        // densities change nothing: even 1000 to the inch leaves the usual two pixels to a design
        // pixel, and so 20.
        float side;
    } files[] = {{"at72.png", 2835, 40}, {"at144.png", 5669, 20}, {"at1000.png", 39370, 20}};
    for (const auto& [name, perMetre, side] : files) {
        writeAsset(name, withDensity(png, perMetre));
        EXPECT_EQ(make<Sprite>(name)->getSize(), (Size{side, side})) << name;
    }

    scene->addChildAt({100, 100}, make<Sprite>("at72.png"));
    EXPECT_EQ(areaUnlike(kBlack), (Rect{{80, 80}, {40, 40}}));
}

TEST_F(PictureTest, AColourThatAFileCallsClearIsNotDrawn) {
    // Without an alpha channel, a PNG may name one colour that stands for clear pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 0, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    const SDL_Rect leftHalf{0, 0, 20, 40};
    SDL_FillRect(surface, &leftHalf, SDL_MapRGB(surface->format, 0, 255, 0));
    IMG_SavePNG(surface, (assetFolder.getPath() / "plain.png").c_str());
    SDL_FreeSurface(surface);
    // Red, green and blue, two bytes each with the higher one first, as the chunk wants them even
    // for 8-bit colours.
    const std::string green{'\0', '\0', '\0', '\xff', '\0', '\0'};
    writeAsset("keyed.png", withChunk(*Assets::getInstance().read("plain.png"), "tRNS", green));

    scene->addChildAt({100, 100}, make<Sprite>("keyed.png"));
    expectColors({{{95, 100}, kBlack}, {{105, 100}, kRed}});
}

/// A JPEG of 600 x 50 pixels: red to the left, green to the right.
std::string redAndGreenJpeg(const std::filesystem::path& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 600, 50, 0, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    const SDL_Rect rightHalf{300, 0, 300, 50};
    SDL_FillRect(surface, &rightHalf, SDL_MapRGB(surface->format, 0, 255, 0));
    const std::filesystem::path file = folder / "red-and-green.jpg";
    IMG_SaveJPG(surface, file.c_str(), 90);
    SDL_FreeSurface(surface);
    return readFile(file).value_or("");
}

TEST_F(PictureTest, AJpegIsMeasuredFromItsHeaderAndDrawnWhole) {
    writeAsset("photo.jpg", redAndGreenJpeg(assetFolder.getPath()));
    // 600 x 50 pixels at two to a design pixel. The size is asked for before anything has been
    // drawn.
    EXPECT_EQ(scene->addChildAt({240, 100}, make<Sprite>("photo.jpg"))->getSize(), (Size{300, 25}));
    // The picture reaches from 90 to 390 across and about 88 to 112 up, so both ends and the space
    // above it are probed.
    expectColors({{{100, 100}, kRed}, {{380, 100}, kGreen}, {{240, 120}, kBlack}});
}

TEST_F(PictureTest, ABadFileIsLoggedOnceByNameAndDrawsNothing) {
    const std::string png = *Assets::getInstance().read("white.png");
    writeAsset("empty.png", "");
    writeAsset("text.png", "This is not a picture at all, although it is long enough.");
    // Ends within the header, just after the width.
    writeAsset("header.png", png.substr(0, 20));
    // The header is whole, and only 12 bytes follow it.
    writeAsset("truncated.png", png.substr(0, 45));
    // Byte 16 is the highest of the width, which thus becomes more than two thousand million
    // pixels.
    writeAsset("huge.png", png.substr(0, 16) + "\x7f" + png.substr(17));
    writeAsset("cut.jpg", "\xff\xd8\xff\xe0\x10");
    const std::string jpeg = redAndGreenJpeg(assetFolder.getPath());
    writeAsset("truncated.jpg", jpeg.substr(0, jpeg.size() / 2));
    std::string garbled = jpeg;
    // The last 100 bytes stay as they were, so the file still ends like a JPEG and only its inside
    // is damaged.
    std::fill_n(garbled.end() - 300, 200, '\x99');
    writeAsset("garbled.jpg", garbled);

    // An empty reason matches any text, so for those files only the name is checked.
    const std::pair<const char*, const char*> files[] = {
        {"absent.png", ""},
        {"empty.png", ""},
        {"text.png", ""},
        {"header.png", ""},
        {"truncated.png", ""},
        {"huge.png", ""},
        {"cut.jpg", ""},
        {"truncated.jpg", "Premature end of JPEG file"},
        {"garbled.jpg", "Corrupt JPEG data"},
    };
    for (const auto& [name, reason] : files) {
        logged.clear();
        // Two sprites and two frames, but the log must hold one line: the failure is remembered.
        for (int time = 0; time < 2; ++time) {
            // The size is set by hand, so the probe lies within the node even when the file yields
            // no size.
            scene->addChildAt({100, 100}, make<NineSlice>(name))->setSize({50, 50});
            expectColors({{{100, 100}, kBlack}});
        }
        EXPECT_THAT(logged, testing::ElementsAre(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace peach

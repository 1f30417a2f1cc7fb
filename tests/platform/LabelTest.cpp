/*
 * Checks text layout in two ways: the functions that wrap, shorten and clean strings are called
 * without a screen, and labels are drawn and measured by their pixels. The label tests go through
 * LabelTest, which points the assets at PEACH_ASSET_DIR and requires an empty log when it ends.
 * The test that expects a message therefore uses PixelTest itself, and copies the fonts into the
 * test's own folder.
 */
#include "platform/graphics/Typesetting.h"
#include "platform/io/Files.h"
#include "platform/nodes/Label.h"
#include "tests/platform/PixelTest.h"

namespace peach {
namespace {

using Lines = std::vector<std::u32string>;

// Stands in for a font's measure. It counts code points, so an ideograph is as wide as a letter.
bool fitsFive(std::u32string_view line) {
    return line.size() <= 5;
}

TEST(TypesettingTest, LinesBreakBetweenWordsOrIdeographsAndElseAnywhere) {
    // Spaces at a break vanish, but a hyphen stays on its line. A word longer than a line starts a
    // new one and is cut into fives. In the last case five signs would fit, yet 游 moves down so
    // that the full stop does not begin a line.
    const std::pair<std::u32string_view, Lines> cases[] = {
        {U"", {}},
        {U"ab cd ef", {U"ab cd", U"ef"}},
        {U"abc   defg", {U"abc", U"defg"}},
        {U"ab-cdef", {U"ab-", U"cdef"}},
        {U"a abcdefghijk", {U"a", U"abcde", U"fghij", U"k"}},
        {U"a\n\nb", {U"a", U"", U"b"}},
        {U"a 西游记西游", {U"a 西游记", U"西游"}},
        {U"西游记西游。", {U"西游记西", U"游。"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(typesetting::wrap(text, fitsFive), lines);
    // Even when nothing fits, a line takes one character, or wrapping would never get on.
    EXPECT_EQ(typesetting::wrap(U"ab", [](auto) { return false; }), (Lines{U"a", U"b"}));
}

TEST(TypesettingTest, ALongLineEndsInAnEllipsis) {
    EXPECT_EQ(typesetting::abridge(U"abcde", fitsFive), U"abcde");
    EXPECT_EQ(typesetting::abridge(U"abcdef", fitsFive), U"abcd…");
    // "abc " and the ellipsis would fit in five, but the space before the ellipsis is dropped.
    EXPECT_EQ(typesetting::abridge(U"abc def", fitsFive), U"abc…");
}

TEST(TypesettingTest, BytesThatAreNotUtf8BecomeReplacementSigns) {
    // A bad byte gives a sign of its own, so the surrogate in three bytes gives three. The last
    // case states its length, 7, because the literal would otherwise end at the zero byte. The
    // zero and the carriage return go, and the tab becomes a space.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"é桃🍑", U"é桃🍑"},
        {"a\xe6\xa1", U"a\uFFFD\uFFFD"},
        {"\xc0\xaf!", U"\uFFFD\uFFFD!"},
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {{"a\0b\r\n\tc", 7}, U"ab\n c"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(typesetting::printable(bytes), text);
}

class LabelTest : public PixelTest {
protected:
    LabelTest() { Assets::getInstance().setRoot(PEACH_ASSET_DIR); }
    ~LabelTest() override { EXPECT_THAT(logged, testing::IsEmpty()); }

    Label* show(std::string_view text) { return scene->addChildAt(screen::kCentre, make<Label>(text, 20)); }
    Rect ink() { return areaUnlike(colors::kBlack); }
};

TEST_F(LabelTest, TextWrapsAndIsAlignedInsideItsBox) {
    Label* label = show("Guard the peaches of immortality");
    label->setBox({200, 200});
    const Rect box = label->getBoundingBox();
    EXPECT_EQ(label->getLineCount(), 2u);
    EXPECT_NEAR(ink().left(), box.left(), 2);
    EXPECT_NEAR(ink().top(), box.top(), 7);

    label->setAlignment(HAlign::Right, VAlign::Bottom);
    EXPECT_NEAR(ink().right(), box.right(), 2);
    EXPECT_NEAR(ink().bottom(), box.bottom(), 7);
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersWithoutMovingThem) {
    Label* label = show("HH");
    const Rect plain = ink();
    // H has upright stems at its sides, so the point one pixel left of the ink at mid-height must
    // lie in the outline.
    label->setOutline(colors::kRed, 3);

    EXPECT_NEAR(ink().left(), plain.left() - 3, 1);
    EXPECT_NEAR(ink().top(), plain.top() + 3, 1);
    expectColors({{{plain.left() - 1, plain.centre().y}, colors::kRed}});
}

TEST_F(LabelTest, ALongTextIsShrunkOrCutToItsWidth) {
    Label* label = show("The Handsome Monkey King");
    const float height = label->getSize().height;

    label->setMaxWidth(100, Overflow::Shrink);
    EXPECT_NEAR(ink().size.width, 100, 2);
    EXPECT_LT(label->getSize().height, height);

    label->setMaxWidth(100, Overflow::Cut);
    EXPECT_NEAR(ink().size.width, 90, 10);
    // The full height is back, so cutting starts from the label's own size and not from the
    // shrunken one.
    EXPECT_EQ(label->getSize().height, height);
}

TEST_F(LabelTest, IdeographsComeFromTheFallbackAndAnyBytesCanBeShown) {
    Label* label = show("一");
    EXPECT_GT(ink().size.width, 4 * ink().size.height) << "one stroke, not the box of a missing glyph";

    std::string garbage;
    // 37 is odd, so the low bytes run through all 256 values before they repeat.
    for (int i = 0; i < 100'000; ++i) garbage += static_cast<char>(i * 37);
    label->setText(garbage);
    EXPECT_NE(ink(), Rect{});
    label->setText("");
    EXPECT_EQ(ink(), Rect{});
}

TEST_F(PixelTest, AFontThatIsCutShortIsLoggedThoughTheLibraryWouldOpenIt) {
    const std::filesystem::path pack = PEACH_ASSET_DIR;
    const std::string fallback = readFile(pack / "fonts/fallback.ttc").value_or("");
    writeAsset("fonts/text.otf", readFile(pack / "fonts/text.otf").value_or(""));
    writeAsset("fonts/fallback.ttc", fallback.substr(0, fallback.size() - 100));

    scene->addChildAt(screen::kCentre, make<Label>("Sun 悟空", 20));
    // Called for its capture, which draws the label; the area itself is not needed.
    areaUnlike(colors::kBlack);
    EXPECT_THAT(logged, testing::ElementsAre(testing::AllOf(testing::HasSubstr("fonts/fallback.ttc"),
                                                            testing::HasSubstr("it ends within its table"))));
}

}  // namespace
}  // namespace peach

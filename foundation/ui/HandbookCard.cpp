/*
 * Assembles a card in layers. The public constructors delegate to a private one that sets the
 * frame, the scale and the name, and then add a figure, texts and marks at fixed places. Text
 * keys, picture names and rows of the mark tables are all derived from the entry's number, so a
 * renumbered entry needs its texts, pictures and marks moved with it.
 */
#include "foundation/ui/HandbookCard.h"

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "platform/animation/Animations.h"
#include "platform/animation/Armature.h"
#include "platform/nodes/Label.h"

namespace peach {
namespace {

constexpr float kMiddle = 141.5f;
constexpr Vec2 kFigurePlace{kMiddle, 237};
constexpr Vec2 kLargeFigurePlace{kMiddle, 217};
constexpr int kFirstLargeEntry = 15;
constexpr float kBelowName = 340;  ///< a figure that would reach higher is shrunk

constexpr Color kYellow{255, 250, 0};
constexpr Color kCyan{0, 255, 255};

// clang-format off
/// By entry, from the first. The last row also serves every later entry.
constexpr std::array<std::array<int, 3>, 19> kMonsterMarks{{
    {1, 3, 1}, {1, 2, 1}, {2, 1, 1}, {1, 2, 1}, {1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {1, 2, 1}, {1, 2, 1}, {2, 2, 2},
    {3, 1, 3}, {2, 2, 2}, {3, 2, 3}, {1, 1, 2}, {3, 1, 3}, {1, 1, 3}, {2, 1, 3}, {3, 1, 3}, {3, 1, 3},
}};
/// By fruit, from the peach.
constexpr std::array<std::array<int, 3>, 6> kFruitMarks{{
    {2, 3, 0}, {2, 3, 0}, {3, 1, 0}, {1, 3, 0}, {2, 2, 0}, {3, 3, 0},
}};
// clang-format on

Armature* makeFigure(const std::string& folder, const std::string& name, std::string_view movement) {
    // Loading comes first, because the armature is then made by its bare name, without the folder.
    Animations::getInstance().load(folder + name);
    return make<Armature>(name, movement);
}

}  // namespace

HandbookCard::HandbookCard(const std::string& category, const std::string& nameKey)
    : Sprite(handbookPicture(category + "Card")) {
    setScale(0.8f);
    setCascadeOpacity(true);
    addChildAt({kMiddle, 362}, make<Sprite>(handbookPicture(nameKey)), 1);
}

HandbookCard::HandbookCard(Blank kind) : HandbookCard(kind == Blank::Hero ? "hero" : "monster", "NameUnkonwn") {
    addChildAt({kMiddle, 267}, make<Sprite>(handbookPicture("monster_b")));
    // The enum's value is part of the key: Monster reads unKonwn2_1 and Hero reads unKonwn2_2.
    addText(Tool::formatString("unKonwn2_%d", toInt(kind)), {41, 185}, colors::kWhite);
    addText("unKonwn3", {43, 135}, kCyan);
}

HandbookCard::HandbookCard(Enum_MonsterName kind)
    : HandbookCard("monster",
                   Tool::formatString("monsterName_%02d", GameDateManager::getMonsterDate(kind).handbookId)) {
    const int number = GameDateManager::getMonsterDate(kind).handbookId;
    auto* figure = makeFigure("monsterAnimation/", GameDateManager::getMonsterNameStr(kind), "walk");
    // Entry 14 still stands at y 237, while entry 15 is the first to stand lower, at 217.
    addChildAt(number < kFirstLargeEntry ? kFigurePlace : kLargeFigurePlace, figure);
    // The figure must be placed before this, since its y sets the room left under the name. At y
    // 237 there are 340 - 237 = 103 units, so a figure 206 high is halved, while one 80 high keeps
    // its size because the scale is capped at 1.
    figure->setScale(std::min((kBelowName - figure->getY()) / figure->getSize().height, 1.f));

    const std::string entry = "monster" + std::to_string(number);
    addText(entry + "_1", {41, 195}, colors::kWhite);
    addText(entry + "_2", {43, 175}, kYellow);
    addText(entry + "_3", {43, 135}, kCyan);
    // Entries count from 1 and rows from 0: entry 1 reads row 0, and entry 25 is held at row 18,
    // the last.
    addMarks(kMonsterMarks[std::min<std::size_t>(number - 1, kMonsterMarks.size() - 1)]);
}

HandbookCard::HandbookCard(Enum_FruitName fruit)
    : HandbookCard("hero", Tool::formatString("heroName_%02d", toInt(fruit))) {
    addChildAt(kFigurePlace, makeFigure("fruitAnimation/", GameDateManager::getFruitNameStr(fruit), "stand"))
        ->setScale(1.5f);

    const std::string entry = "hero" + std::to_string(toInt(fruit));
    addText(entry + "_1", {41, 185}, colors::kWhite);
    addText(entry + "_2", {41, 110}, kCyan);
    // No cap here, unlike the monsters: a fruit's number must lie between 1 and 6, the rows of the
    // table.
    addMarks(kFruitMarks[toInt(fruit) - 1]);
}

void HandbookCard::addText(const std::string& key, Vec2 topLeft, Color color) {
    auto* text = addChildAt(topLeft, make<Label>(Tool::readXmlString("fonts/handBook.xml", key), 18));
    text->setAnchor(anchor::kTopLeft);
    text->setBox({220, 0});
    text->setScale(0.9f);
    text->setTextColor(color);
}

void HandbookCard::addMarks(const Marks& marks) {
    constexpr std::array kQualities{"str", "spd", "hp"};
    constexpr std::array kColumns{61.5f, 130.5f, 196.5f};
    constexpr std::array kGrades{"low", "middle", "high"};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // A zero leaves its column empty and the others where they are, so fruit cards show no hp.
        // The check also guards the lookup below, where grade 1 reads index 0.
        if (marks[i] == 0) continue;
        addChildAt({kColumns[i], 64}, make<Sprite>(handbookPicture(kQualities[i])));
        addChildAt({kColumns[i] + 31, 64}, make<Sprite>(handbookPicture(kGrades[marks[i] - 1])));
    }
}

std::string handbookPicture(const std::string& name) {
    return "FruitUI/handbook/" + name + ".png";
}

}  // namespace peach

/*
 * Builds two strips of cards with matching icons, one for monsters and one for heroes, and slides
 * the strip of the open tab one entry at a time. Opening the scene first gathers the monsters
 * already seen, then makes every entry, then opens the monster tab; each step needs the one
 * before. Arrows and mouse wheel both end in the same page turn, which moves the cards and icons
 * together. Each tab keeps its own page, so changing tabs and coming back finds the entry that was
 * left on show.
 */
#include "meta/handbook/HandbookScene.h"

#include <algorithm>
#include <array>

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/HandbookCard.h"
#include "foundation/ui/Routes.h"
#include "platform/nodes/Sprite.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

constexpr std::array kEntryCounts{21, 6};
constexpr std::array kKindWords{"monster", "hero"};

constexpr Vec2 kFirstCard{213.5f, -170};
constexpr float kCardSpacing = 300;
constexpr float kIconSpacing = 70;
constexpr float kIconScale = 0.8f;
constexpr float kTurnSeconds = 0.5f;

/// Icons grow fainter with every step away from the one on show.
int iconOpacity(int distance) {
    // Both sides fade alike: the neighbours lose 100, the next ones 200, and the floor of 0 keeps
    // far icons from going negative.
    return std::max(kOpaque - 100 * std::abs(distance), 0);
}

Action slide(float distance, int opacity) {
    // The fade waits out the first 0.25 s and takes the second, so it ends together with the 0.5 s
    // move.
    return spawn(moveBy({distance, 0}, kTurnSeconds),
                 sequence(delay(kTurnSeconds / 2), fadeTo(opacity, kTurnSeconds / 2)));
}

}  // namespace

Scene* HandbookScene::createScene() {
    return make<Scene>(make<HandbookScene>());
}

void HandbookScene::init() {
    BaseScene::init();
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Shop);

    panel = addChild(loadLayout("FruitUI/handbook.json"))->find("Panel_29");
    stripPanel = panel->find("background");
    cardPanel = stripPanel->find("border");
    titleImage = stripPanel->find<ImageView>("title");
    monsterTabImage = panel->find<ImageView>("leftButton/monsterHandbook");
    heroTabImage = panel->find<ImageView>("rightButton/heroHandbook");

    nextButton = stripPanel->find("next");
    nextButton->onClick(this, &HandbookScene::touchNext);
    lastButton = stripPanel->find("last");
    lastButton->onClick(this, &HandbookScene::touchLast);
    backButton = panel->find("back");
    backButton->onClick(this, &HandbookScene::touchBack);
    panel->find("leftButton")->onClick(this, &HandbookScene::touchMonster);
    panel->find("rightButton")->onClick(this, &HandbookScene::touchHero);
    // The strip declines presses and handles only scrolling.
    stripPanel->listenToTouches(
        {.began = [](const Touch&) { return false; },
         .scrolled = [this](Vec2 location, Vec2 notches) { return turnByWheel(location, notches); }});

    for (const Enum_MonsterName kind : kMonsterKinds) {
        // This list must be full before the cards are made, since createCard takes a monster that
        // is not in it for unknown.
        if (userInfo.seenMonsters[kind]) knownMonsters.push_back(GameDateManager::getMonsterDate(kind));
    }
    initAllCard();
    touchMonster();
}

void HandbookScene::initAllCard() {
    stripPanel->find("iconSelect")->setZOrder(1);
    for (const Tab tab : {kMonsters, kHeroes}) {
        // Indices start at 0, while handbook numbers, picture numbers and fruit values start at 1,
        // hence the index + 1 further down.
        for (int index = 0; index < kEntryCounts[tab]; ++index) addEntry(tab, index);
    }
}

Node* HandbookScene::createCard(Tab tab, int index) const {
    if (tab == kHeroes) {
        const auto fruit = static_cast<Enum_FruitName>(index + 1);
        return userInfo.fruits.at(fruit).unlocked ? make<HandbookCard>(fruit) : nullptr;
    }
    // The list follows the order of kMonsterKinds and has gaps for unseen monsters, so an entry is
    // found by its handbook number and not by its position.
    const auto known = std::ranges::find(knownMonsters, index + 1, &S_MonsterDate::handbookId);
    return known != knownMonsters.end() ? make<HandbookCard>(known->name) : nullptr;
}

void HandbookScene::addEntry(Tab tab, int index) {
    const auto place = static_cast<float>(index);
    Node* known = createCard(tab, index);
    Node* card =
        known ? known : make<HandbookCard>(tab == kHeroes ? HandbookCard::Blank::Hero : HandbookCard::Blank::Monster);
    // Both tabs start at page 0, so the first card alone is opaque. The others wait to the right
    // until turnPage fades them in.
    card->setOpacity(index == 0 ? kOpaque : 0);
    cardPanel->addChildAt(kFirstCard + Vec2{kCardSpacing * place, 0}, card);

    // A known monster at index 2 takes monsterIcon_03; an unknown entry takes the plain icon
    // picture.
    auto* icon =
        make<Sprite>(handbookPicture(known ? Tool::formatString("%sIcon_%02d", kKindWords[tab], index + 1) : "icon"));
    icon->setScale(kIconScale);
    icon->setOpacity(iconOpacity(index));
    // The first icon sits exactly on iconSelect and the one at index 3 stands 210 to its right.
    // Turning pages moves the icons while iconSelect stays put.
    stripPanel->addChildAt(stripPanel->find("iconSelect")->getPosition() + Vec2{kIconSpacing * place, 0}, icon);
    // Entries are stored in index order, because turnPage compares the position in this list with
    // the page number.
    entries[tab].push_back({card, icon});
}

void HandbookScene::showTab(Tab tab) {
    playSound(Sfx::ButtonClick);
    currentTab = tab;
    titleImage->setPicture(handbookPicture(kKindWords[tab] + std::string("Title")));
    monsterTabImage->setPicture(handbookPicture(tab == kMonsters ? "monsterHandbook_1" : "monsterHandbook_2"));
    heroTabImage->setPicture(handbookPicture(tab == kHeroes ? "heroHandbook_1" : "heroHandbook_2"));
    // The button of the open tab stops taking touches until the other tab is opened.
    panel->find("leftButton")->setTouchEnabled(tab != kMonsters);
    panel->find("rightButton")->setTouchEnabled(tab != kHeroes);

    // Both tabs lay their entries over the same places in the same panels, so one set has to be
    // hidden whenever the other is shown.
    for (const Tab each : {kMonsters, kHeroes}) {
        for (const auto& [card, icon] : entries[each]) {
            card->setVisible(each == tab);
            icon->setVisible(each == tab);
        }
    }
    showArrows();
}

void HandbookScene::turnPage(int step) {
    playSound(Sfx::ButtonClick);
    // The page is not checked against the ends here. Callers keep it in range by offering a step
    // only while its arrow is visible.
    const int page = pages[currentTab] += step;
    const auto direction = static_cast<float>(-step);
    for (int index = 0; const auto& [card, icon] : entries[currentTab]) {
        // The moves are relative and go against the step. From page 0 to 1, the card at 513.5
        // moves by -300 to 213.5, the place of the card on show, while the old one slides out and
        // fades to 0.
        card->run(slide(direction * kCardSpacing, index == page ? kOpaque : 0));
        icon->run(slide(direction * kIconSpacing, iconOpacity(index - page)));
        ++index;
    }
    showArrows();
}

/// The mouse wheel turns the strip as the arrows do, a notch an entry, down or right to the next one.
bool HandbookScene::turnByWheel(Vec2 location, Vec2 notches) {
    if (!stripPanel->covers(location)) return false;
    // Only the sign counts, so one call turns one entry: notches of {0, -1} give 1, which is above
    // 0 and leads to the next.
    const int step = notches.x - notches.y > 0 ? 1 : -1;
    if ((step > 0 ? nextButton : lastButton)->isVisible()) turnPage(step);
    // At either end nothing turns, yet the scroll still counts as handled.
    return true;
}

void HandbookScene::showArrows() {
    lastButton->setVisible(pages[currentTab] > 0);
    // With 21 monsters the last page is 20, where 20 + 1 < 21 fails and the arrow goes.
    nextButton->setVisible(pages[currentTab] + 1 < kEntryCounts[currentTab]);
}

void HandbookScene::touchBack() {
    // A second tap must not start the scene change again.
    backButton->setEnabled(false);
    freeMemory();
    playSound(Sfx::ButtonBack);
    changeScene(routes().mainMenu());
}

}  // namespace peach
